/*
 * Builds one fixed table of key presses, each tagged with how a digits-only field takes it. The
 * table is filled on the first call and the same list is handed out afterwards. For the input
 * field the oracle goes by the tag first, but for the normal rate box it ignores the tag and goes
 * by key, text and modifiers, so an entry has to be right both ways.
 */
#pragma once
// The keys the monkey types into fields, and what each one types.

#include <vector>

#include <QString>

// What a key press types into a field: a digit or Backspace lets it in,
// any other character is refused, keys that type nothing change nothing.
enum class Typed { Nothing, DigitOrBackspace, Other };

struct TypedKey {
  const char *name;
  Qt::Key key;
  // Null and empty differ here: RateAfterKey tests isNull() and only then asks QTest for the key's
  // character.
  QString text; // null: the text QTest gives the key
  Qt::KeyboardModifiers modifiers;
  Typed kind;
};

inline const std::vector<TypedKey> &TypedKeys() {
  static const std::vector<TypedKey> keys = [] {
    std::vector<TypedKey> k;
    static const char *const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Qt numbers the digit keys consecutively, so d = 7 gives Qt::Key_7 with the text "7".
    for (int d = 0; d < 10; ++d)
      k.push_back(
          {digits[d], Qt::Key(Qt::Key_0 + d), digits[d], Qt::NoModifier, Typed::DigitOrBackspace});
    k.push_back({"Backspace", Qt::Key_Backspace, {}, Qt::NoModifier, Typed::DigitOrBackspace});
    k.push_back({"Backspace", Qt::Key_Backspace, {}, Qt::NoModifier, Typed::DigitOrBackspace});
    k.push_back({"Delete", Qt::Key_Delete, {}, Qt::NoModifier, Typed::Nothing});
    k.push_back({"Left", Qt::Key_Left, {}, Qt::NoModifier, Typed::Nothing});
    k.push_back({"Right", Qt::Key_Right, {}, Qt::NoModifier, Typed::Nothing});
    k.push_back({"Home", Qt::Key_Home, {}, Qt::NoModifier, Typed::Nothing});
    // Leaves the text alone but can leave a selection behind, which the next key then replaces or
    // removes.
    k.push_back({"Shift+End", Qt::Key_End, {}, Qt::ShiftModifier, Typed::Nothing});
    k.push_back({"a", Qt::Key_A, "a", Qt::NoModifier, Typed::Other});
    k.push_back({"x", Qt::Key_X, "x", Qt::NoModifier, Typed::Other});
    k.push_back({"e", Qt::Key_E, "e", Qt::NoModifier, Typed::Other});
    k.push_back({"E", Qt::Key_E, "E", Qt::ShiftModifier, Typed::Other});
    k.push_back({"blank", Qt::Key_Space, " ", Qt::NoModifier, Typed::Other});
    k.push_back({"-", Qt::Key_Minus, "-", Qt::NoModifier, Typed::Other});
    k.push_back({"+", Qt::Key_Plus, "+", Qt::ShiftModifier, Typed::Other});
    k.push_back({".", Qt::Key_Period, ".", Qt::NoModifier, Typed::Other});
    k.push_back({",", Qt::Key_Comma, ",", Qt::NoModifier, Typed::Other});
    k.push_back({"$", Qt::Key_Dollar, "$", Qt::ShiftModifier, Typed::Other});
    k.push_back({"!", Qt::Key_Exclam, "!", Qt::ShiftModifier, Typed::Other});
    k.push_back({"e acute", Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier, Typed::Other});
    k.push_back({"euro", Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier, Typed::Other});
    // A digit to Unicode but not one of 0 to 9, so it counts as refused.
    k.push_back(
        {"fullwidth 1", Qt::Key_unknown, QStringLiteral("１"), Qt::NoModifier, Typed::Other});
    k.push_back({"Ctrl+V", Qt::Key_V, "\x16", Qt::ControlModifier, Typed::Other});
    k.push_back({"Ctrl+X", Qt::Key_X, "\x18", Qt::ControlModifier, Typed::Other});
    k.push_back({"Ctrl+Z", Qt::Key_Z, "\x1a", Qt::ControlModifier, Typed::Other});
    k.push_back({"Ctrl+A", Qt::Key_A, "\x01", Qt::ControlModifier, Typed::Other});
    // Tagged Other although the key is Backspace: InputAfterKey tests the tag before the key, so
    // the text is expected to stay.
    k.push_back({"Ctrl+Backspace", Qt::Key_Backspace, {}, Qt::ControlModifier, Typed::Other});
    k.push_back({"Return", Qt::Key_Return, "\r", Qt::NoModifier, Typed::Other});
    k.push_back({"Esc", Qt::Key_Escape, "\x1b", Qt::NoModifier, Typed::Other});
    return k;
  }();
  return keys;
}
