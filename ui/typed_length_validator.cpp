#include "ui/typed_length_validator.h"

TypedLengthValidator::TypedLengthValidator(int maxLength, QObject *parent)
    : QValidator(parent), maxLength_(maxLength) {}

QValidator::State TypedLengthValidator::validate(QString &input, int &) const {
  // A longer text written by the program makes the field "invalid", which
  // QLineEdit takes as leave to accept any edit until it fits again; such
  // texts only appear in read-only result fields.
  return input.size() <= maxLength_ ? Acceptable : Invalid;
}
