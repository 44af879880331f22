// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest text that reads back to a double, exactly as std::to_chars
// writes it without a format: the fewest significant digits that round-trip,
// in fixed or exponent form, whichever is shorter, fixed when both are as long;
// a whole number in fixed form with all the digits of its exact value. In
// about half the instructions of std::to_chars; it never looks at the locale
// either.
#pragma once

#include <cstddef>
#include <string>

namespace sweep {

// The most one text takes, "-2.2250738585072014e-308".
inline constexpr std::size_t kShortestNumberMaxChars = 24;
// The room the writer needs at out: it writes whole blocks of digits and may
// leave bytes after the text's end changed, never beyond this.
inline constexpr std::size_t kShortestNumberRoom = 64;

// Writes the text at out and returns its end. Every NaN is "nan"; the
// infinities are "inf" and "-inf".
char* WriteShortestNumber(char* out, double value);

// The same text as a string ("0.1", "1e-50", "inf").
std::string ShortestNumber(double value);

}  // namespace sweep
