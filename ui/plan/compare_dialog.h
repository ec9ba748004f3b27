#pragma once
// "Compare Settings…": every record rate and quality for the question the
// main window asks, the need they are held to, and the chart. Made only
// when the user opens it; its table, need and chart are the plan model's
// comparison (plan/compare.h), recomputed when the need changes.

#include <cstdint>
#include <optional>

#include <QDialog>

#include "calc/decimal_separator.h"
#include "calc/settings.h"
#include "plan/compare.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TCompareChartView;

class TCompareDialog : public QDialog {
  Q_OBJECT

public:
  // The settings as the main window's Calculate read them.
  TCompareDialog(QWidget *parent, const calc::TRecordSettings &settings,
                 calc::DecimalSeparator decimalSeparator);

  // The rate and quality of the chosen cell, after "Use These Settings".
  struct TChoice {
    std::uint32_t Rate;
    calc::TRecordQuality Quality;
    bool AlarmPair;
  };
  std::optional<TChoice> Chosen() const { return chosen_; }

  const plan::TComparison &Comparison() const { return comparison_; }

private:
  void Recompare();
  void ShowChosenCell();
  void UseChosenCell();
  void Copy();
  void SaveAsPdf();
  void Print();

  calc::TRecordSettings settings_;
  calc::DecimalSeparator separator_;
  plan::TComparison comparison_;
  std::optional<TChoice> chosen_;
  QCheckBox *needBox_ = nullptr;
  QSpinBox *needDays_ = nullptr;
  QSpinBox *needHours_ = nullptr;
  QSpinBox *needGb_ = nullptr;
  QTableWidget *table_ = nullptr;
  QLabel *summary_ = nullptr;
  QLabel *cameras_ = nullptr;
  TCompareChartView *chart_ = nullptr;
  QPushButton *use_ = nullptr;
};
