// The plan page as its painter gets it (LayOutPlanPage): one page for 1 to
// 16 cameras on A4 and Letter inside the 20 mm margins of the PDF and the
// printer, at 9 points or more, every text within its box; each camera's bar
// in its row, as long as its rate is against the largest; and a page smaller
// than that scaled down whole rather than cut off.

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QTest>

#include "calc/calculation.h"
#include "calc/float_environment.h"
#include "plan/plan.h"
#include "ui/plan/plan_page.h"

namespace {

// The printable area of the paper at the resolution, inside the margins
// the PDF writer and the printer set.
QRectF PrintableArea(QPageSize::PageSizeId paper, int dotsPerInch) {
  const QPageLayout page(QPageSize(paper), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                         QPageLayout::Millimeter);
  return QRectF(QPointF(0, 0), page.paintRectPixels(dotsPerInch).size());
}

// A plan of `count` cameras as the window makes it, with texts as wide as
// they come: every third camera alarmed, the modes taken in turn, audio on,
// a disk size with a fraction of days.
plan::TPlan WidePlan(int count) {
  calc::EnsureFloatEnvironment();
  calc::TRecordSettings s;
  s.CameraCount = count;
  s.AudioEnabled = true;
  s.AudioMode = calc::auStereo;
  s.SamplingRate = calc::sr44K;
  for (int i = 0; i < count; ++i) {
    s.Cameras[i].AlarmActive = i % 3 == 1;
    s.Cameras[i].Mode = static_cast<calc::TAlarmRecordMode>(i % 4);
  }
  s.Target = calc::ctHddSize;
  s.Days = 12345.75;
  s.Hours = 23;
  return plan::MakePlan(s, calc::Calculate(s, ','), ',', "2026-12-18");
}

// A plan whose cameras have the given rates and nothing else of note.
plan::TPlan PlanWithRates(const QList<double> &rates) {
  plan::TPlan plan = WidePlan(static_cast<int>(rates.size()));
  for (qsizetype i = 0; i < rates.size(); ++i) {
    plan.Cameras[i].IpsValue = rates[i];
    plan.Cameras[i].Ips = QString::number(rates[i]).toStdString();
  }
  return plan;
}

// Also for an empty box (a bar of no length), which QRectF::contains
// refuses.
bool Inside(const QRectF &area, const QRectF &box) {
  // Rounding of the layout's sums: far below a pixel.
  constexpr double kSlack = 1e-6;
  return box.left() >= area.left() - kSlack && box.right() <= area.right() + kSlack &&
         box.top() >= area.top() - kSlack && box.bottom() <= area.bottom() + kSlack;
}

} // namespace

