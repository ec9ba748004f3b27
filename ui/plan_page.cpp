/*
 * Lays the plan out on a single page by moving a cursor from the top of the area downwards.
 * PageWriter holds that cursor and the scale from points to device pixels. Its text, rule and band
 * methods draw at the cursor and leave it in place; the caller then moves it with Down. The
 * section functions share one PageWriter, so each starts where the last one stopped, and their
 * order in PaintPlanPage is their order on the page.
 */
#include "ui/plan_page.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "plan/plan.h"
#include "plan/render.h"

namespace {

// Sizes on the page are in points (1/72 inch).
constexpr double kTitlePoints = 18;
constexpr double kHeadingPoints = 12;
constexpr double kBodyPoints = 9.5;
constexpr double kAnswerPoints = 13;
constexpr double kRowPoints = 15;     // table and bar rows
constexpr double kSectionGap = 16;    // above a heading
const QColor kRule(0x80, 0x80, 0x80); // table rules
const QColor kBand(0xee, 0xf1, 0xf5); // every other table row
const QColor kBar(0x3b, 0x6e, 0xa8);  // the bars
const QColor kMuted(0x50, 0x50, 0x50);

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Two units meet here: parameters named points or rowPoints are in points, while left and width,
// and what Left, Width, Y and Points return, are device pixels.
class PageWriter {
public:
  // The painter must already be active, since its device is asked for the resolution. The vertical
  // resolution scales both directions.
  PageWriter(QPainter &painter, const QRectF &area)
      : painter_(painter), area_(area), scale_(painter.device()->logicalDpiY() / 72.0),
        y_(area.top()) {}

  // At 1200 dots per inch the scale is 16.67, so a 15 point row is 250 pixels high.
  double Points(double points) const { return points * scale_; }
  double Left() const { return area_.left(); }
  double Width() const { return area_.width(); }
  double Y() const { return y_; }
  void Down(double points) { y_ += Points(points); }

  // QFont wants a whole pixel size above zero, hence the rounding and the minimum of 1: 9.5 points
  // at 1200 dots per inch are 158.3 pixels and become 158.
  QFont Font(double points, bool bold = false) const {
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixel sizes of the device: the painter is not scaled, so the PDF
    // holds the faces at their true size.
    font.setPixelSize(std::max(1, int(Points(points) + 0.5)));
    font.setBold(bold);
    font.setKerning(false);
    return font;
  }

  // One line of text, centred in a row of the given height that starts at
  // the current line.
  void Line(double points, bool bold, const QString &text, double left, double width,
            double rowPoints, Qt::Alignment align = Qt::AlignLeft,
            const QColor &colour = Qt::black) {
    painter_.setFont(Font(points, bold));
    painter_.setPen(colour);
    const QRectF box(left, y_, width, Points(rowPoints));
    // The text is never wrapped: a line break in it counts as a space, and what is wider than the
    // box is cut off.
    painter_.drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
  }

  // Takes 38 points in all: the gap of 16, a text row of 18 with the rule on its lower edge, and 4
  // below.
  void Heading(const QString &text) {
    Down(kSectionGap);
    Line(kHeadingPoints, true, text, Left(), Width(), kHeadingPoints * 1.5);
    Down(kHeadingPoints * 1.5);
    Rule(0.8);
    Down(4);
  }

  void Rule(double points, const QColor &colour = Qt::black) {
    painter_.setPen(QPen(colour, Points(points)));
    painter_.drawLine(QPointF(Left(), y_), QPointF(Left() + Width(), y_));
  }

  // Call this before the row's text, which it would otherwise paint over.
  void Band(double points, const QColor &colour) {
    painter_.fillRect(QRectF(Left(), y_, Width(), Points(points)), colour);
  }

