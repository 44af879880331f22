// SPDX-License-Identifier: GPL-3.0-or-later
// The "sweep" subcommand: the response over a range of excitation frequencies
// as CSV, and optionally as a plot.
#pragma once

namespace CLI {
class App;
}

namespace cli {

// resonax-calc sweep force|base <the options of the single command, --f optional>
//     --from HZ --to HZ --points N [--spacing log|linear] [--output FILE] [--plot FILE.svg|FILE.png]
void RegisterSweepCommand(CLI::App& app);

}  // namespace cli
