/*
 * Turns a comparison into a chart in two passes that share only TChartLayout. The layout pass
 * converts answers and need to one unit, picks a round top value and maps rates and values to
 * points; the paint pass draws grid, labels, need line, data lines and legend from those points
 * without seeing the comparison again. The painter must carry the font the layout was measured
 * with, because margins and legend rows are sized in its line height.
 */
#include "ui/plan/compare_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "calc/settings.h"
#include "plan/setting_texts.h"

namespace {

// Indexed directly by quality in the layout, so there must be at least as many dashes as entries
// in kQualityTexts.
constexpr std::array<Qt::PenStyle, 4> kDashes{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine};
// Mid-tone colours that read on a light and on a dark background.
constexpr std::array<QRgb, 4> kColours{0x1f77b4, 0xd95f02, 0x2ca02c, 0x9467bd};

// A day is 240 tenths of an hour, so 480 tenths become 2 days; for disks 15 tenths become 1.5 GB.
double ValueOf(const plan::TComparison &comparison, std::int64_t tenths) {
  // Record times in days, disk sizes in gigabytes.
  return comparison.Target == calc::ctRecordTime ? tenths / 240.0 : tenths / 10.0;
}

// In the same units as ValueOf, so that need and answers share one axis: 30 days and 12 hours give
// 30.5. Any other kind of need gives nothing, and no line is drawn.
std::optional<double> NeedValue(const plan::TComparison &comparison) {
  const plan::TNeed &need = comparison.Need;
  if (need.Kind == plan::TNeedKind::AtLeastTime)
    return static_cast<double>(need.Days) + need.Hours / 24.0;
  if (need.Kind == plan::TNeedKind::AtMostDisk)
    return static_cast<double>(need.DiskGB);
  return std::nullopt;
}

// A round step for about five value lines.
double StepFor(double top) {
  // The top must be above zero for the logarithm. A top of 730 gives raw 146 and power 100, and
  // the first step not below 146 is 200; a top of 37 gives raw 7.4, which is above 5, so the step
  // is 10.
  const double raw = top / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double f : {1.0, 2.0, 5.0})
    if (raw <= f * power)
      return f * power;
  return 10 * power;
}

// The radius r is half the mark's width, and the shape takes the pen and brush the painter already
// has. Any number from 3 up draws the cross.
void PaintMark(QPainter &painter, int mark, QPointF at, qreal r) {
  switch (mark) {
  case 0:
    painter.drawEllipse(at, r, r);
    break;
  case 1:
    painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
    break;
  case 2: {
    const QPointF corners[] = {
        {at.x(), at.y() - r}, {at.x() + r, at.y() + r}, {at.x() - r, at.y() + r}};
    painter.drawPolygon(corners, 3);
    break;
  }
  default:
    painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
  }
}

