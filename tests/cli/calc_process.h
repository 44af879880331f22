// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc as a running process, for faults that need one: a signal while
// it writes, a pipe whose reader is gone, two runs at once, a file system that
// fills up, a terminal.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace cli_test {

// The descriptors the process gets as its standard streams; -1 is /dev/null.
struct ProcessStreams {
  int in = -1, out = -1, err = -1;
};

class CalcProcess {
 public:
  CalcProcess(const std::vector<std::string>& arguments, const ProcessStreams& streams);
  // A process still running is killed.
  ~CalcProcess();
  CalcProcess(const CalcProcess&) = delete;
  CalcProcess& operator=(const CalcProcess&) = delete;

  // The process's id while it runs.
  pid_t pid() const { return pid_; }
  void Signal(int signal) const;
  // Waits for the end: the exit status, or -1 when a signal killed it.
  int Wait();

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// A pipe whose ends are closed when it goes, or before.
class Pipe {
 public:
  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int read() const { return fds_[0]; }
  int write() const { return fds_[1]; }
  void CloseRead();
  void CloseWrite();

 private:
  int fds_[2] = {-1, -1};
};

// A descriptor opened on a path, closed when it goes.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// A fresh directory, removed with everything in it when it goes.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::string& path() const { return path_; }
  // The names in it, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

// Waits, through inotify, until a file in the directory is written to;
// the watch is set up when the object is made, so nothing is missed.
class WriteWatch {
 public:
  explicit WriteWatch(const std::string& directory);
  ~WriteWatch();
  WriteWatch(const WriteWatch&) = delete;
  WriteWatch& operator=(const WriteWatch&) = delete;
  // The name of the file written.
  std::string AwaitWrite();

 private:
  int fd_ = -1;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& content);
// All that can be read until the writers close.
std::string ReadToEnd(int fd);

}  // namespace cli_test
