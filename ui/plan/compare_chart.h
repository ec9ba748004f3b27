#pragma once
// The comparison's chart: the answer against the record rate, one line per
// quality told apart by its dash and its marks as well as its colour, with a
// legend, and the need as a line across. Laid out first (what the tests
// read), then painted; the dialog and the comparison's page share it.

#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "plan/compare.h"

class QPainter;

// One quality's line: a point per row whose answer reads as a number, in
// the rows' order (rates from low to high).
struct TChartLine {
  QString Quality;
  Qt::PenStyle Dash = Qt::SolidLine;
  int Mark = 0; // 0 circle, 1 square, 2 triangle, 3 cross
  std::vector<QPointF> Points;
  std::vector<std::size_t> Rows; // the row of each point
};

struct TChartLayout {
  QRectF Plot;                   // the axes' box
  QString ValueTitle;            // "Day(s)" or "GB(s)"
  double Top = 1;                // the value at the plot's top edge
  std::uint32_t TopRate = 60;    // the rate at the plot's right edge
  std::vector<TChartLine> Lines; // Best, High, Standard, Basic
  std::optional<qreal> NeedY;    // the need's line across
  QRectF Legend;
};

// Where everything goes inside `area`, with the given font's sizes.
TChartLayout LayoutCompareChart(const plan::TComparison &comparison, const QRectF &area,
                                const QFont &font);

// Paints the layout with the text and background colours given (the
// window's palette, or black on white for the page).
void PaintCompareChart(QPainter &painter, const TChartLayout &layout, const QColor &text,
                       const QColor &background);
