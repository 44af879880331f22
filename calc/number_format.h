// SPDX-License-Identifier: GPL-3.0-or-later
// The printing rule of the result texts: printf's %10.3g in the C locale,
// whatever the process locale is, and the two-conversion formatter the result
// formats are written in.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace calc {

// Every %10.3g field is exactly this wide: no value needs more than
// "-1.23e-308", and shorter ones are padded.
inline constexpr std::size_t kG3Width = 10;

// %10.3g: three significant digits, trailing zeros and point dropped, exponent
// form ("2.58e-06", at least two exponent digits) when the decimal exponent of
// the rounded value is below -4 or at least 3, right-aligned in ten characters.
// An infinity prints as "inf" or "-inf"; every NaN prints as "nan", whatever
// its sign bit (the sign of a NaN carries no meaning for the user).
// Writes exactly kG3Width characters at out and returns out + kG3Width.
char* WriteG3(char* out, double value);

// WriteG3 as a string.
std::string FormatG3(double value);

using FormatArgument = std::variant<double, std::string_view>;

// A format holding only "%10.3g" (a double argument) and "%s" (a text
// argument), at most kMaxConversions of them, split into its literal runs and conversions when it is made
// (at compile time for a constant format), so expanding it only copies.
class TextFormat {
 public:
  constexpr explicit TextFormat(std::string_view format) : format_(format) {
    for (std::size_t i = format.find('%'); i != std::string_view::npos; i = format.find('%', i)) {
      const std::string_view rest = format.substr(i);
      const bool number = rest.starts_with(kNumber);
      if ((number || rest.starts_with(kText)) && count_ < kMaxConversions) {
        conversions_[count_++] = {i, number};
        i += number ? kNumber.size() : kText.size();
      } else {
        ++i;  // any other '%' is copied
      }
    }
  }

  static constexpr int kMaxConversions = 16;

  // The text in one allocation. Arguments are taken in order; a conversion
  // without an argument, or beyond kMaxConversions, is copied as written.
  std::string Expand(std::initializer_list<FormatArgument> arguments) const;

 private:
  static constexpr std::string_view kNumber = "%10.3g";
  static constexpr std::string_view kText = "%s";

  struct Conversion {
    std::size_t at = 0;  // offset of its '%' in the format
    bool number = false;
  };

  std::string_view format_;
  std::array<Conversion, kMaxConversions> conversions_{};
  int count_ = 0;
};

// TextFormat(format).Expand(arguments), for a format known only at run time.
std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace calc
