#include "cli/response_sweep.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "cli/sweep_csv.h"

namespace cli {
namespace {

// What differs between the two kinds of excitation: the core's calculation of
// the numbers and the one that the magnitude panel of a plot shows.
struct AppliedForceSweep {
  static calc::AppliedForceValues Compute(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                                          const calc::DerivedQuantities& derived) {
    return calc::ComputeAppliedForceValues(request, inputs, derived);
  }
  static std::string Header(const calc::AppliedForceValues& values) { return AppliedForceCsvHeader(values); }
  static double Magnitude(const calc::AppliedForceValues& values) { return values.transferMagnitude; }
};

struct BaseExcitationSweep {
  static calc::BaseExcitationValues Compute(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                                            const calc::DerivedQuantities& derived) {
    return calc::ComputeBaseExcitationValues(request, inputs, derived);
  }
  static std::string Header(const calc::BaseExcitationValues& values) { return BaseExcitationCsvHeader(values); }
  static double Magnitude(const calc::BaseExcitationValues& values) { return values.transmissibility; }
};

// Rows are computed and formatted in blocks, several blocks at once on the
// machine's cores, and written in order. A block holds whole plot runs.
constexpr std::int64_t kBlockRows = 8192;

struct Block {
  std::string text;
  std::vector<PlotPoint> kept;
};

template <class Kind>
class SweepWriter {
 public:
  SweepWriter(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs, const FrequencyGrid& grid,
              bool plot)
      : request_(request), inputs_(inputs), grid_(grid), plot_(plot), runRows_(PlotRunRows(grid.size())) {}

  std::string Header() const {
    calc::ValidatedInputs at = inputs_;
    at.excitationFrequency = grid_.from();
    return Kind::Header(Kind::Compute(request_, at, calc::DeriveQuantities(at)));
  }

  std::int64_t BlockRows() const { return (kBlockRows + runRows_ - 1) / runRows_ * runRows_; }

  // The row at a frequency is the single calculation at that frequency: the
  // validated inputs with it as the excitation frequency, the derived
  // quantities, the core's numbers.
  void Fill(std::int64_t first, std::int64_t end, Block& block) const {
    block.text.clear();
    block.kept.clear();
    std::vector<PlotPoint> run;
    calc::ValidatedInputs at = inputs_;
    for (std::int64_t i = first; i < end; ++i) {
      at.excitationFrequency = grid_[i];
      const calc::DerivedQuantities derived = calc::DeriveQuantities(at);
      const auto values = Kind::Compute(request_, at, derived);
      AppendCsvRow(block.text, at.excitationFrequency, derived, values);
      if (!plot_) continue;
      run.push_back({at.excitationFrequency, Kind::Magnitude(values), values.phaseDegrees});
      if (static_cast<std::int64_t>(run.size()) == runRows_ || i + 1 == end) {
        KeepPlotPoints(run, block.kept);
        run.clear();
      }
    }
  }

 private:
  const calc::ResponseRequest& request_;
  const calc::ValidatedInputs& inputs_;
  const FrequencyGrid& grid_;
  bool plot_;
  std::int64_t runRows_;
};

template <class Kind>
bool Write(const SweepWriter<Kind>& writer, std::int64_t rows, std::ostream& out, std::vector<PlotPoint>* plot,
           SweepProgress& progress) {
  out << writer.Header();
  const std::int64_t blockRows = writer.BlockRows();
  const std::int64_t blocks = (rows + blockRows - 1) / blockRows;
  const std::int64_t workers =
      std::clamp<std::int64_t>(std::thread::hardware_concurrency(), 1, std::min<std::int64_t>(blocks, 16));
  std::vector<Block> round(workers);
  for (std::int64_t firstBlock = 0; firstBlock < blocks && out; firstBlock += workers) {
    const std::int64_t count = std::min(workers, blocks - firstBlock);
    const auto fill = [&](std::int64_t k) {
      const std::int64_t first = (firstBlock + k) * blockRows;
      writer.Fill(first, std::min(rows, first + blockRows), round[k]);
    };
    std::vector<std::jthread> helpers;
    for (std::int64_t k = 1; k < count; ++k) helpers.emplace_back(fill, k);
    fill(0);
    helpers.clear();  // joins
    for (std::int64_t k = 0; k < count; ++k) {
      out.write(round[k].text.data(), static_cast<std::streamsize>(round[k].text.size()));
      if (plot) plot->insert(plot->end(), round[k].kept.begin(), round[k].kept.end());
    }
    progress.Update(std::min(rows, (firstBlock + count) * blockRows));
  }
  progress.Finish();
  return static_cast<bool>(out);
}

}  // namespace

SweepValidation ValidateSweep(const calc::ResponseRequest& request, bool hasExcitationFrequency,
                              const FrequencyGrid& grid) {
  SweepValidation validation;
  if (hasExcitationFrequency) {
    validation.result = calc::ValidateRequest(request);
    if (!validation.result.passed) return validation;
    validation.excitationFrequency = validation.result.inputs.excitationFrequency;
  }
  // The shortest text of the lowest frequency reads back to exactly it.
  calc::ResponseRequest lowest = request;
  lowest.excitationFrequencyText = ShortestNumber(grid.from());
  validation.result = calc::ValidateRequest(lowest);
  return validation;
}

bool WriteSweep(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs, const FrequencyGrid& grid,
                std::ostream& out, std::vector<PlotPoint>* plot, SweepProgress& progress) {
  if (request.excitation == calc::ExcitationKind::AppliedForce)
    return Write(SweepWriter<AppliedForceSweep>(request, inputs, grid, plot != nullptr), grid.size(), out, plot,
                 progress);
  return Write(SweepWriter<BaseExcitationSweep>(request, inputs, grid, plot != nullptr), grid.size(), out, plot,
               progress);
}

}  // namespace cli
