// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include <locale.h>
#include <string.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <iostream>

namespace cli {

int FinishOutput(int status) {
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << "resonax-calc: error writing standard output\n";
  return kExitUsageError;
}

void ReportCannotOpen(const std::string& path) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  std::cerr << "resonax-calc: cannot open '" << path << "': " << strerror_l(errno, c) << '\n';
}

void EndRun(int status) {
  if (status != kExitSuccess) throw CLI::RuntimeError(status);
}

}  // namespace cli
