/*
 * Sets the text before resizing, because sizeHint measures the caption currently held.
 */
#include "ui/label_caption.h"

#include <QLabel>
#include <QString>

void SetCaption(QLabel *label, const QString &caption) {
  label->setText(caption);
  FitToCaption(label);
}

void FitToCaption(QLabel *label) { label->resize(label->sizeHint()); }
