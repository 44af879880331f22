// SPDX-License-Identifier: GPL-3.0-or-later
// Where the core writes a report's texts: straight into a front end's own
// buffer, or into the ResponseReport record.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "calc/number_format.h"
#include "calc/records.h"

namespace calc {

// A report's texts, in the order they are written.
enum class ReportText { Phase, Response, Magnitude, ForceRatio };

// Takes a report's texts one after another, in ReportText's order (the force
// ratio only for an applied force), each written into room the writer gives.
class ReportWriter {
 public:
  // At least `most` writable bytes for the text `which`.
  virtual char* Room(ReportText which, std::size_t most) = 0;
  // The text last given room ends at end, within that room.
  virtual void EndAt(char* end) = 0;

 protected:
  ~ReportWriter() = default;
};

// The format's text for the arguments, through the writer.
inline void WriteText(ReportWriter& writer, ReportText which, const TextFormat& format,
                      std::initializer_list<FormatArgument> arguments) {
  writer.EndAt(format.Write(writer.Room(which, format.Length(arguments) + TextFormat::kWriteSlack), arguments));
}

// Fills a ResponseReport, hasForceRatio included.
class ReportRecordWriter final : public ReportWriter {
 public:
  explicit ReportRecordWriter(ResponseReport& report) : report_(report) {}
  char* Room(ReportText which, std::size_t most) override;
  void EndAt(char* end) override;

 private:
  ResponseReport& report_;
  std::string* text_ = nullptr;  // the one last given room
};

}  // namespace calc
