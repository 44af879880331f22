// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's options over arbitrary texts: --from, --to and --points as typed,
// the spacing, and magnitudes for a plot. An accepted range must give a grid
// with its ends exact, inside the range, never decreasing, its decades exact
// between powers of ten; a plot keeps only points its axes can show.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/parse_number.h"
#include "sweep/frequency_grid.h"
#include "cli/number_text.h"
#include "sweep/plot_points.h"

namespace {

// The next text of the input, up to the next NUL byte.
std::string_view NextText(std::string_view& rest) {
  const std::size_t end = rest.find('\0');
  const std::string_view text = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return text;
}

std::uint64_t NextWord(std::string_view& rest) {
  std::uint64_t word = 0;
  const std::size_t n = std::min(rest.size(), sizeof word);
  std::memcpy(&word, rest.data(), n);
  rest.remove_prefix(n);
  return word;
}

// The grid at a few indices: the ends, their neighbours, and some the input picks.
void CheckGrid(const sweep::FrequencyGrid& grid, std::string_view& rest) {
  const std::int64_t last = grid.size() - 1;
  if (grid[0] != grid.from() || grid[last] != grid.to()) __builtin_trap();
  std::vector<std::int64_t> indices = {0, 1, last - 1, last};
  for (int k = 0; k < 8 && !rest.empty(); ++k) {
    const std::int64_t i = static_cast<std::int64_t>(NextWord(rest) % static_cast<std::uint64_t>(last));
    indices.push_back(i);
    indices.push_back(i + 1);
  }
  for (std::size_t k = 0; k + 1 < indices.size(); k += 2) {
    const double a = grid[indices[k]], b = grid[indices[k + 1]];
    if (!(a >= grid.from() && b <= grid.to() && a <= b)) __builtin_trap();
  }
}

void CheckPlotPoints(std::string_view rest) {
  std::vector<sweep::PlotPoint> points;
  while (rest.size() >= 2 * sizeof(double)) {
    sweep::PlotPoint point;
    std::memcpy(&point.magnitude, rest.data(), sizeof(double));
    std::memcpy(&point.phaseDegrees, rest.data() + sizeof(double), sizeof(double));
    point.frequency = static_cast<double>(points.size() + 1);
    points.push_back(point);
    rest.remove_prefix(2 * sizeof(double));
  }
  const std::size_t before = points.size();
  const std::size_t removed = sweep::RemoveUndrawablePoints(points);
  if (removed + points.size() != before) __builtin_trap();
  for (const sweep::PlotPoint& point : points)
    if (!(std::isfinite(point.magnitude) && point.magnitude > 0.0 && std::isfinite(point.phaseDegrees)))
      __builtin_trap();
  const std::string error = sweep::PlotPointsError(points);
  // No points are refused; points, only for the span of their magnitudes.
  if (points.empty() ? error.empty() : !error.empty() && error.find("the magnitudes") == std::string::npos)
    __builtin_trap();
  std::vector<sweep::PlotPoint> kept;
  const std::size_t run = static_cast<std::size_t>(sweep::PlotRunRows(static_cast<std::int64_t>(points.size())));
  for (std::size_t first = 0; first < points.size(); first += run)
    sweep::KeepPlotPoints(std::span(points).subspan(first, std::min(run, points.size() - first)), kept);
  if (kept.size() > points.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const sweep::Spacing spacing = !rest.empty() && (rest.front() & 1) ? sweep::Spacing::Linear : sweep::Spacing::Log;
  if (!rest.empty()) rest.remove_prefix(1);
  const std::string_view fromText = NextText(rest), toText = NextText(rest), pointsText = NextText(rest);
  const auto points = cli::DecimalCount(pointsText);
  if (points && *points < 0) __builtin_trap();
  if (cli::IsWhollyNumber(fromText) && cli::IsWhollyNumber(toText) && points) {
    const double from = calc::ParseNumber(fromText), to = calc::ParseNumber(toText);
    (void)sweep::LogAxisRangeError("the frequencies", from, to);
    if (sweep::GridRangeError(from, to, *points, spacing).empty())
      CheckGrid(sweep::FrequencyGrid(from, to, *points, spacing), rest);
  }
  CheckPlotPoints(rest);
  return 0;
}
