// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chunk_reader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli {
namespace {

// Cuts what a descriptor delivers into chunks of whole lines, numbered on from chunk to chunk.
// Next takes lines out of buffer_ and calls Fill once the buffer is used up. The start of an
// unfinished line waits in carry_ between calls, and skipping_ lives on likewise, so a line may
// span several reads and chunks.
constexpr std::size_t kReadBytes = std::size_t{1} << 17;
// A chunk's worth: enough work to be worth a thread's while, little enough
// that the chunks in flight stay small.
constexpr std::size_t kChunkLines = 1024;
constexpr std::size_t kChunkBytes = std::size_t{1} << 17;

bool IsRegularFile(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

ChunkReader::ChunkReader(int fd, std::size_t maxLineBytes, int stop)
    : fd_(fd), stop_(stop), regularFile_(IsRegularFile(fd)), maxLineBytes_(maxLineBytes), buffer_(kReadBytes) {}

bool ChunkReader::Stopped() const {
  // A file never keeps a read waiting.
  if (stop_ < 0 || regularFile_) return false;
  pollfd both[] = {{fd_, POLLIN, 0}, {stop_, POLLIN, 0}};
  while (poll(both, 2, -1) < 0 && errno == EINTR) {
  }
  // When both are ready, stop wins and the waiting input stays unread.
  return (both[1].revents & POLLIN) != 0;
}

void ChunkReader::Fill() {
  begin_ = end_ = 0;
  if (Stopped()) {
    ended_ = true;
    return;
  }
  for (;;) {
    const ssize_t got = read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      end_ = static_cast<std::size_t>(got);
      return;
    }
    if (got < 0 && errno == EINTR) continue;
    // Zero bytes mean the end of the input, a negative count an error; both end the reading.
    failed_ = got < 0;
    ended_ = true;
    return;
  }
}

bool ChunkReader::Ready() const {
  // A file always has its bytes (or its end) at hand.
  if (regularFile_) return true;
  pollfd input{fd_, POLLIN, 0};
  // The timeout of 0 makes this a mere look. A hang-up counts as ready too, since the read after
  // it returns at once.
  return poll(&input, 1, 0) > 0;
}

void ChunkReader::EndLine(BatchChunk& chunk, std::size_t lineStart) {
  if (skipping_) {
    chunk.bytes.resize(lineStart);
    // The line stays in the chunk as an empty one, under its index from 0, so the numbers of later
    // lines do not shift.
    chunk.tooLong.push_back(chunk.lines);
    skipping_ = false;
  }
  chunk.bytes += '\n';
  ++chunk.lines;
}

bool ChunkReader::Next(BatchChunk& chunk) {
  chunk.firstLine = nextLine_;
  chunk.lines = 0;
  chunk.tooLong.clear();
  chunk.bytes.assign(carry_);
  carry_.clear();
  std::size_t lineStart = 0;  // where the line not yet ended begins in chunk.bytes
  for (;;) {
    if (begin_ == end_) {
      if (ended_) {
        // At the end, a skipped line has no bytes left to show for itself, so skipping_ has to be
        // asked as well.
        if (skipping_ || chunk.bytes.size() > lineStart) {
          EndLine(chunk, lineStart);
          lineStart = chunk.bytes.size();
        }
        break;
      }
      // Without a whole line in hand it must wait, as returning no lines would mean the end.
      if (chunk.lines > 0 && !Ready()) break;
      Fill();
      continue;
    }
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - start) : available;
    // The line break does not count: with a limit of 10, 8 bytes held and 3 more drop the line,
    // while 2 more keep it.
    if (!skipping_ && chunk.bytes.size() - lineStart + length > maxLineBytes_) {
      skipping_ = true;
      chunk.bytes.resize(lineStart);
    }
    if (!skipping_) chunk.bytes.append(start, length);
    begin_ += newline != nullptr ? length + 1 : length;
    if (newline == nullptr) continue;
    EndLine(chunk, lineStart);
    lineStart = chunk.bytes.size();
    // Checked only after a whole line, so the last line may carry a chunk past kChunkBytes.
    if (chunk.lines == kChunkLines || lineStart >= kChunkBytes) break;
  }
  // Must come before the resize, which cuts these bytes off.
  carry_.assign(chunk.bytes, lineStart);
  chunk.bytes.resize(lineStart);
  chunk.length = lineStart;
  chunk.bytes.append(kBatchLinePadding, ' ');
  nextLine_ += chunk.lines;
  return chunk.lines > 0;
}

}  // namespace cli
