#pragma once
// Raw events of the typed fields, turned into handler calls by the rules the
// window relies on (see control_events.h for the signal-based rules):
//
//   OnCharacterKey  an edit's key handler sees every key press before the
//                   edit applies it; the handler never swallows it. Text an
//                   input method commits reaches the handler character by
//                   character, as key presses; characters it refuses are
//                   left out of the commit.
//   OnLeave         an edit's leave handler runs when the focus moves to
//                   another control of the same window. Activating another
//                   window (another program, a modal dialog) or opening a
//                   menu (a popup, the menu bar) does not count. Qt moves
//                   the focus on mouse press, so this runs before the
//                   clicked control's handler.

#include <functional>

#include <QObject>

class QEvent;
class QKeyEvent;
class QWidget;

// What a key press types into a field.
enum class TypedCharacter {
  None,             // no character: Delete, arrows, Home, modifiers alone, Tab
  DigitOrBackspace, // "0" to "9" (ASCII only), Backspace
  Other,            // letters, blanks, punctuation, Return, Esc, non-ASCII,
                    // Ctrl+V and other Ctrl+letter, Ctrl+Backspace
};
TypedCharacter ClassifyKeyPress(const QKeyEvent &key);

// Runs a callback for events of one type reaching a widget; the event goes on
// to the widget unchanged.
class EventCallbackFilter : public QObject {
public:
  EventCallbackFilter(QWidget *watched, std::function<void(QEvent *)> callback);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::function<void(QEvent *)> callback_;
};

void OnCharacterKey(QWidget *field, std::function<void(QKeyEvent *)> handler);
void OnLeave(QWidget *field, std::function<void()> handler);
