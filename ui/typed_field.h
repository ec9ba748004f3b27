#pragma once
// The typed fields: the disk size (Edit_HDD) and the days (Edit_Day). The
// target switch makes one of them the input field and the other read-only
// (RB_TimeClick, RB_HDDClick); the input field takes digits only, at most
// five characters, and a refused key freezes it:
//
// - A key press that types "0" to "9" or Backspace makes the field editable,
//   so the field applies it.
// - A key press that types any other character (a letter, a blank, Return,
//   a digit of another script, Ctrl+V or another Ctrl+letter, ...) makes the
//   field read-only, so the field drops it. It stays read-only until the
//   next digit or Backspace: Delete and pasting do nothing meanwhile.
// - A key press that types nothing (Delete, arrows, Tab, a modifier alone)
//   leaves the field as it is. Pasting through the context menu presses no
//   key: while the field is editable, the text goes in unfiltered.
// - Characters an input method commits (dead keys, compose sequences) count
//   one by one as typed; the refused ones are left out of the commit.
// - Typing or pasting never makes the text longer than five characters;
//   texts the program writes (results such as "> 30000000") are shown whole.
//
// Read-only is how a key is refused: Qt's line edit ignores typed characters
// while it is read-only, and the key handler sees every key press before the
// field does. It is also what the user sees afterwards.

#include <functional>

class QKeyEvent;
class QLineEdit;

inline constexpr int kTypedFieldLength = 5;

// Makes `field` a typed field: limits what is typed or pasted into it, and
// runs `keyHandler` (the window's Edit_HDDKeyPress or Edit_DayKeyPress) on
// every key press and every character an input method commits, before the
// field takes it. The handler never swallows a key.
void MakeTypedField(QLineEdit *field, std::function<void(QKeyEvent *)> keyHandler);

// The rule for one key press, for the key handler of the input field.
void FilterTypedKey(QLineEdit *field, const QKeyEvent &key);

// What a key press types into a field.
enum class TypedCharacter {
  None,             // no character: Delete, arrows, Home, modifiers alone, Tab
  DigitOrBackspace, // "0" to "9" (ASCII only), Backspace
  Other,            // letters, blanks, punctuation, Return, Esc, non-ASCII,
                    // Ctrl+V and other Ctrl+letter, Ctrl+Backspace
};
TypedCharacter ClassifyKeyPress(const QKeyEvent &key);