  QPainter &Painter() { return painter_; }

private:
  QPainter &painter_;
  QRectF area_;
  double scale_;
  double y_;
};

void PaintTitle(PageWriter &page, const plan::TPlan &plan) {
  const double titleRow = kTitlePoints * 1.4;
  page.Line(kTitlePoints, true, QStringLiteral("Storage plan"), page.Left(), page.Width(),
            titleRow);
  // Still on the title's row, as the cursor has not moved: both texts are centred on the same
  // height despite their sizes.
  page.Line(kBodyPoints, false, Text(plan.Date), page.Left(), page.Width(), titleRow,
            Qt::AlignRight, kMuted);
  page.Down(titleRow);
  page.Line(kBodyPoints, false, Text(plan::ProgramLine(plan)), page.Left(), page.Width(),
            kBodyPoints * 1.6, Qt::AlignLeft, kMuted);
  page.Down(kBodyPoints * 1.8);
  page.Rule(1.5);
}

void PaintSettings(PageWriter &page, const plan::TPlan &plan) {
  page.Heading(QStringLiteral("Settings"));
  const double captionWidth = page.Width() * 0.35;
  const double row = kBodyPoints * 1.5;
  for (const plan::TPlanSetting &setting : plan.Settings) {
    page.Line(kBodyPoints, false, Text(setting.Caption), page.Left(), captionWidth, row,
              Qt::AlignLeft, kMuted);
    page.Line(kBodyPoints, false, Text(setting.Value), page.Left() + captionWidth,
              page.Width() - captionWidth, row);
    page.Down(row);
  }
}

void PaintAnswer(PageWriter &page, const plan::TPlan &plan) {
  page.Heading(Text(plan.Question));
  page.Line(kAnswerPoints, true, Text(plan.Answer), page.Left(), page.Width(), kAnswerPoints * 1.6);
  page.Down(kAnswerPoints * 1.6);
}

// The columns of the camera table (the plan's camera headings, in order):
// left edge and width as parts of the page's width, and how the column's
// texts align.
struct TColumn {
  double Left;
  double Width;
  Qt::Alignment Align;
};
constexpr TColumn kColumns[] = {
    {0.00, 0.14, Qt::AlignLeft},
    {0.20, 0.30, Qt::AlignLeft},
    {0.52, 0.18, Qt::AlignLeft},
    {0.74, 0.14, Qt::AlignRight},
};
// Stops the build when the plan gains or loses a heading; the loops and arrays of 4 below must
// then change too.
static_assert(std::size(kColumns) == plan::kCameraHeadings.size());

void PaintCameraRow(PageWriter &page, bool bold, const QString (&texts)[4]) {
  for (int c = 0; c < 4; ++c)
    page.Line(kBodyPoints, bold, texts[c], page.Left() + kColumns[c].Left * page.Width(),
              kColumns[c].Width * page.Width(), kRowPoints, kColumns[c].Align);
  page.Down(kRowPoints);
}

void PaintCameraTable(PageWriter &page, const plan::TPlan &plan) {
  page.Heading(QStringLiteral("Cameras"));
  QString captions[4];
  for (int c = 0; c < 4; ++c)
    captions[c] = Text(plan::kCameraHeadings[c]);
  PaintCameraRow(page, true, captions);
  page.Rule(0.6);
  bool band = false;
  for (const plan::TPlanCamera &camera : plan.Cameras) {
    // The first camera's row stays plain, the second is shaded, and so on.
    if (band)
      page.Band(kRowPoints, kBand);
    band = !band;
    const std::array<std::string, 4> cells = plan::CameraCells(camera);
    const QString texts[4] = {Text(cells[0]), Text(cells[1]), Text(cells[2]), Text(cells[3])};
    PaintCameraRow(page, false, texts);
  }
  page.Rule(0.6, kRule);
}

void PaintBars(PageWriter &page, const plan::TPlan &plan) {
  page.Heading(QStringLiteral("IPS by camera"));
  // Stays 0 without cameras or when every rate is 0; the bars then get length 0 instead of a
  // division by zero.
  double top = 0;
  for (const plan::TPlanCamera &camera : plan.Cameras)
    top = std::max(top, camera.IpsValue);
  const double labelWidth = page.Points(48);
  const double valueWidth = page.Points(40);
  const double barLeft = page.Left() + labelWidth;
  // Room for the value is kept free to the right of even the longest bar.
  const double barSpace = page.Width() - labelWidth - valueWidth;
  const double barHeight = page.Points(kRowPoints * 0.62);
  const double firstRow = page.Y();
  for (const plan::TPlanCamera &camera : plan.Cameras) {
    // The highest rate fills the whole space: with a top of 30, a camera at 15 gets half of it.
    const double length = top > 0 ? barSpace * camera.IpsValue / top : 0;
    page.Line(kBodyPoints, false, Text(plan::CameraCells(camera)[0]), page.Left(),
              labelWidth - page.Points(6), kRowPoints, Qt::AlignRight, kMuted);
    // The value follows its bar's end, and its box always reaches to the page's right edge.
    page.Line(kBodyPoints, false, Text(camera.Ips), barLeft + length + page.Points(4),
              valueWidth + barSpace - length - page.Points(4), kRowPoints);
    const double barTop = page.Y() + (page.Points(kRowPoints) - barHeight) / 2;
    page.Painter().fillRect(QRectF(barLeft, barTop, length, barHeight), kBar);
    page.Down(kRowPoints);
  }
  // The axis the bars start from.
  page.Painter().setPen(QPen(kRule, page.Points(0.6)));
  page.Painter().drawLine(QPointF(barLeft, firstRow), QPointF(barLeft, page.Y()));
}

} // namespace

void PaintPlanPage(QPainter &painter, const QRectF &area, const plan::TPlan &plan) {
  // The sections change the pen and the font; the caller gets its own back at the end.
  painter.save();
  PageWriter page(painter, area);
  PaintTitle(page, plan);
  PaintSettings(page, plan);
  PaintAnswer(page, plan);
  PaintCameraTable(page, plan);
  PaintBars(page, plan);
  painter.restore();
}
