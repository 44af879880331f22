// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "cli/batch_run.h"
#include "cli/command.h"

namespace cli {
namespace {

struct BatchOptions {
  std::string path;
  CLI::Option* file = nullptr;
};

int RunBatchCommand(const BatchOptions& options) {
  const bool fromFile = options.file->count() > 0;
  std::ifstream file;
  if (fromFile) {
    file.open(options.path, std::ios::binary);
    if (!file) {
      ReportCannotOpen(options.path);
      return kExitUsageError;
    }
  }
  const BatchSummary summary = RunBatch(fromFile ? file : std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
  if (summary.readFailed) {
    std::cerr << "resonax-calc: error reading " << (fromFile ? "'" + options.path + "'" : "standard input")
              << " after line " << summary.lines << '\n';
    return FinishOutput(kExitUsageError);
  }
  return FinishOutput(summary.badLines > 0 ? kExitFailure : kExitSuccess);
}

}  // namespace

void RegisterBatchCommand(CLI::App& app) {
  auto options = std::make_shared<BatchOptions>();
  CLI::App* command = app.add_subcommand(
      "batch",
      "Calculate one request per line of JSON Lines input (FILE, or standard input without it), writing one JSON "
      "outcome per line");
  options->file = command->add_option("FILE", options->path, "Input file; standard input when omitted");
  command->footer(
      "Each input line is one JSON object with the keys excitation (0 applied force, 1 base excitation),\n"
      "qText, naturalFrequencyText, excitationFrequencyText, amplitudeText, massText (strings, as typed;\n"
      "missing means empty) and amplitudeUnit, massUnit (list indices; missing means 0). Each output\n"
      "line is {\"succeeded\":true,\"report\":{...}}, {\"succeeded\":false,\"errorText\":...} or, for a\n"
      "line that is not such an object, {\"succeeded\":false,\"inputError\":\"line N: ...\"}.");
  command->callback([options] { EndRun(RunBatchCommand(*options)); });
}

}  // namespace cli
