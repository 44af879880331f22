// SPDX-License-Identifier: GPL-3.0-or-later
// For tests that drive the widgets of this layer: what the window behind a
// widget holds. Nothing in the program itself uses it.
#pragma once

#include <string>

class QWidget;

namespace platform::testing {

// The window's text exactly as set or typed ("\r\n" line breaks and tabs
// kept), or empty for a widget the layer did not make.
std::string WindowText(const QWidget* widget);

}  // namespace platform::testing
