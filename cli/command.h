// SPDX-License-Identifier: GPL-3.0-or-later
// What every subcommand of resonax-calc has in common: the exit statuses, and
// how a subcommand's run, carried out by its CLI11 callback, ends.
#pragma once

#include <functional>
#include <string>

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;     // a validation failure, a bad batch line
inline constexpr int kExitUsageError = 2;  // bad arguments, a file that cannot be read or output that cannot be written

// Flushes standard output; when anything could not be written, says so on
// standard error and returns kExitUsageError instead of status.
int FinishOutput(int status);

// "resonax-calc: error writing standard output", on standard error.
void ReportCannotWriteStandardOutput();

// "resonax-calc: cannot open 'path': " and the reason errno gives, on
// standard error; the path as PrintableText shows it. Like every text of
// resonax-calc, it is English in every locale.
void ReportCannotOpen(const std::string& path);

// "resonax-calc: error writing 'path': " and the reason errno gives, likewise.
void ReportCannotWrite(const std::string& path);

// Carries out a subcommand's run, once its arguments are parsed and checked,
// and ends it with its exit status: returns on success, otherwise throws
// CLI::RuntimeError with the status, which main returns. The run has already
// said what went wrong.
void CarryOutRun(const std::function<int()>& run);

// Whether CarryOutRun runs at all: always in resonax-calc; the argument fuzz
// target turns it off to exercise the parsing and its checks alone.
void EnableRuns(bool enabled);

}  // namespace cli
