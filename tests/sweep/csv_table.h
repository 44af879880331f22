// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep's CSV as a reader sees it: the header's column names, and each row
// as its field texts and their numbers.
#pragma once

#include <string>
#include <vector>

namespace sweep_test {

struct CsvRow {
  std::vector<std::string> fields;
  std::vector<double> numbers;  // each field read back with from_chars
};

struct CsvTable {
  std::string headerLine;  // the first line as written
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

// Splits lines at "\n" and fields at ","; every field of a row must be wholly
// one number, or the test fails.
CsvTable ReadCsv(const std::string& text);

}  // namespace sweep_test
