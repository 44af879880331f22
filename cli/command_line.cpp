// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include "cli/batch_command.h"
#include "cli/command.h"
#include "cli/printable_text.h"
#include "cli/single_command.h"
#include "cli/sweep_command.h"

namespace cli {

void DescribeCommandLine(CLI::App& app) {
  app.name("resonax-calc");
  app.description("Steady-state response of a mass-spring-damper system to sinusoidal excitation");
  app.set_version_flag("--version", RESONAX_VERSION);
  app.require_subcommand(1);
  // The parser's messages repeat what was typed, which need not be text.
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    return PrintableText(CLI::FailureMessage::simple(failed, error));
  });
  // Each subcommand carries out its run in its callback, once parsing is done.
  RegisterForceCommand(app);
  RegisterBaseCommand(app);
  RegisterBatchCommand(app);
  RegisterSweepCommand(app);
}

int RunCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& ended) {
    return ended.get_exit_code();
  } catch (const CLI::ParseError& error) {
    // Help and version are output like any other; every other parse error
    // is a usage error.
    return app.exit(error) == 0 ? FinishOutput(kExitSuccess) : kExitUsageError;
  }
  return kExitSuccess;
}

}  // namespace cli
