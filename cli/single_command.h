// SPDX-License-Identifier: GPL-3.0-or-later
// The "force" and "base" subcommands: one calculation from the options, its
// result texts on standard output.
#pragma once

namespace CLI {
class App;
}

namespace cli {

// resonax-calc force --q Q --fn HZ --f HZ --force F [--force-unit N|lbf]
//                    --mass M [--mass-unit kg|lbm|slugs] [--json]
void RegisterForceCommand(CLI::App& app);

// resonax-calc base --q Q --fn HZ --f HZ --accel A
//                   [--accel-unit G|m/sec^2|ft/sec^2|in/sec^2] [--json]
void RegisterBaseCommand(CLI::App& app);

}  // namespace cli
