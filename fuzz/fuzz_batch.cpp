// SPDX-License-Identifier: GPL-3.0-or-later
// The batch loop over arbitrary input: every input line, whatever it holds,
// must get exactly one output line, and the JSON written must read back.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/batch_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  std::ostringstream out, err;
  const cli::BatchSummary summary = cli::RunBatch(in, out, err, {});

  std::size_t expectedLines = 0;
  for (char c : input) expectedLines += c == '\n';
  if (!input.empty() && input.back() != '\n') ++expectedLines;

  std::istringstream written(out.str());
  std::size_t writtenLines = 0;
  for (std::string line; std::getline(written, line); ++writtenLines)
    if (!nlohmann::json::accept(line)) __builtin_trap();
  if (summary.lines != expectedLines || writtenLines != expectedLines) __builtin_trap();
  return 0;
}
