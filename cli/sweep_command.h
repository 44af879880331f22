// The "sweep" subcommand: the response over a range of excitation frequencies
// as CSV, and optionally as a plot.
#pragma once

#include "cli/command.h"

namespace cli {

// resonax-calc sweep force|base <the options of the single command, --f optional>
//     --from HZ --to HZ --points N [--spacing log|linear] [--output FILE] [--plot FILE.svg|FILE.png]
RegisteredCommand RegisterSweepCommand(CLI::App& app);

}  // namespace cli
