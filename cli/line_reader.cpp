// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <cstring>

namespace cli {
namespace {

// Cuts a stream into lines through a buffer that outlives each call. Next searches the unread part
// for a line break and has Fill fetch more when that part is empty. A line over the limit loses
// its bytes but is still read to its end, so the next call starts on a fresh line.
constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

LineReader::LineReader(std::istream& in, std::size_t maxLineBytes)
    : in_(in), maxLineBytes_(maxLineBytes), buffer_(kBufferBytes) {}

bool LineReader::Fill() {
  // peek waits for at least one byte; readsome then takes what has come.
  if (in_.peek() == std::istream::traits_type::eof()) return false;
  begin_ = 0;
  // Without the peek before it, readsome could find nothing buffered and return 0 although input
  // is still to come.
  end_ = static_cast<std::size_t>(in_.readsome(buffer_.data(), static_cast<std::streamsize>(buffer_.size())));
  return end_ > 0;
}

LineRead LineReader::Next(std::string& line) {
  line.clear();
  bool any = false, tooLong = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    any = true;
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - start) : available;
    if (!tooLong && line.size() + length > maxLineBytes_) {
      tooLong = true;
      line.clear();
    }
    if (!tooLong) line.append(start, length);
    begin_ += newline != nullptr ? length + 1 : length;
    if (newline != nullptr) break;
  }
  // An empty line also sets any, through its line break, and so differs from the end.
  if (!any) return LineRead::End;
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

}  // namespace cli
