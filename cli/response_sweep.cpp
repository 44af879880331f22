// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/response_sweep.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>

#include "cli/usable_cpus.h"
#include "sweep/excitation_rows.h"
#include "sweep/sweep_csv.h"

namespace cli {
namespace {

// Rows are computed and formatted in blocks of a fixed number, several blocks
// at once on the CPUs the process may use, and written in order. Only the
// blocks in flight are in memory, whatever the size of the sweep. Each block
// handed over costs a wake-up of the writer: 2048 rows keep that small on
// eight CPUs (1024 took half as long again) and 10^7 rows on sixteen under
// 32 MB (4096 took 40 MB).
constexpr std::int64_t kBlockRows = 2048;
// Beyond this many, more workers fill blocks faster than any output takes
// them, and only add memory.
constexpr std::int64_t kMostWorkers = 16;

// A block's rows as text, in a buffer that holds the longest rows and the
// writer's room after the last (its pages are touched only as far as the text
// goes), and their points when a plot is drawn.
struct Block {
  static constexpr std::size_t kTextRoom = kBlockRows * sweep::kCsvRowMaxChars + sweep::kShortestNumberRoom;
  explicit Block(bool plot) : text(std::make_unique_for_overwrite<char[]>(kTextRoom)) {
    if (plot) points.reserve(kBlockRows);
  }
  std::unique_ptr<char[]> text;
  std::size_t size = 0;
  std::vector<sweep::PlotPoint> points;
};

template <class Kind>
class SweepWriter {
 public:
  SweepWriter(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
              const sweep::FrequencyGrid& grid, bool plot)
      : kind_(request), inputs_(inputs), grid_(grid), plot_(plot) {}

  const std::string& Header() const { return kind_.Header(); }

  // The row at a frequency is the single calculation at that frequency: the
  // validated inputs with it as the excitation frequency, the derived
  // quantities, the core's numbers.
  void Fill(std::int64_t first, std::int64_t end, Block& block) const {
    char* const start = block.text.get();
    char* out = start;
    block.points.clear();
    for (std::int64_t i = first; i < end; ++i) {
      const double frequency = grid_[i];
      const sweep::Row<Kind> row = sweep::RowAt(kind_, inputs_, frequency);
      out = sweep::WriteCsvRow(out, frequency, row.derived, row.values);
      if (plot_) block.points.push_back({frequency, Kind::Magnitude(row.values), row.values.phaseDegrees});
    }
    block.size = static_cast<std::size_t>(out - start);
  }

 private:
  const Kind kind_;
  const calc::ValidatedInputs& inputs_;
  const sweep::FrequencyGrid& grid_;
  bool plot_;
};

// Blocks are filled by workers as they become free, at most a window of them
// ahead of the one being written, and written in order by the calling thread.
// Each change wakes only whom it concerns: a filled block the writer, a freed
// slot one worker.
class BlockPipeline {
 public:
  BlockPipeline(std::int64_t blocks, std::int64_t workers, bool plot) : blocks_(blocks), ready_(2 * workers) {
    slots_.reserve(ready_.size());
    for (std::size_t i = 0; i < ready_.size(); ++i) slots_.emplace_back(plot);
  }

  // The next block for a worker to fill, once its slot is free; -1 when
  // there is none left or writing stopped.
  std::int64_t Claim() {
    std::unique_lock lock(mutex_);
    slotFreed_.wait(lock, [&] { return stopped_ || next_ >= blocks_ || next_ < written_ + Window(); });
    if (stopped_ || next_ >= blocks_) return -1;
    return next_++;
  }
  Block& Slot(std::int64_t block) { return slots_[block % Window()]; }
  void Filled(std::int64_t block) {
    bool awaited;
    {
      const std::lock_guard lock(mutex_);
      ready_[block % Window()] = true;
      awaited = block == awaited_;
    }
    if (awaited) blockFilled_.notify_one();
  }
  // Waits until the block is filled.
  Block& Await(std::int64_t block) {
    std::unique_lock lock(mutex_);
    awaited_ = block;
    blockFilled_.wait(lock, [&] { return static_cast<bool>(ready_[block % Window()]); });
    return Slot(block);
  }
  void Written(std::int64_t block) {
    {
      const std::lock_guard lock(mutex_);
      ready_[block % Window()] = false;
      written_ = block + 1;
    }
    slotFreed_.notify_one();
  }
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    slotFreed_.notify_all();
  }

 private:
  std::int64_t Window() const { return static_cast<std::int64_t>(slots_.size()); }

