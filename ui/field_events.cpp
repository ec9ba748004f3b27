#include "ui/field_events.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWidget>

#include "ui/handler_guard.h"

TypedCharacter ClassifyKeyPress(const QKeyEvent &key) {
  const Qt::KeyboardModifiers commands =
      key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Ctrl+Backspace types the character DEL (and would delete a whole word).
  if (key.key() == Qt::Key_Backspace)
    return key.modifiers() & Qt::ControlModifier ? TypedCharacter::Other
                                                 : TypedCharacter::DigitOrBackspace;
  const QString text = key.text();
  if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9' && !commands)
    return TypedCharacter::DigitOrBackspace;
  // Ctrl+letter types a control character (Ctrl+V is character 22), whatever
  // text() the platform reports for it; Return and Esc type CR and ESC.
  if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return TypedCharacter::Other;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape)
    return TypedCharacter::Other;
  // Delete (text "\x7f" on some platforms) moves no character into the
  // field, and Tab moves the focus instead.
  if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ||
      text.isEmpty())
    return TypedCharacter::None;
  return TypedCharacter::Other;
}

EventCallbackFilter::EventCallbackFilter(QWidget *watched, std::function<void(QEvent *)> callback)
    : QObject(watched), callback_(std::move(callback)) {
  watched->installEventFilter(this);
}

bool EventCallbackFilter::eventFilter(QObject *, QEvent *event) {
  callback_(event);
  return false;
}

namespace {

// The characters of an input method's commit that the key handler lets in,
// each one handed to it as a typed character in turn.
QString AcceptedCharacters(QLineEdit *edit, const QString &committed,
                           const std::function<void(QKeyEvent *)> &handler) {
  QString accepted;
  for (QChar c : committed) {
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    RunGuarded([&] { handler(&typed); });
    if (!edit->isReadOnly())
      accepted += c;
  }
  // A field left read-only cannot take back an edit its validator refuses
  // (QLineEdit undoes such an edit only while editable), so the result is
  // checked here.
  if (const QValidator *validator = edit->validator(); validator && !accepted.isEmpty()) {
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    QString result = edit->text().replace(start, edit->selectedText().size(), accepted);
    int cursor = start + int(accepted.size());
    if (validator->validate(result, cursor) == QValidator::Invalid)
      accepted.clear();
  }
  return accepted;
}

} // namespace

void OnCharacterKey(QWidget *field, std::function<void(QKeyEvent *)> handler) {
  new EventCallbackFilter(field, [handler, field](QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
      RunGuarded([&] { handler(static_cast<QKeyEvent *>(event)); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(field);
               edit && event->type() == QEvent::InputMethod) {
      // Characters composed by an input method (dead keys, compose
      // sequences, IMEs) are typed without a key press. A read-only state
      // set now does not stop the field from taking the event, so the
      // refused characters are taken out of it here.
      auto *input = static_cast<QInputMethodEvent *>(event);
      input->setCommitString(AcceptedCharacters(edit, input->commitString(), handler),
                             input->replacementStart(), input->replacementLength());
    }
  });
}

void OnLeave(QWidget *field, std::function<void()> handler) {
  new EventCallbackFilter(field, [handler](QEvent *event) {
    if (event->type() != QEvent::FocusOut)
      return;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // Another window took the focus, or a menu (a popup, or the menu bar
    // entered from the keyboard): the field was not left for a control.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason)
      RunGuarded(handler);
  });
}
