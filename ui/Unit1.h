#pragma once
// The calculator's main window: the recorder settings on the left, the
// choice of what to calculate, the input and result fields and one row per
// camera on the right. Built from Unit1.ui, then the constructor fills the
// two rate lists for the starting video standard and adds the camera rows.

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>

#include "calc/calculation.h"
#include "calc/decimal_separator.h"
#include "calc/settings.h"
#include "plan/plan.h"
// Hidden from moc: the build makes this header beside moc's run, so whether
// moc saw it would depend on which of the two finished first, and the
// generated code (and with it the package) would differ from build to build.
#ifndef Q_MOC_RUN
#include "ui_Unit1.h"
#endif

class QKeyEvent;
class QMenu;

// The controls of the form description are public members named as in the
// form (GBox, CBox_CAM, Edit_HDD, ...); the camera rows are reached through
// CameraRows().
class TCalculator : public QMainWindow, public Ui::TCalculator {
  Q_OBJECT

public:
  static constexpr int kCameraRows = calc::kMaxCameras;

  explicit TCalculator(QWidget *parent = nullptr);
  ~TCalculator() override;

  // The controls of one camera row, owned by the window, placed in APanel.
  struct TCameraRow {
    QLabel *Label;
    QComboBox *ModeBox;
    QCheckBox *AlarmBox;
    QLineEdit *RateEdit;
  };
  // The rows made so far, CAM1 first. A row is made when the camera count
  // first shows it; a row not made yet is hidden, unticked and empty.
  QList<TCameraRow> CameraRows() const;
  // Row `row` (0 for CAM1); std::out_of_range for a row not made yet.
  TCameraRow CameraRow(int row) const;
  // Ticked alarm boxes among the visible rows.
  int AlarmCount = 0;
  // The "Plan" menu before "About" and its items (plan_menu.h).
  QMenu *Plan1 = nullptr;
  QAction *CopyPlan1 = nullptr;
  QAction *SavePlanAsPdf1 = nullptr;
  QAction *PrintPlan1 = nullptr;
  QAction *CompareSettings1 = nullptr;

public slots:
  // A camera count was chosen in CBox_CAM: shows that many rows, hides the
  // rest, clears every tick and rate field; the mode choices stay.
  void CBox_CAMChange();
  // An alarm box changed state: recounts the ticks and recolours the labels
  // of the settings the calculation will use.
  void C_CBoxArrayClick();
  // Runs when the window is destroyed.
  void FormDestroy();

  // "Calculate": reads every control, calculates, and writes the results
  // only when every text was produced.
  void AButtonClick();
  // The video standard was chosen: rebuilds both rate lists.
  void ComboBox7Change();
  // The audio tick changed: enables or disables the audio settings.
  void CheckBox1Click();
  // The target became disk size / record time: swaps input and output fields.
  void RB_HDDClick();
  void RB_TimeClick();
  // A key is pressed in a typed field: the current input field keeps to the
  // typed-field rule (typed_field.h).
  void Edit_HDDKeyPress(QKeyEvent *key);
  void Edit_DayKeyPress(QKeyEvent *key);
  // The focus left a typed field: an emptied field gets "1".
  void Edit_HDDExit();
  void Edit_DayExit();
  // The "About" menu item: shows the About dialog modally.
  void About1Click();
  // The "Plan" menu's items: each runs Calculate first, then hands on the
  // plan of that calculation; an error stops it before anything leaves
  // (Unit1_plan.cpp).
  void CopyPlan1Click();
  void SavePlanAsPdf1Click();
  void PrintPlan1Click();
  // "Compare Settings…": Calculate first, then the comparison dialog; "Use
  // These Settings" there puts its rate and quality into the lists and
  // calculates (ui/plan/compare_dialog.h).
  void CompareSettings1Click();

public:
  // Empties the list and adds "1" to "count".
  void FillRateList(QComboBox *box, int count);
  // What one Calculate read and computed.
  struct TCalculated {
    calc::TRecordSettings Settings;
    calc::TCalculation Calculation;
  };
  // The Calculate command: reads every control, calculates, and writes the
  // results only when every text was produced. AButtonClick and the plan's
  // items run it.
  TCalculated CalculateAndShow();
  // The decimal separator numbers are read and written with.
  calc::DecimalSeparator CurrentDecimalSeparator() const { return decimalSeparator_; }

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  // Makes the camera rows up to `count` that are not made yet, hidden.
  void MakeCameraRows(int count);
  // Connects the handlers of one camera row (Unit1_handlers.cpp).
  void ConnectCameraRow(int row);
  // The labels of the rate and quality settings the calculation uses turn
  // red (MarkSettingsInUse); ApplyAlarmHighlight also turns the other pair
  // black.
  void MarkSettingsInUse();
  void ApplyAlarmHighlight();
  // The rate, quality and "IPS" labels of the alarm or the normal settings.
  std::array<QLabel *, 3> SettingLabels(bool alarm) const;
  // The input and output fields of the target, their colours and which of
  // the hour field and list shows (the record-time and disk-size switch).
  void ShowTargetFields(bool recordTime);
  void SetClientSize(int width, int height);
  void CentreOnScreen();
  // Connects every handler above to its control (Unit1_handlers.cpp).
  void ConnectHandlers();
  // Reads the decimal separator from the user's regional settings.
  void ReadRegionalSettings();
  calc::TRecordSettings ReadSettings() const;
  // The video standard chosen in ComboBox7: its first entry is NTSC.
  calc::TTvStandard VideoStandard() const;
  // Fills both rate lists for the standard and selects its starting rates.
  void ShowStandardRates(calc::TTvStandard standard);
  void FillIfEmpty(QLineEdit *field);
  // Calculate, then the plan of what it computed, made today.
  plan::TPlan CalculatePlan();

  // One entry per camera row, index 0..15; null from madeRows_ on.
  std::array<QLabel *, kCameraRows> CamLabels{};
  std::array<QComboBox *, kCameraRows> CamModeBoxes{};
  std::array<QCheckBox *, kCameraRows> CamAlarmBoxes{};
  std::array<QLineEdit *, kCameraRows> CamRateEdits{};
  bool placed_ = false;
  int madeRows_ = 0;
  calc::DecimalSeparator decimalSeparator_;
};

// The main window, created first by the program's entry point.
extern TCalculator *Calculator;
