// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/dialog_builder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

#include "platform/detail/accessibility.h"
#include "platform/detail/code_page_text.h"
#include "platform/detail/dialog_units.h"
#include "platform/detail/static_icon.h"
#include "platform/detail/static_text.h"
#include "platform/detail/window_manager.h"
#include "platform/detail/window_menu.h"

namespace platform::detail {

namespace {

// Read-only edits show the dialog's face colour behind their text.
void UseFaceBackground(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  widget->setPalette(palette);
}

QWidget* CreateButton(const ControlTemplate& control, QWidget* parent, WindowKind& kind) {
  if ((control.style & BS_TYPEMASK) == BS_GROUPBOX) {
    kind = WindowKind::GroupBox;
    return new GroupFrameWidget(parent);
  }
  kind = WindowKind::PushButton;
  auto* button = new PushButtonWidget(parent, control.exStyle);
  button->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  return button;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent, BaseUnits units, WindowKind& kind) {
  const bool readOnly = control.style & ES_READONLY;
  const bool bordered = control.style & WS_BORDER;
  if (control.style & ES_MULTILINE) {
    kind = WindowKind::MultiLineEdit;
    auto* edit = new MultiLineEditWidget(parent, control.style & ES_WANTRETURN);
    // Without horizontal scrolling a multi-line edit wraps its lines.
    edit->setLineWrapMode((control.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    edit->setReadOnly(readOnly);
    if (readOnly) {
      edit->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
      UseFaceBackground(edit);
    }
    if (!bordered) edit->setFrameShape(QFrame::NoFrame);
    if (!(control.style & ES_NOHIDESEL)) HideSelectionWithoutFocus(edit);
    edit->document()->setDocumentMargin(1);
    // The default tab stops of an edit: every 32 horizontal dialog units.
    edit->setTabStopDistance(MulDiv(32, units.x, 4));
    return edit;
  }
  kind = WindowKind::SingleLineEdit;
  auto* edit = new SingleLineEditWidget(parent, control.style & ES_NOHIDESEL);
  edit->setReadOnly(readOnly);
  edit->setFrame(bordered);
  if (readOnly) UseFaceBackground(edit);
  if (!(control.style & ES_NOHIDESEL)) HideSelectionWithoutFocus(edit);
  return edit;
}

QWidget* CreateStatic(const ControlTemplate& control, QWidget* parent, WindowKind& kind) {
  if ((control.style & SS_TYPEMASK) == SS_ICON) {
    kind = WindowKind::StaticIcon;
    return CreateStaticIcon(control, parent);
  }
  kind = WindowKind::StaticText;
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(StaticTextAlignment(control.style));
  return label;
}

void CreateControl(const ControlTemplate& control, QWidget* dialog, NativeWindow* dialogWindow, BaseUnits units) {
  WindowKind kind = WindowKind::StaticText;
  QWidget* widget = nullptr;
  switch (control.controlClass) {
    case ControlClass::Button:
      widget = CreateButton(control, dialog, kind);
      break;
    case ControlClass::Edit:
      widget = CreateEdit(control, dialog, units, kind);
      break;
    case ControlClass::Static:
      widget = CreateStatic(control, dialog, kind);
      break;
    case ControlClass::ListBox:
      kind = WindowKind::ListBox;
      widget = new ListBoxWidget(dialog, units.y, control.style & LBS_NOTIFY);
      break;
  }
  auto* window = new NativeWindow(widget, kind, control.id, control.style, dialogWindow);
  AnswerFor(widget);

  widget->setObjectName(QString::fromLatin1(control.idName));
  widget->setGeometry(ToPixels(control.rect, units));
  if (control.accessibleName != nullptr) {
    window->SetAccessibleNameFixed(true);
    widget->setAccessibleName(ToQString(control.accessibleName));
  }
  window->SetText(control.caption != nullptr ? control.caption : "", false);

  const bool focusable =
      kind != WindowKind::StaticText && kind != WindowKind::StaticIcon && kind != WindowKind::GroupBox;
  widget->setFocusPolicy(!focusable ? Qt::NoFocus : (control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  if (!(control.style & WS_VISIBLE)) widget->hide();

  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QObject::connect(button, &QPushButton::clicked, [window] { window->Notify(BN_CLICKED); });
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    QObject::connect(line, &QLineEdit::textChanged, [window](const QString& text) { window->TextChangedByUser(text); });
  } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
    QObject::connect(multi, &QPlainTextEdit::textChanged,
                     [window, multi] { window->TextChangedByUser(multi->toPlainText()); });
  }
}

// The field and its label field share a name: the label's text while it has
// one, else the field's own template name.
void NameAfterLabel(const ControlTemplate& control, NativeWindow* dialog) {
  NativeWindow* field = dialog->FindChild(control.id);
  NativeWindow* labelWindow = dialog->FindChild(control.labelId);
  auto* label = labelWindow != nullptr ? qobject_cast<QLineEdit*>(labelWindow->widget()) : nullptr;
  if (field == nullptr || label == nullptr) return;
  labelWindow->SetAccessibleNameFixed(true);
  const QString own = ToQString(control.accessibleName != nullptr ? control.accessibleName : "");
  auto name = [label, fieldWidget = field->widget(), own] {
    const QString shared = label->text().isEmpty() ? own : label->text();
    label->setAccessibleName(shared);
    fieldWidget->setAccessibleName(shared);
  };
  name();
  QObject::connect(label, &QLineEdit::textChanged, field->widget(), name);
}

Qt::WindowFlags FlagsFor(DWORD style, DWORD exStyle) {
  // A window with its own task-bar button is a normal window to the window
  // manager; the others are dialogs kept above their owner.
  Qt::WindowFlags flags = ((exStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint;
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

}  // namespace

DialogWindow* BuildDialog(const DialogTemplate& dialog, QWidget* owner) {
  InstallAccessibility();
  auto* window = new DialogWindow(owner);
  window->setWindowFlags(FlagsFor(dialog.style, dialog.exStyle));
  const QFont font = TemplateFont(dialog.fontName, dialog.pointSize);
  window->setFont(font);
  const BaseUnits units = MeasureBaseUnits(font);
  window->setObjectName(QString::fromLatin1(dialog.idName));
  window->setFixedSize(ToPixels(dialog.rect, units).size());
  auto* native = new NativeWindow(window, WindowKind::Dialog, dialog.id, dialog.style, nullptr);
  native->SetText(dialog.title, false);
  window->setAccessibleName(ToQString(dialog.title));
  if (dialog.style & WS_SYSMENU) new WindowMenu(window, dialog.style);

  for (const ControlTemplate& control : dialog.controls) CreateControl(control, window, native, units);
  for (const ControlTemplate& control : dialog.controls) {
    if (control.labelId != 0) NameAfterLabel(control, native);
  }
  // Group boxes lie beneath every other control. (The frame class has no
  // meta-object of its own, so it is told apart by its type, not by Qt's
  // cast, which would take every widget for one.)
  for (QObject* child : window->children()) {
    if (auto* frame = dynamic_cast<GroupFrameWidget*>(child)) frame->lower();
  }
  // An owned window shows no task-bar button of its own unless its style
  // asks for one; some window managers give every dialog one.
  if (owner != nullptr && !(dialog.exStyle & WS_EX_APPWINDOW) && OnX11()) KeepOffTaskbar(window);
  return window;
}

QWidget* FirstTabStop(QWidget* dialog) {
  // The focus chain runs in the order of creation, which is template order.
  for (QWidget* widget = dialog->nextInFocusChain(); widget != dialog; widget = widget->nextInFocusChain()) {
    if (widget->focusPolicy() == Qt::StrongFocus && !widget->isHidden()) return widget;
  }
  return nullptr;
}

}  // namespace platform::detail
