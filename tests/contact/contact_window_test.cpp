// SPDX-License-Identifier: GPL-3.0-or-later
// The contact window, opened from the main form's "Visit Web Site".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

#include "form/response_form.h"
#include "platform/cwinapp.h"
#include "res/contact_addresses.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/link_drawing.h"
#include "tests/support/suite_main.h"

// Clicks through from the main form to the contact window and checks its look, the ways it closes
// and what its links open. Qt Test calls init before each test function and data row, which resets
// the desktop shared through DesktopFixture. A test shows a MainForm with RunModal, and
// ClickAndDrive hands the window that opens to a nested callback. Launches are seen through the
// records of the fake browser and mail programs, so old records must be forgotten first.
class ContactWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void appearance();
  void closing_data();
  void closing();
  void openedLinksStayVisited();
};

using namespace gui_test;

namespace {

// The address macros are string literals, so the scheme joins by literal concatenation. Tool tips
// and launch records are compared with these whole targets.
const QString kEmailTarget = QStringLiteral("mailto:" CONTACT_EMAIL_ADDRESS);
const QString kWebTarget = QStringLiteral(CONTACT_WEB_ADDRESS);

QLabel* Label(QWidget* window, const char* name) { return Find<QLabel>(window, name); }

// The form as the program runs it: the application's main window.
class MainForm : public CResponseForm {
 public:
  MainForm() { AfxGetApp()->m_pMainWnd = this; }
  // Cleared so that the application keeps no pointer to a destroyed form; the next test's form
  // sets its own.
  ~MainForm() override { AfxGetApp()->m_pMainWnd = nullptr; }
};

}  // namespace

void ContactWindowTest::init() {
  DesktopFixture::Instance().Standard();
  // A record left by an earlier test would satisfy HasRecord before the new launch had happened.
  DesktopFixture::Instance().Forget("fake-browser");
  DesktopFixture::Instance().Forget("fake-mail");
}

void ContactWindowTest::appearance() {
  MainForm form;
  RunModal(form, [](QWidget* main) {
    QVERIFY(ClickAndDrive(main, "IDC_VISIT_WEB_SITE", [main](QWidget* contact) {
      QCOMPARE(contact->windowTitle(), QStringLiteral("Contact Information"));
      QCOMPARE(contact->parentWidget(), main);
      QLabel* email = Label(contact, "IDC_EMAIL_LINK");
      QLabel* web = Label(contact, "IDC_WEB_LINK");
      QCOMPARE(email->text(), QStringLiteral("Click Here to Email:  " CONTACT_EMAIL_ADDRESS));
      QCOMPARE(web->text(), QStringLiteral("Click Here to Visit:  " CONTACT_WEB_ADDRESS));
      for (QLabel* label : {email, web}) {
        const QImage drawn = Drawn(label);
        QVERIFY2(HasUnderline(drawn, kUnvisited), qPrintable(label->objectName()));
        // Not one pixel may have the visited colour, so a label drawn partly in each colour fails
        // too.
        QCOMPARE(PixelsOf(drawn, kVisited), 0);
      }
      // Fitted from the template's top-left corner (42, 28) and (42, 67) in dialog units.
      QCOMPARE(email->pos(), QPoint(84, 53));
      // The positions agree with 2 pixels per horizontal unit and 15/8 per vertical one, rounded:
      // 28 * 15 / 8 is 52.5, giving 53, and 67 * 15 / 8 is 125.6, giving 126.
      QCOMPARE(web->pos(), QPoint(84, 126));
      QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(contact, "IDCANCEL"));

      // The offscreen platform gives the pointer to the first window under it:
      // the contact window is moved off the form.
      contact->move(main->frameGeometry().right() + 40, 0);
      // The move may take effect later, and the pointer checks below depend on it.
      QTRY_COMPARE(contact->pos().x(), main->frameGeometry().right() + 40);
      // The hand, its hot spot the top-left pixel, wherever the pointer is on the label.
      for (const QPoint at : {QPoint(1, 1), web->rect().center(), web->rect().bottomRight() - QPoint(1, 1)}) {
        QTest::mouseMove(web, at);
        QTRY_COMPARE(web->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(web->cursor().hotSpot(), QPoint(0, 0));
        const QImage hand = web->cursor().pixmap().toImage();
        QCOMPARE(hand.size(), QSize(32, 32));
        // Three samples tell the hand from a blank or solid picture: a transparent corner, an
        // opaque black pixel and an opaque white one.
        QCOMPARE(qAlpha(hand.pixel(0, 0)), 0);
        QCOMPARE(hand.pixel(6, 1), 0xFF000000u);
        QCOMPARE(hand.pixel(7, 3), 0xFFFFFFFFu);
      }
      QTest::mouseMove(web, web->rect().center() + QPoint(1, 0));
      QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text() == kWebTarget);
      // Leaves the web label before entering the other, so that the second tool tip belongs to a
      // new entry.
      QTest::mouseMove(contact, QPoint(2, 2));
      QTest::mouseMove(email, email->rect().center());
      QTest::mouseMove(email, email->rect().center() + QPoint(1, 0));
      // The text is checked along with visibility, because the web label's tool tip may still be
      // showing.
      QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text() == kEmailTarget);
    }));
  });
}

