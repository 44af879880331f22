// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of an input, a chunk at a time, each line held in memory only up
// to a limit: a line too long to hold is skipped to its end and marked as
// such, and the lines after it are read as usual.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/batch_chunk.h"

namespace cli {

class ChunkReader {
 public:
  // Reads the descriptor fd, which stays open. Once the descriptor stop (if
  // any) becomes readable, a wait for input ends as the input's end would.
  ChunkReader(int fd, std::size_t maxLineBytes, int stop = -1);

  // Fills chunk with the next lines, as std::getline would cut them (a last
  // line without a line break counts): up to a chunk's worth, or fewer when
  // the input has no more ready for now, so that an input that comes line by
  // line is answered line by line. False when no line is left.
  bool Next(BatchChunk& chunk);

  // The input broke off with a read error.
  bool failed() const { return failed_; }

 private:
  // Reads what the input has, waiting for at least a byte; sets ended_ at its
  // end, at an error or at stop.
  void Fill();
  // Waits for input or stop: whether stop came.
  bool Stopped() const;
  // Whether the input has more bytes to give without waiting.
  bool Ready() const;
  // Ends the line that began at lineStart in chunk.bytes.
  void EndLine(BatchChunk& chunk, std::size_t lineStart);

  int fd_, stop_;
  bool regularFile_;
  std::size_t maxLineBytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;  // the unread part of buffer_
  std::string carry_;                // the start of a line not yet ended, for the next chunk
  bool skipping_ = false;            // within a line over the limit: its bytes are dropped
  bool ended_ = false, failed_ = false;
  std::size_t nextLine_ = 1;
};

}  // namespace cli
