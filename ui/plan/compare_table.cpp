#include "ui/plan/compare_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QPainter>
#include <QStyle>
#include <QTableWidget>

namespace {

// The space the style leaves on each side of an item's text.
int TextMargin(const QWidget *view) {
  return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

} // namespace

TLabelHeader::TLabelHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent) {
  // As a table view's own headers.
  setSectionsClickable(true);
  setHighlightSections(true);
  connect(this, &QHeaderView::sectionCountChanged, this, [this] { longest_ = {}; });
}

void TLabelHeader::setModel(QAbstractItemModel *model) {
  QHeaderView::setModel(model);
  longest_ = {};
  // New labels are measured afresh.
  if (model)
    connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { longest_ = {}; });
}

QSize TLabelHeader::sectionSizeFromContents(int logicalIndex) const {
  if (!longest_.isValid()) {
    // The labels ("1 IPS" to "60 IPS", or the qualities) differ in their
    // digits and words' lengths: the longest is the widest.
    int index = logicalIndex;
    qsizetype most = -1;
    for (int i = 0; i < count(); ++i) {
      const qsizetype length =
          model()->headerData(i, orientation(), Qt::DisplayRole).toString().size();
      if (length > most) {
        index = i;
        most = length;
      }
    }
    longest_ = QHeaderView::sectionSizeFromContents(index);
  }
  return longest_;
}

void TCompareCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
  const bool selected = option.state & QStyle::State_Selected;
  if (selected)
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  const QVariant font = index.data(Qt::FontRole);
  painter->setFont(font.isValid() ? qvariant_cast<QFont>(font) : option.font);
  painter->setPen(
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  const int margin = TextMargin(option.widget);
  painter->drawText(option.rect.adjusted(margin, 0, -margin, 0),
                    static_cast<int>(QStyle::visualAlignment(option.direction,
                                                             Qt::AlignLeft | Qt::AlignVCenter)) |
                        Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    focus.backgroundColor = option.palette.color(
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
        selected ? QPalette::Highlight : QPalette::Window);
    option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                          option.widget);
  }
}

// The view's own sizing asks the delegate for every cell's size; here it is
// asked for the longest texts alone. The answers differ only in their
// digits, which take the same width in a desktop's fonts, so the longest
// answers (in bold where they are the best) and the longest errors are the
// widest.
void FitCompareColumns(QTableWidget *table, const plan::TComparison &comparison) {
  QStyleOptionViewItem option;
  option.initFrom(table);
  option.widget = table;
  option.font = table->font();
  option.fontMetrics = table->fontMetrics();
  const QAbstractItemDelegate *delegate = table->itemDelegate();
  const int grid = table->showGrid() ? 1 : 0;
  for (int column = 0; column < table->columnCount(); ++column) {
    // The rows of the longest texts of each kind: answer or error, plain or
    // bold.
    std::array<std::vector<int>, 4> longest;
    std::array<qsizetype, 4> length{};
    for (int row = 0; row < table->rowCount(); ++row) {
      const plan::TCompareCell &cell =
          comparison.Rows[static_cast<std::size_t>(row)].Cells[static_cast<std::size_t>(column)];
      const std::size_t kind = (cell.Failed ? 2 : 0) + (cell.Best ? 1 : 0);
      const qsizetype size = table->item(row, column)->text().size();
      if (size > length[kind])
        longest[kind].clear();
      if (size >= length[kind]) {
        length[kind] = size;
        longest[kind].push_back(row);
      }
    }
    int width = table->horizontalHeader()->sectionSizeHint(column);
    for (const std::vector<int> &rows : longest)
      for (int row : rows)
        width = std::max(
            width, delegate->sizeHint(option, table->model()->index(row, column)).width() + grid);
    table->setColumnWidth(column, width);
  }
}
