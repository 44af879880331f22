// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric arguments of an array call: each a scalar or an array, read as
// float64 and broadcast as NumPy broadcasts, without copying a float64 array;
// and the walk over their elements on several threads.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace pyresonax {

class BroadcastArguments {
 public:
  static constexpr std::size_t kMaxArguments = 5;

  // Each argument with its name, for the TypeError of one that is not
  // numbers. Raises NumPy's ValueError when the shapes do not broadcast.
  BroadcastArguments(std::initializer_list<std::pair<const char*, pybind11::handle>> arguments);

  const std::vector<pybind11::ssize_t>& shape() const { return shape_; }
  std::size_t size() const { return size_; }
  std::size_t count() const { return views_.size(); }

  // Calls visit(index, values) for the elements [begin, end) in C order,
  // values[k] being argument k's number at that element. Needs no GIL.
  template <class Visitor>
  void Visit(std::size_t begin, std::size_t end, Visitor&& visit) const;

 private:
  std::vector<pybind11::array> views_;  // the broadcast views, kept alive
  std::vector<const char*> data_;
  std::vector<std::vector<pybind11::ssize_t>> strides_;  // in bytes, 0 along broadcast axes
  std::vector<pybind11::ssize_t> shape_;
  std::size_t size_ = 1;
};

template <class Visitor>
void BroadcastArguments::Visit(std::size_t begin, std::size_t end, Visitor&& visit) const {
  if (begin >= end) return;  // an empty array has no index to start from
  const std::size_t k = views_.size();
  std::array<double, kMaxArguments> values{};
  // An array need not be aligned (one received over a network, say).
  const auto read = [&](const std::array<const char*, kMaxArguments>& at) {
    for (std::size_t a = 0; a < k; ++a) std::memcpy(&values[a], at[a], sizeof(double));
  };
  std::array<const char*, kMaxArguments> at{};
  for (std::size_t a = 0; a < k; ++a) at[a] = data_[a];
  const std::size_t ndim = shape_.size();
  if (ndim == 0) {  // a scalar call has the one element
    read(at);
    visit(std::size_t{0}, values.data());
    return;
  }
  // The multi-index of begin and each argument's address there.
  std::vector<pybind11::ssize_t> index(ndim);
  std::size_t rest = begin;
  for (std::size_t d = ndim; d-- > 0;) {
    index[d] = static_cast<pybind11::ssize_t>(rest % static_cast<std::size_t>(shape_[d]));
    rest /= static_cast<std::size_t>(shape_[d]);
    for (std::size_t a = 0; a < k; ++a) at[a] += index[d] * strides_[a][d];
  }
  // Along the last axis in runs, each argument a fixed step apart; then into
  // the outer axes.
  const std::size_t last = ndim - 1;
  std::array<pybind11::ssize_t, kMaxArguments> step{};
  for (std::size_t a = 0; a < k; ++a) step[a] = strides_[a][last];
  for (std::size_t i = begin; i < end;) {
    const std::size_t run = std::min(end - i, static_cast<std::size_t>(shape_[last] - index[last]));
    for (const std::size_t stop = i + run; i < stop; ++i) {
      read(at);
      visit(i, values.data());
      for (std::size_t a = 0; a < k; ++a) at[a] += step[a];
    }
    index[last] += static_cast<pybind11::ssize_t>(run);
    for (std::size_t d = last; d > 0 && index[d] == shape_[d]; --d) {
      for (std::size_t a = 0; a < k; ++a) at[a] += strides_[a][d - 1] - shape_[d] * strides_[a][d];
      index[d] = 0;
      ++index[d - 1];
    }
  }
}

// The number of threads a call uses when it names none: the processors this
// process may run on.
int AvailableThreads();

// Runs work(begin, end) over [0, size) in blocks, on up to `threads` threads
// with the GIL released (on the calling one alone for a small size).
void RunInBlocks(std::size_t size, int threads, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace pyresonax
