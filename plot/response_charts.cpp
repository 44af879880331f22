// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/response_charts.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QGraphicsLayout>
#include <QValueAxis>
#include <QtCharts/QChart>
#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {
namespace {

constexpr double kMagnitudeShare = 0.55;

const QColor kCurveColour(0x1f, 0x4e, 0x9a);
const QColor kPointColour(0xe6, 0x7e, 0x22);
const QColor kMarkColours[] = {QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0x8c, 0x3c), QColor(0x7d, 0x3c, 0x98)};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Whole decades around the values a log scale can show (positive, finite),
// at least one, for an axis with labelled ticks.
std::pair<double, double> DecadesAround(const std::vector<double>& values) {
  double low = std::numeric_limits<double>::infinity(), high = 0.0;
  for (double value : values)
    if (value > 0.0 && std::isfinite(value)) low = std::min(low, value), high = std::max(high, value);
  if (!(low <= high)) low = high = 1.0;
  double bottom = std::pow(10.0, std::floor(std::log10(low)));
  double top = std::pow(10.0, std::ceil(std::log10(high)));
  if (!(bottom < top)) top = bottom * 10.0;
  // A hair beyond, or the axis drops the labels of its end decades.
  return {bottom * 0.999, top * 1.001};
}

// A log axis over the range, labelled at every decade while there are at
// most ten of them, and at every tenth, hundredth, ... power of ten beyond.
QLogValueAxis* LogAxis(double low, double high) {
  const double decades = std::log10(high / low);
  const double step = decades > 10.0 ? std::ceil(decades / 10.0) : 1.0;
  auto* axis = new QLogValueAxis;
  axis->setBase(std::pow(10.0, step));
  axis->setLabelFormat("%g");
  axis->setMinorTickCount(step == 1.0 ? 8 : 0);
  axis->setRange(low, high);
  return axis;
}

QLogValueAxis* FrequencyAxis(const sweep::ResponseCurve& curve, bool labelled) {
  QLogValueAxis* axis = LogAxis(curve.frequencies.front(), curve.frequencies.back());
  axis->setLabelsVisible(labelled);
  if (labelled) axis->setTitleText(Text(curve.frequencyAxisTitle));
  return axis;
}

// The panel's curve, its points given once the panels are laid out: a chart
// maps every point again at each change of its geometry.
QLineSeries* Curve() {
  auto* series = new QLineSeries;
  series->setPen(QPen(kCurveColour, 2.0));
  return series;
}

void FillCurve(QChart& chart, const std::vector<double>& frequencies, const std::vector<double>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(frequencies.size()));
  for (std::size_t i = 0; i < frequencies.size(); ++i) points.append(QPointF(frequencies[i], values[i]));
  static_cast<QLineSeries*>(chart.series().front())->replace(points);
}

// Adds the series to the chart on both axes.
void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// A vertical dashed line at each mark across the value range; only the panel
// that shows the legend names them in it.
void AddMarks(QChart& chart, const sweep::ResponseCurve& curve, QAbstractAxis* x, QAbstractAxis* y, double low,
              double high, bool named) {
  for (std::size_t i = 0; i < curve.marks.size(); ++i) {
    const sweep::FrequencyMark& mark = curve.marks[i];
    auto* line = new QLineSeries;
    line->append(mark.frequency, low);
    line->append(mark.frequency, high);
    line->setPen(QPen(kMarkColours[i % std::size(kMarkColours)], 1.5, Qt::DashLine));
    line->setName(Text(mark.label));
    Attach(chart, line, x, y);
    if (!named) chart.legend()->markers(line).front()->setVisible(false);
  }
}

// The calculated point as a dot on the panel's curve; only the panel that
// shows the legend gives its values there.
void AddOperatingPoint(QChart& chart, const sweep::ResponseCurve& curve, QAbstractAxis* x, QAbstractAxis* y,
                       double sweep::OperatingPoint::*value, bool named) {
  if (!curve.operatingPoint) return;
  auto* dot = new QScatterSeries;
  dot->setObjectName(QStringLiteral("OperatingPoint"));
  dot->append(curve.operatingPoint->frequency, (*curve.operatingPoint).*value);
  dot->setMarkerSize(11.0);
  dot->setColor(kPointColour);
  dot->setBorderColor(Qt::white);
  dot->setName(Text(curve.operatingPoint->label));
  Attach(chart, dot, x, y);
  if (!named) chart.legend()->markers(dot).front()->setVisible(false);
}

