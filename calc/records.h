// SPDX-License-Identifier: GPL-3.0-or-later
// The records that pass between the main form (or any other front end) and the
// calculation core, from the texts a user typed to the texts shown as results.
#pragma once

#include <string>

namespace calc {

// Each value is the index of its entry in the excitation list of the main form.
enum class ExcitationKind { AppliedForce = 0, BaseExcitation = 1 };

// Each value is the index at which the form inserts the unit's text into its
// list; calc/catalogue.h holds the lists.
enum class ForceUnit { N = 0, Lbf = 1 };
enum class AccelUnit { G = 0, MetresPerSec2 = 1, FeetPerSec2 = 2, InchesPerSec2 = 3 };
enum class MassUnit { Kg = 0, Lbm = 1, Slugs = 2 };

// Maps a list's selected index to the excitation: 0 is an applied force, every
// other value (the no-selection value -1 included) is base excitation.
ExcitationKind ExcitationFromIndex(int index);

// One press of "Calculate": the texts exactly as typed, the unit lists' indices.
struct ResponseRequest {
  ExcitationKind excitation = ExcitationKind::AppliedForce;
  std::string qText;
  std::string naturalFrequencyText;
  std::string excitationFrequencyText;
  std::string amplitudeText;
  std::string massText;
  int amplitudeUnit = 0;  // a ForceUnit or an AccelUnit, by excitation
  int massUnit = 0;       // a MassUnit; read for an applied force only
};

// The four numbers that passed validation.
struct ValidatedInputs {
  double q = 0.0;
  double naturalFrequency = 0.0;
  double excitationFrequency = 0.0;
  double amplitude = 0.0;
};

struct DerivedQuantities {
  double frequencyRatio = 0.0;   // rho = f / fn
  double excitationOmega = 0.0;  // omega = 2 pi f, rad/s
  double dampingRatio = 0.0;     // zeta = 1 / (2 Q)
};

// The result texts, each destined for one result field of the form. Line breaks
// are "\r\n"; the texts may hold tabs.
struct ResponseReport {
  std::string phaseText;
  std::string responseText;
  std::string magnitudeText;
  bool hasForceRatio = false;
  std::string forceRatioText;  // empty unless hasForceRatio
};

struct CalculationOutcome {
  bool succeeded = false;
  std::string errorText;  // set only when !succeeded
  ResponseReport report;  // set only when succeeded
};

}  // namespace calc
