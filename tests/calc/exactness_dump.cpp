// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the bit patterns of every number the core computes over a fixed grid
// of requests, and the texts' lengths. The test command runs it from a Release
// and a sanitizer (Debug) build and requires the two outputs to be identical.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/catalogue.h"
#include "calc/parse_number.h"
#include "calc/validation.h"

namespace {

// Walks a grid of Q, natural frequency, frequency ratio and amplitude, and prints a line for each
// unit combination of both excitation kinds. Each request is validated and its quantities derived
// once; the unit loops then change only the unit indices and compute again from the same inputs.
// The %a format writes a double exactly in hexadecimal, so a difference in the last bit shows up
// in the output, where a short decimal form would hide it.
void PrintBits(std::initializer_list<double> values) {
  for (double v : values) std::printf(" %a", v);
  std::printf("\n");
}

}  // namespace

int main() {
  using namespace calc;
  const char* qs[] = {"0.5", "0.7071", "1", "2.5", "10", "47.3"};
  const char* fns[] = {"0.37", "10", "123.4"};
  const double ratios[] = {0.1, 0.5, 0.99, 1.0, 1.01, 1.4142, 3.0, 17.7};
  const char* amplitudes[] = {"1", "9.81"};
  for (const char* q : qs)
    for (const char* fn : fns)
      for (double ratio : ratios)
        for (const char* amplitude : amplitudes) {
          char f[32];
          // Seventeen significant digits are enough to read back the same double, so the text form
          // doesn't disturb the ratio under test. The longest such text has 24 characters and fits
          // the buffer.
          std::snprintf(f, sizeof f, "%.17g", ratio * ParseNumber(fn));
          ResponseRequest request;
          request.qText = q;
          request.naturalFrequencyText = fn;
          request.excitationFrequencyText = f;
          request.amplitudeText = amplitude;
          request.massText = "2.2";
          const ValidationResult v = ValidateRequest(request);
          // A rejected request prints nothing, so builds that disagree on validation also differ
          // in their output.
          if (!v.passed) continue;
          const DerivedQuantities d = DeriveQuantities(v.inputs);
          for (const UnitEntry& forceUnit : kForceUnits)
            for (const UnitEntry& massUnit : kMassUnits) {
              request.amplitudeUnit = forceUnit.index;
              request.massUnit = massUnit.index;
              const AppliedForceValues a = ComputeAppliedForceValues(request, v.inputs, d);
              // The prefix repeats the inputs and unit indices, so a differing line names its own
              // case.
              std::printf("F %s %s %s %s %d %d:", q, fn, f, amplitude, forceUnit.index, massUnit.index);
              PrintBits({a.transferMagnitude, a.phaseRadians, a.phaseDegrees, a.displacement, a.velocity,
                         a.acceleration, a.forceRatio});
            }
          for (const UnitEntry& accelUnit : kAccelUnits) {
            // The same field now holds an index into the acceleration units, replacing the force
            // index left by the loop above.
            request.amplitudeUnit = accelUnit.index;
            const BaseExcitationValues b = ComputeBaseExcitationValues(request, v.inputs, d);
            std::printf("B %s %s %s %s %d:", q, fn, f, amplitude, accelUnit.index);
            PrintBits({b.transmissibility, b.phaseRadians, b.phaseDegrees, b.acceleration, b.velocity, b.displacement});
          }
        }
  return 0;
}
