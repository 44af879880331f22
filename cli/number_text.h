// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text is a number and nothing else, by the core's decimal grammar;
// counts written as plain decimal integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cli {

// True when the text, after removing the white space the core skips (blank,
// \t, \n, \v, \f, \r) at both ends, is exactly one number of the grammar that
// calc::ParseNumber reads: [+-] digits [. digits] [(e|E) [+-] digits], at
// least one digit in the mantissa (".5" and "5." are numbers). Written
// infinities and NaNs, hexadecimal, commas, a bare exponent letter ("1e") and
// any trailing character make it false, as does an empty text.
bool IsWhollyNumber(std::string_view text);

// The value of a text of decimal digits only ("010" is ten): no sign, no
// blanks, no prefix, no exponent; the largest std::int64_t when it is larger.
// Empty when the text is anything else.
std::optional<std::int64_t> DecimalCount(std::string_view text);

}  // namespace cli
