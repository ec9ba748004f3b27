// Opening "Compare Settings…" (the dialog made, its 240 calculations, shown
// and painted once) against opening the About dialog, both on the platform
// the environment names (offscreen by default). The goal is the comparison
// within twice the About dialog.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "calc/float_environment.h"
#include "ui/Unit2.h"
#include "ui/plan/compare_dialog.h"

namespace {

template <class Dialog>
void ShowOnce(Dialog &dialog) {
  dialog.show();
  QApplication::processEvents();
  dialog.repaint();
  dialog.hide();
}

void BM_OpenAboutDialog(benchmark::State &state) {
  for (auto _ : state) {
    TForm2 about;
    ShowOnce(about);
  }
}
BENCHMARK(BM_OpenAboutDialog)->Unit(benchmark::kMillisecond);

// Four cameras with alarms: 60 rows, every one calculated at 4 qualities.
void BM_OpenCompareDialog(benchmark::State &state) {
  calc::TRecordSettings s;
  s.CameraCount = 4;
  s.Cameras[0] = {true, calc::amInterleaved};
  s.Cameras[1] = {true, calc::amDouble};
  for (auto _ : state) {
    TCompareDialog dialog(nullptr, s, '.');
    ShowOnce(dialog);
  }
}
BENCHMARK(BM_OpenCompareDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  calc::EnsureFloatEnvironment();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
