// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc: the response calculation from a shell.
#include <CLI/CLI.hpp>
#include <clocale>
#include <iostream>

#include "cli/batch_command.h"
#include "cli/command.h"
#include "cli/single_command.h"
#include "cli/sweep_command.h"

int main(int argc, char** argv) {
  // The process runs in the user's locale, as the plot's toolkit would set it
  // anyway; numbers are read and written with the point whatever it is.
  std::setlocale(LC_ALL, "");
  // Only iostreams write to the standard streams; unsynchronised they buffer
  // by themselves, which batch output needs to be fast.
  std::ios::sync_with_stdio(false);

  CLI::App app{"Steady-state response of a mass-spring-damper system to sinusoidal excitation", "resonax-calc"};
  app.set_version_flag("--version", RESONAX_VERSION);
  app.require_subcommand(1);
  // Each subcommand carries out its run in its callback, once parsing is done.
  cli::RegisterForceCommand(app);
  cli::RegisterBaseCommand(app);
  cli::RegisterBatchCommand(app);
  cli::RegisterSweepCommand(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& ended) {
    return ended.get_exit_code();
  } catch (const CLI::ParseError& error) {
    // Help and version exit 0; every other parse error is a usage error.
    return app.exit(error) == 0 ? cli::kExitSuccess : cli::kExitUsageError;
  }
  return cli::kExitSuccess;
}
