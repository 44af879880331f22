// The shell, registry and program-start operations against the fixture's
// desktop, and the text helpers the opening uses.
#pragma once

#include <QObject>

class LaunchOperationsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void shellOpenHandsTheTargetOverWhole();
  void shellFailureCodes_data();
  void shellFailureCodes();
  void registryView_data();
  void registryView();
  void registryIsReadOnlyAndOnlyTheTwoKeysExist();
  void valueLongerThanTheAreaFailsTheRead();
  void composedCommandRunsOnlyIfItFits();
  void programStart_data();
  void programStart();
  void multibyteSearchStepsByCharacters();
};
