// SPDX-License-Identifier: GPL-3.0-or-later
// The main form: its controls, its message map and what each entry does.
// Choosing an excitation reshapes the input area for it (the typed texts
// stay); "Calculate" hands the texts to the calculation core and shows its answer,
// and any change of an input hides the answer again.
#include "form/response_form.h"

#include <span>

#include "calc/catalogue.h"
#include "calc/response.h"
#include "form/about_box.h"
#include "form/minimized_icon.h"
#include "platform/cdc.h"
#include "platform/cwinapp.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/system_metrics.h"
#include "res/resource.h"

namespace {

// List entries go in at explicit indices, never sorted: an entry's index is
// its unit number.
void FillUnitList(CListBox& list, std::span<const calc::UnitEntry> units) {
  list.ResetContent();
  for (const calc::UnitEntry& unit : units) list.InsertString(unit.index, calc::UnitSymbol(unit.unit));
  list.SetCurSel(0);
}

}  // namespace

// The entries' ids keep clear of the bits and the range the system's own
// commands use.
static_assert((IDM_ABOUT & 0xFFF0) == IDM_ABOUT && IDM_ABOUT < 0xF000);
static_assert((IDM_CURVE & 0xFFF0) == IDM_CURVE && IDM_CURVE < 0xF000);

CResponseForm::CResponseForm(CWnd* pParent)
    : CDialog(IDD_RESPONSE_FORM, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDI_APP_ICON)) {}

CResponseForm::~CResponseForm() = default;

// In the order of its entries: the system-menu, painting and drag-icon
// entries first, "Visit Web Site" last; IDOK and IDCANCEL go to CDialog's map.
// clang-format off
BEGIN_MESSAGE_MAP(CResponseForm, CDialog)
  on::Message(WM_SYSCOMMAND, &CResponseForm::OnSysCommand),
  on::Message(WM_PAINT, &CResponseForm::OnPaint),
  on::Message(WM_QUERYDRAGICON, &CResponseForm::OnQueryDragIcon),
  on::LbnSelchange(IDC_EXCITATION_LIST, &CResponseForm::OnExcitationSelected),
  on::EnChange(IDC_EXCITATION_FREQUENCY, &CResponseForm::OnInputChanged),
  on::Command(IDC_CALCULATE, &CResponseForm::OnCalculate),
  on::LbnSelchange(IDC_AMPLITUDE_UNITS, &CResponseForm::OnInputChanged),
  on::EnChange(IDC_NATURAL_FREQUENCY, &CResponseForm::OnInputChanged),
  on::EnChange(IDC_AMPLITUDE, &CResponseForm::OnInputChanged),
  on::EnChange(IDC_Q, &CResponseForm::OnInputChanged),
  on::EnChange(IDC_MASS, &CResponseForm::OnInputChanged),
  on::LbnSelchange(IDC_MASS_UNITS, &CResponseForm::OnInputChanged),
  on::Command(IDC_VISIT_WEB_SITE, &CResponseForm::OnVisitWebSite),
END_MESSAGE_MAP()
// clang-format on

void CResponseForm::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FORCE_RATIO_RESULT, m_forceRatioResult);
  DDX_Control(pDX, IDC_MASS_LABEL, m_massLabel);
  DDX_Control(pDX, IDC_MASS_UNITS, m_massUnits);
  DDX_Control(pDX, IDC_MASS, m_mass);
  DDX_Control(pDX, IDC_MAGNITUDE_RESULT, m_magnitudeResult);
  DDX_Control(pDX, IDC_RESPONSE_RESULT, m_responseResult);
  DDX_Control(pDX, IDC_RESULTS_GROUP, m_resultsGroup);
  DDX_Control(pDX, IDC_PHASE_RESULT, m_phaseResult);
  DDX_Control(pDX, IDC_AMPLITUDE_UNITS, m_amplitudeUnits);
  DDX_Control(pDX, IDC_AMPLITUDE_LABEL, m_amplitudeLabel);
  DDX_Control(pDX, IDC_AMPLITUDE, m_amplitude);
  DDX_Control(pDX, IDC_Q_LABEL, m_qLabel);
  DDX_Control(pDX, IDC_Q, m_q);
  DDX_Control(pDX, IDC_NATURAL_FREQUENCY_LABEL, m_naturalFrequencyLabel);
  DDX_Control(pDX, IDC_NATURAL_FREQUENCY, m_naturalFrequency);
  DDX_Control(pDX, IDC_DATA_GROUP, m_dataGroup);
  DDX_Control(pDX, IDC_EXCITATION_FREQUENCY, m_excitationFrequency);
  DDX_Control(pDX, IDC_FREQUENCY_LABEL, m_frequencyLabel);
  DDX_Control(pDX, IDC_EXCITATION_LIST, m_excitationList);
}

BOOL CResponseForm::OnInitDialog() {
  CDialog::OnInitDialog();

  AppendWindowMenuEntries();

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  m_excitationList.ResetContent();
  for (const calc::ExcitationEntry& excitation : calc::kExcitations) {
    m_excitationList.InsertString(static_cast<int>(excitation.kind), excitation.name);
  }

  HideInputControls();
  HideResults();
  return TRUE;
}

