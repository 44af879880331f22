// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "cli/batch_run.h"
#include "cli/command.h"
#include "cli/number_text.h"
#include "cli/printable_text.h"
#include "cli/request_options.h"
#include "cli/same_file.h"
#include "cli/usable_cpus.h"

namespace cli {
namespace {

// Registers the batch subcommand and carries out its run. RegisterBatchCommand binds the command
// line to a shared BatchOptions; the callback hands that to RunBatchCommand, which picks the input
// descriptor, refuses an input that is also standard output, calls RunBatch and turns its summary
// into an exit status.
struct BatchOptions {
  std::string path;
  // Must be set before ReadsStandardInput is called, which takes a count of 0 as FILE not given.
  CLI::Option* file = nullptr;
  std::string maxLineBytesText = std::to_string(kDefaultMaxLineBytes);
};

// "-" is standard input, as for other command-line tools.
bool ReadsStandardInput(const BatchOptions& options) { return options.file->count() == 0 || options.path == "-"; }

std::string InputName(const BatchOptions& options) {
  return ReadsStandardInput(options) ? "standard input" : "'" + PrintableText(options.path) + "'";
}

// Appending a batch's outcomes to its own input would feed them back to it
// for ever.
bool RefuseOwnOutput(const BatchOptions& options) {
  // Standard input has no path to compare, so it is checked by descriptor and a named file by its
  // path.
  const bool same =
      ReadsStandardInput(options) ? IsStandardOutputFile(STDIN_FILENO) : IsStandardOutputPath(options.path);
  if (same)
    std::cerr << "resonax-calc: " << InputName(options)
              << " is also standard output; the outcomes would be read back as requests\n";
  return same;
}

// The input descriptor, which stays open as long as the process runs.
int RunBatchCommand(const BatchOptions& options) {
  int in = STDIN_FILENO;
  if (!ReadsStandardInput(options)) {
    in = open(options.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
      ReportCannotOpen(options.path);
      return kExitUsageError;
    }
  }
  // Has to come before RunBatch, which starts writing outcomes while it is still reading.
  if (RefuseOwnOutput(options)) return kExitUsageError;
  BatchSettings settings;
  // Dereferenced without a test, so the text must be a decimal count by now; the default,
  // "8388608", is one.
  settings.maxLineBytes = static_cast<std::size_t>(*DecimalCount(options.maxLineBytesText));
  settings.workers = UsableCpuCount();
  const BatchSummary summary = RunBatch(in, STDOUT_FILENO, STDERR_FILENO, settings);
  // Failures of the run are looked at before bad lines, so a broken output or input gives its own
  // status even when some lines were bad too.
  if (summary.writeFailed) {
    ReportCannotWriteStandardOutput();
    return kExitUsageError;
  }
  if (summary.readFailed) {
    // summary.lines counts lines answered and written, so the message names the last line that has
    // an outcome.
    std::cerr << "resonax-calc: error reading " << InputName(options) << " after line " << summary.lines << '\n';
    return kExitUsageError;
  }
  return summary.badLines > 0 ? kExitFailure : kExitSuccess;
}

}  // namespace

void RegisterBatchCommand(CLI::App& app) {
  // Shared because the options outlive this function: CLI11 writes to path and maxLineBytesText
  // while parsing, and the callback's copy of the pointer keeps them alive until then.
  auto options = std::make_shared<BatchOptions>();
  CLI::App* command = app.add_subcommand(
      "batch",
      "Calculate one request per line of JSON Lines input (FILE, or standard input without it or for -), writing "
      "one JSON outcome per line");
  options->file = command->add_option("FILE", options->path, "Input file; standard input when omitted or -");
  AddCountOption(*command, "--max-line-bytes", options->maxLineBytesText,
                 "Longest line read, in bytes; a longer line is an input error of its own")
      ->type_name("BYTES")
      ->default_str(options->maxLineBytesText);
  command->footer(
      "Each input line is one JSON object with the keys excitation (0 applied force, 1 base excitation),\n"
      "qText, naturalFrequencyText, excitationFrequencyText, amplitudeText, massText (strings, as typed;\n"
      "missing means empty) and amplitudeUnit, massUnit (list indices; missing means 0). Each output\n"
      "line is {\"succeeded\":true,\"report\":{...}}, {\"succeeded\":false,\"errorText\":...} or, for a\n"
      "line that is not such an object, {\"succeeded\":false,\"inputError\":\"line N: ...\"}.");
  command->callback([options] { CarryOutRun([&] { return RunBatchCommand(*options); }); });
}

}  // namespace cli
