// Command-line options that fill the fields of a ResponseRequest. Values of
// number options must be wholly numbers (IsWhollyNumber); anything else is a
// usage error naming the option, raised while parsing, before the core runs.
#pragma once

#include <string>

#include "calc/records.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cli {

// A required option whose value must be wholly a number; the text is handed
// on as given, for the core to read. Shown as NUMBER in the help.
CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, std::string& text,
                             const std::string& description);

// --q and --fn, required.
void AddSystemOptions(CLI::App& command, calc::ResponseRequest& request);

// --f, the excitation frequency in Hz, required.
void AddExcitationFrequencyOption(CLI::App& command, calc::ResponseRequest& request);

// --force (required), --force-unit N|lbf (default N), --mass (required),
// --mass-unit kg|lbm|slugs (default kg).
void AddAppliedForceOptions(CLI::App& command, calc::ResponseRequest& request);

// --accel (required), --accel-unit G|m/sec^2|ft/sec^2|in/sec^2 (default G).
void AddBaseExcitationOptions(CLI::App& command, calc::ResponseRequest& request);

}  // namespace cli