class PlanPageTest : public QObject {
  Q_OBJECT

private slots:
  void fitsOnePage_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<int>("cameras");
    for (const auto &[paper, name] :
         {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}})
      for (const int dotsPerInch : {1200, 300})
        for (int cameras = 1; cameras <= 16; ++cameras)
          QTest::addRow("%s, %d dpi, %d cameras", name, dotsPerInch, cameras)
              << paper << dotsPerInch << cameras;
  }

  void fitsOnePage() {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, dotsPerInch);
    QFETCH(int, cameras);
    const QRectF area = PrintableArea(paper, dotsPerInch);
    const plan::TPlan plan = WidePlan(cameras);
    const TPlanPageLayout layout = LayOutPlanPage(plan, area, dotsPerInch);

    QCOMPARE(layout.FitFactor, 1.0);
    QVERIFY2(layout.Bottom <= area.bottom(),
             qPrintable(QString("bottom %1 of %2").arg(layout.Bottom).arg(area.bottom())));
    for (const TPageText &text : layout.Texts) {
      QVERIFY2(Inside(area, text.Box), qPrintable(text.Text));
      QVERIFY2(text.Points >= 9, qPrintable(text.Text));
      // 9 points are 9/72 inch.
      QVERIFY2(text.PixelSize >= 9.0 / 72 * dotsPerInch - 0.5, qPrintable(text.Text));
      const double width = QFontMetricsF(PageTextFont(text)).horizontalAdvance(text.Text);
      QVERIFY2(width <= text.Box.width(), qPrintable(QString("\"%1\" is %2 wide in a box of %3")
                                                         .arg(text.Text)
                                                         .arg(width)
                                                         .arg(text.Box.width())));
      QVERIFY2(QFontMetricsF(PageTextFont(text)).height() <= text.Box.height(),
               qPrintable(text.Text));
    }
    for (const TPageFill &fill : layout.Fills)
      QVERIFY2(Inside(area, fill.Box), qPrintable(QString("%1 %2 %3 %4 in %5 %6")
                                                      .arg(fill.Box.left())
                                                      .arg(fill.Box.top())
                                                      .arg(fill.Box.right())
                                                      .arg(fill.Box.bottom())
                                                      .arg(area.right())
                                                      .arg(area.bottom())));

    // One row per camera, top to bottom, each with its number's text and
    // its rate's, and its bar.
    QCOMPARE(layout.Cameras.size(), std::size_t(cameras));
    double previousBottom = area.top();
    for (int i = 0; i < cameras; ++i) {
      const TPageCameraRow &row = layout.Cameras[std::size_t(i)];
      QVERIFY(Inside(area, row.Row));
      QVERIFY(row.Row.top() >= previousBottom - 1e-6);
      previousBottom = row.Row.bottom();
      QVERIFY(Inside(row.Row, row.Bar));
      int texts = 0;
      for (const TPageText &text : layout.Texts)
        if (text.Box.top() == row.Row.top() && text.Box.bottom() == row.Row.bottom())
          texts += text.Text == QString("CAM%1").arg(i + 1) ||
                   text.Text == QString::fromStdString(plan.Cameras[std::size_t(i)].Ips);
      QCOMPARE(texts, 2);
    }
  }

  void barsFollowTheRates_data() {
    QTest::addColumn<QList<double>>("rates");
    // Each bar's length as a part of the longest's, by hand.
    QTest::addColumn<QList<double>>("parts");
    QTest::newRow("one camera") << QList<double>{30} << QList<double>{1};
    QTest::newRow("alarm of the four-camera journey")
        << QList<double>{30, 15, 7.5, 7.5} << QList<double>{1, 0.5, 0.25, 0.25};
    QTest::newRow("largest last") << QList<double>{5, 10, 20} << QList<double>{0.25, 0.5, 1};
    QTest::newRow("a camera without images")
        << QList<double>{0, 8.57, 25.71} << QList<double>{0, 1.0 / 3, 1};
    QTest::newRow("no images at all") << QList<double>{0, 0} << QList<double>{0, 0};
    QList<double> rising;
    QList<double> parts;
    for (int n = 1; n <= 16; ++n) {
      rising << n * 1.5;
      parts << n / 16.0;
    }
    QTest::newRow("16 cameras, each rate its own") << rising << parts;
  }

  void barsFollowTheRates() {
    QFETCH(QList<double>, rates);
    QFETCH(QList<double>, parts);
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
      const QRectF area = PrintableArea(paper, 1200);
      const TPlanPageLayout layout = LayOutPlanPage(PlanWithRates(rates), area, 1200);
      QCOMPARE(layout.Cameras.size(), std::size_t(rates.size()));
      // The bars have a good part of the page's width to themselves.
      QVERIFY(layout.BarSpace > area.width() / 4);
      for (qsizetype i = 0; i < rates.size(); ++i) {
        const QRectF &bar = layout.Cameras[std::size_t(i)].Bar;
        QCOMPARE(bar.left(), layout.Cameras[0].Bar.left());
        QVERIFY2(qAbs(bar.width() - parts[i] * layout.BarSpace) < 1e-6 * layout.BarSpace,
                 qPrintable(QString("CAM%1: %2 of %3, not %4")
                                .arg(i + 1)
                                .arg(bar.width())
                                .arg(layout.BarSpace)
                                .arg(parts[i])));
        QVERIFY(bar.right() <= area.right() + 1e-6);
      }
    }
  }

  // A smaller paper chosen in the print dialog: the same page, smaller.
  void smallerPaperScalesTheWholePage_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("A5") << QPageSize::A5;
    QTest::newRow("A6") << QPageSize::A6;
    QTest::newRow("B7") << QPageSize::B7;
  }

  void smallerPaperScalesTheWholePage() {
    QFETCH(QPageSize::PageSizeId, paper);
    const QPageLayout page(QPageSize(paper), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                           QPageLayout::Millimeter);
    const QRectF area(QPointF(0, 0), page.paintRectPixels(600).size());
    const TPlanPageLayout layout = LayOutPlanPage(WidePlan(16), area, 600);
    QVERIFY(layout.FitFactor < 1);
    QVERIFY(layout.Bottom <= area.bottom());
    for (const TPageText &text : layout.Texts) {
      QVERIFY2(Inside(area, text.Box), qPrintable(text.Text));
      QVERIFY2(QFontMetricsF(PageTextFont(text)).horizontalAdvance(text.Text) <= text.Box.width(),
               qPrintable(text.Text));
    }
    for (const TPageCameraRow &row : layout.Cameras)
      QVERIFY(Inside(area, row.Row) && Inside(row.Row, row.Bar));
  }
};

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  PlanPageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_plan_page.moc"
