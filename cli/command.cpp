// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include <locale.h>
#include <string.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <iostream>

#include "cli/printable_text.h"

namespace cli {

// Turns the results of output and runs into exit statuses and messages on standard error. The
// flush comes before the stream is tested, as buffered bytes can still fail to be written.
int FinishOutput(int status) {
  std::cout.flush();
  if (std::cout) return status;
  ReportCannotWriteStandardOutput();
  return kExitUsageError;
}

void ReportCannotWriteStandardOutput() { std::cerr << "resonax-calc: error writing standard output\n"; }

namespace {

void ReportFileError(const char* what, const std::string& path) {
  // Made once, at the first error, and kept for the life of the process.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  std::cerr << "resonax-calc: " << what << " '" << PrintableText(path) << "': " << strerror_l(errno, c) << '\n';
}

}  // namespace

void ReportCannotOpen(const std::string& path) { ReportFileError("cannot open", path); }

void ReportCannotWrite(const std::string& path) { ReportFileError("error writing", path); }

namespace {

bool runsEnabled = true;

}  // namespace

void CarryOutRun(const std::function<int()>& run) {
  if (!runsEnabled) return;
  // The exception passes up through the parser to RunCommandLine, which returns the status it
  // carries.
  if (const int status = run(); status != kExitSuccess) throw CLI::RuntimeError(status);
}

void EnableRuns(bool enabled) { runsEnabled = enabled; }

}  // namespace cli
