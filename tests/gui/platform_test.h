// The windowing layer's own promises: notifications, texts, list
// operations, binding, reflection, system commands, message boxes.
#pragma once

#include <QObject>

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void listSelectionNotifications();
  void listInsertsAtIndexWithoutSorting();
  void editChangeNotifications();
  void textsReadBackExactly();
  void buttonClickNotifications();
  void reflectedNotificationGoesToTheControl();
  void controlsAttachPerOpeningAndDetachOnClose();
  void closeBoxIsTheSystemCloseCommand();
  void messageBoxLooks_data();
  void messageBoxLooks();
  void nestedDialogIsOwnedByTheMainWindow();
  void mouseMessagesPassPreTranslateMessage();
  void missingTemplateFailsTheModalRun();
};
