// SPDX-License-Identifier: GPL-3.0-or-later
// The batch loop over arbitrary input: every input line, whatever it holds,
// must get exactly one output line, and the JSON written must read back. The
// fast line reader must give every line the diagnosis's answer, and a JSON
// string must be written as nlohmann writes it, invalid UTF-8 included.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/batch_line_diagnosis.h"
#include "cli/batch_run.h"
#include "cli/json_outcome.h"

namespace {

// An in-memory file holding content, read from its start.
int MemoryFile(const std::string& content) {
  const int fd = memfd_create("fuzz_batch", 0);
  if (fd < 0 || write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) __builtin_trap();
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string ReadFromStart(int fd) {
  std::string content;
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) content.append(buffer, static_cast<std::size_t>(got));
  return content;
}

bool SameAnswer(const cli::BatchLine& a, const cli::BatchLine& b) {
  if (a.valid != b.valid || a.inputError != b.inputError) return false;
  const calc::ResponseRequest &x = a.request, &y = b.request;
  return x.excitation == y.excitation && x.qText == y.qText && x.naturalFrequencyText == y.naturalFrequencyText &&
         x.excitationFrequencyText == y.excitationFrequencyText && x.amplitudeText == y.amplitudeText &&
         x.massText == y.massText && x.amplitudeUnit == y.amplitudeUnit && x.massUnit == y.massUnit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const int in = MemoryFile(input), out = MemoryFile(""), err = MemoryFile("");
  const cli::BatchSummary summary = cli::RunBatch(in, out, err, {});
  const std::string written = ReadFromStart(out);
  close(in);
  close(out);
  close(err);

  std::size_t expectedLines = 0;
  for (char c : input) expectedLines += c == '\n';
  if (!input.empty() && input.back() != '\n') ++expectedLines;

  std::istringstream outcomes(written);
  std::size_t writtenLines = 0;
  for (std::string line; std::getline(outcomes, line); ++writtenLines)
    if (!nlohmann::json::accept(line)) __builtin_trap();
  if (summary.lines != expectedLines || writtenLines != expectedLines) __builtin_trap();

  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);)
    if (!SameAnswer(cli::ParseBatchLine(line), cli::DiagnoseBatchLine(line))) __builtin_trap();

  using Json = nlohmann::json;
  if (cli::JsonStringLiteral(input) != Json(input).dump(-1, ' ', false, Json::error_handler_t::replace))
    __builtin_trap();
  return 0;
}
