// SPDX-License-Identifier: GPL-3.0-or-later
// Switches the whole process to a comma-decimal locale for one test, as the
// desktop toolkit does from the environment, and back afterwards.
#pragma once

#include <clocale>
#include <string>

namespace calc::testing {

class CommaLocale {
 public:
  CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // True when the locale is installed and its decimal point is the comma.
  bool active() const { return active_ && std::localeconv()->decimal_point[0] == ','; }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace calc::testing
