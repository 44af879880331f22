// "Calculate" and the inputs' changes: the form hands the texts to the
// calculation core and shows its answer; any change hides the answer again.
#include "calc/response.h"
#include "form/response_form.h"
#include "platform/message_box.h"

// Carries one calculation from the controls to the result fields: the texts and list selections
// are gathered into one request, the core answers it, and the fields are filled and shown. An
// input change takes the opposite path through HideResults, which hides and blanks those fields.
void CResponseForm::OnInputChanged() { HideResults(); }

void CResponseForm::OnCalculate() {
  CString text;
  calc::ResponseRequest request;
  request.excitation = calc::ExcitationFromIndex(m_excitationList.GetCurSel());
  m_q.GetWindowText(text);
  request.qText = text;
  m_naturalFrequency.GetWindowText(text);
  request.naturalFrequencyText = text;
  m_excitationFrequency.GetWindowText(text);
  request.excitationFrequencyText = text;
  m_amplitude.GetWindowText(text);
  request.amplitudeText = text;
  // Read for base excitation too, when the mass controls are hidden but keep their typed text.
  m_mass.GetWindowText(text);
  request.massText = text;
  request.amplitudeUnit = m_amplitudeUnits.GetCurSel();
  request.massUnit = m_massUnits.GetCurSel();

  const calc::CalculationOutcome outcome = calc::CalculateResponse(request);
  // A refused request shows only its message and returns before any result field is touched.
  if (!outcome.succeeded) {
    AfxMessageBox(outcome.errorText.c_str(), MB_OK, 0);
    return;
  }

  const calc::ResponseReport& report = outcome.report;
  m_phaseResult.SetWindowText(report.phaseText.c_str());
  m_responseResult.SetWindowText(report.responseText.c_str());
  m_magnitudeResult.SetWindowText(report.magnitudeText.c_str());
  // No branch hides the field again: OnExcitationSelected already did so through HideResults when
  // the excitation was chosen.
  if (report.hasForceRatio) {
    m_forceRatioResult.ShowWindow(SW_SHOW);
    m_forceRatioResult.SetWindowText(report.forceRatioText.c_str());
  }
  m_phaseResult.ShowWindow(SW_SHOW);
  m_resultsGroup.ShowWindow(SW_SHOW);
  m_responseResult.ShowWindow(SW_SHOW);
  m_magnitudeResult.ShowWindow(SW_SHOW);
}
