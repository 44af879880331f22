// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_application.h"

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

// The toolkit's notes about its surroundings (no runtime directory, a font
// substituted) mean nothing to the user of a command; only its critical and
// fatal messages get through, to standard error as usual.
QtMessageHandler defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) defaultHandler(type, context, message);
}

}  // namespace

PlotApplication::PlotApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  defaultHandler = qInstallMessageHandler(QuietHandler);
  own_ = std::make_unique<QApplication>(argumentCount, arguments);
}

PlotApplication::~PlotApplication() {
  if (!own_) return;
  own_.reset();
  qInstallMessageHandler(defaultHandler);
}

}  // namespace plot
