// SPDX-License-Identifier: GPL-3.0-or-later
// Runs resonax-calc as a user would, capturing what it writes.
#pragma once

#include <string>
#include <vector>

namespace cli_test {

struct ProcessResult {
  int exitStatus = -1;  // -1 when the process did not exit normally
  std::string out;
  std::string err;
};

struct ProcessInput {
  std::string stdinText;
  std::vector<std::string> environment;  // NAME=value pairs set on top of the test's own
  std::string stdoutPath;                // where standard output goes; a capture file when empty
};

// A file in the temporary directory holding the given content, removed when
// the object goes.
class TempFile {
 public:
  explicit TempFile(const std::string& content = {});
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }
  std::string Read() const;

 private:
  std::string path_;
};

// Runs the resonax-calc under test with the arguments.
ProcessResult RunCalc(const std::vector<std::string>& arguments, const ProcessInput& input = {});

}  // namespace cli_test
