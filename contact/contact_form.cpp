// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact/contact_form.h"

#include "res/contact_addresses.h"
#include "res/resource.h"

// Runs the contact dialog, whose data exchange ties two link labels to their controls and gives
// them targets.
CContactForm::CContactForm(CWnd* pParent) : CDialog(IDD_CONTACT, pParent) {}

CContactForm::~CContactForm() = default;

void CContactForm::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EMAIL_LINK, m_emailLink);
  DDX_Control(pDX, IDC_WEB_LINK, m_webLink);
  // Must follow DDX_Control, because SetTarget measures and resizes the label's window.
  m_emailLink.SetTarget("mailto:" CONTACT_EMAIL_ADDRESS);
  m_emailLink.EnableUnderline(TRUE);
  m_webLink.SetTarget(CONTACT_WEB_ADDRESS);
  m_webLink.EnableUnderline(TRUE);
}
