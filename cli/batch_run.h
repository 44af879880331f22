// SPDX-License-Identifier: GPL-3.0-or-later
// The batch loop: JSON Lines of requests in, one JSON line of outcome out for
// every line read, in order, until the input ends or the output fails. Chunks
// of lines are answered on worker threads and written in input order, with a
// bounded number of them in memory whatever the input's size.
#pragma once

#include <cstddef>

namespace cli {

// The longest line a batch reads unless told otherwise: 8 MiB, far beyond any
// request, well within memory.
inline constexpr std::size_t kDefaultMaxLineBytes = std::size_t{8} << 20;

struct BatchSettings {
  std::size_t maxLineBytes = kDefaultMaxLineBytes;
  // Threads that answer lines; with 1 the loop answers them itself.
  unsigned workers = 1;
};

struct BatchSummary {
  std::size_t lines = 0;     // lines answered and written
  std::size_t badLines = 0;  // of them, lines answered with an inputError
  bool readFailed = false;   // the input broke off with a read error
  bool writeFailed = false;  // the output failed; the loop stopped there
};

// Reads the descriptor in, writes the outcomes to out and each bad line's
// message to err. Each chunk's outcomes are written as soon as they and all
// before them are answered, and chunks are cut short when the input has no
// more ready, so an outcome never waits for later input. The loop stops at the
// first failure of out: nothing more is written for an output that is gone,
// and no more is read.
BatchSummary RunBatch(int in, int out, int err, const BatchSettings& settings);

}  // namespace cli
