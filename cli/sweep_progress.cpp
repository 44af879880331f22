// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep_progress.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

namespace cli {
namespace {

// Shows sweep progress as one line on standard error that is rewritten in place. ProgressFits
// makes the terminal check, the constructor starts the clock, Update redraws after this quiet time
// when the whole percentage changes, and Finish erases a line that was shown.
constexpr auto kQuietTime = std::chrono::seconds(1);

bool SameTerminal(int a, int b) {
  // Two descriptors opened separately on one terminal share its device number, which st_rdev
  // holds.
  struct stat first {
  }, second{};
  return isatty(b) == 1 && fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_rdev == second.st_rdev;
}

}  // namespace

bool ProgressFits(int errorFd, int csvFd) {
  return isatty(errorFd) == 1 && !(csvFd >= 0 && SameTerminal(errorFd, csvFd));
}

SweepProgress::SweepProgress(bool toTerminal, std::int64_t rows)
    : toTerminal_(toTerminal), rows_(rows), start_(std::chrono::steady_clock::now()) {}

void SweepProgress::Update(std::int64_t rowsDone) {
  if (!toTerminal_) return;
  if (!shown_ && std::chrono::steady_clock::now() - start_ < kQuietTime) return;
  // Rounds down, and needs rows_ above zero: 1500 of 4000 rows gives 150000 / 4000 = 37.
  const int percent = static_cast<int>(rowsDone * 100 / rows_);
  if (percent == lastPercent_) return;
  shown_ = true;
  lastPercent_ = percent;
  std::cerr << "\rresonax-calc: sweep " << percent << "% (" << rowsDone << " of " << rows_ << " frequencies)"
            << std::flush;
}

void SweepProgress::Finish() {
  // Carriage return and erase-to-end-of-line leave the terminal as it was.
  if (shown_) std::cerr << "\r\033[K" << std::flush;
}

}  // namespace cli
