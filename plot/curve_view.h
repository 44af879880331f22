// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of the curve window, laid out for the widget's size: the two
// panels, greyed with "Press Calculate to update" while the curve is out of
// date. The pointer over the panels, or the arrow keys, put a crosshair on
// the nearest point of the curve and report its values.
#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>
#include <optional>

#include "plot/response_charts.h"
#include "sweep/response_curve.h"

namespace plot {

class CurveView : public QWidget {
  Q_OBJECT

 public:
  explicit CurveView(QWidget* parent);
  ~CurveView() override;

  // The curve to draw, or why there is none (an empty curve and the reason).
  void SetCurve(const sweep::ResponseCurve& curve, const QString& error);
  void SetOutdated();
  bool HasCurrentCurve() const { return m_curve && !m_outdated && m_error.isEmpty(); }
  const sweep::ResponseCurve& curve() const { return *m_curve; }
  // The point under the crosshair, -1 when there is none.
  int cursor() const { return m_cursor; }

 signals:
  // The values at the crosshair, empty when it goes.
  void cursorMoved(const QString& values);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ResponseFigure* Figure();
  void MoveCursor(int index);
  int NearestPoint(double frequency) const;
  void DrawCrosshair(QPainter& painter);

  std::optional<sweep::ResponseCurve> m_curve;
  QString m_error;
  bool m_outdated = true;
  std::unique_ptr<ResponseFigure> m_figure;  // for the current size; made when first painted
  int m_cursor = -1;
  QLabel* m_message;
};

}  // namespace plot
