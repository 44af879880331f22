// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_text.h"

#include "calc/parse_number.h"

namespace cli {

bool IsWhollyNumber(std::string_view text) {
  while (!text.empty() && calc::IsNumberBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && calc::IsNumberBlank(text.back())) text.remove_suffix(1);
  const std::size_t length = calc::DecimalPrefixLength(text);
  return length != 0 && length == text.size();
}

}  // namespace cli
