// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_replacement.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/interrupt_exit.h"
#include "cli/path_parts.h"

namespace cli {
namespace {

// The mode a file created by the user's programs would have.
mode_t NewFileMode() {
  // The mask can be read only by setting it, so the second call puts it back.
  const mode_t mask = umask(0);
  umask(mask);
  // A mask of 022 gives 0644.
  return 0666 & ~mask;
}

// Flushes what was written to the file onto the disk; errno says why not.
bool SyncToDisk(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  // Saved because close may overwrite the reason fsync gave.
  const int error = errno;
  close(fd);
  errno = error;
  return synced;
}

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)), target_(path_) {}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Open() {
  struct stat existing {};
  const bool exists = stat(path_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    // temporary_ stays empty here, which tells Commit and Discard that there is nothing to rename
    // or remove.
    stream_.open(path_, std::ios::binary | std::ios::trunc);
    return stream_.is_open();
  }
  if (exists) {
    // Renaming onto the link itself would replace the link and leave its target as it was.
    if (char* resolved = realpath(path_.c_str(), nullptr)) {
      target_ = resolved;
      free(resolved);
    }
  }
  // In the same directory, because rename cannot move a file to another file system.
  std::string pattern = DirectoryOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  temporary_ = pattern;
  RemoveOnInterrupt(temporary_);
  // mkostemp creates the file for its owner alone, so the mode has to be set explicitly.
  const bool moded = fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode()) == 0;
  const int error = errno;
  close(fd);
  if (moded) stream_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!moded || !stream_.is_open()) {
    // A failed fchmod left its reason in error before close ran; a failed open left it in errno.
    errno = moded ? errno : error;
    Discard();
    return false;
  }
  return true;
}

bool FileReplacement::Commit() {
  // Closing writes out the last buffered bytes, so the stream is tested only afterwards.
  stream_.close();
  if (!stream_) {
    Discard();
    return false;
  }
  if (temporary_.empty()) return true;
  // Synced before the rename, so that the final name never stands for content not yet on disk.
  if (!SyncToDisk(temporary_) || rename(temporary_.c_str(), target_.c_str()) != 0) {
    Discard();
    return false;
  }
  KeepOnInterrupt();
  // With the name cleared, the destructor has nothing left to remove.
  temporary_.clear();
  return true;
}

// Keeps errno across the removal, so that the caller can still report the first failure.
void FileReplacement::Discard() {
  if (temporary_.empty()) return;
  const int error = errno;
  unlink(temporary_.c_str());
  KeepOnInterrupt();
  temporary_.clear();
  errno = error;
}

}  // namespace cli
