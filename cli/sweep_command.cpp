// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "calc/parse_number.h"
#include "cli/command.h"
#include "cli/request_options.h"
#include "cli/response_sweep.h"
#include "cli/sweep_plot.h"

namespace cli {
namespace {

struct SweepOptions {
  calc::ResponseRequest request;
  CLI::Option* excitationFrequency = nullptr;
  std::string fromText, toText;
  double from = 0.0, to = 0.0;
  std::int64_t points = 0;
  std::string spacingName = "log";
  Spacing spacing = Spacing::Log;
  std::string outputPath, plotPath;
  CLI::Option* output = nullptr;
  CLI::Option* plot = nullptr;
};

// The range is refused while parsing, as a usage error, before anything is
// calculated or written.
void CheckRange(SweepOptions& options) {
  options.from = calc::ParseNumber(options.fromText);
  options.to = calc::ParseNumber(options.toText);
  options.spacing = options.spacingName == "linear" ? Spacing::Linear : Spacing::Log;
  const std::string error = GridRangeError(options.from, options.to, options.points, options.spacing);
  if (!error.empty()) throw CLI::ValidationError(error);
}

void AddRangeOptions(CLI::App& command, SweepOptions& options) {
  AddNumberOption(command, "--from", options.fromText, "Lowest excitation frequency in Hz")->type_name("HZ");
  AddNumberOption(command, "--to", options.toText, "Highest excitation frequency in Hz")->type_name("HZ");
  command.add_option("--points", options.points, "Number of frequencies, both ends included (2 to 10000000)")
      ->required()
      ->type_name("N");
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

int RunSweep(const SweepOptions& options) {
  const FrequencyGrid grid(options.from, options.to, options.points, options.spacing);
  const SweepValidation validation = ValidateSweep(options.request, options.excitationFrequency->count() > 0, grid);
  if (!validation.result.passed) {
    std::cerr << validation.result.errorText << '\n';
    return kExitFailure;
  }

  std::ofstream file;
  if (options.output->count() > 0) {
    file.open(options.outputPath, std::ios::binary | std::ios::trunc);
    if (!file) {
      ReportCannotOpen(options.outputPath);
      return kExitUsageError;
    }
  }
  const bool plotting = options.plot->count() > 0;
  std::vector<PlotPoint> points;
  SweepProgress progress(isatty(STDERR_FILENO) == 1, grid.size());
  const bool written = WriteSweep(options.request, validation.result.inputs, grid, file.is_open() ? file : std::cout,
                                  plotting ? &points : nullptr, progress);
  if (file.is_open()) {
    file.close();
    if (!written || !file) {
      std::cerr << "resonax-calc: error writing '" << options.outputPath << "'\n";
      return kExitUsageError;
    }
  }
  if (plotting) {
    const std::string error = DrawSweepPlot(options.request, validation.result.inputs, validation.excitationFrequency,
                                            points, options.plotPath);
    if (!error.empty()) {
      std::cerr << "resonax-calc: " << error << '\n';
      return FinishOutput(kExitUsageError);
    }
  }
  return FinishOutput(kExitSuccess);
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
  command->callback([options] {
    CheckRange(*options);
    EndRun(RunSweep(*options));
  });
}

}  // namespace

void RegisterSweepCommand(CLI::App& app) {
  CLI::App* sweep = app.add_subcommand("sweep", "The response over a range of excitation frequencies, as CSV");
  sweep->require_subcommand(1);
  AddKind(*sweep, "force", "Sweep of the response to a force applied to the mass", calc::ExcitationKind::AppliedForce);
  AddKind(*sweep, "base", "Sweep of the response to an acceleration of the base", calc::ExcitationKind::BaseExcitation);
}

}  // namespace cli
