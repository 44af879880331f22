// SPDX-License-Identifier: GPL-3.0-or-later
// The printing rule of the result texts: printf's %10.3g in the C locale,
// whatever the process locale is, and the two-conversion formatter the result
// formats are written in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace calc {

// %10.3g: three significant digits, trailing zeros and point dropped, exponent
// form ("2.58e-06", at least two exponent digits) when the decimal exponent of
// the rounded value is below -4 or at least 3, right-aligned in ten characters.
// An infinity prints as "inf" or "-inf"; every NaN prints as "nan", whatever
// its sign bit (the sign of a NaN carries no meaning for the user).
std::string FormatG3(double value);

using FormatArgument = std::variant<double, std::string_view>;

// Expands a format holding only "%10.3g" (a double argument) and "%s" (a text
// argument); every other character is copied. Arguments are taken in order.
std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace calc
