// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/report_writer.h"

namespace calc {

// Lends the report's own strings as buffers: Room stretches one to the bound and remembers it, and
// EndAt, called next, trims it to what was written.
char* ReportRecordWriter::Room(ReportText which, std::size_t most) {
  switch (which) {
    case ReportText::Phase:
      text_ = &report_.phaseText;
      break;
    case ReportText::Response:
      text_ = &report_.responseText;
      break;
    case ReportText::Magnitude:
      text_ = &report_.magnitudeText;
      break;
    case ReportText::ForceRatio:
      text_ = &report_.forceRatioText;
      report_.hasForceRatio = true;
      break;
  }
  // Resized before data() is taken, because growing can move the characters.
  text_->resize(most);
  return text_->data();
}

void ReportRecordWriter::EndAt(char* end) { text_->resize(static_cast<std::size_t>(end - text_->data())); }

}  // namespace calc
