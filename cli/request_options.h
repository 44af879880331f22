// SPDX-License-Identifier: GPL-3.0-or-later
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

// An option whose value must be a count written as a decimal integer
// (DecimalCount); its range is the command's to check. Shown as N.
CLI::Option* AddCountOption(CLI::App& command, const std::string& name, std::string& text,
                            const std::string& description);

// The options of a request for the excitation, which it records in the
// request: --q and --fn, then --f, the excitation frequency in Hz; then for an
// applied force --force, --force-unit N|lbf (default N), --mass, --mass-unit
// kg|lbm|slugs (default kg), for base excitation --accel, --accel-unit
// G|m/sec^2|ft/sec^2|in/sec^2 (default G). All but the units are required.
void AddRequestOptions(CLI::App& command, calc::ExcitationKind excitation, calc::ResponseRequest& request);

}  // namespace cli
