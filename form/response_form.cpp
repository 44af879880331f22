#include "form/response_form.h"

#include "platform/cwinapp.h"
#include "res/resource.h"

CResponseForm::CResponseForm(CWnd* pParent)
    : CDialog(IDD_RESPONSE_FORM, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDI_APP_ICON)) {}

CResponseForm::~CResponseForm() = default;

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

  AppendAboutMenuEntry();

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  m_excitationList.ResetContent();
  m_excitationList.InsertString(0, "Applied Force");
  m_excitationList.InsertString(1, "Base Excitation");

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
}
