// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the popup menus and the About window that the program opens from
// inside an event: a timer waits for them and acts on them.
#pragma once

#include <QKeySequence>
#include <QMenu>
#include <QStringList>
#include <QTimer>

namespace gui_test {

// The entries of a menu as a list: their texts ("&" and "\t" kept), a
// disabled one followed by " [grayed]", a separator as "---".
QStringList MenuEntries(const QMenu* menu);

// Acts on each popup menu that turns up: records its entries, then presses
// the key on it (a mnemonic letter, or Escape to close it), or the keys one
// after the other (a letter that two entries share marks the first, Return
// chooses it).
class PopupMenuDriver {
 public:
  explicit PopupMenuDriver(Qt::Key key);
  explicit PopupMenuDriver(const QList<Qt::Key>& keys);
  int count = 0;
  QStringList entries;
  QString objectName;

 private:
  QTimer m_timer;
};

// Closes each About window that turns up with the key (Qt::Key_unknown: a
// click on "OK"), recording what it showed.
class AboutBoxCloser {
 public:
  explicit AboutBoxCloser(Qt::Key key = Qt::Key_unknown);
  int count = 0;
  QString title;
  QStringList texts;  // the static texts in template order
  bool hasIcon = false;
  bool ownedByTheForm = false;

 private:
  QTimer m_timer;
};

}  // namespace gui_test
