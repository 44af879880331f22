// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cdc.h"

#include "platform/detail/device_context.h"
#include "platform/detail/icon_image.h"
#include "platform/detail/native_window.h"
#include "platform/system_metrics.h"

namespace platform::detail {

// Outside a paint event, or without a window, m_painter stays empty, because a QPainter cannot
// begin on a widget then.
DeviceContext::DeviceContext(QWidget* window) : m_window(window) {
  // The toolkit paints a widget only while it handles its paint event.
  if (window != nullptr && window->testAttribute(Qt::WA_WState_InPaintEvent)) {
    m_painter = std::make_unique<QPainter>(window);
  }
}

// Answers FALSE when there is nothing to paint with, TRUE once the whole widget is filled with its
// palette's window colour.
LRESULT EraseIconBackground(NativeWindow* window, HDC dc) {
  if (dc == nullptr || dc->painter() == nullptr) return FALSE;
  QWidget* widget = window->widget();
  dc->painter()->fillRect(widget->rect(), widget->palette().color(QPalette::Window));
  return TRUE;
}

}  // namespace platform::detail

using platform::detail::DeviceContext;

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  // The image is looked up before the painter, so FALSE means no image; a context that cannot
  // paint still answers TRUE. The rectangle scales an image of another size.
  const IconImage* image = platform::detail::ClosestImage(icon, GetSystemMetrics(SM_CXICON));
  if (image == nullptr) return FALSE;
  if (QPainter* painter = m_hDC != nullptr ? m_hDC->painter() : nullptr) {
    painter->drawImage(QRect(x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)),
                       platform::detail::ToImage(*image));
  }
  return TRUE;
}

// The context is owned here and deleted by the destructor, so a copied handle must not outlive
// this object.
CDC::CDC(HWND window) : m_hDC(new DeviceContext(window != nullptr ? window->widget() : nullptr)) {}

CDC::CDC(CWnd* window) : CDC(window != nullptr ? window->m_hWnd : nullptr) {}

CDC::~CDC() { delete m_hDC; }
