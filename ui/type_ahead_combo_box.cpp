#include "ui/type_ahead_combo_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

TypeAheadComboBox::TypeAheadComboBox(QWidget *parent) : DropDownList(parent) {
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
  connect(edit, &QLineEdit::textEdited, this, [this] {
    ClearSelectionKeepingText();
    emit textTyped();
  });
}

void TypeAheadComboBox::keyPressEvent(QKeyEvent *key) {
  if (HandleKey(*key))
    key->accept();
  else
    QComboBox::keyPressEvent(key);
}

// Returns true when the key was handled here and must go no further.
bool TypeAheadComboBox::HandleKey(const QKeyEvent &key) {
  const Qt::KeyboardModifiers commandModifiers =
      key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (commandModifiers != Qt::NoModifier || lineEdit()->isReadOnly())
    return false;
  if (key.key() == Qt::Key_Backspace) {
    Backspace();
    return true;
  }
  const QString text = key.text();
  return text.size() == 1 && text.front().isPrint() && TypeCharacter(text);
}

// Text an input method commits is typed character by character, each one
// completing from the list as a key press would; what completes nothing goes
// into the field as the input method sent it.
void TypeAheadComboBox::inputMethodEvent(QInputMethodEvent *input) {
  const QString committed = input->commitString();
  if (committed.isEmpty() || lineEdit()->isReadOnly()) {
    QComboBox::inputMethodEvent(input);
    return;
  }
  bool first = true;
  for (const QChar c : committed) {
    if (c.isPrint() && TypeCharacter(QString(c))) {
      first = false;
      continue;
    }
    // The replacement range and any text being composed belong to the first
    // character handed on.
    QInputMethodEvent part(first ? input->preeditString() : QString(),
                           first ? input->attributes() : QList<QInputMethodEvent::Attribute>());
    part.setCommitString(QString(c), first ? input->replacementStart() : 0,
                         first ? input->replacementLength() : 0);
    QComboBox::inputMethodEvent(&part);
    first = false;
  }
  input->accept();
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
