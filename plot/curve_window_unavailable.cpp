// SPDX-License-Identifier: GPL-3.0-or-later
// The curve window of a build without the plots (no Qt Charts): the form
// offers no entry for it.
#include "plot/curve_window.h"

namespace plot {

bool CurveWindowAvailable() { return false; }

std::unique_ptr<CurveWindow> MakeCurveWindow(HWND) { return nullptr; }

}  // namespace plot
