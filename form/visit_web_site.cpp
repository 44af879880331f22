// "Visit Web Site": the contact window, owned by the form (its main window)
// while it runs.
#include "form/response_form.h"

void CResponseForm::OnVisitWebSite() { m_contactForm.DoModal(); }
