#pragma once
// The plan on one page, as the PDF and the printer get it: the program and
// the date, the settings, the question and its answer with the margin, and
// the table of cameras with a bar in each camera's row for its images per
// second. Every text is the plan's own; the page only lays them out, as real
// text in the Liberation faces (which the package's fonts provide).
//
// The page is laid out first (LayOutPlanPage), then painted from that
// layout alone (PaintPlanPage): what the painter gets can be checked without
// a painter. Up to 16 cameras fit A4 and Letter inside 20 mm margins at the
// page's own text sizes; a smaller area gets the same page, scaled down to
// fit.

#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace plan {
struct TPlan;
}

// One line of text, in one row: centred vertically in `Box`, aligned in it
// as `Align` says.
struct TPageText {
  QRectF Box;
  QString Text;
  double Points = 0; // the text's size in points, after any scaling to fit
  int PixelSize = 0; // the same in pixels of the page's device
  bool Bold = false;
  Qt::Alignment Align = Qt::AlignLeft;
  QColor Colour = Qt::black;
};

// A filled rectangle: a band, a rule or a bar.
struct TPageFill {
  QRectF Box;
  QColor Colour;
};

// A camera's row of the table and the bar in it.
struct TPageCameraRow {
  QRectF Row;
  // Starts at the same left edge in every row; its length is the bar space
  // times the camera's rate divided by the largest rate of the plan.
  QRectF Bar;
};

struct TPlanPageLayout {
  QRectF Area;          // what the page was laid out for (device pixels)
  double Scale = 1;     // device pixels per point of the page's text sizes
  double FitFactor = 1; // below 1 when the page was shrunk to fit the area
  double BarSpace = 0;  // the longest bar's length (pixels)
  std::vector<TPageText> Texts;
  std::vector<TPageFill> Fills;        // painted in order, before the texts
  std::vector<TPageCameraRow> Cameras; // one per camera of the plan, in order
  double Bottom = 0;                   // the lowest edge of anything on it
};

// Lays the plan out in `area` (device pixels of a device with
// `dotsPerInch`), from its top left corner down.
TPlanPageLayout LayOutPlanPage(const plan::TPlan &plan, const QRectF &area, double dotsPerInch);

// The face a text of the layout is painted in.
QFont PageTextFont(const TPageText &text);

// Paints a layout.
void PaintPlanPage(QPainter &painter, const TPlanPageLayout &layout);

// Lays the plan out in `area` for the painter's device and paints it. A
// printer's or PDF writer's painter starts at the top left corner of the
// page's printable area.
void PaintPlanPage(QPainter &painter, const QRectF &area, const plan::TPlan &plan);
