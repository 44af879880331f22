// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_text.h"

#include <charconv>

#include "calc/parse_number.h"

namespace cli {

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
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace cli
