/*
 * Lets the user compare answers by rate and quality, set a need and take one cell's settings. The
 * constructor builds the controls, connects them and calls Recompare, which every change of the
 * need calls again. Recompare replaces comparison_ and refills table, summary and chart from it,
 * and ShowChosenCell follows the current cell. Copying, saving and printing use that same
 * comparison_, while UseChosenCell stores the choice and closes the dialog. Table rows and columns
 * are used directly as indexes into the comparison's rows and the qualities, so their orders must
 * stay the same.
 */
#include "ui/plan/compare_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "plan/render_compare.h"
#include "plan/setting_texts.h"
#include "ui/handler_guard.h"
#include "ui/plan/compare_chart.h"
#include "ui/plan/compare_page.h"
#include "ui/plan/compare_table.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The range is set before the value, because a spin box starts with 0 to 99 and would cut an
// initial 2000 down to 99. The name serves both as object name and as the name a screen reader
// speaks.
QSpinBox *NumberBox(QWidget *parent, const QString &name, int top, int value) {
  auto *box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setAccessibleName(name);
  box->setRange(0, top);
  box->setValue(value);
  return box;
}

// Made without a parent; the dialog becomes its parent when the label's row joins the dialog's
// layout.
QLabel *BuddyLabel(const QString &caption, QWidget *buddy) {
  auto *label = new QLabel(caption);
  label->setBuddy(buddy);
  return label;
}

} // namespace

// The chart in the dialog: laid out for its own size, in the palette's
// colours.
class TCompareChartView : public QWidget {
public:
  explicit TCompareChartView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CompareChart"));
    setAccessibleName(QStringLiteral("Chart of the answers against the rate"));
    setMinimumSize(420, 220);
    setFocusPolicy(Qt::NoFocus);
  }
  // Keeps the pointer, not a copy, so the comparison must outlive the view or be replaced by
  // another call. The update only schedules a repaint, which does nothing visible while the
  // chart's tab is hidden.
  void Show(const plan::TComparison *comparison) {
    comparison_ = comparison;
    update();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    if (!comparison_)
      return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Laid out anew at each paint, so a changed size or font needs no handling of its own. A
    // painter opened on a widget starts with that widget's font, so layout and painting measure
    // alike.
    const TChartLayout layout = LayoutCompareChart(*comparison_, QRectF(rect()), font());
    PaintCompareChart(painter, layout, palette().color(QPalette::WindowText),
                      palette().color(QPalette::Base));
  }

private:
  // Not owned; null until the first Show, and nothing is painted until then.
  const plan::TComparison *comparison_ = nullptr;
};

