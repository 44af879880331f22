// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "calc/parse_number.h"
#include "cli/command.h"
#include "cli/file_replacement.h"
#include "cli/interrupt_exit.h"
#include "cli/number_text.h"
#include "cli/printable_text.h"
#include "cli/request_options.h"
#include "cli/response_sweep.h"
#include "cli/same_file.h"
#include "cli/sweep_plot.h"

namespace cli {
namespace {

struct SweepOptions {
  calc::ResponseRequest request;
  CLI::Option* excitationFrequency = nullptr;
  std::string fromText, toText, pointsText;
  double from = 0.0, to = 0.0;
  std::int64_t points = 0;
  std::string spacingName = "log";
  sweep::Spacing spacing = sweep::Spacing::Log;
  std::string outputPath, plotPath;
  CLI::Option* output = nullptr;
  CLI::Option* plot = nullptr;
};

bool Plotting(const SweepOptions& options) { return options.plot->count() > 0; }
bool ToFile(const SweepOptions& options) { return options.output->count() > 0; }

// The range and the outputs are refused while parsing, as usage errors,
// before anything is calculated or written.
void CheckSweepOptions(SweepOptions& options) {
  options.from = calc::ParseNumber(options.fromText);
  options.to = calc::ParseNumber(options.toText);
  options.points = *DecimalCount(options.pointsText);  // the option's check passed
  options.spacing = options.spacingName == "linear" ? sweep::Spacing::Linear : sweep::Spacing::Log;
  std::string error = sweep::GridRangeError(options.from, options.to, options.points, options.spacing);
  if (error.empty() && Plotting(options)) error = sweep::LogAxisRangeError("the frequencies", options.from, options.to);
  if (error.empty() && Plotting(options) && ToFile(options) && NameSameFile(options.outputPath, options.plotPath))
    error = "--output and --plot name the same file";
  if (!error.empty()) throw CLI::ValidationError(error);
}

// A second kind after the first would otherwise be read as stray arguments
// of the first.
void RefuseSecondKind(CLI::App& sweep) {
  if (sweep.get_subcommands().size() > 1)
    throw CLI::ValidationError("sweep: only one kind of excitation can be given, force or base");
}

void AddRangeOptions(CLI::App& command, SweepOptions& options) {
  AddNumberOption(command, "--from", options.fromText, "Lowest excitation frequency in Hz")->type_name("HZ");
  AddNumberOption(command, "--to", options.toText, "Highest excitation frequency in Hz")->type_name("HZ");
  AddCountOption(command, "--points", options.pointsText, "Number of frequencies, both ends included (2 to 10000000)")
      ->required();
  command.add_option("--spacing", options.spacingName, "Spacing of the frequencies")
      ->type_name("SPACING")
      ->check(CLI::IsMember({"log", "linear"}))
      ->default_str("log");
}

void AddOutputOptions(CLI::App& command, SweepOptions& options) {
  const CLI::Validator plotPath(
      [](std::string& value) {
        return IsPlotPath(value) ? std::string() : "'" + value + "' does not end in .svg or .png";
      },
      "");
  options.output =
      command.add_option("--output", options.outputPath, "Write the CSV to FILE instead of standard output")
          ->type_name("FILE");
  options.plot =
      command.add_option("--plot", options.plotPath, "Also draw magnitude and phase into FILE (.svg or .png)")
          ->type_name("FILE")
          ->check(plotPath);
}

// What a sweep has worked out before writing anything.
struct SweepPlan {
  sweep::FrequencyGrid grid;
  SweepValidation validation;
};

// The rows into out, and the points of the plot when one is asked for.
bool WriteRows(const SweepOptions& options, const SweepPlan& plan, std::ostream& out, int csvFd,
               std::vector<sweep::PlotPoint>& points) {
  SweepProgress progress(ProgressFits(STDERR_FILENO, csvFd), plan.grid.size());
  return WriteSweep(options.request, plan.validation.result.inputs, plan.grid, out,
                    Plotting(options) ? &points : nullptr, progress);
}

// Draws the plot when one is asked for; the CSV is complete by then. A stop
// while drawing would leave the renderer's own temporary file behind.
int DrawRequestedPlot(const SweepOptions& options, const SweepPlan& plan, std::vector<sweep::PlotPoint>& points) {
  if (!Plotting(options)) return kExitSuccess;
  const InterruptsHeld held;
  if (const std::size_t removed = sweep::RemoveUndrawablePoints(points); removed > 0 && !points.empty())
    std::cerr << "resonax-calc: the plot leaves out " << removed
              << " of its points, whose magnitude is zero, infinite or not a number\n";
  std::string error = sweep::PlotPointsError(points);
  if (error.empty())
    error = DrawSweepPlot(options.request, plan.validation.result.inputs, plan.validation.excitationFrequency, points,
                          options.plotPath);
  if (error.empty()) return kExitSuccess;
  std::cerr << "resonax-calc: " << PrintableText(error) << '\n';
  return kExitUsageError;
}

// The CSV goes to standard output as it comes; no plot is drawn when it could
// not all be written.
int SweepToStandardOutput(const SweepOptions& options, const SweepPlan& plan) {
  std::vector<sweep::PlotPoint> points;
  WriteRows(options, plan, std::cout, STDOUT_FILENO, points);
  const int written = FinishOutput(kExitSuccess);
  if (written != kExitSuccess) return written;
  return DrawRequestedPlot(options, plan, points);
}

// The file is replaced only by the complete CSV, and only once the plot, when
// asked for, is drawn: otherwise both stay as they were.
int SweepToFile(const SweepOptions& options, const SweepPlan& plan) {
  FileReplacement file(options.outputPath);
  if (!file.Open()) {
    ReportCannotOpen(options.outputPath);
    return kExitUsageError;
  }
  std::vector<sweep::PlotPoint> points;
  if (!WriteRows(options, plan, file.stream(), -1, points) || !file.stream().flush()) {
    ReportCannotWrite(options.outputPath);
    return kExitUsageError;
  }
  // A stop now would leave the figure written and the CSV not.
  const InterruptsHeld held;
  if (const int plotted = DrawRequestedPlot(options, plan, points); plotted != kExitSuccess) return plotted;
  if (!file.Commit()) {
    ReportCannotWrite(options.outputPath);
    return kExitUsageError;
  }
  return FinishOutput(kExitSuccess);
}

int RunSweep(const SweepOptions& options) {
  ExitOnInterrupt();
  const sweep::FrequencyGrid grid(options.from, options.to, options.points, options.spacing);
  const SweepPlan plan{grid, ValidateSweep(options.request, options.excitationFrequency->count() > 0, grid)};
  if (!plan.validation.result.passed) {
    std::cerr << plan.validation.result.errorText << '\n';
    return kExitFailure;
  }
  return ToFile(options) ? SweepToFile(options, plan) : SweepToStandardOutput(options, plan);
}

void AddKind(CLI::App& sweep, const std::string& name, const std::string& description,
             calc::ExcitationKind excitation) {
  auto options = std::make_shared<SweepOptions>();
  CLI::App* command = sweep.add_subcommand(name, description);
  AddRequestOptions(*command, excitation, options->request);
  // In a sweep the request's own excitation frequency is optional: when given,
  // it is validated and marked on the plot.
  options->excitationFrequency = command->get_option("--f")->required(false);
  AddRangeOptions(*command, *options);
  AddOutputOptions(*command, *options);
  command->preparse_callback([&sweep](std::size_t) { RefuseSecondKind(sweep); });
  command->callback([options] {
    CheckSweepOptions(*options);
    CarryOutRun([&] { return RunSweep(*options); });
  });
}

}  // namespace

void RegisterSweepCommand(CLI::App& app) {
  CLI::App* sweep = app.add_subcommand("sweep", "The response over a range of excitation frequencies, as CSV");
  // Both kinds are subcommands of sweep, so that a second one is recognised
  // and refused by name; the usage still names the one that is accepted.
  sweep->require_subcommand(1, 2);
  sweep->get_formatter()->label("SUBCOMMANDS", "SUBCOMMAND");
  AddKind(*sweep, "force", "Sweep of the response to a force applied to the mass", calc::ExcitationKind::AppliedForce);
  AddKind(*sweep, "base", "Sweep of the response to an acceleration of the base", calc::ExcitationKind::BaseExcitation);
}

}  // namespace cli
