// SPDX-License-Identifier: GPL-3.0-or-later
// Text built by appending, fast: a writer asks for room for the most it may
// write, writes through a pointer and says where it stopped. The room grows
// by doubling, so a buffer used again for the next text allocates nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace cli {

class TextBuffer {
 public:
  // At least `most` writable bytes after the text.
  char* Room(std::size_t most) {
    if (bytes_.size() - size_ < most) bytes_.resize(std::max(2 * bytes_.size(), size_ + most));
    return bytes_.data() + size_;
  }
  // The text now ends at end, within the room last asked for.
  void EndAt(const char* end) { size_ = static_cast<std::size_t>(end - bytes_.data()); }

  void Append(std::string_view text) {
    char* at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    size_ += text.size();
  }
  void Append(char c) {
    *Room(1) = c;
    ++size_;
  }

  std::string_view view() const { return {bytes_.data(), size_}; }
  std::size_t size() const { return size_; }
  void Clear() { size_ = 0; }
  // Back to an earlier size: what was written since goes.
  void Truncate(std::size_t size) { size_ = size; }
  std::string Take() {
    bytes_.resize(size_);
    size_ = 0;
    return std::move(bytes_);
  }

 private:
  std::string bytes_;  // the text, then the room
  std::size_t size_ = 0;
};

}  // namespace cli
