#pragma once
// An editable combo box that completes typed text from its list.
//
// For each typed character, the text in front of the selected part of the
// field (the whole text when nothing is selected) followed by the character
// is looked up, ignoring case and from the top of the list, as the beginning
// of an item. When an item begins with it, that item becomes the selection,
// the field shows the whole item with the completed remainder selected, and
// the character is not typed a second time. When no item begins with it, the
// character goes into the field and the list has no selection.
// Backspace deletes the selected text, or else the character in front of the
// caret, and always leaves the list without a selection; any other editing
// of the text (Delete, paste, cut, undo) does the same. Choosing an item from
// the list selects it. Leaving the field never selects an item by its text.

#include "ui/drop_down_list.h"

class TypeAheadComboBox : public DropDownList {
  Q_OBJECT

public:
  explicit TypeAheadComboBox(QWidget *parent = nullptr);

signals:
  // The user changed the text by typing or editing (not by choosing from
  // the list, which emits activated).
  void textTyped();

protected:
  // The focus sits on the combo box itself (its field's focus proxy): keys
  // and input-method text arrive here, and the box hands them to its field
  // directly, past any filter on the field. So they are handled here.
  void keyPressEvent(QKeyEvent *key) override;
  void inputMethodEvent(QInputMethodEvent *input) override;

private:
  bool HandleKey(const QKeyEvent &key);
  bool TypeCharacter(const QString &character);
  void Backspace();
  void ClearSelectionKeepingText();
  void ConnectEditor();
};