// A line through the points as its segments: the raster engine draws
// segments, dashed or not, straight into its rasteriser, where a polyline
// is dashed and stroked as a path.
void DrawSegments(QPainter &painter, const std::vector<QPointF> &points) {
  // One point makes no segment, and with no points the size minus one below would wrap round to a
  // huge number.
  if (points.size() < 2)
    return;
  std::vector<QLineF> segments;
  segments.reserve(points.size() - 1);
  for (std::size_t i = 1; i < points.size(); ++i)
    segments.emplace_back(points[i - 1], points[i]);
  painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

// The marks of one line at every point: on a screen one mark drawn once and
// copied, on a page (PDF, printer) as shapes, so that they stay sharp.
void PaintMarks(QPainter &painter, int mark, const std::vector<QPointF> &points, qreal r,
                const QPen &pen) {
  // Shapes are also drawn for a single point, where a stamp would be used only once.
  const QPaintEngine *engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || points.size() < 2) {
    painter.setPen(pen);
    for (const QPointF &point : points)
      PaintMark(painter, mark, point, r);
    return;
  }
  const qreal ratio = painter.device()->devicePixelRatioF();
  // Half the stamp's side, with room for the pen around the mark: r 3.2 and pen 1.5 give 4.7,
  // rounded up to 5, so the stamp is 10 units wide, or 20 pixels at a ratio of 2.
  const qreal half = std::ceil(r + pen.widthF());
  QPixmap stamp(QSize(int(2 * half * ratio), int(2 * half * ratio)));
  stamp.setDevicePixelRatio(ratio);
  // A new pixmap's content is undefined, so it is cleared before the mark is drawn.
  stamp.fill(Qt::transparent);
  {
    // The inner block ends this painter before the stamp is copied.
    QPainter stampPainter(&stamp);
    stampPainter.setRenderHint(QPainter::Antialiasing);
    stampPainter.setPen(pen);
    PaintMark(stampPainter, mark, QPointF(half, half), r);
  }
  // The stamp's corner is rounded to a whole device pixel, so that the copy is not blurred by
  // falling between pixels.
  for (const QPointF &point : points)
    painter.drawPixmap(QPointF(std::round((point.x() - half) * ratio) / ratio,
                               std::round((point.y() - half) * ratio) / ratio),
                       stamp);
}

} // namespace

TChartLayout LayoutCompareChart(const plan::TComparison &comparison, const QRectF &area,
                                const QFont &font) {
  TChartLayout layout;
  const QFontMetricsF metrics(font);
  const qreal line = metrics.height();
  layout.ValueTitle =
      comparison.Target == calc::ctRecordTime ? QStringLiteral("Day(s)") : QStringLiteral("GB(s)");
  // Rows run from low to high rates, so the last one holds the right edge. Without rows 1 stands
  // in, which keeps the division in x valid.
  layout.TopRate = comparison.Rows.empty() ? 1 : comparison.Rows.back().HighRate;
  // Starting from the need keeps its line inside the plot even when every answer is smaller.
  double top = NeedValue(comparison).value_or(0);
  for (const plan::TCompareRow &row : comparison.Rows)
    for (const plan::TCompareCell &cell : row.Cells)
      if (cell.ShownTenths)
        top = std::max(top, ValueOf(comparison, *cell.ShownTenths));
  const double step = StepFor(top > 0 ? top : 1);
  // Rounded up to a whole number of steps: 730 with step 200 gives 800. With nothing above zero
  // the axis is made for 1.
  layout.Top = std::ceil((top > 0 ? top : 1) / step) * step;

  // Room for the widest value label, taken to be the top one, plus one line height.
  const qreal left = metrics.horizontalAdvance(QString::number(layout.Top, 'f', 0)) + line;
  const qreal legendWidth = metrics.horizontalAdvance(QStringLiteral("Standard")) + 3 * line;
  // The lower limit of 1 keeps the plot's sides positive when the area is smaller than the
  // margins.
  layout.Plot = QRectF(area.left() + left, area.top() + line * 1.5,
                       std::max<qreal>(1, area.width() - left - legendWidth - line),
                       std::max<qreal>(1, area.height() - line * 4));
  layout.Legend = QRectF(layout.Plot.right() + line, layout.Plot.top(), legendWidth,
                         line * static_cast<qreal>(plan::kQualityTexts.size()));
  const QRectF &plot = layout.Plot;
  const auto x = [&](std::uint32_t rate) {
    return plot.left() + plot.width() * static_cast<double>(rate) / layout.TopRate;
  };
  // Painter coordinates grow downwards, so values are measured up from the bottom edge.
  const auto y = [&](double value) { return plot.bottom() - plot.height() * value / layout.Top; };
  for (std::size_t q = 0; q < plan::kQualityTexts.size(); ++q) {
    TChartLine chartLine;
    chartLine.Quality = QString::fromUtf8(plan::kQualityTexts[q].data(),
                                          static_cast<qsizetype>(plan::kQualityTexts[q].size()));
    chartLine.Dash = kDashes[q];
    chartLine.Mark = static_cast<int>(q);
    for (std::size_t r = 0; r < comparison.Rows.size(); ++r) {
      const plan::TCompareRow &row = comparison.Rows[r];
      // An answer without a number adds no point, so the line joins its neighbours directly. Rows
      // keeps the row index, because a point's position in the list then no longer equals its row.
      if (const auto tenths = row.Cells[q].ShownTenths) {
        chartLine.Points.emplace_back(x(row.Rate), y(ValueOf(comparison, *tenths)));
        chartLine.Rows.push_back(r);
      }
    }
    layout.Lines.push_back(std::move(chartLine));
  }
  if (const auto need = NeedValue(comparison))
    layout.NeedY = y(*need);
  return layout;
}

