// The About window: its template, looks and the ways it closes.
#pragma once

#include <QObject>

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void templateLayout();
  void looks();
  void closing_data();
  void closing();
};
