// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

#include <string_view>

namespace cli {
namespace {

// Joins a report's texts for a terminal. The helper drops a carriage return directly before a line
// feed, so "a\r\nb" becomes "a\nb", and keeps one standing elsewhere. TerminalText puts blank
// lines between the texts, not after the last.
void AppendWithTerminalLineBreaks(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
}

}  // namespace

std::string TerminalText(const calc::ResponseReport& report) {
  std::string out;
  AppendWithTerminalLineBreaks(out, report.phaseText);
  out += "\n\n";
  AppendWithTerminalLineBreaks(out, report.responseText);
  out += "\n\n";
  AppendWithTerminalLineBreaks(out, report.magnitudeText);
  if (report.hasForceRatio) {
    out += "\n\n";
    AppendWithTerminalLineBreaks(out, report.forceRatioText);
  }
  out += '\n';
  return out;
}

}  // namespace cli
