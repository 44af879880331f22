// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/sweep/csv_table.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace sweep_test {
namespace {

// Turns CSV text into a header and rows of texts with their numbers. Bad input is reported through
// non-fatal expectations, so reading goes on and the caller still gets a table. Commas split
// plainly, without regard to quotes.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(line.substr(start, comma - start));
  // The rest after the last comma is a field even when empty: "a,,b" gives three fields, and "a,"
  // gives two.
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace

CsvTable ReadCsv(const std::string& text) {
  CsvTable table;
  std::istringstream lines(text);
  std::string line;
  if (std::getline(lines, table.headerLine)) table.header = Split(table.headerLine);
  while (std::getline(lines, line)) {
    CsvRow row;
    row.fields = Split(line);
    for (const std::string& field : row.fields) {
      double value = 0.0;
      const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
      EXPECT_TRUE(result.ec == std::errc() && result.ptr == field.data() + field.size())
          << "not a number: '" << field << "' in line '" << line << "'";
      // Added even after a failed read, to keep the numbers in step with the fields.
      row.numbers.push_back(value);
    }
    table.rows.push_back(std::move(row));
  }
  // getline hides whether the last line was ended, so the text itself is checked; an empty text
  // passes.
  EXPECT_EQ(text.empty() ? '\n' : text.back(), '\n') << "the last line is not ended";
  return table;
}

}  // namespace sweep_test
