// SPDX-License-Identifier: GPL-3.0-or-later
// The curve window itself: the figure, the values at the crosshair and of
// the calculated point, and "Save..." for the figure (PNG, SVG) or the
// curve's points (CSV).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "calc/records.h"
#include "plot/curve_view.h"

namespace plot {

class ResponseCurveWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ResponseCurveWindow(QWidget* owner);

  void ShowCurve(const calc::ResponseRequest& request);
  void ShowOutdated();

 private:
  void Save();
  // An empty text when the file was written, otherwise why not.
  QString Write(const QString& path) const;

  CurveView* m_view;
  QLabel* m_pointValues;
  QLabel* m_cursorValues;
  QPushButton* m_save;
  std::optional<calc::ResponseRequest> m_request;  // of the curve drawn, while it is up to date
};

}  // namespace plot