void CResponseForm::HideInputControls() {
  m_frequencyLabel.ShowWindow(SW_HIDE);
  m_excitationFrequency.ShowWindow(SW_HIDE);
  m_dataGroup.ShowWindow(SW_HIDE);
  m_naturalFrequency.ShowWindow(SW_HIDE);
  m_naturalFrequencyLabel.ShowWindow(SW_HIDE);
  m_qLabel.ShowWindow(SW_HIDE);
  m_q.ShowWindow(SW_HIDE);
  m_amplitudeLabel.ShowWindow(SW_HIDE);
  m_amplitude.ShowWindow(SW_HIDE);
  m_amplitudeUnits.ShowWindow(SW_HIDE);
  m_massLabel.ShowWindow(SW_HIDE);
  m_massUnits.ShowWindow(SW_HIDE);
  m_mass.ShowWindow(SW_HIDE);
}

void CResponseForm::HideResults() {
  m_phaseResult.ShowWindow(SW_HIDE);
  m_phaseResult.SetWindowText(" ");
  m_resultsGroup.ShowWindow(SW_HIDE);
  m_responseResult.ShowWindow(SW_HIDE);
  m_responseResult.SetWindowText(" ");
  m_magnitudeResult.ShowWindow(SW_HIDE);
  m_magnitudeResult.SetWindowText(" ");
  m_forceRatioResult.ShowWindow(SW_HIDE);
  m_forceRatioResult.SetWindowText(" ");
  m_calculated.reset();
  if (m_curveWindow) m_curveWindow->ShowOutdated();
}

void CResponseForm::AppendWindowMenuEntries() {
  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (pSysMenu == nullptr) return;
  CString strAboutMenu;
  strAboutMenu.LoadString(IDS_ABOUT_MENU);
  if (!strAboutMenu.IsEmpty()) {
    pSysMenu->AppendMenu(MF_SEPARATOR);
    pSysMenu->AppendMenu(MF_STRING, IDM_ABOUT, strAboutMenu.c_str());
    // The curve window follows the About entry, in builds that have it.
    if (plot::CurveWindowAvailable()) pSysMenu->AppendMenu(MF_STRING, IDM_CURVE, "Response &Curve...");
  }
}

void CResponseForm::OnSysCommand(UINT nID, LPARAM) {
  // The low four bits are the system's own.
  if ((nID & 0xFFF0) == IDM_ABOUT) {
    CAboutBox dlgAbout;
    dlgAbout.DoModal();
  } else if ((nID & 0xFFF0) == IDM_CURVE) {
    OpenCurveWindow();
  } else {
    Default();
  }
}

// The window is modeless and owned by the form's window, which takes it along
// when it goes; one at most, made again only after that.
void CResponseForm::OpenCurveWindow() {
  if (!m_curveWindow || !m_curveWindow->Exists()) {
    m_curveWindow = plot::MakeCurveWindow(m_hWnd);
    if (!m_curveWindow) {
      AfxMessageBox("The response curve cannot be shown: its module is missing.", MB_ICONEXCLAMATION, 0);
      return;
    }
    if (m_calculated) m_curveWindow->ShowCurve(*m_calculated);
  }
  m_curveWindow->BringToFront();
}

// While minimized the form draws its icon, centred, on its face colour.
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

// The image of the minimized window being dragged.
HCURSOR CResponseForm::OnQueryDragIcon() { return m_hIcon; }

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
  m_mass.GetWindowText(text);
  request.massText = text;
  request.amplitudeUnit = m_amplitudeUnits.GetCurSel();
  request.massUnit = m_massUnits.GetCurSel();

  const calc::CalculationOutcome outcome = calc::CalculateResponse(request);
  if (!outcome.succeeded) {
    AfxMessageBox(outcome.errorText.c_str(), MB_OK, 0);
    return;
  }

  const calc::ResponseReport& report = outcome.report;
  m_phaseResult.SetWindowText(report.phaseText.c_str());
  m_responseResult.SetWindowText(report.responseText.c_str());
  m_magnitudeResult.SetWindowText(report.magnitudeText.c_str());
  if (report.hasForceRatio) {
    m_forceRatioResult.ShowWindow(SW_SHOW);
    m_forceRatioResult.SetWindowText(report.forceRatioText.c_str());
  }
  m_phaseResult.ShowWindow(SW_SHOW);
  m_resultsGroup.ShowWindow(SW_SHOW);
  m_responseResult.ShowWindow(SW_SHOW);
  m_magnitudeResult.ShowWindow(SW_SHOW);
  m_calculated = request;
  if (m_curveWindow) m_curveWindow->ShowCurve(request);
}

// The contact window is built once with the form and owned by it (its main
// window) while it runs.
void CResponseForm::OnVisitWebSite() { m_contactForm.DoModal(); }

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