void PaintCompareChart(QPainter &painter, const TChartLayout &layout, const QColor &text,
                       const QColor &background) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(painter.font());
  const qreal line = metrics.height();
  const QRectF &plot = layout.Plot;
  painter.fillRect(plot, background);
  QColor grid = text;
  grid.setAlphaF(0.25f);
  const double step = StepFor(layout.Top);
  // The extra half step lets the top line through when repeated adding has left the value slightly
  // above Top.
  for (double value = 0; value <= layout.Top + step / 2; value += step) {
    const qreal y = plot.bottom() - plot.height() * value / layout.Top;
    // A pen of width 0 is one device pixel wide at any scale.
    painter.setPen(QPen(grid, 0));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(text);
    painter.drawText(QRectF(plot.left() - line * 10, y - line / 2, line * 10 - line / 3, line),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(value, 'g', 10));
  }
  for (std::uint32_t rate = 0; rate <= layout.TopRate; rate += 10) {
    const qreal x = plot.left() + plot.width() * rate / layout.TopRate;
    painter.setPen(text);
    painter.drawText(QRectF(x - line * 2, plot.bottom() + line / 4, line * 4, line),
                     Qt::AlignHCenter | Qt::AlignTop, QString::number(rate));
  }
  painter.setPen(QPen(text, 0));
  painter.drawRect(plot);
  painter.drawText(QRectF(plot.left(), plot.top() - line * 1.5, plot.width(), line),
                   Qt::AlignLeft | Qt::AlignBottom, layout.ValueTitle);
  painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.4, plot.width(), line),
                   Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("IPS"));
  // Drawn before the data lines, which therefore lie over it.
  if (layout.NeedY) {
    painter.setPen(QPen(text, 2, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), *layout.NeedY), QPointF(plot.right(), *layout.NeedY));
  }
  const qreal mark = std::max<qreal>(2, line / 5);
  for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
    const TChartLine &chartLine = layout.Lines[i];
    const QColor colour = QColor::fromRgb(kColours[i % kColours.size()]);
    painter.setPen(QPen(colour, 2, chartLine.Dash));
    // Leaves marks drawn as shapes hollow, like the stamped ones, whose painter starts without a
    // brush.
    painter.setBrush(Qt::NoBrush);
    DrawSegments(painter, chartLine.Points);
    PaintMarks(painter, chartLine.Mark, chartLine.Points, mark, QPen(colour, 1.5));
    // The legend: the line's dash, its mark and the quality.
    const qreal y = layout.Legend.top() + line * (static_cast<qreal>(i) + 0.5);
    const QPointF from(layout.Legend.left(), y), to(layout.Legend.left() + line * 2, y);
    painter.setPen(QPen(colour, 2, chartLine.Dash));
    painter.drawLine(from, to);
    painter.setPen(QPen(colour, 1.5));
    PaintMark(painter, chartLine.Mark, (from + to) / 2, mark);
    painter.setPen(text);
    painter.drawText(QRectF(to.x() + line / 3, y - line / 2, layout.Legend.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, chartLine.Quality);
  }
  painter.restore();
}
