// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/static_text.h"

#include "platform/cdc.h"
#include "platform/detail/device_context.h"
#include "platform/detail/gdi_object.h"
#include "platform/detail/code_page_text.h"
#include "platform/detail/native_window.h"

namespace platform::detail {

namespace {

// Draws a static control's caption in place of the label's own painting. PaintStaticText sets up a
// context with the control's colour and font, sends it to the parent with WM_CTLCOLORSTATIC, and
// then paints with whatever the parent left in it. The context must therefore live until the last
// drawing call.
QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// Goes channel by channel because a COLORREF keeps red in its lowest byte: pure red is 0x0000FF.
COLORREF ToColorRef(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

// The context the colour query hands over: it paints on the control and
// starts with the control's colour and font.
class ControlPaintDC : public CDC {
 public:
  explicit ControlPaintDC(NativeWindow* window) : CDC(window) {
    SetTextColor(ToColorRef(window->widget()->palette().color(QPalette::WindowText)));
    m_controlFont.m_hObject = WindowFont(window->widget());
    SelectObject(&m_controlFont);
  }
  ~ControlPaintDC() override {
    m_controlFont.m_hObject = nullptr;  // the window's own, not this context's
  }

 private:
  CFont m_controlFont;
};

}  // namespace

Qt::Alignment StaticTextAlignment(DWORD style) {
  // The type is a number, not a set of flags, so other bits such as SS_CENTERIMAGE must be masked
  // off before it is compared.
  const DWORD type = style & SS_TYPEMASK;
  const Qt::Alignment horizontal = type == SS_CENTER  ? Qt::AlignHCenter
                                   : type == SS_RIGHT ? Qt::AlignRight
                                                      : Qt::AlignLeft;
  return horizontal | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop);
}

bool PaintStaticText(NativeWindow* window) {
  NativeWindow* parent = window->parentWindow();
  if (parent == nullptr) return false;
  ControlPaintDC dc(window);
  // The pointer is cast to CDC* before it becomes an integer, since the receiver can only turn it
  // back into that type.
  const auto brush = reinterpret_cast<HBRUSH>(parent->Send(
      WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)), reinterpret_cast<LPARAM>(window)));
  QPainter* painter = dc.m_hDC->painter();
  if (brush == nullptr || painter == nullptr) return false;

  QWidget* widget = window->widget();
  // The hollow brush paints nothing behind the caption.
  if (brush->kind != GdiObject::Kind::HollowBrush)
    painter->fillRect(widget->rect(), widget->palette().color(QPalette::Window));
  // Read after the query, so a font the parent selected into the context is the one used.
  const QFont font = ToQFont(dc.GetCurrentFont()->font);
  const QString caption = ToQString(window->text());
  const int flags = static_cast<int>(StaticTextAlignment(window->style())) | Qt::TextWordWrap;
  painter->setFont(font);
  if (dc.GetBkMode() == OPAQUE) {
    // Opaque mode fills only the box of the wrapped caption, not the whole control.
    painter->fillRect(painter->boundingRect(widget->rect(), flags, caption), widget->palette().color(QPalette::Window));
  }
  painter->setPen(ToQColor(dc.GetTextColor()));
  painter->drawText(widget->rect(), flags, caption);
  return true;
}

}  // namespace platform::detail
