#include "platform/plot/plot_application.h"

#include <QApplication>

namespace plot {
namespace {

// The arguments of the application made for drawing; Qt keeps referring to
// them for the application's life.
int argumentCount = 3;
char programName[] = "resonax-calc";
char platformOption[] = "-platform";
char offscreenPlatform[] = "offscreen";
char* arguments[] = {programName, platformOption, offscreenPlatform, nullptr};

}  // namespace

PlotApplication::PlotApplication() {
  if (QCoreApplication::instance() == nullptr) own_ = std::make_unique<QApplication>(argumentCount, arguments);
}

PlotApplication::~PlotApplication() = default;

}  // namespace plot
