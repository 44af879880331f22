// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the curve window's module, which the loader looks up by name.
#pragma once

#include <QWidget>

#include "plot/curve_window.h"

// A new curve window owned by the owner's top-level window.
extern "C" plot::CurveWindow* ResonaxMakeCurveWindow(QWidget* owner);

namespace plot {
inline constexpr char kCurveWindowEntry[] = "ResonaxMakeCurveWindow";
using CurveWindowEntry = decltype(&ResonaxMakeCurveWindow);
}  // namespace plot
