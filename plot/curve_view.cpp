// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_view.h"

#include <QKeyEvent>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <algorithm>
#include <cmath>

namespace plot {
namespace {

// Paints a response curve as a figure with a crosshair that the mouse or the keyboard moves from
// sample to sample. SetCurve stores the curve and drops the cached figure, which Figure builds
// again when it is next needed, at the widget's current size. m_cursor is the index of the marked
// sample, or -1 for none; MoveCursor changes it and reports the values through cursorMoved. After
// SetOutdated the old figure stays visible under a veil and a message until the next SetCurve.
const QString kOutdatedMessage = QStringLiteral("Press Calculate to update");
const QColor kCrosshairColour(0x55, 0x55, 0x55);
constexpr int kPageStep = 20;

// Six significant digits, with an exponent for large or tiny values: 1234567 becomes 1.23457e+06.
QString Number(double value) { return QString::number(value, 'g', 6); }

// Where the point lies in the figure, whose scene is the widget's own
// coordinates: the panel's curve maps values into the panel.
QPointF Place(QChart& panel, double frequency, double value) {
  return panel.pos() + panel.mapToPosition(QPointF(frequency, value), panel.series().front());
}

}  // namespace

CurveView::CurveView(QWidget* parent) : QWidget(parent), m_message(new QLabel(kOutdatedMessage, this)) {
  setObjectName(QStringLiteral("CurveView"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(480, 360);
  // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
  // widget before drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_message->setObjectName(QStringLiteral("CurveMessage"));
  m_message->setAlignment(Qt::AlignCenter);
  m_message->setWordWrap(true);
  QFont font = m_message->font();
  font.setPointSizeF(font.pointSizeF() * 1.6);
  font.setBold(true);
  m_message->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_message);
}

CurveView::~CurveView() = default;

void CurveView::SetCurve(const sweep::ResponseCurve& curve, const QString& error) {
  m_curve = curve;
  m_error = error;
  m_outdated = false;
  // Figure returns a cached figure as long as there is one, so the one drawn from the previous
  // curve has to go.
  m_figure.reset();
  m_message->setText(error);
  m_message->setVisible(!error.isEmpty());
  // Reset directly because the old index belongs to the old curve, and because MoveCursor(-1)
  // would return early, without the signal, when no sample was marked.
  m_cursor = -1;
  emit cursorMoved(QString());
  update();
}

void CurveView::SetOutdated() {
  m_outdated = true;
  m_message->setText(kOutdatedMessage);
  m_message->show();
  MoveCursor(-1);
  update();
}

// Null while there is no curve or the curve came with an error; callers must check before drawing
// or mapping.
ResponseFigure* CurveView::Figure() {
  if (!m_curve || !m_error.isEmpty()) return nullptr;
  if (!m_figure) m_figure = std::make_unique<ResponseFigure>(*m_curve, QSizeF(size()));
  return m_figure.get();
}

void CurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  ResponseFigure* figure = Figure();
  if (figure == nullptr) return;
  figure->Render(painter);
  if (m_outdated) {
    // Greyed: the figure shows through a veil, the message stands on it.
    painter.fillRect(rect(), QColor(255, 255, 255, 190));
    return;
  }
  DrawCrosshair(painter);
}

// Uses m_figure unchecked, so it may run only after Figure has returned non-null, as in
// paintEvent.
void CurveView::DrawCrosshair(QPainter& painter) {
  if (m_cursor < 0) return;
  QChart& magnitude = m_figure->magnitudePanel();
  QChart& phase = m_figure->phasePanel();
  const double frequency = m_curve->frequencies[m_cursor];
  const QPointF upper = Place(magnitude, frequency, m_curve->magnitudes[m_cursor]);
  const QPointF lower = Place(phase, frequency, m_curve->phaseDegrees[m_cursor]);
  const QRectF upperArea = magnitude.plotArea().translated(magnitude.pos());
  const QRectF lowerArea = phase.plotArea().translated(phase.pos());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kCrosshairColour, 1.0, Qt::DotLine));
  painter.drawLine(QPointF(upper.x(), upperArea.top()), QPointF(upper.x(), upperArea.bottom()));
  painter.drawLine(QPointF(lower.x(), lowerArea.top()), QPointF(lower.x(), lowerArea.bottom()));
  painter.drawLine(QPointF(upperArea.left(), upper.y()), QPointF(upperArea.right(), upper.y()));
  painter.drawLine(QPointF(lowerArea.left(), lower.y()), QPointF(lowerArea.right(), lower.y()));
  painter.setPen(QPen(kCrosshairColour, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(upper, 4.0, 4.0);
  painter.drawEllipse(lower, 4.0, 4.0);
}

void CurveView::resizeEvent(QResizeEvent* event) {
  // The figure is laid out for one fixed size; the next call of Figure builds it for the new one.
  m_figure.reset();
  QWidget::resizeEvent(event);
}

// Relies on the frequencies being positive and in ascending order; a value beyond either end gives
// the first or the last sample.
int CurveView::NearestPoint(double frequency) const {
  const std::vector<double>& frequencies = m_curve->frequencies;
  const auto above = std::lower_bound(frequencies.begin(), frequencies.end(), frequency);
  if (above == frequencies.begin()) return 0;
  if (above == frequencies.end()) return static_cast<int>(frequencies.size()) - 1;
  // Nearest on the logarithmic axis.
  const auto below = above - 1;
  // Ratios decide, not differences: between 100 and 1000, 400 is 4 times the lower but only 2.5
  // times below the upper, so 1000 wins. A tie goes to the upper sample.
  const bool lower = std::log(frequency / *below) < std::log(*above / frequency);
  return static_cast<int>((lower ? below : above) - frequencies.begin());
}

void CurveView::MoveCursor(int index) {
  // Mouse moves that stay nearest to the same sample cause neither a repaint nor a signal.
  if (index == m_cursor) return;
  m_cursor = index;
  update();
  if (index < 0) {
    emit cursorMoved(QString());
    return;
  }
  emit cursorMoved(QStringLiteral("f = %1 Hz    %2 = %3    phase = %4 deg")
                       .arg(Number(m_curve->frequencies[index]), QString::fromStdString(m_curve->magnitudeName),
                            Number(m_curve->magnitudes[index]), Number(m_curve->phaseDegrees[index])));
}

void CurveView::mouseMoveEvent(QMouseEvent* event) {
  ResponseFigure* figure = HasCurrentCurve() ? Figure() : nullptr;
  if (figure == nullptr) return;
  QChart& magnitude = figure->magnitudePanel();
  const QRectF area = magnitude.plotArea().translated(magnitude.pos());
  const QPointF at = event->position();
  // Only the horizontal position counts, so the crosshair also follows a pointer above or below
  // the magnitude plot.
  if (at.x() < area.left() || at.x() > area.right()) {
    MoveCursor(-1);
    return;
  }
  const double frequency = magnitude.mapToValue(QPointF(at.x(), area.center().y()), magnitude.series().front()).x();
  MoveCursor(NearestPoint(frequency));
}

void CurveView::leaveEvent(QEvent*) { MoveCursor(-1); }

void CurveView::keyPressEvent(QKeyEvent* event) {
  if (!HasCurrentCurve()) return QWidget::keyPressEvent(event);
  const int last = static_cast<int>(m_curve->frequencies.size()) - 1;
  // The first step starts from the calculated point.
  const int from = m_cursor >= 0 ? m_cursor : NearestPoint(m_curve->operatingPoint->frequency);
  // With no sample marked, Left or Right only marks the starting point; the page keys move 20
  // samples away from it at once.
  const int step = m_cursor >= 0 ? 1 : 0;
  switch (event->key()) {
    case Qt::Key_Left:
      return MoveCursor(std::max(0, from - step));
    case Qt::Key_Right:
      return MoveCursor(std::min(last, from + step));
    case Qt::Key_PageDown:
      // Clamped to the first sample: from index 5 a page down ends at 0, not at -15, which would
      // hide the crosshair.
      return MoveCursor(std::max(0, from - kPageStep));
    case Qt::Key_PageUp:
      return MoveCursor(std::min(last, from + kPageStep));
    case Qt::Key_Home:
      return MoveCursor(0);
    case Qt::Key_End:
      return MoveCursor(last);
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace plot
