#include "ui/Unit1.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>

#include "calc/setting_table.h"
#include "ui/Unit2.h"
#include "ui/drop_down_list.h"
#include "ui/field_events.h"
#include "ui/fixed_colours.h"
#include "ui/form_extras.h"
#include "ui/handler_guard.h"
#include "ui/indicator_style.h"
#include "ui/label_caption.h"
#include "ui/plan/plan_menu.h"
#include "ui/text_colour.h"
#include "ui/window_placement.h"

TCalculator *Calculator = nullptr;

namespace {

constexpr int kClientWidth = 802;
constexpr int kClientHeight = 552;

// The camera rows: one every 25 pixels below the column headings, in
// "MS Sans Serif" 9 pt (12 pixels at 96 pixels per inch).
constexpr int kRowPitch = 25;
constexpr int kRowFontPixels = 12;
constexpr int kRowHeight = 21;
constexpr int kAlarmBoxHeight = 17;

// The alarm record modes, and the one every row starts with.
QStringList AlarmRecordModes() {
  QStringList modes;
  for (std::string_view mode : calc::kModesSetting.Texts)
    modes << QString::fromUtf8(mode.data(), static_cast<qsizetype>(mode.size()));
  return modes;
}
constexpr int kPresetMode = calc::kModesSetting.Default;

} // namespace

TCalculator::TCalculator(QWidget *parent) : QMainWindow(parent) {
  setupUi(this);
  AddPlanMenu(*this);
  // The colours of the starting target and of no alarm, from the code that
  // changes them later; the labels of the settings not in use keep the
  // window text until a highlight turns them black.
  SetFixedColours(*this);
  ShowTargetFields(RB_Time->isChecked());
  MarkSettingsInUse();
  ApplyFormExtras(this);
  SetClientSize(kClientWidth, kClientHeight);
  ReadRegionalSettings();

  // Both rate lists, for the starting standard (the form's "1" in the normal
  // rate's field gives way to its selection).
  ShowStandardRates(VideoStandard());
  // Screen readers speak the typed field inside the box; it has the box's name.
  ComboBox5->lineEdit()->setAccessibleName(ComboBox5->accessibleName());

  UseFormIndicatorMetrics(this);
  // The rows of the starting camera count; the others are made when a
  // larger count is first chosen.
  CBox_CAMChange();
  ConnectHandlers();
}

TCalculator::~TCalculator() {
  RunGuarded([this] { FormDestroy(); });
  // The fields are destroyed after this body, by QWidget's destructor, and
  // the field that has the focus loses it then: its leave handler must not
  // run on a window that is no longer a TCalculator. The handlers end here.
  for (EventCallbackFilter *filter : findChildren<EventCallbackFilter *>())
    filter->parent()->removeEventFilter(filter);
}

void TCalculator::MakeCameraRows(int count) {
  // Each row control takes APanel's font with only the size changed.
  QFont rowFont = APanel->font();
  rowFont.setPixelSize(kRowFontPixels);

  for (int i = madeRows_; i < count && i < kCameraRows; ++i) {
    const int y = kRowPitch * i;
    const QString number = QString::number(i + 1);
    const QString camera = "CAM" + number;

    auto *label = new QLabel(APanel);
    label->setObjectName("CamLabel" + number);
    label->setFont(rowFont);
    label->setTextFormat(Qt::PlainText);
    label->move(15, 135 + y);
    SetCaption(label, camera);
    label->hide();
    CamLabels[i] = label;

    auto *modeBox = new DropDownList(rowFont, APanel);
    modeBox->setObjectName("CamModeBox" + number);
    modeBox->setAccessibleName(camera + " alarm record mode");
    modeBox->addItems(AlarmRecordModes());
    modeBox->setCurrentIndex(kPresetMode);
    modeBox->setGeometry(85, 131 + y, 120, kRowHeight);
    modeBox->hide();
    CamModeBoxes[i] = modeBox;
    // Screen readers here name a combo box by the label pointing to it.
    label->setBuddy(modeBox);

    auto *alarmBox = new QCheckBox(APanel);
    alarmBox->setObjectName("CamAlarmBox" + number);
    alarmBox->setAccessibleName(camera + " alarm active");
    alarmBox->setFont(rowFont);
    alarmBox->setGeometry(265, 135 + y, 20, kAlarmBoxHeight);
    UseFormIndicatorMetricsFor(alarmBox);
    alarmBox->hide();
    CamAlarmBoxes[i] = alarmBox;

    auto *rateEdit = new QLineEdit(APanel);
    rateEdit->setObjectName("CamRateEdit" + number);
    rateEdit->setAccessibleName(camera + " images per second");
    rateEdit->setFont(rowFont);
    rateEdit->setGeometry(342, 131 + y, 40, kRowHeight);
    SetTextColour(rateEdit, text_colour::kRed);
    rateEdit->setFrame(false);
    rateEdit->setReadOnly(true);
    rateEdit->setFocusPolicy(Qt::ClickFocus); // no tab stop
    rateEdit->hide();
    CamRateEdits[i] = rateEdit;

    // In the tab order the rows follow the form's own controls, row by row.
    QWidget::setTabOrder(i == 0 ? static_cast<QWidget *>(ComBox_Hr) : CamAlarmBoxes[i - 1],
                         modeBox);
    QWidget::setTabOrder(modeBox, alarmBox);
    ConnectCameraRow(i);
    madeRows_ = i + 1;
  }
}

