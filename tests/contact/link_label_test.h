// The link label on a dialog of the tests' own: attaching, fitting and
// colouring, opening through the fallback, and the failures it reports.
#pragma once

#include <QObject>

class LinkLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void fitting_data();
  void fitting();
  void colouring();
  void attachingTakesCaptionOrTarget();
  void fallbackStartsTheWebPageCommand_data();
  void fallbackStartsTheWebPageCommand();
  void failuresAreReported_data();
  void failuresAreReported();
  void failedClickLeavesLabelUnvisited();
  void errorTexts_data();
  void errorTexts();
};
