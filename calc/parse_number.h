// SPDX-License-Identifier: GPL-3.0-or-later
// Text to double with the semantics of atof in the C locale, whatever the
// process locale is.
#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

// The white space that ParseNumber skips: blank, \t, \n, \v, \f, \r.
inline bool IsNumberBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Length of the decimal number at the very start of text (no white space
// skipped), by the grammar below; 0 when the text does not start with one.
std::size_t DecimalPrefixLength(std::string_view text);

// Leading white space (blank, \t, \n, \v, \f, \r) is skipped; the longest
// prefix of the form [+-] digits [. digits] [(e|E) [+-] digits] (at least one
// digit in the mantissa) is converted, correctly rounded; the rest is ignored.
// No such prefix reads as 0. The point is the only decimal separator.
//
// At the fringe: the written forms "inf", "infinity" and "nan" and hexadecimal
// numbers are not part of the grammar, so "inf" and "nan" read as 0 and "0x1A"
// as 0 (its prefix "0"); other exponent letters end the number ("1d3" is 1).
// A magnitude too large for a double reads as a signed infinity; one too small
// as the nearest subnormal or a signed zero.
double ParseNumber(std::string_view text);

}  // namespace calc
