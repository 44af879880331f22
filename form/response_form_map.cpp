// The form's message map, in the order of its entries: the system-menu,
// painting and drag-icon entries first, the "Visit Web Site" entry last;
// IDOK and IDCANCEL go to CDialog's map.
#include "form/response_form.h"
#include "res/resource.h"

const MessageMap* CResponseForm::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {
      on::Message(WM_SYSCOMMAND, &CResponseForm::OnSysCommand),
      on::Message(WM_PAINT, &CResponseForm::OnPaint),
      on::Message(WM_QUERYDRAGICON, &CResponseForm::OnQueryDragIcon),
      on::LbnSelchange(IDC_EXCITATION_LIST, &CResponseForm::OnExcitationSelected),
      on::EnChange(IDC_EXCITATION_FREQUENCY, &CResponseForm::OnInputChanged),
      on::BnClicked(IDC_CALCULATE, &CResponseForm::OnCalculate),
      on::LbnSelchange(IDC_AMPLITUDE_UNITS, &CResponseForm::OnInputChanged),
      on::EnChange(IDC_NATURAL_FREQUENCY, &CResponseForm::OnInputChanged),
      on::EnChange(IDC_AMPLITUDE, &CResponseForm::OnInputChanged),
      on::EnChange(IDC_Q, &CResponseForm::OnInputChanged),
      on::EnChange(IDC_MASS, &CResponseForm::OnInputChanged),
      on::LbnSelchange(IDC_MASS_UNITS, &CResponseForm::OnInputChanged),
      on::BnClicked(IDC_VISIT_WEB_SITE, &CResponseForm::OnVisitWebSite),
  };
  static constexpr MessageMap map{&CDialog::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CResponseForm::GetMessageMap() const { return GetThisMessageMap(); }
