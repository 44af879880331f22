// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/request_options.h"

#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "cli/number_text.h"

namespace cli {
namespace {

// The choices are the list's texts; the first is the default, as the form
// selects it whenever it fills the list.
void AddUnitOption(CLI::App& command, const std::string& name, int& index, std::span<const calc::UnitEntry> units,
                   const std::string& description) {
  // The list must hold at least one entry, since its first name is read as the default below.
  std::vector<std::string> names;
  for (const calc::UnitEntry& unit : units) names.emplace_back(calc::UnitSymbol(unit.unit));
  // The default named here only feeds the help text. Without the option on the command line the
  // callback does not run and index keeps the value the request was built with, so that value has
  // to select the first entry.
  command
      .add_option_function<std::string>(
          name,
          [&index, units](const std::string& chosen) {
            // The check has already limited the text to a listed name. What is stored is the
            // entry's own index field, not its position in the list. The span is captured without
            // its entries, so the table must outlive the parse.
            for (const calc::UnitEntry& unit : units)
              if (chosen == calc::UnitSymbol(unit.unit)) index = unit.index;
          },
          description)
      ->type_name("UNIT")
      ->check(CLI::IsMember(names))
      ->default_str(names.front());
}

}  // namespace

// The option writes into text by reference during the parse, so the string must live until then.
// The returned option lets a caller adjust it: a sweep makes --f optional again and shows HZ for
// --from and --to.
CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, std::string& text,
                             const std::string& description) {
  // An empty result accepts the value; any other text becomes the usage error.
  const CLI::Validator wholeNumber(
      [](std::string& value) { return IsWhollyNumber(value) ? std::string() : "'" + value + "' is not a number"; }, "");
  return command.add_option(name, text, description)->required()->type_name("NUMBER")->check(wholeNumber);
}

// Unlike a number option, this one is not required until the caller says so, as a sweep does for
// --points. Only the text is stored, so the caller runs DecimalCount again to get the count.
CLI::Option* AddCountOption(CLI::App& command, const std::string& name, std::string& text,
                            const std::string& description) {
  const CLI::Validator decimal(
      [](std::string& value) {
        return DecimalCount(value) ? std::string() : "'" + value + "' is not a decimal integer";
      },
      "");
  return command.add_option(name, text, description)->type_name("N")->check(decimal);
}

void AddRequestOptions(CLI::App& command, calc::ExcitationKind excitation, calc::ResponseRequest& request) {
  request.excitation = excitation;
  AddNumberOption(command, "--q", request.qText, "Amplification factor Q (at least 0.5)");
  AddNumberOption(command, "--fn", request.naturalFrequencyText, "Natural frequency in Hz");
  AddNumberOption(command, "--f", request.excitationFrequencyText, "Excitation frequency in Hz");
  // Both kinds store their amplitude in the same two fields. The unit index therefore means a
  // force unit or an acceleration unit depending on excitation, and must be read together with it.
  if (excitation == calc::ExcitationKind::AppliedForce) {
    AddNumberOption(command, "--force", request.amplitudeText, "Force amplitude, in the force unit");
    AddUnitOption(command, "--force-unit", request.amplitudeUnit, calc::kForceUnits, "Unit of the force");
    AddNumberOption(command, "--mass", request.massText, "Mass, in the mass unit");
    AddUnitOption(command, "--mass-unit", request.massUnit, calc::kMassUnits,
                  "Unit of the mass; it also chooses the units of the response");
  } else {
    AddNumberOption(command, "--accel", request.amplitudeText, "Base acceleration amplitude, in the acceleration unit");
    AddUnitOption(command, "--accel-unit", request.amplitudeUnit, calc::kAccelUnits,
                  "Unit of the base acceleration; it also chooses the units of the response");
  }
}

}  // namespace cli