QChart* NewPanel() {
  auto* chart = new QChart;
  chart->setBackgroundRoundness(0);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setVisible(false);
  return chart;
}

QChart* MagnitudePanel(const sweep::ResponseCurve& curve) {
  QChart* chart = NewPanel();
  chart->setTitle(Text(curve.title));
  QFont titleFont = chart->titleFont();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);

  QLogValueAxis* x = FrequencyAxis(curve, false);
  const auto [low, high] = DecadesAround(curve.magnitudes);
  QLogValueAxis* y = LogAxis(low, high);
  y->setTitleText(Text(curve.magnitudeAxisTitle));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  Attach(*chart, Curve(), x, y);
  AddMarks(*chart, curve, x, y, low, high, true);
  AddOperatingPoint(*chart, curve, x, y, &sweep::OperatingPoint::magnitude, true);

  // The legend names the marks only, to the right of the panel.
  chart->legend()->setVisible(true);
  chart->legend()->markers(chart->series().front()).front()->setVisible(false);
  chart->legend()->setAlignment(Qt::AlignRight);
  return chart;
}

QChart* PhasePanel(const sweep::ResponseCurve& curve) {
  QChart* chart = NewPanel();
  QLogValueAxis* x = FrequencyAxis(curve, true);
  auto* y = new QValueAxis;
  y->setRange(0.0, 180.0);
  y->setTickCount(7);
  y->setMinorTickCount(1);
  y->setLabelFormat("%g");
  y->setTitleText(Text(curve.phaseAxisTitle));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  Attach(*chart, Curve(), x, y);
  AddMarks(*chart, curve, x, y, 0.0, 180.0, false);
  AddOperatingPoint(*chart, curve, x, y, &sweep::OperatingPoint::phaseDegrees, false);
  return chart;
}

// A fixed plot area reaches the axes only at the chart's next change of
// geometry, so the chart is moved away and back.
void SetPlotArea(QChart& chart, const QRectF& area) {
  const QRectF geometry = chart.geometry();
  chart.setPlotArea(area);
  chart.setGeometry(geometry.adjusted(0, 0, 0, 1));
  chart.layout()->activate();
  chart.setGeometry(geometry);
  chart.layout()->activate();
}

// Each panel lays itself out around its own axis labels, legend and title;
// then both get the narrower of the two spans from left to right, so that
// their frequency axes line up exactly.
void AlignPlotAreas(QChart& upper, QChart& lower) {
  upper.layout()->activate();
  lower.layout()->activate();
  const QRectF a = upper.plotArea(), b = lower.plotArea();
  const double left = std::max(a.left(), b.left()), right = std::min(a.right(), b.right());
  SetPlotArea(upper, QRectF(left, a.top(), right - left, a.height()));
  SetPlotArea(lower, QRectF(left, b.top(), right - left, b.height()));
}

}  // namespace

ResponseFigure::ResponseFigure(const sweep::ResponseCurve& curve, QSizeF size)
    : magnitude_(MagnitudePanel(curve)), phase_(PhasePanel(curve)) {
  const double magnitudeHeight = std::round(size.height() * kMagnitudeShare);
  scene_.addItem(magnitude_);
  scene_.addItem(phase_);
  scene_.setSceneRect(QRectF(QPointF(0, 0), size));
  magnitude_->setGeometry(QRectF(0, 0, size.width(), magnitudeHeight));
  phase_->setGeometry(QRectF(0, magnitudeHeight, size.width(), size.height() - magnitudeHeight));
  AlignPlotAreas(*magnitude_, *phase_);
  FillCurve(*magnitude_, curve.frequencies, curve.magnitudes);
  FillCurve(*phase_, curve.frequencies, curve.phaseDegrees);
}

void ResponseFigure::Render(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  scene_.render(&painter, QRectF(), scene_.sceneRect());
}

}  // namespace plot
