// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/same_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/path_parts.h"

namespace cli {
namespace {

// The path with its directory resolved; the last component stays as given
// when it does not exist yet.
std::string Resolved(const std::string& path) {
  // Given a null buffer, realpath allocates the result, so it is copied and then freed. It fails
  // when the last component does not exist.
  if (char* whole = realpath(path.c_str(), nullptr)) {
    std::string resolved = whole;
    free(whole);
    return resolved;
  }
  // With /tmp/out an existing plain directory, /tmp/out/../new.csv resolves its directory to /tmp
  // and becomes /tmp/new.csv.
  char* parent = realpath(DirectoryOf(path).c_str(), nullptr);
  if (parent == nullptr) return path;
  std::string resolved = parent;
  free(parent);
  return resolved + "/" + NameOf(path);
}

// Inode numbers are unique only within one device.
bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsStandardOutput(const struct stat& input) {
  struct stat output {};
  if (fstat(STDOUT_FILENO, &output) != 0) return false;
  return S_ISREG(input.st_mode) && S_ISREG(output.st_mode) && SameInode(input, output);
}

}  // namespace

bool NameSameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  // Comparing inodes also catches hard links, which resolved names would miss. Names decide only
  // when either file cannot be examined.
  if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0) return SameInode(first, second);
  return Resolved(a) == Resolved(b);
}

bool IsStandardOutputFile(int fd) {
  struct stat input {};
  return fstat(fd, &input) == 0 && IsStandardOutput(input);
}

// stat follows symbolic links, so a link to the output file counts as that file.
bool IsStandardOutputPath(const std::string& path) {
  struct stat input {};
  return stat(path.c_str(), &input) == 0 && IsStandardOutput(input);
}

}  // namespace cli
