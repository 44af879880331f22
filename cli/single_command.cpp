// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/single_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "calc/response.h"
#include "cli/command.h"
#include "cli/json_outcome.h"
#include "cli/request_options.h"
#include "cli/terminal_text.h"

namespace cli {
namespace {

// The parser fills these fields through references, so the object must stay at one address until
// the command has run.
struct SingleOptions {
  calc::ResponseRequest request;
  bool json = false;
};

// The result texts, or with --json the outcome object; a validation failure
// also puts the core's message on standard error and exits 1.
int RunSingle(const SingleOptions& options) {
  const calc::CalculationOutcome outcome = calc::CalculateResponse(options.request);
  // Without --json a failed calculation leaves standard output empty, and only the error text
  // below appears.
  if (options.json)
    std::cout << OutcomeJsonText(outcome) << '\n';
  else if (outcome.succeeded)
    std::cout << TerminalText(outcome.report);
  if (!outcome.succeeded) std::cerr << outcome.errorText << '\n';
  // The intended status passes through FinishOutput last, after everything is printed, because
  // output that could not be written changes the exit status.
  return FinishOutput(outcome.succeeded ? kExitSuccess : kExitFailure);
}

void Register(CLI::App& app, const std::string& name, const std::string& description, calc::ExcitationKind excitation) {
  // Register returns before anything is parsed. The callback's copy of the pointer keeps the
  // options alive for as long as the command can run.
  auto options = std::make_shared<SingleOptions>();
  CLI::App* command = app.add_subcommand(name, description);
  AddRequestOptions(*command, excitation, options->request);
  command->add_flag("--json", options->json, "Print the outcome as one JSON object");
  command->callback([options] { CarryOutRun([&] { return RunSingle(*options); }); });
}

}  // namespace

void RegisterForceCommand(CLI::App& app) {
  Register(app, "force", "Response of the mass to a sinusoidal force applied to it",
           calc::ExcitationKind::AppliedForce);
}

// This kind adds no mass options, so the request's mass fields stay as they were constructed.
void RegisterBaseCommand(CLI::App& app) {
  Register(app, "base", "Response of the mass to a sinusoidal acceleration of the base",
           calc::ExcitationKind::BaseExcitation);
}

}  // namespace cli
