// The Calculate command: the one place where the window and the calculation
// meet. Every press starts from the controls as they are.

#include "calc/recording.h"
#include "calc/typed_input.h"
#include "ui/Unit1.h"
#include "ui/label_caption.h"

calc::TRecordSettings TCalculator::ReadSettings() const {
  calc::TRecordSettings s;
  s.Version = RB_V1->isChecked() ? calc::fv144A : calc::fv153AUp;
  s.TvStandard = VideoStandard();
  s.AudioEnabled = CheckBox1->isChecked();
  if (s.AudioEnabled) {
    s.AudioMode = static_cast<calc::TAudioMode>(ComboBox6->currentIndex());
    s.SamplingRate = static_cast<calc::TSamplingRate>(ComboBox4->currentIndex());
  }
  s.CameraCount = CBox_CAM->currentIndex() + 1;
  // The list selection, never the typed text: no selection reads as 0.
  s.NormalRecordRate = static_cast<std::uint32_t>(ComboBox5->currentIndex() + 1);
  s.NormalRecordQuality = static_cast<calc::TRecordQuality>(ComboBox1->currentIndex());
  s.AlarmRecordRate = static_cast<std::uint32_t>(CBox_RR->currentIndex() + 1);
  s.AlarmRecordQuality = static_cast<calc::TRecordQuality>(CBox_RQ->currentIndex());
  for (int i = 0; i < s.CameraCount && i < kCameraRows; ++i) {
    s.Cameras[i].AlarmActive = CamAlarmBoxes[i]->isChecked();
    s.Cameras[i].Mode = static_cast<calc::TAlarmRecordMode>(CamModeBoxes[i]->currentIndex());
  }
  if (RB_Time->isChecked()) {
    s.Target = calc::ctRecordTime;
    s.DiskSizeGB = calc::ReadDiskSize(Edit_HDD->text().toStdString());
  } else {
    s.Target = calc::ctHddSize;
    s.Days = calc::ReadDays(Edit_Day->text().toStdString(), decimalSeparator_);
    s.Hours = ComBox_Hr->currentIndex();
  }
  return s;
}

void TCalculator::AButtonClick() { CalculateAndShow(); }

TCalculator::TCalculated TCalculator::CalculateAndShow() {
  // Every text is produced before the first is shown: an error leaves the
  // previous results whole.
  TCalculated done{ReadSettings(), {}};
  done.Calculation = calc::Calculate(done.Settings, decimalSeparator_);
  const calc::TRecordSettings &settings = done.Settings;
  const calc::TCalculation &result = done.Calculation;
  const calc::TStorageResult &storage = result.Storage;
  const auto text = [](const std::string &s) { return QString::fromStdString(s); };

  if (settings.Target == calc::ctRecordTime) {
    Edit_Day->setText(text(storage.DaysText));
    Edit_Hr->setText(text(storage.HoursText));
    SetCaption(ALabel5, text(storage.DiskLabel));
    SetCaption(ALabel7, text(storage.HoursLabel));
  } else {
    Edit_HDD->setText(text(storage.DiskText));
    SetCaption(ALabel7, text(storage.HoursLabel));
    SetCaption(ALabel5, text(storage.DiskLabel));
  }
  // Rows of the cameras in use only; hidden rows keep their empty fields.
  for (size_t i = 0; i < result.CameraRateTexts.size() && i < CamRateEdits.size(); ++i)
    CamRateEdits[i]->setText(text(result.CameraRateTexts[i]));
  return done;
}