TCompareDialog::TCompareDialog(QWidget *parent, const calc::TRecordSettings &settings,
                               calc::DecimalSeparator decimalSeparator)
    : QDialog(parent), settings_(settings), separator_(decimalSeparator) {
  setObjectName(QStringLiteral("CompareDialog"));
  setWindowTitle(QStringLiteral("Compare Settings"));
  setAccessibleName(QStringLiteral("Compare Settings"));
  auto *layout = new QVBoxLayout(this);
  auto *question = new QLabel(this);
  question->setObjectName(QStringLiteral("CompareQuestion"));
  layout->addWidget(question);

  // The target decides which spin boxes exist: days and hours for a record time, gigabytes for a
  // disk size. The loops over all three therefore test for null.
  const bool recordTime = settings_.Target == calc::ctRecordTime;
  auto *needRow = new QHBoxLayout;
  needBox_ = new QCheckBox(
      recordTime ? QStringLiteral("&Need at least") : QStringLiteral("&Need at most"), this);
  needBox_->setObjectName(QStringLiteral("NeedBox"));
  needRow->addWidget(needBox_);
  if (recordTime) {
    needDays_ = NumberBox(this, QStringLiteral("Days needed"), 99999, 30);
    needHours_ = NumberBox(this, QStringLiteral("Hours needed"), 23, 0);
    needRow->addWidget(needDays_);
    needRow->addWidget(BuddyLabel(QStringLiteral("Day(s)"), needDays_));
    needRow->addWidget(needHours_);
    needRow->addWidget(BuddyLabel(QStringLiteral("Hr(s)"), needHours_));
  } else {
    needGb_ = NumberBox(this, QStringLiteral("Largest disk in GB"), 2147483647, 2000);
    needRow->addWidget(needGb_);
    needRow->addWidget(BuddyLabel(QStringLiteral("GB(s)"), needGb_));
  }
  needRow->addStretch();
  layout->addLayout(needRow);

  // The table and the chart on tabs of their own: the chart is laid out
  // and painted only when the user turns to it.
  auto *tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("CompareTabs"));
  tabs->setAccessibleName(QStringLiteral("Table or chart"));
  table_ = new QTableWidget(tabs);
  table_->setVerticalHeader(new TLabelHeader(Qt::Vertical, table_));
  table_->setHorizontalHeader(new TLabelHeader(Qt::Horizontal, table_));
  table_->setItemDelegate(new TCompareCellDelegate(table_));
  table_->setObjectName(QStringLiteral("CompareTable"));
  table_->setAccessibleName(QStringLiteral("Answers by rate and quality"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the table for the next control instead of walking through its cells; the arrow keys
  // still move between them.
  table_->setTabKeyNavigation(false);
  table_->setMinimumSize(640, 260);
  tabs->addTab(table_, QStringLiteral("&Table"));
  layout->addWidget(tabs, 1);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("CompareSummary"));
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  cameras_ = new QLabel(this);
  cameras_->setObjectName(QStringLiteral("ChosenCameraRates"));
  cameras_->setWordWrap(true);
  layout->addWidget(cameras_);

  chart_ = new TCompareChartView(tabs);
  tabs->addTab(chart_, QStringLiteral("C&hart"));

  auto *buttons = new QDialogButtonBox(this);
  use_ = buttons->addButton(QStringLiteral("&Use These Settings"), QDialogButtonBox::AcceptRole);
  use_->setObjectName(QStringLiteral("UseTheseSettings"));
  auto *copy = buttons->addButton(QStringLiteral("C&opy"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("CopyComparison"));
  auto *pdf = buttons->addButton(QStringLiteral("Save as P&DF…"), QDialogButtonBox::ActionRole);
  pdf->setObjectName(QStringLiteral("SaveComparisonAsPdf"));
  auto *print = buttons->addButton(QStringLiteral("P&rint…"), QDialogButtonBox::ActionRole);
  print->setObjectName(QStringLiteral("PrintComparison"));
  auto *close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("CloseComparison"));
  // Push buttons in a dialog are auto-default, so Enter in a spin box could press one of them;
  // this turns that off. The accessible name drops the shortcut mark and the ellipsis: "Save as
  // P&DF…" becomes "Save as PDF".
  for (QPushButton *button : {use_, copy, pdf, print, close}) {
    button->setAutoDefault(false);
    button->setAccessibleName(button->text().remove('&').remove(QChar(0x2026)));
  }
  layout->addWidget(buttons);

  // Wraps a member function as a slot that runs under RunGuarded. The slot copies this and the
  // handler, since it outlives the wrapper's call, and it takes no arguments, so Qt drops those of
  // signals such as toggled and valueChanged.
  const auto guarded = [this](void (TCompareDialog::*handler)()) {
    return [this, handler] { RunGuarded([&] { (this->*handler)(); }); };
  };
  connect(use_, &QPushButton::clicked, this, guarded(&TCompareDialog::UseChosenCell));
  connect(copy, &QPushButton::clicked, this, guarded(&TCompareDialog::Copy));
  connect(pdf, &QPushButton::clicked, this, guarded(&TCompareDialog::SaveAsPdf));
  connect(print, &QPushButton::clicked, this, guarded(&TCompareDialog::Print));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Connected after the boxes have their starting values, so building the dialog does not set off
  // a comparison for each of them.
  connect(needBox_, &QCheckBox::toggled, this, guarded(&TCompareDialog::Recompare));
  for (QSpinBox *box : {needDays_, needHours_, needGb_})
    if (box)
      connect(box, &QSpinBox::valueChanged, this, guarded(&TCompareDialog::Recompare));
  connect(table_, &QTableWidget::currentCellChanged, this,
          guarded(&TCompareDialog::ShowChosenCell));

  // Has to follow the creation of all the controls it fills, and to come before the lines below,
  // which read the column widths and the question it produces.
  Recompare();
  // Wide enough for every column, as far as the screen allows.
  int width = table_->verticalHeader()->sizeHint().width() +
              table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
  for (int column = 0; column < table_->columnCount(); ++column)
    width += table_->columnWidth(column);
  // At most nine tenths of the screen: 1728 of 1920 pixels. Without a parent there is no screen to
  // ask and the width is not limited.
  if (const QScreen *screen = parent ? parent->screen() : nullptr)
    width = std::min(width, screen->availableGeometry().width() * 9 / 10);
  table_->setMinimumWidth(width);
  question->setText(Text(comparison_.Question) + QStringLiteral(" – ") +
                    Text(comparison_.ComparedText));
  table_->setFocus(); // the first control the keyboard reaches when it opens
  // On the first cell, as the focus would put it, but before the dialog is
  // laid out: its images per second are shown from the start.
  if (table_->rowCount() > 0)
    table_->selectionModel()->setCurrentIndex(table_->model()->index(0, 0),
                                              QItemSelectionModel::NoUpdate);
}

