// The minimized form's drawing of its icon and the drag icon.
#pragma once

#include <QObject>

class MinimizedIconTest : public QObject {
  Q_OBJECT

 private slots:
  void centredOffsets_data();
  void centredOffsets();
  void minimizedFormDrawsItsIconCentred();
  void dragIconIsTheWindowIcon();
};
