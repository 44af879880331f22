// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/array_arguments.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace py = pybind11;

namespace pyresonax {
namespace {

// Large enough that a block's bookkeeping is nothing beside its elements,
// small enough that the threads finish close together.
constexpr std::size_t kBlockSize = 1 << 14;

}  // namespace

BroadcastArguments::BroadcastArguments(std::initializer_list<std::pair<const char*, py::handle>> arguments) {
  py::module_ numpy = py::module_::import("numpy");
  py::list arrays;
  for (const auto& [name, value] : arguments) {
    py::array array = numpy.attr("asarray")(value);
    const char kind = array.dtype().kind();
    if (kind != 'f' && kind != 'i' && kind != 'u')
      throw py::type_error(std::string(name) + " must be a number or an array of numbers, not " +
                           std::string(py::str(py::type::handle_of(value).attr("__name__"))));
    arrays.append(array.attr("astype")("float64", py::arg("copy") = false));
  }
  for (py::handle view : numpy.attr("broadcast_arrays")(*arrays)) views_.push_back(py::reinterpret_borrow<py::array>(view));
  const py::array& first = views_.front();
  shape_.assign(first.shape(), first.shape() + first.ndim());
  for (py::ssize_t extent : shape_) size_ *= static_cast<std::size_t>(extent);
  for (const py::array& view : views_) {
    data_.push_back(static_cast<const char*>(view.data()));
    strides_.emplace_back(view.strides(), view.strides() + view.ndim());
  }
}

void BroadcastArguments::Visit(std::size_t begin, std::size_t end,
                               const std::function<void(std::size_t, const double*)>& visit) const {
  if (begin >= end) return;  // an empty array has no index to start from
  const std::size_t ndim = shape_.size();
  const std::size_t k = views_.size();
  std::vector<double> values(k);
  if (ndim == 0) {
    for (std::size_t a = 0; a < k; ++a) values[a] = *reinterpret_cast<const double*>(data_[a]);
    visit(0, values.data());
    return;
  }
  // The multi-index of begin and each argument's byte offset there.
  std::vector<py::ssize_t> index(ndim);
  std::vector<py::ssize_t> offset(k, 0);
  std::size_t rest = begin;
  for (std::size_t d = ndim; d-- > 0;) {
    index[d] = static_cast<py::ssize_t>(rest % static_cast<std::size_t>(shape_[d]));
    rest /= static_cast<std::size_t>(shape_[d]);
    for (std::size_t a = 0; a < k; ++a) offset[a] += index[d] * strides_[a][d];
  }
  for (std::size_t i = begin; i < end; ++i) {
    for (std::size_t a = 0; a < k; ++a) values[a] = *reinterpret_cast<const double*>(data_[a] + offset[a]);
    visit(i, values.data());
    // The next index in C order, carrying into the outer axes.
    for (std::size_t d = ndim; d-- > 0;) {
      for (std::size_t a = 0; a < k; ++a) offset[a] += strides_[a][d];
      if (++index[d] < shape_[d] || d == 0) break;
      for (std::size_t a = 0; a < k; ++a) offset[a] -= index[d] * strides_[a][d];
      index[d] = 0;
    }
  }
}

int AvailableThreads() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RunInBlocks(std::size_t size, int threads, const std::function<void(std::size_t, std::size_t)>& work) {
  const std::size_t blocks = (size + kBlockSize - 1) / kBlockSize;
  const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), blocks);
  py::gil_scoped_release release;
  if (workers <= 1) {
    work(0, size);
    return;
  }
  std::atomic<std::size_t> next{0};
  const auto take = [&] {
    for (std::size_t block; (block = next.fetch_add(1)) < blocks;)
      work(block * kBlockSize, std::min(size, (block + 1) * kBlockSize));
  };
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < workers; ++t) pool.emplace_back(take);
  take();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace pyresonax
