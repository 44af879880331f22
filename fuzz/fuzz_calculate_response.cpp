// SPDX-License-Identifier: GPL-3.0-or-later
// CalculateResponse over arbitrary texts and unit indices: it must never crash
// and must always return one complete outcome.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/response.h"
#include "calc/validation.h"

namespace {

// The next text of the input, up to the next NUL byte.
std::string NextText(std::string_view& rest) {
  // Without a NUL, end is npos and the text takes all that is left. "12", NUL, "5" gives "12",
  // then "5", then empty texts for every later call.
  const std::size_t end = rest.find('\0');
  std::string text(rest.substr(0, end));
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return text;
}

// Takes one byte as signed: 0xFF gives -1, a list box's value for no selection. Exhausted input
// gives 0.
int NextIndex(std::string_view& rest) {
  std::int8_t value = 0;  // small signed values reach every list index and beyond
  if (!rest.empty()) {
    std::memcpy(&value, rest.data(), 1);
    rest.remove_prefix(1);
  }
  return value;
}

// The whole text must equal one of the five messages, so an empty or altered error text counts as
// incomplete.
bool IsValidationMessage(const std::string& text) {
  for (const char* message : {calc::kQMessage, calc::kNaturalFrequencyMessage, calc::kExcitationFrequencyMessage,
                              calc::kForceMessage, calc::kBaseExcitationMessage})
    if (text == message) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  calc::ResponseRequest request;
  // The three index bytes come first, so their positions stay fixed whatever the lengths of the
  // five texts after them. Reordering these reads changes what an existing input means.
  request.excitation = calc::ExcitationFromIndex(NextIndex(rest));
  request.amplitudeUnit = NextIndex(rest);
  request.massUnit = NextIndex(rest);
  request.qText = NextText(rest);
  request.naturalFrequencyText = NextText(rest);
  request.excitationFrequencyText = NextText(rest);
  request.amplitudeText = NextText(rest);
  request.massText = NextText(rest);

  const calc::CalculationOutcome outcome = calc::CalculateResponse(request);
  const calc::ResponseReport& report = outcome.report;
  const bool appliedForce = request.excitation == calc::ExcitationKind::AppliedForce;
  // Success needs an empty error and three filled texts, with the force ratio's flag and text both
  // present for applied force and both absent otherwise. On failure only the error text is
  // checked, not the report.
  const bool complete = outcome.succeeded
                            ? outcome.errorText.empty() && !report.phaseText.empty() && !report.responseText.empty() &&
                                  !report.magnitudeText.empty() && report.hasForceRatio == appliedForce &&
                                  report.forceRatioText.empty() == !appliedForce
                            : IsValidationMessage(outcome.errorText);
  // The trap aborts the process, which is how the fuzzer learns that this input failed.
  if (!complete) __builtin_trap();
  return 0;
}
