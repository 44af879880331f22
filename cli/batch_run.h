// SPDX-License-Identifier: GPL-3.0-or-later
// The batch loop: JSON Lines of requests in, one JSON line of outcome out for
// every line read, in order.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

namespace cli {

struct BatchSummary {
  std::size_t lines = 0;     // lines read, each answered by one output line
  std::size_t badLines = 0;  // lines answered with an inputError
  bool readFailed = false;   // the input broke off with a read error
};

// A bad line is answered with {"succeeded":false,"inputError":"line N: …"}
// (N counts from 1) and the same message is written to err; the loop goes on.
// With flushEachLine the output is flushed after every line (for a terminal
// watching the results come), otherwise it stays buffered.
BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err, bool flushEachLine);

}  // namespace cli
