// What every subcommand of resonax-calc has in common: how it is registered
// with the application, and the exit statuses.
#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;     // a validation failure, a bad batch line
inline constexpr int kExitUsageError = 2;  // bad arguments, a file that cannot be read or output that cannot be written

// A subcommand added to the application, with the function that carries it out
// once the command line has been parsed and this subcommand was chosen. A new
// subcommand lives in its own file with one Register function returning this.
struct RegisteredCommand {
  CLI::App* command;
  std::function<int()> run;
};

// Flushes standard output; when anything could not be written, says so on
// standard error and returns kExitUsageError instead of status.
int FinishOutput(int status);

}  // namespace cli
