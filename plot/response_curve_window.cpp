// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/response_curve_window.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSaveFile>
#include <QVBoxLayout>

#include "plot/response_plot.h"
#include "sweep/form_curve.h"

namespace plot {
namespace {

// These texts do double duty: joined with ";;" they are the dialog's list of types, and Save
// compares the type the user picked with them to choose an extension.
const QString kPng = QStringLiteral("PNG image (*.png)");
const QString kSvg = QStringLiteral("SVG image (*.svg)");
const QString kCsv = QStringLiteral("CSV table of the points (*.csv)");

}  // namespace

// The labels, the button and the view are children of the window and are deleted with it. Save
// stays disabled until a curve has been made without an error.
ResponseCurveWindow::ResponseCurveWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      m_view(new CurveView(this)),
      m_pointValues(new QLabel(this)),
      m_cursorValues(new QLabel(this)),
      m_save(new QPushButton(QStringLiteral("&Save..."), this)) {
  setObjectName(QStringLiteral("ResponseCurveWindow"));
  setWindowTitle(QStringLiteral("Response Curve"));
  m_pointValues->setObjectName(QStringLiteral("PointValues"));
  m_cursorValues->setObjectName(QStringLiteral("CursorValues"));
  m_save->setObjectName(QStringLiteral("SaveButton"));
  m_save->setEnabled(false);
  auto* bottom = new QHBoxLayout;
  auto* values = new QVBoxLayout;
  values->addWidget(m_pointValues);
  values->addWidget(m_cursorValues);
  bottom->addLayout(values, 1);
  bottom->addWidget(m_save, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_view, 1);
  layout->addLayout(bottom);
  connect(m_view, &CurveView::cursorMoved, m_cursorValues, &QLabel::setText);
  connect(m_save, &QPushButton::clicked, this, &ResponseCurveWindow::Save);
  resize(1000, 940);  // room for the phase axis's title beside its panel
}

// The view gets the curve and the error together and shows whichever applies. The request is kept
// beside the curve because the CSV table is computed from it, not from the points drawn.
void ResponseCurveWindow::ShowCurve(const calc::ResponseRequest& request) {
  const sweep::FormCurve made = sweep::MakeFormCurve(request);
  m_view->SetCurve(made.curve, QString::fromStdString(made.error));
  const std::optional<sweep::OperatingPoint>& point = made.curve.operatingPoint;
  // Seventeen significant digits identify a double exactly, at the price of texts such as
  // 0.10000000000000001 for 0.1.
  m_pointValues->setText(
      point ? QStringLiteral("At f = %1 Hz: %2")
                  .arg(QString::number(point->frequency, 'g', 17), QString::fromStdString(point->label))
            : QString());
  // The exact doubles, for whoever reads the window's values back.
  m_pointValues->setProperty("frequency", point ? point->frequency : 0.0);
  // Without a calculated point these become 0, replacing the values of the curve shown before.
  m_pointValues->setProperty("magnitude", point ? point->magnitude : 0.0);
  m_pointValues->setProperty("phaseDegrees", point ? point->phaseDegrees : 0.0);
  m_request = request;
  m_save->setEnabled(made.error.empty());
}

void ResponseCurveWindow::ShowOutdated() {
  m_view->SetOutdated();
  m_pointValues->clear();
  m_request.reset();
  m_save->setEnabled(false);
}

void ResponseCurveWindow::Save() {
  QString filter = kPng;
  // The filter goes in as the type selected at first and comes back as the one the user chose.
  // Cancelling gives an empty path.
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Response Curve"),
                                              QDir::current().filePath(QStringLiteral("response-curve.png")),
                                              kPng + ";;" + kSvg + ";;" + kCsv, &filter);
  if (path.isEmpty()) return;
  // A name without an extension takes the chosen type's.
  if (!path.endsWith(".png") && !path.endsWith(".svg") && !path.endsWith(".csv"))
    path += filter == kSvg ? ".svg" : filter == kCsv ? ".csv" : ".png";
  // By now the path ends in one of the three extensions: "curve" with the SVG type became
  // "curve.svg", "curve.v2" with the PNG type became "curve.v2.png", and a typed "curve.csv"
  // stayed as it was whatever the type.
  if (const QString error = Write(path); !error.isEmpty()) QMessageBox::warning(this, QStringLiteral("Resonax"), error);
}

QString ResponseCurveWindow::Write(const QString& path) const {
  // Both are needed below: the CSV branch dereferences the request, the figure branch the view's
  // curve.
  if (!m_request || !m_view->HasCurrentCurve()) return QStringLiteral("There is no curve to save.");
  // The figure is laid out anew at the view's present size, so the file has the proportions seen
  // in the window.
  if (!path.endsWith(".csv"))
    return QString::fromStdString(
        RenderResponsePlot(m_view->curve(), path.toStdString(), m_view->width(), m_view->height()));
  const std::string csv = sweep::FormCurveCsv(*m_request);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(csv.data(), static_cast<qint64>(csv.size())) != qint64(csv.size()) || !file.commit())
    return "cannot write '" + path + "': " + file.errorString();
  return {};
}

}  // namespace plot
