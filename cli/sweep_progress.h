// SPDX-License-Identifier: GPL-3.0-or-later
// How far a long sweep has come, on standard error, for a user watching a
// terminal. Quiet for sweeps that end within about a second and whenever
// standard error is not a terminal, so scripts and logs never see it.
#pragma once

#include <chrono>
#include <cstdint>

namespace cli {

// Whether progress can be shown on the terminal of errorFd: it must be one,
// and not the terminal the CSV goes to (csvFd; -1 for a file), where the
// progress line would land amid the rows.
bool ProgressFits(int errorFd, int csvFd);

class SweepProgress {
 public:
  SweepProgress(bool toTerminal, std::int64_t rows);
  SweepProgress(const SweepProgress&) = delete;
  SweepProgress& operator=(const SweepProgress&) = delete;

  // rowsDone rows have been written.
  void Update(std::int64_t rowsDone);
  // Clears the progress line, when one was shown.
  void Finish();

 private:
  bool toTerminal_;
  std::int64_t rows_;
  std::chrono::steady_clock::time_point start_;
  bool shown_ = false;
  int lastPercent_ = -1;
};

}  // namespace cli
