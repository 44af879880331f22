// The contact window, opened from the main form's "Visit Web Site".
#pragma once

#include <QObject>

class ContactWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void appearance();
  void closing_data();
  void closing();
  void openedLinksStayVisited();
};
