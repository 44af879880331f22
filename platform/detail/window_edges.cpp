// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/window_edges.h"

namespace platform::detail {

std::vector<EdgeRing> EdgeRings(DWORD exStyle) {
  // The system colours of the 3D look as Qt's palette names them: highlight
  // Light, light Midlight, shadow Dark, dark shadow Shadow, face Button.
  std::vector<EdgeRing> rings;
  if (exStyle & WS_EX_DLGMODALFRAME) {
    rings.push_back({QPalette::Midlight, QPalette::Shadow});
    rings.push_back({QPalette::Light, QPalette::Dark});
    rings.push_back({QPalette::Button, QPalette::Button});
  } else if (exStyle & WS_EX_STATICEDGE) {
    rings.push_back({QPalette::Dark, QPalette::Light});
  }
  if (exStyle & WS_EX_CLIENTEDGE) {
    rings.push_back({QPalette::Dark, QPalette::Light});
    rings.push_back({QPalette::Shadow, QPalette::Midlight});
  }
  return rings;
}

QRect PaintEdgeRings(QPainter& painter, const QRect& rect, const std::vector<EdgeRing>& rings,
                     const QPalette& palette) {
  QRect ring = rect;
  for (const EdgeRing& edge : rings) {
    if (ring.width() < 2 || ring.height() < 2) break;
    // The bottom and right sides take the corners they share with the top
    // and left ones.
    const QColor bottomRight = palette.color(edge.bottomRight);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), bottomRight);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), bottomRight);
    const QColor topLeft = palette.color(edge.topLeft);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), topLeft);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), topLeft);
    ring.adjust(1, 1, -1, -1);
  }
  return ring;
}

}  // namespace platform::detail
