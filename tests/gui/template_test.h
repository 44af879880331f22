// The main form's window and controls in pixels, from the template's dialog
// units and font.
#pragma once

#include <QObject>

class TemplateTest : public QObject {
  Q_OBJECT

 private slots:
  void fontAndBaseUnits();
  void everyControlWhereTheTemplatePutsIt();
  void pixelRectangles_data();
  void pixelRectangles();
  void iconPictures();
  void namesForToolsAndScreenReaders();
};
