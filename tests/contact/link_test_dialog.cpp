/*
 * Adds a small dialog with two link labels to a copy of the program's dialog list, so that tests
 * can open it by id like any other, and measures how a label is drawn. LinkTestDialog binds its
 * labels at each opening and then hands itself to the test's hook. The pixel helpers work on a
 * grabbed image and tell colour, underline and height apart by exact colour matches.
 */
#include "link_test_dialog.h"

#include <vector>

#include "res/module.h"

namespace contact_test {

namespace {

constexpr DWORD kStaticText = 0x50020000;  // WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT

constexpr ControlTemplate kControls[] = {
    {IDCANCEL, "IDCANCEL", ControlClass::Button, 0x50010000, 0, "Close", {120, 150, 60, 18}},
    {IDC_TEST_LINK, "IDC_TEST_LINK", ControlClass::Static, kStaticText, 0, "Link caption", {40, 30, 200, 13}},
    {IDC_BLANK_LINK, "IDC_BLANK_LINK", ControlClass::Static, kStaticText, 0, "", {40, 80, 200, 13}},
};

constexpr DialogTemplate kLinkTestTemplate = {
    IDD_LINK_TEST, "IDD_LINK_TEST", "Link Test", {0, 0, 300, 180}, 0x80C800C0, 0, "Arial", 10, kControls,
};

}  // namespace

HINSTANCE TestModule() {
  // Static, and built once from a copy: the module is handed out by address and has to outlive the
  // call, and the program's own list stays as it is.
  static const std::vector<const DialogTemplate*> dialogs = [] {
    std::vector<const DialogTemplate*> all(ResonaxModule()->dialogs.begin(), ResonaxModule()->dialogs.end());
    all.push_back(&kLinkTestTemplate);
    return all;
  }();
  const ResourceModule* program = ResonaxModule();
  static const ResourceModule module{dialogs, program->icons, program->strings, program->version, program->cursors};
  return &module;
}

void LinkTestDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TEST_LINK, link);
  DDX_Control(pDX, IDC_BLANK_LINK, blankLink);
  // Runs last, so the hook finds both labels attached; an empty hook is skipped.
  if (afterBinding) afterBinding(*this);
}

QImage Drawn(QWidget* label) { return label->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

int PixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
  }
  return count;
}

bool HasUnderline(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) run += image.pixel(x, y) == colour;
    // Counts matching pixels anywhere in the row, not one unbroken run. Doubling avoids rounding:
    // a row 5 pixels wide needs 3 of them, one 200 wide needs 100.
    if (run * 2 >= image.width()) return true;
  }
  return false;
}

int InkHeight(const QImage& image, QRgb colour) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != colour) continue;
      if (first < 0) first = y;
      last = y;
    }
  }
  // Rows without ink between the two ends count too: first 4 and last 12 give 9. With no ink at
  // all first stays -1 and the height is 0.
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace contact_test
