// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/calc_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Starts the command-line program as a child process and owns the pipes, files and directories
// that tests put around it. A caller opens descriptors, passes them to the spawn, closes its own
// copies of the pipe ends so that end of file and broken pipes can occur, then waits for the exit
// status. Descriptors opened here are close-on-exec, so of these the child keeps just the copies
// made onto its standard streams.
extern char** environ;

namespace cli_test {

CalcProcess::CalcProcess(const std::vector<std::string>& arguments, const ProcessStreams& streams) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int targets[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
  const int given[] = {streams.in, streams.out, streams.err};
  for (int i = 0; i < 3; ++i) {
    // The copy dup2 makes is not close-on-exec, so it survives into the new program while the
    // original descriptor does not.
    if (given[i] >= 0)
      posix_spawn_file_actions_adddup2(&actions, given[i], targets[i]);
    else
      posix_spawn_file_actions_addopen(&actions, targets[i], "/dev/null", i == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  std::vector<std::string> argv = {RESONAX_CALC_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  // The pointers refer into the strings of argv, which must therefore stay unchanged until the
  // spawn; the closing null marks the end of the list.
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
}

CalcProcess::~CalcProcess() {
  if (pid_ <= 0) return;
  // SIGKILL cannot be caught, so the Wait that follows ends, and it also reaps the child.
  kill(pid_, SIGKILL);
  Wait();
}

void CalcProcess::Signal(int signal) const { kill(pid_, signal); }

int CalcProcess::Wait() {
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Forgetting the id makes a second Wait return the stored status and leaves the destructor
    // nothing to kill.
    pid_ = -1;
  }
  return status_;
}

Pipe::Pipe() {
  // Without O_CLOEXEC the child would inherit the write end of its own input pipe and never see
  // end of file.
  if (pipe2(fds_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}
Pipe::~Pipe() {
  CloseRead();
  CloseWrite();
}
void Pipe::CloseRead() {
  if (fds_[0] >= 0) close(fds_[0]);
  fds_[0] = -1;
}
void Pipe::CloseWrite() {
  if (fds_[1] >= 0) close(fds_[1]);
  fds_[1] = -1;
}

OpenFile::OpenFile(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
  if (fd_ < 0) throw std::runtime_error("cannot open " + path);
}
OpenFile::~OpenFile() { close(fd_); }

TempDirectory::TempDirectory() {
  std::string pattern = "/tmp/resonax-cli-dir-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}
TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
std::vector<std::string> TempDirectory::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

WriteWatch::WriteWatch(const std::string& directory) : fd_(inotify_init1(IN_CLOEXEC)) {
  if (fd_ < 0 || inotify_add_watch(fd_, directory.c_str(), IN_MODIFY) < 0)
    throw std::runtime_error("cannot watch " + directory);
}
WriteWatch::~WriteWatch() { close(fd_); }
std::string WriteWatch::AwaitWrite() {
  // Room for one event with the longest file name, aligned for the cast below.
  alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
  const ssize_t got = read(fd_, buffer, sizeof buffer);  // blocks until an event
  if (got < static_cast<ssize_t>(sizeof(inotify_event))) throw std::runtime_error("inotify read failed");
  const auto* event = reinterpret_cast<const inotify_event*>(buffer);
  return event->len > 0 ? event->name : "";
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[65536];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

}  // namespace cli_test
