// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of an input, each held in memory only up to a limit: a line too
// long to hold is skipped to its end and reported as such, and the lines after
// it are read as usual.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace cli {

enum class LineRead {
  Line,     // line holds the next line, without its "\n"
  TooLong,  // the next line has more bytes than the limit; it was skipped
  End,      // no more lines: the end of the input, or a read error (failed())
};

class LineReader {
 public:
  LineReader(std::istream& in, std::size_t maxLineBytes);

  // The next line, as std::getline would cut it: a last line without a line
  // break counts. Waits only for what the input has, so that an interactive
  // input is answered line by line.
  LineRead Next(std::string& line);

  // The input broke off with a read error.
  bool failed() const { return in_.bad(); }

 private:
  // Refills the buffer; false at the end of the input.
  bool Fill();

  std::istream& in_;
  std::size_t maxLineBytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;  // the unread part of buffer_
};

}  // namespace cli
