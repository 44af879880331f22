// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/response_plot.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "plot/plot_application.h"
#include "plot/response_charts.h"

namespace plot {
namespace {

// The view box equals the size, so one user unit of the SVG is one unit of the figure's layout.
QByteArray SvgBytes(ResponseFigure& figure, const std::string& title, QSize size) {
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QString::fromStdString(title));
  QPainter painter(&svg);
  figure.Render(painter);
  // The generator completes the document when painting ends, so the buffer is read only after
  // this.
  painter.end();
  return buffer.data();
}

QByteArray PngBytes(ResponseFigure& figure, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it is filled before anything is drawn on it.
  image.fill(Qt::white);
  QPainter painter(&image);
  figure.Render(painter);
  painter.end();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data();
}

}  // namespace

std::string RenderResponsePlot(const sweep::ResponseCurve& curve, const std::string& path, int width, int height) {
  const bool svg = path.ends_with(".svg");
  if (!svg && !path.ends_with(".png")) return "'" + path + "' does not end in .svg or .png";
  // The panels take the ends of their frequency axis from the first and last frequency, which an
  // empty curve lacks.
  if (curve.frequencies.empty()) return "there is nothing to plot";
  // Declared before the figure so that it is destroyed after it: the charts need a living
  // application.
  const PlotApplication application;
  const QSize size(width, height);
  ResponseFigure figure(curve, size);
  const QByteArray bytes = svg ? SvgBytes(figure, curve.title, size) : PngBytes(figure, size);

  // Written whole or not at all: an existing file is replaced only by a
  // complete figure.
  QSaveFile file(QString::fromStdString(path));
  // The tests stop at the first failure, so a short write is never committed.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return "cannot write '" + path + "': " + file.errorString().toStdString();
  return {};
}

}  // namespace plot
