// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interrupt_exit.h"

#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace cli {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler may run on any thread at any moment: it reads only this buffer,
// published through a lock-free pointer, and calls only unlink and _exit.
char removedPath[PATH_MAX];
std::atomic<const char*> removedOnSignal{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

extern "C" void StopOnSignal(int signal) {
  if (const char* path = removedOnSignal.load()) unlink(path);
  _exit(128 + signal);
}

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void ExitOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = StopOnSignal;
  sigfillset(&action.sa_mask);
  for (int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

void RemoveOnInterrupt(const std::string& path) {
  removedOnSignal.store(nullptr);
  const std::size_t length = std::min(path.size(), sizeof removedPath - 1);
  std::memcpy(removedPath, path.data(), length);
  removedPath[length] = '\0';
  removedOnSignal.store(removedPath);
}

void KeepOnInterrupt() { removedOnSignal.store(nullptr); }

InterruptsHeld::InterruptsHeld() {
  const sigset_t set = StopSignalSet();
  pthread_sigmask(SIG_BLOCK, &set, &before_);
}

InterruptsHeld::~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace cli