void ContactWindowTest::closing_data() {
  QTest::addColumn<Ending>("ending");
  QTest::addColumn<Qt::Key>("key");
  // A click involves no key, so the column holds a placeholder.
  QTest::newRow("Return button") << Ending::Click << Qt::Key_unknown;
  QTest::newRow("Escape") << Ending::Key << Qt::Key_Escape;
  QTest::newRow("Enter on Return") << Ending::Key << Qt::Key_Return;
}

void ContactWindowTest::closing() {
  QFETCH(Ending, ending);
  QFETCH(Qt::Key, key);
  MainForm form;
  RunModal(form, [ending, key](QWidget* main) {
    // The form gets a selection and a value first, so that the checks after closing can show that
    // both survived.
    gui_test::ClickEntry(Find<QListWidget>(main, "IDC_EXCITATION_LIST"), 0);
    gui_test::TypeInto(Find<QWidget>(main, "IDC_Q"), "10");
    // A failed check returns from the inner callback alone. This flag, set on its last line, lets
    // the outer callback notice.
    bool closed = false;
    QVERIFY(ClickAndDrive(main, "IDC_VISIT_WEB_SITE", [ending, key, &closed](QWidget* contact) {
      QWidget* returnButton = Find<QWidget>(contact, "IDCANCEL");
      QTRY_COMPARE(QApplication::focusWidget(), returnButton);
      End(contact, ending, key, returnButton);
      QTRY_VERIFY(!contact->isVisible());
      closed = true;
    }));
    QVERIFY(closed);
    // The form must be the active modal window again, not merely visible.
    QTRY_COMPARE(QApplication::activeModalWidget(), main);
    QCOMPARE(Find<QLineEdit>(main, "IDC_Q")->text(), QStringLiteral("10"));
    QCOMPARE(gui_test::SelectedRow(Find<QListWidget>(main, "IDC_EXCITATION_LIST")), 0);
    QVERIFY(Find<QWidget>(main, "IDC_Q")->isVisible());
  });
}

void ContactWindowTest::openedLinksStayVisited() {
  // Counts message boxes; the zero at the end shows that neither launch raised one.
  MessageBoxCloser closer;
  MainForm form;
  RunModal(form, [&closer](QWidget* main) {
    QVERIFY(ClickAndDrive(main, "IDC_VISIT_WEB_SITE", [](QWidget* contact) {
      QLabel* web = Label(contact, "IDC_WEB_LINK");
      QTest::mouseClick(web, Qt::LeftButton, Qt::NoModifier, web->rect().center());
      // At once, before the browser has even started.
      QVERIFY(HasUnderline(Drawn(web), kVisited));
      QTRY_VERIFY_WITH_TIMEOUT(DesktopFixture::Instance().HasRecord("fake-browser"), kLaunchTimeoutMs);
      // mid(1) skips the record's first entry and leaves the arguments, which must be the target
      // alone.
      QCOMPARE(DesktopFixture::Instance().Recorded("fake-browser").mid(1), QStringList{kWebTarget});
      QVERIFY(contact->isVisible());
    }));
    QVERIFY(ClickAndDrive(main, "IDC_VISIT_WEB_SITE", [](QWidget* contact) {
      QLabel* web = Label(contact, "IDC_WEB_LINK");
      QLabel* email = Label(contact, "IDC_EMAIL_LINK");
      // This is a newly opened window, so the visited state has outlived the first one, and for
      // the web link alone.
      QVERIFY(HasUnderline(Drawn(web), kVisited));
      QVERIFY(HasUnderline(Drawn(email), kUnvisited));
      QTest::mouseClick(email, Qt::LeftButton, Qt::NoModifier, email->rect().center());
      QVERIFY(HasUnderline(Drawn(email), kVisited));
      QTRY_VERIFY_WITH_TIMEOUT(DesktopFixture::Instance().HasRecord("fake-mail"), kLaunchTimeoutMs);
      QCOMPARE(DesktopFixture::Instance().Recorded("fake-mail").mid(1), QStringList{kEmailTarget});
    }));
    QCOMPARE(closer.count, 0);
  });
}

RESONAX_TEST_MAIN(ContactWindowTest, Environment::OwnDesktop)

#include "contact_window_test.moc"
