// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric arguments of an array call: each a scalar or an array, read as
// float64 and broadcast as NumPy broadcasts, without copying a float64 array;
// and the walk over their elements on several threads.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace pyresonax {

class BroadcastArguments {
 public:
  // Each argument with its name, for the TypeError of one that is not
  // numbers. Raises NumPy's ValueError when the shapes do not broadcast.
  BroadcastArguments(std::initializer_list<std::pair<const char*, pybind11::handle>> arguments);

  const std::vector<pybind11::ssize_t>& shape() const { return shape_; }
  std::size_t size() const { return size_; }
  std::size_t count() const { return views_.size(); }

  // Calls visit(index, values) for the elements [begin, end) in C order,
  // values[k] being argument k's number at that element. Needs no GIL.
  void Visit(std::size_t begin, std::size_t end,
             const std::function<void(std::size_t, const double*)>& visit) const;

 private:
  std::vector<pybind11::array> views_;  // the broadcast views, kept alive
  std::vector<const char*> data_;
  std::vector<std::vector<pybind11::ssize_t>> strides_;  // in bytes, 0 along broadcast axes
  std::vector<pybind11::ssize_t> shape_;
  std::size_t size_ = 1;
};

// The number of threads a call uses when it names none: the processors this
// process may run on.
int AvailableThreads();

// Runs work(begin, end) over [0, size) in blocks, on up to `threads` threads
// with the GIL released (on the calling one alone for a small size).
void RunInBlocks(std::size_t size, int threads, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace pyresonax
