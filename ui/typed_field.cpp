#include "ui/typed_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "ui/field_events.h"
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

void FilterTypedKey(QLineEdit *field, const QKeyEvent &key) {
  switch (ClassifyKeyPress(key)) {
  case TypedCharacter::DigitOrBackspace:
    field->setReadOnly(false);
    break;
  case TypedCharacter::Other:
    field->setReadOnly(true);
    break;
  case TypedCharacter::None:
    break;
  }
}

namespace {

// Limits the length of what the user types or pastes, unlike
// QLineEdit::setMaxLength, which also cuts the texts the program writes.
class TypedLengthValidator : public QValidator {
public:
  explicit TypedLengthValidator(QObject *parent) : QValidator(parent) {}

  State validate(QString &input, int &) const override {
    // A longer text written by the program makes the field "invalid", which
    // QLineEdit takes as leave to accept any edit until it fits again; such
    // texts only appear while the field is read-only, as a result.
    return input.size() <= kTypedFieldLength ? Acceptable : Invalid;
  }
};

// The characters of an input method's commit that the key handler lets in,
// each one handed to it as a typed character in turn.
QString AcceptedCharacters(QLineEdit *field, const QString &committed,
                           const std::function<void(QKeyEvent *)> &keyHandler) {
  QString accepted;
  for (QChar c : committed) {
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    RunGuarded([&] { keyHandler(&typed); });
    if (!field->isReadOnly())
      accepted += c;
  }
  // A field left read-only cannot take back an edit its validator refuses
  // (QLineEdit undoes such an edit only while editable), so the result is
  // checked here.
  if (const QValidator *validator = field->validator(); validator && !accepted.isEmpty()) {
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    QString result = field->text().replace(start, field->selectedText().size(), accepted);
    int cursor = start + int(accepted.size());
    if (validator->validate(result, cursor) == QValidator::Invalid)
      accepted.clear();
  }
  return accepted;
}

} // namespace

void MakeTypedField(QLineEdit *field, std::function<void(QKeyEvent *)> keyHandler) {
  field->setValidator(new TypedLengthValidator(field));
  new EventCallbackFilter(field, [keyHandler, field](QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
      RunGuarded([&] { keyHandler(static_cast<QKeyEvent *>(event)); });
    } else if (event->type() == QEvent::InputMethod) {
      // Characters composed by an input method are typed without a key
      // press. A read-only state set now does not stop the field from taking
      // the event, so the refused characters are taken out of it here.
      auto *input = static_cast<QInputMethodEvent *>(event);
      input->setCommitString(AcceptedCharacters(field, input->commitString(), keyHandler),
                             input->replacementStart(), input->replacementLength());
    }
  });
}
