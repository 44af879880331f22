// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc sweep --plot: the figure as a file, SVG or PNG, drawn without
// any display (the tests run with DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM unset).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "plot/response_plot.h"
#include "tests/support/run_process.h"

namespace {

using cli_test::RunCalc;
using Args = std::vector<std::string>;

const Args kForce = {"sweep", "force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1",
                     "--from", "1", "--to", "100", "--points", "500"};
const Args kBase = {"sweep", "base", "--q", "10", "--fn", "100", "--accel", "1", "--accel-unit", "m/sec^2",
                    "--from", "10", "--to", "1000", "--points", "20000", "--spacing", "linear"};

Args WithPlot(Args args, const std::string& path) {
  args.insert(args.end(), {"--plot", path});
  return args;
}

// The file must exist under its own name, ending in .svg or .png.
struct Figure {
  explicit Figure(const std::string& ending) : path(scratch.path() + ending) {}
  ~Figure() { std::remove(path.c_str()); }
  cli_test::TempFile scratch;
  std::string path;
};

// All character data of a well-formed XML document, "" when it is not one.
QString SvgText(const std::string& path, QString& rootName) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && rootName.isEmpty()) rootName = xml.name().toString();
    if (xml.isCharacters()) text += xml.text().toString() + QLatin1Char('\n');
  }
  if (xml.hasError()) ADD_FAILURE() << xml.errorString().toStdString() << " at line " << xml.lineNumber();
  return text;
}

TEST(SweepPlot, SvgIsWellFormedWithTheTitleBothPanelsAxisTitlesAndTheMarks) {
  struct Case {
    Args args;
    std::vector<QString> texts;
  };
  const Case cases[] = {
      {kForce,
       {"Q = 10, fn = 10 Hz, Force 1 N on mass 1 kg at f = 5 Hz", "Transfer magnitude kx/F",
        "Phase, displacement lags force (deg)", "Frequency (Hz)", "fn = 10 Hz", "f = 5 Hz"}},
      {kBase,
       {"Q = 10, fn = 100 Hz, Base acceleration 1 m/sec^2", "Acceleration transmissibility",
        "Phase, response lags input (deg)", "Frequency (Hz)", "fn = 100 Hz"}},
  };
  for (const Case& c : cases) {
    const Figure svg(".svg");
    const auto result = RunCalc(WithPlot(c.args, svg.path));
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out, "");  // the CSV still goes to standard output
    QString root;
    const QString text = SvgText(svg.path, root);
    EXPECT_EQ(root, "svg");
    for (const QString& expected : c.texts) EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
  }
}

TEST(SweepPlot, PngHasTheFiguresSize) {
  const Figure png(".png");
  const auto result = RunCalc(WithPlot(kBase, png.path));
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(png.path), "PNG"));
  EXPECT_EQ(image.width(), plot::kPlotWidth);
  EXPECT_EQ(image.height(), plot::kPlotHeight);
}

TEST(SweepPlot, AFigureThatCannotBeWrittenExitsTwo) {
  const auto result = RunCalc(WithPlot(kForce, "/nonexistent-folder/response.png"));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_NE(result.err.find("resonax-calc: cannot write '/nonexistent-folder/response.png'"), std::string::npos)
      << result.err;
}

}  // namespace
