// A dialog of the tests' own with two link labels, on a template of the
// test module (the program's resources and this template).
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "contact/link_label.h"
#include "platform/cdialog.h"

namespace contact_test {

inline constexpr int IDD_LINK_TEST = 900;
inline constexpr int IDC_TEST_LINK = 901;   // caption "Link caption", SS_LEFT
inline constexpr int IDC_BLANK_LINK = 902;  // empty caption

// The program's module with IDD_LINK_TEST added.
HINSTANCE TestModule();

class LinkTestDialog : public CDialog {
 public:
  LinkTestDialog() : CDialog(IDD_LINK_TEST) {}
  CLinkLabel link;
  CLinkLabel blankLink;
  // Run after binding at every opening, as a dialog sets up its labels.
  std::function<void(LinkTestDialog&)> afterBinding;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

// The label's caption as drawn now.
QImage Drawn(QWidget* label);
// Pixels of exactly this colour.
int PixelsOf(const QImage& image, QRgb colour);
// A row that is mostly this colour: the underline.
bool HasUnderline(const QImage& image, QRgb colour);
// Rows from the first to the last that hold the colour.
int InkHeight(const QImage& image, QRgb colour);

inline constexpr QRgb kUnvisited = 0xFF0000EE;  // RGB(0, 0, 238)
inline constexpr QRgb kVisited = 0xFF551A8B;    // RGB(85, 26, 139)

}  // namespace contact_test
