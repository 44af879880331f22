// The main form's window menu, its "About Resonax..." entry and the other
// system commands; the help key.
#pragma once

#include <QObject>

class SystemMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void menuEntries_data();
  void menuEntries();
  void noEntryWithoutTheString_data();
  void noEntryWithoutTheString();
  void aboutFromTheMenuLeavesTheFormAsItWas();
  void aboutCommandMasksTheLowBits_data();
  void aboutCommandMasksTheLowBits();
  void platformCommandsFromTheMenu();
  void otherCommandsGoToTheDefault();
  void helpKeyTellsWhereTheHelpIs();
};
