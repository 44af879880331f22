// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of resonax-calc as a whole: its subcommands, its version,
// and how it tells a usage error.
#pragma once

namespace CLI {
class App;
}

namespace cli {

// Registers the subcommands and the version flag; messages about the
// arguments quote them as PrintableText shows them.
void DescribeCommandLine(CLI::App& app);

// Parses the arguments and carries out the subcommand's run; returns the exit
// status. Help and version exit 0 once written, 2 when they cannot be.
int RunCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace cli
