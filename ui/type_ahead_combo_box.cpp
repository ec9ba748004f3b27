#include "ui/type_ahead_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>

TypeAheadComboBox::TypeAheadComboBox(QWidget *parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  ConnectEditor();
}

void TypeAheadComboBox::ConnectEditor() {
  QLineEdit *edit = lineEdit();
  // Qt's own completer completes differently and never changes the
  // selection; the lookup below replaces it.
  setCompleter(nullptr);
  // Qt would select the item whose text equals the field's text when the
  // field loses the focus; here only typing and choosing select an item.
  disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
  edit->installEventFilter(this);
  connect(edit, &QLineEdit::textEdited, this, [this] {
    ClearSelectionKeepingText();
    emit textTyped();
  });
}

bool TypeAheadComboBox::eventFilter(QObject *watched, QEvent *event) {
  if (watched != lineEdit() || event->type() != QEvent::KeyPress)
    return QComboBox::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers commandModifiers =
      key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (commandModifiers != Qt::NoModifier || lineEdit()->isReadOnly())
    return QComboBox::eventFilter(watched, event);
  if (key->key() == Qt::Key_Backspace) {
    Backspace();
    return true;
  }
  const QString text = key->text();
  if (text.size() == 1 && text.front().isPrint())
    return TypeCharacter(text);
  return QComboBox::eventFilter(watched, event);
}

// Returns true when the character completed an item and must not be typed.
bool TypeAheadComboBox::TypeCharacter(const QString &character) {
  QLineEdit *edit = lineEdit();
  const QString typed =
      (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text()) +
      character;
  for (int i = 0; i < count(); ++i) {
    const QString item = itemText(i);
    if (item.startsWith(typed, Qt::CaseInsensitive)) {
      setCurrentIndex(i);
      edit->setText(item);
      edit->setSelection(typed.size(), item.size() - typed.size());
      emit textTyped();
      return true;
    }
  }
  // No item: the line edit types the character; textEdited clears the
  // selection of the list.
  return false;
}

void TypeAheadComboBox::Backspace() {
  lineEdit()->backspace(); // emits textEdited when it deleted something
  ClearSelectionKeepingText();
}

void TypeAheadComboBox::ClearSelectionKeepingText() {
  if (currentIndex() < 0)
    return;
  QLineEdit *edit = lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();
  setCurrentIndex(-1); // also empties the field
  edit->setText(text);
  edit->setCursorPosition(cursor);
}
