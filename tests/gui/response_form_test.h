// The main form driven as a user drives it.
#pragma once

#include <QObject>

// Declares a Qt Test suite whose private slots are its test functions. A slot ending in _data
// fills a table, and the slot of the same name then runs once for each row.
class ResponseFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initialState();
  void tabOrder_data();
  void tabOrder();
  void excitationSetup_data();
  void excitationSetup();
  void switchingKeepsTypedTexts();
  void sameEntryAgainRedoesSetup();
  void changesHideResults_data();
  void changesHideResults();
  void calculateWorkedExamples_data();
  void calculateWorkedExamples();
  void failedValidationShowsOneMessage();
  void calculateBeforeAnyChoice();
  void endingTheForm_data();
  void endingTheForm();
  void enterAndSpaceOnCalculateCalculate_data();
  void enterAndSpaceOnCalculateCalculate();
  void enterInResultFieldIsTaken();
};
