// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_text.h"

#include <charconv>
#include <limits>

#include "calc/parse_number.h"

namespace cli {

// Judges number texts as a whole instead of accepting a valid beginning. Once the blanks are
// trimmed, the decimal prefix must cover the entire text: "12x" has a prefix of 2 out of 3
// characters and fails.
bool IsWhollyNumber(std::string_view text) {
  while (!text.empty() && calc::IsNumberBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && calc::IsNumberBlank(text.back())) text.remove_suffix(1);
  const std::size_t length = calc::DecimalPrefixLength(text);
  return length != 0 && length == text.size();
}

std::optional<std::int64_t> DecimalCount(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::int64_t value = 0;
  // With digits alone, overflow is the one possible error: 9223372036854775808 becomes
  // 9223372036854775807.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
    return std::numeric_limits<std::int64_t>::max();
  return value;
}

}  // namespace cli
