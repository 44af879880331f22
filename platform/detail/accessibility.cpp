// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <utility>

#include "platform/detail/control_widgets.h"
#include "platform/detail/native_window.h"

namespace platform::detail {

namespace {

// Marks the interfaces made here, so one that Qt made while the control was
// still being built can be told apart.
class LayerMade {
 public:
  // The virtual member makes the type polymorphic, which the dynamic_cast in AnswerFor needs.
  virtual ~LayerMade() = default;
};

// One entry of a list box, by its index: no object of its own stands behind
// it, so it is valid while the list has that many entries.
class ListEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ListEntryAccessible(ListBoxWidget* list, int row) : m_list(list), m_row(row) {}

  // Checked anew at each call: the entry for row 2 turns invalid when the list shrinks to 2
  // entries and valid again when it grows back.
  bool isValid() const override { return m_list != nullptr && m_row < m_list->count(); }
  // With no object behind it, Qt cannot find this interface from one; it is reached only by the id
  // that the list's child() registers.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_list != nullptr ? m_list->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? m_list->item(m_row)->text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect shown = m_list->visualItemRect(m_list->item(m_row));
    // The item's rectangle is in viewport coordinates, so its corner is mapped to the screen while
    // the size is kept.
    return QRect(m_list->viewport()->mapToGlobal(shown.topLeft()), shown.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Leaves early because the lines below need an existing list and item.
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = m_list->item(m_row)->isSelected();
    // The keyboard focus belongs to the list widget; an entry has it only while it is also the
    // current row.
    state.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
    state.invisible = !m_list->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Qt asks for the action interface through this call. The static_cast matters because the
    // second base class lies at another address than the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // Pressing or toggling an entry is a left click on it: it is chosen and
  // reported, even when it was chosen already; it is never unselected.
  QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
  void doAction(const QString& action) override {
    // An unknown action name, or an entry that no longer exists, is ignored.
    if (isValid() && actionNames().contains(action)) m_list->ChooseEntry(m_row);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Turns null when the list box is destroyed, so an interface that outlives it reports itself
  // invalid instead of reading freed memory.
  QPointer<ListBoxWidget> m_list;
  int m_row;
};

// A list box: a single-column table of its entries, whose rows a tool can
// choose but never unselect.
class ListBoxAccessible : public QAccessibleWidget, public QAccessibleTableInterface, public LayerMade {
 public:
  explicit ListBoxAccessible(ListBoxWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
  ~ListBoxAccessible() override {
    // The entries are registered by id and tied to no object whose end would remove them, so they
    // are deleted here.
    for (const QAccessible::Id id : std::as_const(m_entries)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return list()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= list()->count()) return nullptr;
    auto found = m_entries.constFind(index);
    if (found == m_entries.constEnd()) {
      // An entry's interface is made on first request and kept by index, so a tool that asks again
      // gets the same one. It stays here when the list shrinks and serves again when the list
      // grows.
      found = m_entries.insert(index, QAccessible::registerAccessibleInterface(new ListEntryAccessible(list(), index)));
    }
    return QAccessible::accessibleInterface(*found);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Looks through the entries handed out so far. One whose row lies past the present end, such
    // as row 4 of a list now 3 long, gives -1.
    for (auto entry = m_entries.constBegin(); entry != m_entries.constEnd(); ++entry) {
      if (QAccessible::accessibleInterface(entry.value()) == child)
        return entry.key() < childCount() ? entry.key() : -1;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The point comes in screen coordinates, while itemAt expects those of the viewport; below the
    // last entry there is no item.
    const QListWidgetItem* item = list()->itemAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
    return item != nullptr ? child(list()->row(item)) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // The cell of a row is the same interface as the list's child with that index.
  QAccessibleInterface* cellAt(int row, int column) const override { return column == 0 ? child(row) : nullptr; }
  int selectedCellCount() const override { return selectedRowCount(); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows()) cells << child(row);
    return cells;
  }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  // The single column never counts as selected, not even when its entries are; the other column
  // methods answer to match.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return 1; }
  int rowCount() const override { return list()->count(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    QList<int> rows;
    for (const QListWidgetItem* item : list()->selectedItems()) rows << list()->row(item);
    return rows;
  }
  bool isColumnSelected(int) const override { return false; }
  // item() gives null for a row out of range, which then counts as not selected.
  bool isRowSelected(int row) const override { return list()->item(row) != nullptr && list()->item(row)->isSelected(); }
  bool selectRow(int row) override {
    if (row < 0 || row >= list()->count()) return false;
    // Takes the same path as an entry's press action, so both ways of choosing have the same
    // effect.
    list()->ChooseEntry(row);
    return true;
  }
  bool selectColumn(int) override { return false; }
  // No gesture of a user clears a list box's selection.
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Entries are known by their index and read when asked: nothing to redo.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // The cast holds because the constructor accepts only a ListBoxWidget.
  ListBoxWidget* list() const { return static_cast<ListBoxWidget*>(widget()); }
  // Mutable because child(), a const method of Qt's interface, fills it on demand.
  mutable QHash<int, QAccessible::Id> m_entries;
};

// A static text; one that notifies (SS_NOTIFY, set at any time) can be
// pressed, as a click on it is.
class StaticTextAccessible : public QAccessibleWidget, public LayerMade {
 public:
  explicit StaticTextAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QStringList actionNames() const override {
    // The press action is put before those that any widget offers.
    return Notifies() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                      : QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    // Without SS_NOTIFY a press is not reported to the parent but left to the base class.
    if (action == pressAction() && Notifies()) {
      NativeWindow::Of(widget())->Notify(STN_CLICKED);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  bool Notifies() const {
    const NativeWindow* native = NativeWindow::Of(widget());
    // The kind is tested before the style bit, because the low style bits mean different things
    // for different kinds of control.
    return native != nullptr && native->kind() == WindowKind::StaticText && (native->style() & SS_NOTIFY);
  }
};

// Changes only the role, so that a tool sees the frame as a group; the rest is the ordinary widget
// interface.
class GroupAccessible : public QAccessibleWidget, public LayerMade {
 public:
  explicit GroupAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
};

// A read-only edit: text to read and select, never to write, whatever
// interface Qt would give an edit.
class ReadOnlyEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public LayerMade {
 public:
  explicit ReadOnlyEditAccessible(QWidget* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // One class serves both kinds of edit; the widget's type decides what is reported.
    state.multiLine = Multi() != nullptr;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    // The content is given as the value; the name and the other texts come from the base class.
    return t == QAccessible::Value ? Shown() : QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    // There is at most one selection, with index 0. Any other index, or an empty selection, gives
    // 0 for both ends.
    const auto [from, to] = Selected();
    *start = index == 0 && from != to ? from : 0;
    *end = index == 0 && from != to ? to : 0;
  }
  int selectionCount() const override {
    const auto [from, to] = Selected();
    return from != to ? 1 : 0;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // Collapses the selection onto the cursor, which stays where it is.
  void removeSelection(int) override { setSelection(0, Cursor(), Cursor()); }
  void setSelection(int, int start, int end) override {
    if (QPlainTextEdit* multi = Multi()) {
      QTextCursor cursor = multi->textCursor();
      // The first call sets the anchor and the second moves only the cursor: 2 and 5 select the
      // characters 2, 3 and 4. Equal ends select nothing and just place the cursor, which
      // removeSelection and setCursorPosition rely on.
      cursor.setPosition(start);
      cursor.setPosition(end, QTextCursor::KeepAnchor);
      multi->setTextCursor(cursor);
    } else {
      // The line edit takes a start and a length instead of two ends, so 2 and 5 become 2 and 3.
      Line()->setSelection(start, end - start);
    }
  }
  int cursorPosition() const override { return Cursor(); }
  void setCursorPosition(int position) override { setSelection(0, position, position); }
  // The end is not included: 2 and 5 give the three characters from position 2.
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  // Places of characters on the screen are not offered: this rectangle is empty, and offsetAtPoint
  // gives -1.
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = offset;
    *end = offset;
    // No attributes are reported, and the range they cover is empty, starting and ending at the
    // offset.
    return {};
  }

 private:
  // Null means the widget is a single-line edit; the helpers below choose by this.
  QPlainTextEdit* Multi() const { return qobject_cast<QPlainTextEdit*>(widget()); }
  // Valid only when Multi() gives null, as the cast itself checks nothing.
  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }
  QString Shown() const { return Multi() != nullptr ? Multi()->toPlainText() : Line()->text(); }
  int Cursor() const { return Multi() != nullptr ? Multi()->textCursor().position() : Line()->cursorPosition(); }
  std::pair<int, int> Selected() const {
    if (QPlainTextEdit* multi = Multi())
      return {multi->textCursor().selectionStart(), multi->textCursor().selectionEnd()};
    // Qt gives -1 when nothing is selected, which becomes the empty range 0 to 0.
    const int start = Line()->selectionStart();
    return start < 0 ? std::pair{0, 0} : std::pair{start, start + static_cast<int>(Line()->selectedText().size())};
  }
};

// The kinds answered here; Qt's own interfaces serve the rest.
bool Answers(const NativeWindow* native) {
  // Both the factory and AnswerFor decide by this, so they agree. A kind added here also needs a
  // case in ControlAccessible, which otherwise gives null for it.
  switch (native->kind()) {
    case WindowKind::ListBox:
    case WindowKind::GroupBox:
    case WindowKind::StaticText:
      return true;
    case WindowKind::SingleLineEdit:
    case WindowKind::MultiLineEdit:
      // An edit that can be written to is left to Qt, whose interface supports typing.
      return (native->style() & ES_READONLY) != 0;
    default:
      return false;
  }
}

QAccessibleInterface* ControlAccessible(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  const NativeWindow* native = widget != nullptr ? NativeWindow::Of(widget) : nullptr;
  // Null tells Qt that this factory does not serve the object, so it looks further.
  if (native == nullptr || !Answers(native)) return nullptr;
  switch (native->kind()) {
    case WindowKind::ListBox:
      return new ListBoxAccessible(static_cast<ListBoxWidget*>(widget));
    case WindowKind::GroupBox:
      return new GroupAccessible(widget);
    case WindowKind::StaticText:
      return new StaticTextAccessible(static_cast<QLabel*>(widget));
    case WindowKind::SingleLineEdit:
    case WindowKind::MultiLineEdit:
      return new ReadOnlyEditAccessible(widget);
    default:
      return nullptr;
  }
}

}  // namespace

void InstallAccessibility() {
  // The static initialiser runs once, however often this is called, so the factory is installed a
  // single time; the comma expression only supplies a value to store.
  static const bool installed = (QAccessible::installFactory(&ControlAccessible), true);
  (void)installed;
}

void AnswerFor(QWidget* control) {
  // Asking also creates an interface when none exists yet, and that one may already come from this
  // factory.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
  if (made == nullptr || dynamic_cast<LayerMade*>(made) != nullptr) return;
  const NativeWindow* native = NativeWindow::Of(control);
  // Deleting Qt's interface drops it from the cache, so the next query asks the factory again, now
  // that the control has its NativeWindow and its kind and style can be read.
  if (native != nullptr && Answers(native)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace platform::detail
