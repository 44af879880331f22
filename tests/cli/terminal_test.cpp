// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sweep shows its progress: on a terminal, and never on the one its
// CSV goes to, where the progress line would land amid the rows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include "cli/sweep_progress.h"
#include "tests/cli/calc_process.h"
#include "tests/support/run_process.h"

namespace {

// A pseudo-terminal, its two sides closed when it goes.
class Terminal {
 public:
  Terminal() {
    if (openpty(&controller_, &side_, nullptr, nullptr, nullptr) != 0) ADD_FAILURE() << "openpty failed";
  }
  ~Terminal() {
    close(controller_);
    close(side_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  int side() const { return side_; }

 private:
  int controller_ = -1, side_ = -1;
};

TEST(SweepProgressTerminal, OnlyOnATerminalThatTheCsvDoesNotGoTo) {
  const Terminal one, other;
  const int again = dup(one.side());  // standard output and error of one shell
  const cli_test::TempFile file;
  const cli_test::OpenFile plain(file.path(), O_WRONLY);
  EXPECT_FALSE(cli::ProgressFits(one.side(), one.side()));
  EXPECT_FALSE(cli::ProgressFits(one.side(), again));
  EXPECT_TRUE(cli::ProgressFits(one.side(), other.side()));
  EXPECT_TRUE(cli::ProgressFits(one.side(), -1));          // the CSV goes to a file
  EXPECT_TRUE(cli::ProgressFits(one.side(), plain.fd()));  // or standard output is one
  EXPECT_FALSE(cli::ProgressFits(plain.fd(), -1));
  close(again);
}

}  // namespace
