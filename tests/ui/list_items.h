#pragma once
// The entries of a list box, in order.

#include <QComboBox>
#include <QStringList>

inline QStringList ListItems(const QComboBox *box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i)
    items << box->itemText(i);
  return items;
}
