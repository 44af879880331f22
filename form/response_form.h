// SPDX-License-Identifier: GPL-3.0-or-later
// The main form: the excitation choice, the input fields with their units,
// "Calculate" and the result fields, on template IDD_RESPONSE_FORM.
#pragma once

#include <memory>
#include <optional>

#include "calc/records.h"
#include "contact/contact_form.h"
#include "platform/cdialog.h"
#include "platform/controls.h"
#include "plot/curve_window.h"

class CResponseForm : public CDialog {
 public:
  explicit CResponseForm(CWnd* pParent = nullptr);
  ~CResponseForm() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  // Hides the result controls and blanks the result fields.
  void HideResults();

  // The system menu's "About" and "Response Curve" entries, the painting of
  // the minimized window and the icon shown while it is dragged.
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();

  void OnExcitationSelected();
  void OnInputChanged();
  void OnCalculate();
  // Runs the contact window, as often as asked.
  void OnVisitWebSite();
  DECLARE_MESSAGE_MAP()

 private:
  void AppendWindowMenuEntries();
  // Opens the response-curve window, or brings it to the front.
  void OpenCurveWindow();
  void HideInputControls();
  void SetUpAppliedForce();
  void SetUpBaseExcitation();

  // Declaration order is construction order: the contact window, built once
  // with the form, first, so it outlives the control members.
  CContactForm m_contactForm;
  // The response-curve window once opened, and the request of the results
  // shown, which it draws.
  std::unique_ptr<plot::CurveWindow> m_curveWindow;
  std::optional<calc::ResponseRequest> m_calculated;
  CEdit m_forceRatioResult;
  CStatic m_massLabel;
  CListBox m_massUnits;
  CEdit m_mass;
  CEdit m_magnitudeResult;
  CEdit m_responseResult;
  CButton m_resultsGroup;
  CEdit m_phaseResult;
  CListBox m_amplitudeUnits;
  CEdit m_amplitudeLabel;
  CEdit m_amplitude;
  CStatic m_qLabel;
  CEdit m_q;
  CStatic m_naturalFrequencyLabel;
  CEdit m_naturalFrequency;
  CButton m_dataGroup;
  CEdit m_excitationFrequency;
  CEdit m_frequencyLabel;
  CListBox m_excitationList;
  HICON m_hIcon;
};
