// SPDX-License-Identifier: GPL-3.0-or-later
// An output file replaced as a whole: the new content is written to a
// temporary file in the same directory, which takes the file's name only once
// it is complete and on disk. Until then, and whenever something fails, the
// file is what it was before (or still absent).
#pragma once

#include <fstream>
#include <string>

namespace cli {

class FileReplacement {
 public:
  // The file is not touched yet.
  explicit FileReplacement(std::string path);
  // Removes the temporary file unless Commit succeeded.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the temporary file beside the file (beside its target, when the
  // path is a symbolic link), with the mode the file has, or a new file would
  // get, and registers it for removal on a signal. Something that is not a
  // regular file (a terminal, /dev/null, a pipe) has nothing to replace and is
  // written in place. False, with errno set, when it cannot be created.
  bool Open();

  // Where the content goes, once opened.
  std::ostream& stream() { return stream_; }

  // Flushes the content to disk and gives it the file's name. False when
  // anything failed, and the temporary file is gone.
  bool Commit();

 private:
  void Discard();

  std::string path_;       // what the user named
  std::string target_;     // the file replaced: the path, or where its link leads
  std::string temporary_;  // empty when written in place or once committed
  std::ofstream stream_;
};

}  // namespace cli
