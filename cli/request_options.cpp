#include "cli/request_options.h"

#include <CLI/CLI.hpp>
#include <utility>
#include <vector>

#include "cli/number_text.h"

namespace cli {
namespace {

// A unit's name as the form lists it, and its index in that list.
using UnitNames = std::vector<std::pair<std::string, int>>;

const UnitNames kForceUnits = {
    {"N", static_cast<int>(calc::ForceUnit::N)},
    {"lbf", static_cast<int>(calc::ForceUnit::Lbf)},
};
const UnitNames kAccelUnits = {
    {"G", static_cast<int>(calc::AccelUnit::G)},
    {"m/sec^2", static_cast<int>(calc::AccelUnit::MetresPerSec2)},
    {"ft/sec^2", static_cast<int>(calc::AccelUnit::FeetPerSec2)},
    {"in/sec^2", static_cast<int>(calc::AccelUnit::InchesPerSec2)},
};
const UnitNames kMassUnits = {
    {"kg", static_cast<int>(calc::MassUnit::Kg)},
    {"lbm", static_cast<int>(calc::MassUnit::Lbm)},
    {"slugs", static_cast<int>(calc::MassUnit::Slugs)},
};

// The text is handed to the core as given; the check only refuses what is
// not a number.
void AddNumberOption(CLI::App& command, const std::string& name, std::string& text, const std::string& description) {
  const CLI::Validator wholeNumber(
      [](std::string& value) { return IsWhollyNumber(value) ? std::string() : "'" + value + "' is not a number"; }, "");
  command.add_option(name, text, description)->required()->type_name("NUMBER")->check(wholeNumber);
}

// The first unit is the default, as the form selects it whenever it fills the list.
void AddUnitOption(CLI::App& command, const std::string& name, int& index, const UnitNames& units,
                   const std::string& description) {
  std::vector<std::string> names;
  for (const auto& unit : units) names.push_back(unit.first);
  command
      .add_option_function<std::string>(
          name,
          [&index, &units](const std::string& chosen) {
            for (const auto& unit : units)
              if (unit.first == chosen) index = unit.second;
          },
          description)
      ->type_name("UNIT")
      ->check(CLI::IsMember(names))
      ->default_str(units.front().first);
}

}  // namespace

void AddSystemOptions(CLI::App& command, calc::ResponseRequest& request) {
  AddNumberOption(command, "--q", request.qText, "Amplification factor Q (at least 0.5)");
  AddNumberOption(command, "--fn", request.naturalFrequencyText, "Natural frequency in Hz");
}

void AddExcitationFrequencyOption(CLI::App& command, calc::ResponseRequest& request) {
  AddNumberOption(command, "--f", request.excitationFrequencyText, "Excitation frequency in Hz");
}

void AddAppliedForceOptions(CLI::App& command, calc::ResponseRequest& request) {
  AddNumberOption(command, "--force", request.amplitudeText, "Force amplitude, in the force unit");
  AddUnitOption(command, "--force-unit", request.amplitudeUnit, kForceUnits, "Unit of the force");
  AddNumberOption(command, "--mass", request.massText, "Mass, in the mass unit");
  AddUnitOption(command, "--mass-unit", request.massUnit, kMassUnits,
                "Unit of the mass; it also chooses the units of the response");
}

void AddBaseExcitationOptions(CLI::App& command, calc::ResponseRequest& request) {
  AddNumberOption(command, "--accel", request.amplitudeText, "Base acceleration amplitude, in the acceleration unit");
  AddUnitOption(command, "--accel-unit", request.amplitudeUnit, kAccelUnits,
                "Unit of the base acceleration; it also chooses the units of the response");
}

}  // namespace cli
