// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/response_sweep.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "sweep/excitation_rows.h"
#include "sweep/sweep_csv.h"

namespace cli {
namespace {

// Rows are computed and formatted in blocks, several blocks at once on the
// machine's cores, and written in order. A block holds whole plot runs.
constexpr std::int64_t kBlockRows = 8192;

struct Block {
  std::string text;
  std::vector<sweep::PlotPoint> kept;
};

template <class Kind>
class SweepWriter {
 public:
  SweepWriter(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
              const sweep::FrequencyGrid& grid, bool plot)
      : request_(request), inputs_(inputs), grid_(grid), plot_(plot), runRows_(sweep::PlotRunRows(grid.size())) {}

  std::string Header() const { return Kind::Header(request_); }

  std::int64_t BlockRows() const { return (kBlockRows + runRows_ - 1) / runRows_ * runRows_; }

  // The row at a frequency is the single calculation at that frequency: the
  // validated inputs with it as the excitation frequency, the derived
  // quantities, the core's numbers.
  void Fill(std::int64_t first, std::int64_t end, Block& block) const {
    block.text.clear();
    block.kept.clear();
    std::vector<sweep::PlotPoint> run;
    for (std::int64_t i = first; i < end; ++i) {
      const double frequency = grid_[i];
      const sweep::Row<Kind> row = sweep::RowAt<Kind>(request_, inputs_, frequency);
      sweep::AppendCsvRow(block.text, frequency, row.derived, row.values);
      if (!plot_) continue;
      run.push_back({frequency, Kind::Magnitude(row.values), row.values.phaseDegrees});
      if (static_cast<std::int64_t>(run.size()) == runRows_ || i + 1 == end) {
        sweep::KeepPlotPoints(run, block.kept);
        run.clear();
      }
    }
  }

 private:
  const calc::ResponseRequest& request_;
  const calc::ValidatedInputs& inputs_;
  const sweep::FrequencyGrid& grid_;
  bool plot_;
  std::int64_t runRows_;
};

// Blocks are filled by workers as they become free, at most a window of them
// ahead of the one being written, and written in order by the calling thread.
class BlockPipeline {
 public:
  BlockPipeline(std::int64_t blocks, std::int64_t workers)
      : blocks_(blocks), slots_(2 * workers), ready_(2 * workers) {}

  // The next block for a worker to fill, once its slot is free; -1 when
  // there is none left or writing stopped.
  std::int64_t Claim() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || next_ >= blocks_ || next_ < written_ + Window(); });
    if (stopped_ || next_ >= blocks_) return -1;
    return next_++;
  }
  Block& Slot(std::int64_t block) { return slots_[block % Window()]; }
  void Filled(std::int64_t block) {
    {
      const std::lock_guard lock(mutex_);
      ready_[block % Window()] = true;
    }
    changed_.notify_all();
  }
  // Waits until the block is filled.
  Block& Await(std::int64_t block) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return static_cast<bool>(ready_[block % Window()]); });
    return Slot(block);
  }
  void Written(std::int64_t block) {
    {
      const std::lock_guard lock(mutex_);
      ready_[block % Window()] = false;
      written_ = block + 1;
    }
    changed_.notify_all();
  }
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::int64_t Window() const { return static_cast<std::int64_t>(slots_.size()); }

  const std::int64_t blocks_;
  std::vector<Block> slots_;
  std::vector<char> ready_;  // per slot, guarded by mutex_
  std::mutex mutex_;
  std::condition_variable changed_;
  std::int64_t next_ = 0, written_ = 0;
  bool stopped_ = false;
};

template <class Kind>
bool Write(const SweepWriter<Kind>& writer, std::int64_t rows, std::ostream& out, std::vector<sweep::PlotPoint>* plot,
           SweepProgress& progress) {
  out << writer.Header();
  const std::int64_t blockRows = writer.BlockRows();
  const std::int64_t blocks = (rows + blockRows - 1) / blockRows;
  const std::int64_t workers =
      std::clamp<std::int64_t>(std::thread::hardware_concurrency(), 1, std::min<std::int64_t>(blocks, 16));
  BlockPipeline pipeline(blocks, workers);
  std::vector<std::jthread> fillers;
  for (std::int64_t k = 0; k < workers; ++k)
    fillers.emplace_back([&] {
      for (std::int64_t block; (block = pipeline.Claim()) >= 0; pipeline.Filled(block)) {
        const std::int64_t first = block * blockRows;
        writer.Fill(first, std::min(rows, first + blockRows), pipeline.Slot(block));
      }
    });
  for (std::int64_t block = 0; block < blocks && out; ++block) {
    const Block& filled = pipeline.Await(block);
    out.write(filled.text.data(), static_cast<std::streamsize>(filled.text.size()));
    if (plot) plot->insert(plot->end(), filled.kept.begin(), filled.kept.end());
    pipeline.Written(block);
    progress.Update(std::min(rows, (block + 1) * blockRows));
  }
  pipeline.Stop();
  fillers.clear();  // joins
  progress.Finish();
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