// Rebuilds everything shown from the current need. The steps depend on each other: the comparison
// is replaced first, so that handlers running while the table is cleared and refilled already read
// the new rows.
void TCompareDialog::Recompare() {
  // Stays at its default value while the need box is not checked.
  plan::TNeed need;
  const bool wanted = needBox_->isChecked();
  for (QSpinBox *box : {needDays_, needHours_, needGb_})
    if (box)
      box->setEnabled(wanted);
  // The members are kind, days, hours and gigabytes, with zero for those the kind does not use: 30
  // days and 0 hours give AtLeastTime, 30, 0, 0.
  if (wanted && needDays_)
    need = {plan::TNeedKind::AtLeastTime, needDays_->value(), needHours_->value(), 0};
  else if (wanted && needGb_)
    need = {plan::TNeedKind::AtMostDisk, 0, 0, needGb_->value()};
  // Assigned in place, so the address the chart holds stays valid across comparisons.
  comparison_ = plan::Compare(settings_, separator_, need);

  // Read before the table is cleared, because clearing also drops the current cell. On the first
  // run both are -1 and nothing is restored.
  const int row = table_->currentRow(), column = table_->currentColumn();
  table_->clear();
  table_->setRowCount(static_cast<int>(comparison_.Rows.size()));
  table_->setColumnCount(static_cast<int>(plan::kQualityTexts.size()));
  QStringList qualities, rates;
  for (std::string_view quality : plan::kQualityTexts)
    qualities << Text(quality);
  table_->setHorizontalHeaderLabels(qualities);
  for (std::size_t r = 0; r < comparison_.Rows.size(); ++r) {
    const plan::TCompareRow &compareRow = comparison_.Rows[r];
    rates << Text(compareRow.RateText);
    for (std::size_t q = 0; q < compareRow.Cells.size(); ++q) {
      const plan::TCompareCell &cell = compareRow.Cells[q];
      auto *item = new QTableWidgetItem(Text(plan::CompareCellText(cell)));
      if (cell.Best) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      // Speaks the cell together with its row and column: the answer, a comma, then the rate and
      // the quality.
      item->setData(Qt::AccessibleTextRole, item->text() + QStringLiteral(", ") +
                                                Text(compareRow.RateText) + QStringLiteral(" ") +
                                                qualities[static_cast<qsizetype>(q)]);
      // The table takes ownership of the item.
      table_->setItem(static_cast<int>(r), static_cast<int>(q), item);
    }
  }
  table_->setVerticalHeaderLabels(rates);
  FitCompareColumns(table_, comparison_);
  // Puts the user back on the cell chosen before, so that changing the need does not lose the
  // place.
  if (row >= 0 && column >= 0)
    table_->setCurrentCell(row, column);
  summary_->setText(Text(comparison_.Summary));
  // A hidden label takes no room in the layout, so an empty summary leaves no gap.
  summary_->setVisible(!comparison_.Summary.empty());
  // A screen reader cannot read the painted chart, so it is given the summary's words instead.
  chart_->setAccessibleDescription(summary_->text());
  chart_->Show(&comparison_);
  // Called directly as well as through the table's signal, because with no cell to restore the
  // signal may not come, and the button and text must still match.
  ShowChosenCell();
}

