// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing an excitation reshapes the input area for it; the typed texts stay.
#include "form/response_form.h"

#include <span>

#include "calc/catalogue.h"

namespace {

// List entries go in at explicit indices, never sorted: an entry's index is
// its unit number.
void FillUnitList(CListBox& list, std::span<const calc::UnitEntry> units) {
  list.ResetContent();
  for (const calc::UnitEntry& unit : units) list.InsertString(unit.index, calc::UnitSymbol(unit.unit));
  list.SetCurSel(0);
}

}  // namespace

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

void CResponseForm::SetUpAppliedForce() {
  m_frequencyLabel.SetWindowText("Forcing Frequency (Hz)");
  m_amplitudeLabel.SetWindowText("Applied Force");

  FillUnitList(m_amplitudeUnits, calc::kForceUnits);

  m_massLabel.ShowWindow(SW_SHOW);
  m_massUnits.ShowWindow(SW_SHOW);
  m_mass.ShowWindow(SW_SHOW);

  FillUnitList(m_massUnits, calc::kMassUnits);
}

void CResponseForm::SetUpBaseExcitation() {
  m_frequencyLabel.SetWindowText("Base Excitation Frequency (Hz)");
  m_amplitudeLabel.SetWindowText("Base Acceleration");

  FillUnitList(m_amplitudeUnits, calc::kAccelUnits);
}
