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

#include <fcntl.h>
#include <signal.h>

#include "plot/response_plot.h"
#include "tests/cli/calc_process.h"
#include "tests/support/run_process.h"

namespace {

using cli_test::RunCalc;
using Args = std::vector<std::string>;

const Args kForce = {"sweep", "force",  "--q", "10",     "--fn", "10",   "--f", "5",        "--force",
                     "1",     "--mass", "1",   "--from", "1",    "--to", "100", "--points", "500"};
const Args kBase = {"sweep",   "base",   "--q", "10",   "--fn", "100",      "--accel", "1",         "--accel-unit",
                    "m/sec^2", "--from", "10",  "--to", "1000", "--points", "20000",   "--spacing", "linear"};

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

// Pixels of the curve's colour in the magnitude panel, the upper 55 % of the
// figure.
int MagnitudeCurvePixels(const std::string& png) {
  QImage image;
  if (!image.load(QString::fromStdString(png), "PNG")) return -1;
  int count = 0;
  for (int y = 0; y < image.height() * 55 / 100; ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(0x1f, 0x4e, 0x9a);
  return count;
}

// An infinite Q makes the magnitude infinite at resonance, exactly on fn: the
// other points are drawn, and the user is told of the one left out.
TEST(SweepPlot, PointsWithoutAFiniteMagnitudeAreLeftOutAndTheRestDrawn) {
  const Figure png(".png");
  const auto result = RunCalc({"sweep", "force", "--q", "1e309", "--fn", "10", "--force", "1", "--mass", "1", "--from",
                               "1", "--to", "100", "--points", "5", "--plot", png.path});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err,
            "resonax-calc: the plot leaves out 1 of its points, whose magnitude is zero, infinite or not a number\n");
  EXPECT_NE(result.out.find("\n10,1,0,0,inf,"), std::string::npos) << result.out;
  EXPECT_GT(MagnitudeCurvePixels(png.path), 200);
}

// Ranges whose decades overflow on a logarithmic axis are refused; nothing is
// written, and an earlier CSV and figure stay as they were.
TEST(SweepPlot, RangesBeyondALogarithmicAxisAreRefused) {
  struct Case {
    Args args;
    std::string message;
  };
  const std::string beyond = " go beyond what a logarithmic axis shows (1e-300 to 1e300, at most 300 decades)\n";
  const Case cases[] = {
      {{"sweep", "force", "--q", "10", "--fn", "1", "--force", "1", "--mass", "1", "--from", "1e-40", "--to", "1e300",
        "--points", "35"},
       "cannot plot: the frequencies" + beyond + "Run with --help for more information.\n"},
      {{"sweep", "force", "--q", "1e150", "--fn", "1", "--force", "1", "--mass", "1", "--from", "1e-2", "--to", "1e100",
        "--points", "52"},
       "resonax-calc: cannot plot: the magnitudes" + beyond},
  };
  for (const Case& c : cases) {
    const cli_test::TempDirectory dir;
    const std::string csv = dir.path() + "/response.csv", figure = dir.path() + "/response.svg";
    cli_test::WriteWholeFile(csv, "earlier csv\n");
    cli_test::WriteWholeFile(figure, "earlier figure\n");
    Args args = c.args;
    args.insert(args.end(), {"--output", csv, "--plot", figure});
    const auto result = RunCalc(args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_TRUE(result.err.ends_with(c.message)) << result.err;
    EXPECT_EQ(cli_test::ReadWholeFile(csv), "earlier csv\n");
    EXPECT_EQ(cli_test::ReadWholeFile(figure), "earlier figure\n");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"response.csv", "response.svg"}));
  }
}

// When the CSV on standard output could not all be written, a figure would
// show a sweep that nobody has: none is drawn, an earlier one stays.
TEST(SweepPlot, NoFigureWhenTheCsvOnStandardOutputFails) {
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);  // a write to the closed pipe fails with EPIPE
  for (const std::string output : {"/dev/full", "closed pipe"}) {
    SCOPED_TRACE(output);
    const cli_test::TempDirectory dir;
    const std::string figure = dir.path() + "/response.svg";
    cli_test::WriteWholeFile(figure, "earlier figure\n");
    cli_test::Pipe pipe;
    const cli_test::TempFile err;
    const cli_test::OpenFile full("/dev/full", O_WRONLY), errFile(err.path(), O_WRONLY);
    pipe.CloseRead();
    cli_test::CalcProcess sweep(WithPlot(kBase, figure),
                                {-1, output == "/dev/full" ? full.fd() : pipe.write(), errFile.fd()});
    EXPECT_EQ(sweep.Wait(), 2);
    EXPECT_EQ(err.Read(), "resonax-calc: error writing standard output\n");
    EXPECT_EQ(cli_test::ReadWholeFile(figure), "earlier figure\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"response.svg"});
  }
  signal(SIGPIPE, previous);
}

}  // namespace
