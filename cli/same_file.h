// SPDX-License-Identifier: GPL-3.0-or-later
// Whether two names, or a file and standard output, are one and the same file,
// so that a command never overwrites one output with another, or reads back
// what it writes.
#pragma once

#include <string>

namespace cli {

// True when both paths name the same file: the same device and inode when they
// exist, otherwise the same place once symbolic links and "." and ".." in the
// directories are followed.
bool NameSameFile(const std::string& a, const std::string& b);

// True when the open file descriptor, or the file at the path, and standard
// output are the same regular file. Terminals and pipes are never refused: reading and writing one is no
// loop.
bool IsStandardOutputFile(int fd);
bool IsStandardOutputPath(const std::string& path);

}  // namespace cli
