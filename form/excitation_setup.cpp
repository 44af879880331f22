// Choosing an excitation reshapes the input area for it; the typed texts stay.
#include "form/response_form.h"

void CResponseForm::OnExcitationSelected() {
  HideInputControls();
  HideResults();
  const int selected = m_excitationList.GetCurSel();

  m_frequencyLabel.ShowWindow(SW_SHOW);
  m_excitationFrequency.ShowWindow(SW_SHOW);
  m_dataGroup.ShowWindow(SW_SHOW);
  m_naturalFrequencyLabel.ShowWindow(SW_SHOW);
  m_naturalFrequency.ShowWindow(SW_SHOW);
  m_qLabel.ShowWindow(SW_SHOW);
  m_q.ShowWindow(SW_SHOW);
  m_amplitudeLabel.ShowWindow(SW_SHOW);
  m_amplitude.ShowWindow(SW_SHOW);
  m_amplitudeUnits.ShowWindow(SW_SHOW);

  // Every index but 0, no selection included, is base excitation.
  if (selected == 0) {
    SetUpAppliedForce();
  } else {
    SetUpBaseExcitation();
  }
}

// List entries go in at explicit indices, never sorted: an entry's index is
// its unit number.
void CResponseForm::SetUpAppliedForce() {
  m_frequencyLabel.SetWindowText("Forcing Frequency (Hz)");
  m_amplitudeLabel.SetWindowText("Applied Force");

  m_amplitudeUnits.ResetContent();
  m_amplitudeUnits.InsertString(0, "N");
  m_amplitudeUnits.InsertString(1, "lbf");
  m_amplitudeUnits.SetCurSel(0);

  m_massLabel.ShowWindow(SW_SHOW);
  m_massUnits.ShowWindow(SW_SHOW);
  m_mass.ShowWindow(SW_SHOW);

  m_massUnits.ResetContent();
  m_massUnits.InsertString(0, "kg");
  m_massUnits.InsertString(1, "lbm");
  m_massUnits.InsertString(2, "slugs");
  m_massUnits.SetCurSel(0);
}

void CResponseForm::SetUpBaseExcitation() {
  m_frequencyLabel.SetWindowText("Base Excitation Frequency (Hz)");
  m_amplitudeLabel.SetWindowText("Base Acceleration");

  m_amplitudeUnits.ResetContent();
  m_amplitudeUnits.InsertString(0, "G");
  m_amplitudeUnits.InsertString(1, "m/sec^2");
  m_amplitudeUnits.InsertString(2, "ft/sec^2");
  m_amplitudeUnits.InsertString(3, "in/sec^2");
  m_amplitudeUnits.SetCurSel(0);
}
