// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Runs a program to its end with its standard streams tied to temporary files. RunCalc puts the
// input text in one file, spawns the child with its output sent to others, waits, and reads them
// back. With files instead of pipes, a child that writes a lot cannot block while the parent waits
// for it.
extern char** environ;

namespace cli_test {
namespace {

// The pointers lead into the strings themselves, so the vector passed in must stay alive and
// unchanged while they are used. The final null marks the end of the list for posix_spawn.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string NameOf(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }

// The test's environment with the given NAME=value pairs replacing or adding.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string assignment = *e;
    bool overridden = false;
    // Whole names are compared: "PATH=/x" displaces "PATH=/bin" but leaves "PATHS=/y" alone.
    for (const std::string& o : overrides) overridden = overridden || NameOf(o) == NameOf(assignment);
    if (!overridden) env.push_back(assignment);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

}  // namespace

TempFile::TempFile(const std::string& content) {
  std::string pattern = "/tmp/resonax-cli-test-XXXXXX";
  // mkstemp replaces the X characters in place, so afterwards the pattern holds the real file
  // name.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  const bool written =
      content.empty() || write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  // Closed before the failure is reported, so that the throw does not leak the descriptor.
  close(fd);
  path_ = pattern;
  if (!written) throw std::runtime_error("cannot write " + pattern);
}

TempFile::~TempFile() { unlink(path_.c_str()); }

std::string TempFile::Read() const {
  std::ifstream in(path_, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProcessResult RunCalc(const std::vector<std::string>& arguments, const ProcessInput& input) {
  TempFile in(input.stdinText), out, err;
  // When the caller names a path, the capture file receives nothing and the result's out is empty.
  const std::string& outPath = input.stdoutPath.empty() ? out.path() : input.stdoutPath;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.path().c_str(), O_RDONLY, 0);
  // There is no O_CREAT, so a path given by the caller must already exist.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.path().c_str(), O_WRONLY | O_TRUNC, 0);

  std::vector<std::string> argv = {RESONAX_CALC_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env = EnvironmentWith(input.environment);
  std::vector<char*> argvPointers = NullTerminated(argv), envPointers = NullTerminated(env);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
  // Released before the check, so that a failed start frees the actions too.
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  waitpid(pid, &status, 0);

  ProcessResult result;
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = out.Read();
  result.err = err.Read();
  return result;
}

}  // namespace cli_test
