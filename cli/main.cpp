// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc: the response calculation from a shell.
#include <CLI/CLI.hpp>
#include <clocale>
#include <iostream>

#include "cli/command_line.h"

int main(int argc, char** argv) {
  // The process runs in the user's locale, as the plot's toolkit would set it
  // anyway; numbers are read and written with the point whatever it is.
  std::setlocale(LC_ALL, "");
  // Only iostreams write to the standard streams; unsynchronised they buffer
  // by themselves, which batch output needs to be fast.
  std::ios::sync_with_stdio(false);

  CLI::App app;
  cli::DescribeCommandLine(app);
  return cli::RunCommandLine(app, argc, argv);
}
