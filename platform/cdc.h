// Device contexts: what the windows draw with.
#pragma once

#include "platform/cwnd.h"
#include "platform/resource_types.h"

namespace platform::detail {
class DeviceContext;
}
// The handle of a device context, valid while its CDC lives.
using HDC = platform::detail::DeviceContext*;

class CDC {
 public:
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC() = default;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }

  // Draws the icon at its large size (SM_CXICON x SM_CYICON) with its top
  // left corner at (x, y); FALSE for a null icon.
  BOOL DrawIcon(int x, int y, HICON icon);

 protected:
  CDC() = default;
};

// Painting in answer to WM_PAINT: begins on construction and ends on
// destruction. Outside a paint request there is nothing to paint, and what
// is drawn goes nowhere.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;
};