  const std::int64_t blocks_;
  std::vector<Block> slots_;
  std::vector<char> ready_;  // per slot; this and the rest guarded by mutex_
  std::mutex mutex_;
  std::condition_variable slotFreed_, blockFilled_;
  std::int64_t next_ = 0, written_ = 0, awaited_ = -1;
  bool stopped_ = false;
};

// Fills the blocks 0 to blocks - 1 with fill(block, slot) on that many
// workers and passes each, in order, to write(block, slot), until it returns
// false. One worker is the calling thread itself.
template <class Fill, class Write>
void FillAndWriteInOrder(std::int64_t blocks, std::int64_t workers, bool plot, const Fill& fill, const Write& write) {
  if (workers == 1) {
    Block slot(plot);
    for (std::int64_t block = 0; block < blocks; ++block) {
      fill(block, slot);
      if (!write(block, slot)) return;
    }
    return;
  }
  BlockPipeline pipeline(blocks, workers, plot);
  std::vector<std::jthread> fillers;
  for (std::int64_t k = 0; k < workers; ++k)
    fillers.emplace_back([&] {
      for (std::int64_t block; (block = pipeline.Claim()) >= 0; pipeline.Filled(block))
        fill(block, pipeline.Slot(block));
    });
  for (std::int64_t block = 0; block < blocks; ++block) {
    const bool more = write(block, pipeline.Await(block));
    pipeline.Written(block);
    if (!more) break;
  }
  pipeline.Stop();
}

// The points a plot draws, thinned run by run over the rows as they are
// written, whatever blocks they came in.
class PlotThinning {
 public:
  PlotThinning(std::int64_t rows, std::vector<sweep::PlotPoint>& kept)
      : runRows_(static_cast<std::size_t>(sweep::PlotRunRows(rows))), kept_(kept) {}
  void Add(std::span<const sweep::PlotPoint> points) {
    for (const sweep::PlotPoint& point : points) {
      run_.push_back(point);
      if (run_.size() == runRows_) Finish();
    }
  }
  // The last run, however short.
  void Finish() {
    sweep::KeepPlotPoints(run_, kept_);
    run_.clear();
  }

 private:
  std::size_t runRows_;
  std::vector<sweep::PlotPoint>& kept_;
  std::vector<sweep::PlotPoint> run_;
};

template <class Kind>
bool Write(const SweepWriter<Kind>& writer, std::int64_t rows, std::ostream& out, std::vector<sweep::PlotPoint>* plot,
           SweepProgress& progress) {
  out << writer.Header();
  const std::int64_t blocks = (rows + kBlockRows - 1) / kBlockRows;
  const std::int64_t workers = std::clamp<std::int64_t>(UsableCpuCount(), 1, std::min(blocks, kMostWorkers));
  std::optional<PlotThinning> thinning;
  if (plot) thinning.emplace(rows, *plot);
  const auto fill = [&](std::int64_t block, Block& slot) {
    const std::int64_t first = block * kBlockRows;
    writer.Fill(first, std::min(rows, first + kBlockRows), slot);
  };
  const auto write = [&](std::int64_t block, const Block& filled) {
    out.write(filled.text.get(), static_cast<std::streamsize>(filled.size));
    if (thinning) thinning->Add(filled.points);
    progress.Update(std::min(rows, (block + 1) * kBlockRows));
    return static_cast<bool>(out);
  };
  if (out) FillAndWriteInOrder(blocks, workers, plot != nullptr, fill, write);
  progress.Finish();
  if (thinning && out) thinning->Finish();
  return static_cast<bool>(out);
}

}  // namespace

SweepValidation ValidateSweep(const calc::ResponseRequest& request, bool hasExcitationFrequency,
                              const sweep::FrequencyGrid& grid) {
  SweepValidation validation;
  if (hasExcitationFrequency) {
    validation.result = calc::ValidateRequest(request);
    if (!validation.result.passed) return validation;
    validation.excitationFrequency = validation.result.inputs.excitationFrequency;
  }
  // The shortest text of the lowest frequency reads back to exactly it.
  calc::ResponseRequest lowest = request;
  lowest.excitationFrequencyText = sweep::ShortestNumber(grid.from());
  validation.result = calc::ValidateRequest(lowest);
  return validation;
}

bool WriteSweep(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                const sweep::FrequencyGrid& grid, std::ostream& out, std::vector<sweep::PlotPoint>* plot,
                SweepProgress& progress) {
  if (request.excitation == calc::ExcitationKind::AppliedForce)
    return Write(SweepWriter<sweep::AppliedForceRows>(request, inputs, grid, plot != nullptr), grid.size(), out, plot,
                 progress);
  return Write(SweepWriter<sweep::BaseExcitationRows>(request, inputs, grid, plot != nullptr), grid.size(), out, plot,
               progress);
}

}  // namespace cli
