// SPDX-License-Identifier: GPL-3.0-or-later
// The "batch" subcommand: JSON Lines of requests from a file or standard
// input, one JSON line of outcome per input line on standard output.
#pragma once

namespace CLI {
class App;
}

namespace cli {

// resonax-calc batch [FILE]. Exits 1 when any line was bad, 2 when FILE cannot
// be opened or read or the output cannot be written, else 0.
void RegisterBatchCommand(CLI::App& app);

}  // namespace cli
