// SPDX-License-Identifier: GPL-3.0-or-later
// How a run stopped by the user ends: SIGINT, SIGTERM or SIGHUP make the
// process exit 128 plus the signal's number (130, 143, 129), after removing
// the one unfinished file it was writing, so that no fragment of an output is
// left behind.
#pragma once

#include <signal.h>

#include <string>

namespace cli {

// Installs the handlers; from now on those signals end the process this way.
void ExitOnInterrupt();

// The unfinished file that a signal removes; KeepOnInterrupt forgets it, once
// it is complete or gone. One at a time.
void RemoveOnInterrupt(const std::string& path);
void KeepOnInterrupt();

// Holds the signals back while a step runs that must not be cut short (a
// figure being written, a file taking its final name); a signal that came
// meanwhile takes effect when the outermost object goes. Threads started
// meanwhile hold them back too.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace cli
