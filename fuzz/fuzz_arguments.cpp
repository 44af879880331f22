// SPDX-License-Identifier: GPL-3.0-or-later
// The argument parsing of resonax-calc over arbitrary arguments, one per
// NUL-separated part of the input: it must never crash, and whatever it says
// about the arguments must be printable (PrintableText leaves it as it is).
// The subcommands' runs are left out: only the parsing and its checks (the
// sweep's range, its outputs naming one file) run.
#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/command_line.h"
#include "cli/printable_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments;
  while (!rest.empty() && arguments.size() < 64) {
    const std::size_t end = rest.find('\0');
    arguments.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());

  CLI::App app;
  cli::DescribeCommandLine(app);
  cli::EnableRuns(false);
  std::ostringstream out, err;
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    app.exit(error, out, err);
  }
  if (cli::PrintableText(err.str()) != err.str()) __builtin_trap();
  return 0;
}
