// Opening "Compare Settings…" against opening "About", both as the program
// opens them: the main window made and shown, the About dialog made hidden
// after it (as the program's start-up does), and each menu item triggered.
// The clock runs from the trigger until the dialog's window has been
// exposed and painted once; the comparison's includes the Calculate its
// item runs first and its 240 calculations (four cameras, three alarms, none
// EXCLUSIVE: 60 rows). Wall time per opening, and the process's CPU time
// over the same span as "cpu_ms". Runs on the platform the environment names
// (offscreen by default; QT_QPA_PLATFORM=xcb under an X server). The goal is
// the comparison within twice the About dialog. The first opening (fonts'
// glyphs drawn for the first time, the comparison dialog's code paged in) is
// reported apart as "first_ms". The comparison's chart, on a tab of its own,
// is timed apart too: painted at the dialog's size as its tab paints it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include "bench/bench_settings.h"
#include "calc/float_environment.h"
#include "plan/compare.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/plan/compare_chart.h"

namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Stops the clock when the open modal dialog's window has been exposed
// (and with that painted and flushed), then closes the dialog.
class TBenchApplication : public QApplication {
public:
  using QApplication::QApplication;

  void Start() {
    armed_ = true;
    startWall_ = std::chrono::steady_clock::now();
    startCpu_ = CpuSeconds();
  }
  bool Armed() const { return armed_; }
  double WallSeconds() const { return wall_; }
  double CpuSecondsTaken() const { return cpu_; }

  bool notify(QObject *receiver, QEvent *event) override {
    const bool result = QApplication::notify(receiver, event);
    if (armed_ && event->type() == QEvent::Expose && receiver->isWindowType()) {
      auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (modal && modal->windowHandle() == receiver &&
          static_cast<QWindow *>(receiver)->isExposed()) {
        wall_ =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall_).count();
        cpu_ = CpuSeconds() - startCpu_;
        armed_ = false;
        // Closed from the dialog's own event loop, once it runs.
        QMetaObject::invokeMethod(modal, &QDialog::reject, Qt::QueuedConnection);
      }
    }
    return result;
  }

private:
  bool armed_ = false;
  std::chrono::steady_clock::time_point startWall_;
  double startCpu_ = 0;
  double wall_ = 0;
  double cpu_ = 0;
};

TBenchApplication *Application = nullptr;
TCalculator *Window = nullptr;

// `firstMs` holds the first opening's wall time once there was one.
void Open(benchmark::State &state, QAction *item, double &firstMs) {
  double cpu = 0;
  for (auto _ : state) {
    Application->Start();
    item->trigger(); // returns when the dialog has closed
    if (Application->Armed()) {
      state.SkipWithError("the dialog was not shown");
      break;
    }
    state.SetIterationTime(Application->WallSeconds());
    if (firstMs < 0)
      firstMs = Application->WallSeconds() * 1e3;
    cpu += Application->CpuSecondsTaken();
    QApplication::processEvents();
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["first_ms"] = firstMs;
}

double AboutFirstMs = -1, CompareFirstMs = -1;

void BM_OpenAboutDialog(benchmark::State &state) { Open(state, Window->About1, AboutFirstMs); }

void BM_OpenCompareDialog(benchmark::State &state) {
  Open(state, Window->CompareSettings1, CompareFirstMs);
}

// The chart of the four cameras' comparison with the need of 30 days, laid
// out and painted at about its size in the dialog.
void BM_PaintCompareChart(benchmark::State &state) {
  const plan::TComparison comparison = plan::Compare(bench::MixedCameras(4, calc::ctRecordTime),
                                                     '.', {plan::TNeedKind::AtLeastTime, 30, 0, 0});
  QImage image(940, 260, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::lightGray);
    const TChartLayout layout = LayoutCompareChart(comparison, QRectF(image.rect()), QFont());
    PaintCompareChart(painter, layout, Qt::black, Qt::white);
  }
}

} // namespace

BENCHMARK(BM_OpenAboutDialog)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCompareDialog)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintCompareChart)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TBenchApplication application(argc, argv);
  Application = &application;
  calc::EnsureFloatEnvironment();
  TCalculator window;
  Window = &window;
  // Four cameras; alarms on 1 (INTERLEAVED), 2 (DOUBLE) and 4 (NORMAL).
  window.CBox_CAM->setCurrentIndex(3);
  window.CBox_CAMChange();
  const int modes[] = {2, 1, 2, 0};
  for (int row : {0, 1, 3}) {
    window.CameraRow(row).ModeBox->setCurrentIndex(modes[row]);
    window.CameraRow(row).AlarmBox->setChecked(true);
  }
  window.show();
  TForm2 about;
  Form2 = &about;
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Form2 = nullptr;
  return 0;
}
