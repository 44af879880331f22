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
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pyresonax {

using NamedArgument = std::pair<const char*, pybind11::handle>;

// The arguments as float64 arrays broadcast to one shape: views, each
// argument's strides 0 along the axes it is broadcast over.
struct BroadcastViews {
  std::vector<pybind11::array> views;
  std::vector<pybind11::ssize_t> shape;
  std::size_t size = 1;
};

// Each argument with its name, for the TypeError of one that is not numbers.
// Raises NumPy's ValueError when the shapes do not broadcast.
BroadcastViews Broadcast(std::initializer_list<NamedArgument> arguments);

// kCount arguments broadcast; the count is fixed where the walk is compiled,
// so that each element's reads are unrolled.
template <std::size_t kCount>
class BroadcastArguments {
 public:
  explicit BroadcastArguments(std::initializer_list<NamedArgument> arguments);

  const std::vector<pybind11::ssize_t>& shape() const { return views_.shape; }
  std::size_t size() const { return views_.size; }

  // Calls visit(index, values) for the elements [begin, end) in C order,
  // values[k] being argument k's number at that element. Needs no GIL.
  template <class Visitor>
  void Visit(std::size_t begin, std::size_t end, Visitor&& visit) const;

 private:
  BroadcastViews views_;  // kept alive while the data is read
  std::array<const char*, kCount> data_{};
  std::array<std::vector<pybind11::ssize_t>, kCount> strides_;  // in bytes
};

template <std::size_t kCount>
BroadcastArguments<kCount>::BroadcastArguments(std::initializer_list<NamedArgument> arguments) {
  if (arguments.size() != kCount) throw std::logic_error("another count of arguments than BroadcastArguments holds");
  views_ = Broadcast(arguments);
  for (std::size_t a = 0; a < kCount; ++a) {
    const pybind11::array& view = views_.views[a];
    data_[a] = static_cast<const char*>(view.data());
    strides_[a].assign(view.strides(), view.strides() + view.ndim());
  }
}

template <std::size_t kCount>
template <class Visitor>
void BroadcastArguments<kCount>::Visit(std::size_t begin, std::size_t end, Visitor&& visit) const {
  if (begin >= end) return;  // an empty array has no index to start from
  const std::vector<pybind11::ssize_t>& shape = views_.shape;
  std::array<double, kCount> values{};
  std::array<const char*, kCount> at = data_;
  // An array need not be aligned (one received over a network, say).
  const auto read = [&] {
    for (std::size_t a = 0; a < kCount; ++a) std::memcpy(&values[a], at[a], sizeof(double));
  };
  const std::size_t ndim = shape.size();
  if (ndim == 0) {  // a scalar call has the one element
    read();
    visit(std::size_t{0}, values.data());
    return;
  }
  // The multi-index of begin and each argument's address there.
  std::vector<pybind11::ssize_t> index(ndim);
  std::size_t rest = begin;
  for (std::size_t d = ndim; d-- > 0;) {
    index[d] = static_cast<pybind11::ssize_t>(rest % static_cast<std::size_t>(shape[d]));
    rest /= static_cast<std::size_t>(shape[d]);
    for (std::size_t a = 0; a < kCount; ++a) at[a] += index[d] * strides_[a][d];
  }
  // Along the last axis in runs, each argument a fixed step apart; then on
  // into the outer axes.
  const std::size_t last = ndim - 1;
  std::array<pybind11::ssize_t, kCount> step{};
  for (std::size_t a = 0; a < kCount; ++a) step[a] = strides_[a][last];
  for (std::size_t i = begin; i < end;) {
    const std::size_t run = std::min(end - i, static_cast<std::size_t>(shape[last] - index[last]));
    for (const std::size_t stop = i + run; i < stop; ++i) {
      read();
      visit(i, values.data());
      for (std::size_t a = 0; a < kCount; ++a) at[a] += step[a];
    }
    index[last] += static_cast<pybind11::ssize_t>(run);
    for (std::size_t d = last; d > 0 && index[d] == shape[d]; --d) {
      for (std::size_t a = 0; a < kCount; ++a) at[a] += strides_[a][d - 1] - shape[d] * strides_[a][d];
      index[d] = 0;
      ++index[d - 1];
    }
  }
}

// Runs work(begin, end) over [0, size) in blocks, on up to `threads` threads
// with the GIL released (on the calling one alone for a small size).
void RunInBlocks(std::size_t size, int threads, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace pyresonax
