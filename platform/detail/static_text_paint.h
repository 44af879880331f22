// Internal: the caption of a static text control drawn as its parent's
// answer to the colour query (WM_CTLCOLORSTATIC) says.
#pragma once

namespace platform::detail {

class NativeWindow;

// Asks the parent how to draw the caption and draws it; false when nobody
// answered, and the control draws itself as usual.
bool PaintStaticText(NativeWindow* window);

}  // namespace platform::detail
