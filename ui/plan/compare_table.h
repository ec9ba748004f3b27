#pragma once
// The comparison dialog's table, kept cheap to open: sixty rows of four
// long answers would otherwise be measured cell by cell and painted through
// the style's general item drawing.

#include <QHeaderView>
#include <QStyledItemDelegate>

#include "plan/compare.h"

class QTableWidget;

// A header whose every section is as large as its longest label's, measured
// once: the table's size takes the largest section anyway.
class TLabelHeader : public QHeaderView {
public:
  TLabelHeader(Qt::Orientation orientation, QWidget *parent);
  void setModel(QAbstractItemModel *model) override;

protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;

private:
  mutable QSize longest_; // invalid until measured
};

// Paints a cell's text (in its own font) on the selection's colours, and
// the focus frame, as the style draws a text-only cell.
class TCompareCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override;
};

// Sets each column as wide as its widest text (and its heading), as the
// view's own sizing to the contents would.
void FitCompareColumns(QTableWidget *table, const plan::TComparison &comparison);
