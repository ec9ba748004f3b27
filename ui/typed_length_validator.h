#pragma once
// Limits the length of what the user types or pastes into a line edit,
// unlike QLineEdit::setMaxLength, which also cuts texts the program writes
// (a result such as "> 30000000" must be shown whole).

#include <QValidator>

class TypedLengthValidator : public QValidator {
  Q_OBJECT

public:
  TypedLengthValidator(int maxLength, QObject *parent);

  State validate(QString &input, int &pos) const override;

private:
  int maxLength_;
};
