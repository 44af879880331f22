// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the edges that a window's extended style draws around its client
// area, outside in: WS_EX_DLGMODALFRAME a raised edge and a ring of the face
// colour, WS_EX_STATICEDGE (only without the modal frame) a thin sunken line,
// WS_EX_CLIENTEDGE a sunken edge. Each ring is one pixel wide.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <vector>

#include "platform/win_types.h"

namespace platform::detail {

struct EdgeRing {
  QPalette::ColorRole topLeft;  // the top and left sides
  QPalette::ColorRole bottomRight;
};

std::vector<EdgeRing> EdgeRings(DWORD exStyle);

// Paints the rings inside rect; returns what they leave, the client area.
QRect PaintEdgeRings(QPainter& painter, const QRect& rect, const std::vector<EdgeRing>& rings, const QPalette& palette);

}  // namespace platform::detail
