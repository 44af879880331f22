// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/array_arguments.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace py = pybind11;

namespace pyresonax {
namespace {

// Large enough that a block's bookkeeping is nothing beside its elements,
// small enough that the threads finish close together.
constexpr std::size_t kBlockSize = 1 << 14;

}  // namespace

BroadcastViews Broadcast(std::initializer_list<NamedArgument> arguments) {
  py::module_ numpy = py::module_::import("numpy");
  py::list arrays;
  for (const auto& [name, value] : arguments) {
    py::array array = numpy.attr("asarray")(value);
    const char kind = array.dtype().kind();
    // Floating, signed and unsigned kinds pass; booleans, complex numbers and strings raise the
    // TypeError. Integers beyond 2^53 may be rounded by the conversion to float64.
    if (kind != 'f' && kind != 'i' && kind != 'u')
      throw py::type_error(std::string(name) + " must be a number or an array of numbers, not " +
                           std::string(py::str(py::type::handle_of(value).attr("__name__"))));
    arrays.append(array.attr("astype")("float64", py::arg("copy") = false));
  }
  BroadcastViews broadcast;
  for (py::handle view : numpy.attr("broadcast_arrays")(*arrays))
    broadcast.views.push_back(py::reinterpret_borrow<py::array>(view));
  const py::array& first = broadcast.views.front();
  broadcast.shape.assign(first.shape(), first.shape() + first.ndim());
  // Shapes (3, 1) and (4) broadcast to (3, 4), size 12. Scalars alone have no extents and leave
  // the size at 1; an extent of 0 makes it 0.
  for (py::ssize_t extent : broadcast.shape) broadcast.size *= static_cast<std::size_t>(extent);
  return broadcast;
}

void RunInBlocks(std::size_t size, int threads, const std::function<void(std::size_t, std::size_t)>& work) {
  // Rounded up: 40000 elements make 3 blocks, the last from 32768 to 40000.
  const std::size_t blocks = (size + kBlockSize - 1) / kBlockSize;
  const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), blocks);
  // The GIL stays released until the return, so work must not touch Python objects.
  py::gil_scoped_release release;
  if (workers <= 1) {
    work(0, size);
    return;
  }
  // Threads draw block numbers from this shared counter, so each block is taken once and a quicker
  // thread takes more.
  std::atomic<std::size_t> next{0};
  const auto take = [&] {
    for (std::size_t block; (block = next.fetch_add(1)) < blocks;)
      work(block * kBlockSize, std::min(size, (block + 1) * kBlockSize));
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread is a worker too.
  for (std::size_t t = 1; t < workers; ++t) pool.emplace_back(take);
  take();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace pyresonax
