#pragma once
// The plan on one page, as the PDF and the printer get it: the program and
// the date, the settings, the question and its answer with the margin, the
// table of cameras and a bar picture of their images per second. Every text
// is the plan's own; the page only lays them out, as real text in the
// Liberation faces (which the package's fonts provide), for up to 16 cameras.

class QPainter;
class QRectF;

namespace plan {
struct TPlan;
}

// Paints the plan into `area` (device pixels of the painter's device, whose
// resolution sets the scale), top to bottom. A printer's or PDF writer's
// painter starts at the top left corner of the page's printable area.
void PaintPlanPage(QPainter &painter, const QRectF &area, const plan::TPlan &plan);