// Also runs with no current cell, for instance while Recompare clears the table. It then disables
// the use button and shows a hint instead of indexing with -1.
void TCompareDialog::ShowChosenCell() {
  const int row = table_->currentRow(), column = table_->currentColumn();
  const bool chosen = row >= 0 && column >= 0 && row < static_cast<int>(comparison_.Rows.size());
  use_->setEnabled(chosen);
  if (!chosen) {
    cameras_->setText(QStringLiteral("Choose a cell to see the images per second of each camera."));
    return;
  }
  const plan::TCompareRow &compareRow = comparison_.Rows[static_cast<std::size_t>(row)];
  const plan::TCompareCell &cell = compareRow.Cells[static_cast<std::size_t>(column)];
  QString text = Text(compareRow.RateText) + QStringLiteral(", ") +
                 Text(plan::kQualityTexts[static_cast<std::size_t>(column)]) +
                 QStringLiteral(" – IPS per camera:");
  // Cameras are numbered from 1, so the first text is shown as CAM1.
  for (std::size_t i = 0; i < cell.CameraRateTexts.size(); ++i)
    text += QStringLiteral(" CAM%1 %2").arg(i + 1).arg(Text(cell.CameraRateTexts[i]));
  // A failed cell keeps whatever camera rates it has, with its error text after them.
  if (cell.Failed)
    text += QStringLiteral(" ") + Text(cell.Error);
  cameras_->setText(text);
}

void TCompareDialog::UseChosenCell() {
  const int row = table_->currentRow(), column = table_->currentColumn();
  // Repeats the condition behind the button's enabled state, since -1 would become a huge index in
  // the cast below.
  if (row < 0 || column < 0)
    return;
  // Stored before accept, so that it is in place when the dialog's caller goes on. The cast makes
  // the column number the quality, which relies on TRecordQuality having the order of
  // kQualityTexts.
  chosen_ = TChoice{comparison_.Rows[static_cast<std::size_t>(row)].Rate,
                    static_cast<calc::TRecordQuality>(column), comparison_.AlarmPair};
  accept();
}

void TCompareDialog::Copy() {
  // Offers the same comparison as plain text and as HTML, and the program pasting it takes the
  // form it can use.
  auto *data = new QMimeData;
  data->setText(Text(plan::RenderCompareText(comparison_)));
  data->setHtml(Text(plan::RenderCompareHtml(comparison_)));
  // The clipboard owns the data from here.
  QGuiApplication::clipboard()->setMimeData(data);
}

// Like Print, passes on the comparison as last computed, with the need that is set at that moment,
// and itself as the parent window.
void TCompareDialog::SaveAsPdf() { SaveComparisonAsPdf(this, comparison_); }

void TCompareDialog::Print() { PrintComparison(this, comparison_); }
