// SPDX-License-Identifier: GPL-3.0-or-later
// The two panels of a response figure, magnitude above phase, as charts laid
// out in one scene of the figure's size.
#pragma once

#include <QGraphicsScene>

#include "plot/response_plot.h"

class QPainter;
class QChart;

namespace plot {

class ResponseFigure {
 public:
  // Laid out for the size: pixels of a PNG or of the window, user units of
  // an SVG.
  ResponseFigure(const sweep::ResponseCurve& curve, QSizeF size);

  // Paints the whole figure into the painter's device, scaled to fill it.
  void Render(QPainter& painter);

  // The panels, for placing what is drawn over them: in the scene's
  // coordinates, which are the figure's.
  QChart& magnitudePanel() const { return *magnitude_; }
  QChart& phasePanel() const { return *phase_; }

 private:
  QGraphicsScene scene_;  // owns the charts
  QChart* magnitude_;
  QChart* phase_;
};

}  // namespace plot