QList<TCalculator::TCameraRow> TCalculator::CameraRows() const {
  QList<TCameraRow> rows;
  for (int i = 0; i < madeRows_; ++i)
    rows.append({CamLabels[i], CamModeBoxes[i], CamAlarmBoxes[i], CamRateEdits[i]});
  return rows;
}

TCalculator::TCameraRow TCalculator::CameraRow(int row) const {
  if (row < 0 || row >= madeRows_)
    throw std::out_of_range("camera row " + std::to_string(row + 1) + " is not made yet");
  return {CamLabels[row], CamModeBoxes[row], CamAlarmBoxes[row], CamRateEdits[row]};
}

void TCalculator::CBox_CAMChange() {
  const int count = CBox_CAM->currentIndex() + 1;
  MakeCameraRows(count);
  // Rows not made yet are hidden, unticked and empty already.
  for (int i = 0; i < madeRows_; ++i) {
    const bool shown = i < count;
    CamLabels[i]->setVisible(shown);
    CamModeBoxes[i]->setVisible(shown);
    CamAlarmBoxes[i]->setVisible(shown);
    // Unticking a ticked box runs C_CBoxArrayClick.
    CamAlarmBoxes[i]->setChecked(false);
    CamRateEdits[i]->setVisible(shown);
    CamRateEdits[i]->setText(QString());
  }
}

void TCalculator::C_CBoxArrayClick() {
  const int visibleRows = CBox_CAM->currentIndex() + 1;
  AlarmCount = 0;
  for (int i = 0; i < visibleRows && i < madeRows_; ++i)
    if (CamAlarmBoxes[i]->isChecked())
      ++AlarmCount;
  ApplyAlarmHighlight();
}

// Red marks the pair of settings the calculation will use: the alarm record
// rate and quality while any camera's alarm is active, else the normal ones.
void TCalculator::MarkSettingsInUse() {
  for (QLabel *label : SettingLabels(AlarmCount > 0))
    SetTextColour(label, text_colour::kRed);
}

// The other pair turns the fixed black.
void TCalculator::ApplyAlarmHighlight() {
  MarkSettingsInUse();
  for (QLabel *label : SettingLabels(AlarmCount == 0))
    SetTextColour(label, text_colour::kBlack);
}

std::array<QLabel *, 3> TCalculator::SettingLabels(bool alarm) const {
  if (alarm)
    return {GLabel8, GLabel9, GLabelC};
  return {GLabel6, GLabel7, GLabelB};
}

void TCalculator::About1Click() {
  // Chosen by keys (Alt, the arrows, Enter), "About" leaves the menu bar in
  // its keyboard mode, holding the focus, and the dialog would give the
  // focus back to the menu bar. Esc ends that mode as the user would, and
  // the menu bar gives the focus back to the control that had it before.
  if (MainMenu1->hasFocus()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(MainMenu1, &escape);
  }
  if (Form2)
    Form2->ShowModalOver(this);
}

void TCalculator::FormDestroy() {
  // The camera rows are children of APanel and go with the window; there is
  // nothing else to free.
}

void TCalculator::SetClientSize(int width, int height) {
  QMenuBar *menu = menuBar();
  const int menuHeight =
      menu->hasHeightForWidth() ? menu->heightForWidth(width) : menu->sizeHint().height();
  resize(width, height + menuHeight);
}

void TCalculator::showEvent(QShowEvent *event) {
  // Centred on the screen the first time it is shown, like the form's
  // position setting asks; later showings keep the user's placement.
  if (!placed_ && !event->spontaneous()) {
    placed_ = true;
    CentreOnScreen();
  }
  QMainWindow::showEvent(event);
}

void TCalculator::CentreOnScreen() {
  // By the outer size, with the window manager's frame; the frame is known
  // only once the window is framed, and PlaceOuter corrects for it then.
  const QRect area = screen()->geometry();
  PlaceOuter(this, [area](QSize outer) {
    return QPoint(area.x() + (area.width() - outer.width()) / 2,
                  area.y() + (area.height() - outer.height()) / 2);
  });
}
