// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's response-curve window, as the form sees it: a
// modeless window owned by the form that draws the curve of each calculation
// and greys it when the inputs change. Its widgets and charts live in a
// module loaded the first time a window is made, so that the program's start
// does not pay for the charts library; this header names no toolkit type.
#pragma once

#include <memory>

#include "calc/records.h"
#include "platform/cwnd.h"

namespace plot {

class CurveWindow {
 public:
  virtual ~CurveWindow() = default;

  // Draws the curve of a request that passed validation.
  virtual void ShowCurve(const calc::ResponseRequest& request) = 0;
  // Greys the curves and says "Press Calculate to update".
  virtual void ShowOutdated() = 0;
  // Shows the window (again, when it was closed) and brings it to the front.
  virtual void BringToFront() = 0;
  // False once the window went with its owner.
  virtual bool Exists() const = 0;
};

// Whether this build has the window (it needs Qt Charts).
bool CurveWindowAvailable();

// A new window owned by the owner, not yet shown, saying "Press Calculate to
// update"; null when its module cannot be loaded.
std::unique_ptr<CurveWindow> MakeCurveWindow(HWND owner);

}  // namespace plot
