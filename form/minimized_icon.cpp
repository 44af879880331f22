// The form's painting: its icon, centred, while it is minimized; the icon
// handed over as the image of the minimized window being dragged.
#include "form/minimized_icon.h"

#include "form/response_form.h"
#include "platform/cdc.h"
#include "platform/system_metrics.h"

int CentredIconOffset(int extent, int iconExtent) { return (extent - iconExtent + 1) / 2; }

void CResponseForm::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int cxIcon = GetSystemMetrics(SM_CXICON);
  const int cyIcon = GetSystemMetrics(SM_CYICON);
  CRect rect;
  GetClientRect(&rect);
  const int x = CentredIconOffset(rect.Width(), cxIcon);
  const int y = CentredIconOffset(rect.Height(), cyIcon);
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CResponseForm::OnQueryDragIcon() { return m_hIcon; }
