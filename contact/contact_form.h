// SPDX-License-Identifier: GPL-3.0-or-later
// CContactForm: the contact window on template IDD_CONTACT, with a link to
// the contact e-mail address and one to the web site.
#pragma once

#include "contact/link_label.h"
#include "platform/cdialog.h"

class CContactForm : public CDialog {
 public:
  explicit CContactForm(CWnd* pParent = nullptr);
  ~CContactForm() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  // The labels keep their visited state from one opening to the next.
  CLinkLabel m_webLink;
  CLinkLabel m_emailLink;
};
