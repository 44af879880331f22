// SPDX-License-Identifier: GPL-3.0-or-later
// The module's entry: a curve window for the form, and the form's hold on it.
#include <QPointer>

#include "plot/curve_window_entry.h"
#include "plot/response_curve_window.h"

namespace plot {
namespace {

// The form's hold on its window, which goes with the form's window when that
// is destroyed first.
class CurveWindowHandle : public CurveWindow {
 public:
  explicit CurveWindowHandle(QWidget* owner) : m_window(new ResponseCurveWindow(owner)) {}
  ~CurveWindowHandle() override { delete m_window.data(); }

  void ShowCurve(const calc::ResponseRequest& request) override {
    if (m_window) m_window->ShowCurve(request);
  }
  void ShowOutdated() override {
    if (m_window) m_window->ShowOutdated();
  }
  void BringToFront() override {
    if (!m_window) return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
  }
  bool Exists() const override { return !m_window.isNull(); }

 private:
  QPointer<ResponseCurveWindow> m_window;
};

}  // namespace
}  // namespace plot

extern "C" __attribute__((visibility("default"))) plot::CurveWindow* ResonaxMakeCurveWindow(QWidget* owner) {
  return new plot::CurveWindowHandle(owner);
}
