// SPDX-License-Identifier: GPL-3.0-or-later
// The widget application that drawing charts requires. A process that has one
// (the desktop program) draws with its own; otherwise one is made for the
// drawing and dropped after it. The command-line calculator never shows a
// window, so the application made for it runs on the offscreen platform, which
// needs no display: a sweep draws its plot on a server too.
#pragma once

#include <memory>

class QApplication;

namespace plot {

class PlotApplication {
 public:
  PlotApplication();
  ~PlotApplication();
  PlotApplication(const PlotApplication&) = delete;
  PlotApplication& operator=(const PlotApplication&) = delete;

 private:
  std::unique_ptr<QApplication> own_;
};

}  // namespace plot
