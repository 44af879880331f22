// SPDX-License-Identifier: GPL-3.0-or-later
// The two panels of a response figure, magnitude above phase, as charts laid
// out in one scene of the figure's size.
#pragma once

#include <QGraphicsScene>

#include "plot/response_plot.h"

class QPainter;

namespace plot {

class ResponseFigure {
 public:
  explicit ResponseFigure(const ResponseCurve& curve);

  // Paints the whole figure into the painter's device, scaled to fill it.
  void Render(QPainter& painter);

 private:
  QGraphicsScene scene_;  // owns the charts
};

}  // namespace plot
