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

// How a writer wants a format's own characters (those outside its
// conversions): the text each becomes. For a format's characters only, all of
// them ASCII; the compiler applies it once, as it builds the format.
using LiteralForm = std::string_view (*)(char c);

// A format holding only "%10.3g" (a double argument) and "%s" (a text
// argument), turned by the compiler into the text it gives with blank number
// fields and empty labels, and where each conversion's value goes in it; so
// expanding it is a copy of that text between the labels and the numbers
// written into their fields.
class TextFormat {
 public:
  // Capacities, checked as the compiler builds a format: one that needs more
  // does not compile.
  static constexpr std::size_t kMaxLength = 256;  // of the text without its labels
  static constexpr int kMaxConversions = 16;
  // Room that Write needs past the text it writes: it copies whole blocks.
  static constexpr std::size_t kWriteSlack = 16;

  // With form, each character outside the conversions is written as form
  // gives it (labels and numbers are written as they are).
  consteval explicit TextFormat(std::string_view format, LiteralForm form = nullptr) {
    for (std::size_t i = 0; i < format.size(); ++i) {
      const bool number = Holds(format, i, kNumber);
      if (number || Holds(format, i, kText)) {
        conversions_[count_++] = {length_, number};
        if (number)
          for (std::size_t j = 0; j < kG3Width; ++j) text_[length_++] = ' ';
        i += (number ? kNumber.size() : kText.size()) - 1;
      } else if (form != nullptr) {
        for (const char c : form(format[i])) text_[length_++] = c;
      } else {  // any other character, '%' included, is copied
        text_[length_++] = format[i];
      }
    }
    if (length_ > kMaxLength) throw "a format longer than kMaxLength";
  }

  // One argument for each conversion, in order and of its kind; a missing or
  // mismatched one leaves its number field blank or its label empty.
  std::string Expand(std::initializer_list<FormatArgument> arguments) const;

  // The length of the text that the arguments give, and that text written at
  // out (which has room for it and kWriteSlack bytes more); returns its end.
  std::size_t Length(std::initializer_list<FormatArgument> arguments) const;
  char* Write(char* out, std::initializer_list<FormatArgument> arguments) const;

 private:
  static constexpr std::string_view kNumber = "%10.3g";
  static constexpr std::string_view kText = "%s";

  // Whether format holds the conversion at i, compared character by character:
  // GCC's sanitizer builds cannot evaluate string_view's own search at compile
  // time.
  static constexpr bool Holds(std::string_view format, std::size_t i, std::string_view conversion) {
    if (format.size() - i < conversion.size()) return false;
    for (std::size_t j = 0; j < conversion.size(); ++j)
      if (format[i + j] != conversion[j]) return false;
    return true;
  }

  struct Conversion {
    std::size_t at = 0;  // where its field or label starts in text_
    bool number = false;
  };

  std::array<char, kMaxLength + kWriteSlack> text_{};  // a block can be read past its end
  std::size_t length_ = 0;
  std::array<Conversion, kMaxConversions> conversions_{};
  int count_ = 0;
};

}  // namespace calc
