#include "ui/plan/plan_page.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <QPaintDevice>
#include <QPainter>

#include "plan/plan.h"
#include "plan/render.h"

namespace {

// Sizes on the page are in points (1/72 inch).
constexpr double kTitlePoints = 18;
constexpr double kHeadingPoints = 12;
constexpr double kBodyPoints = 9.5;
constexpr double kAnswerPoints = 13;
constexpr double kRowPoints = 15;  // a camera's row
constexpr double kSectionGap = 16; // above a heading
// The narrowest page the columns are made for (A4 and Letter are wider
// inside their margins); a narrower area gets the page scaled down.
constexpr double kNarrowestPoints = 440;
const QColor kRule(0x80, 0x80, 0x80); // table rules
const QColor kBand(0xee, 0xf1, 0xf5); // every other table row
const QColor kBar(0x3b, 0x6e, 0xa8);  // the bars
const QColor kMuted(0x50, 0x50, 0x50);

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The columns of the camera table (the plan's camera headings, in order,
// then the bars): left edge and width as parts of the page's width.
struct TColumn {
  double Left;
  double Width;
  Qt::Alignment Align;
};
constexpr std::array<TColumn, 4> kColumns{{
    {0.00, 0.12, Qt::AlignLeft},
    {0.13, 0.25, Qt::AlignLeft},
    {0.39, 0.17, Qt::AlignLeft},
    {0.56, 0.09, Qt::AlignRight},
}};
static_assert(kColumns.size() == plan::kCameraHeadings.size());
constexpr double kBarsLeft = 0.69;
constexpr double kBarsWidth = 1 - kBarsLeft;

// Lays the page out from the top down, in points scaled to the device.
class PageWriter {
public:
  explicit PageWriter(TPlanPageLayout &layout) : layout_(layout), y_(layout.Area.top()) {}

  double Points(double points) const { return points * layout_.Scale; }
  double Left() const { return layout_.Area.left(); }
  double Width() const { return layout_.Area.width(); }
  double Y() const { return y_; }
  void Down(double points) {
    y_ += Points(points);
    layout_.Bottom = std::max(layout_.Bottom, y_);
  }

  // One line of text, centred in a row of the given height that starts at
  // the current line.
  void Line(double points, bool bold, const QString &text, double left, double width,
            double rowPoints, Qt::Alignment align = Qt::AlignLeft,
            const QColor &colour = Qt::black) {
    TPageText line;
    line.Box = QRectF(left, y_, width, Points(rowPoints));
    line.Text = text;
    line.Points = points * layout_.FitFactor;
    line.PixelSize = std::max(1, int(Points(points) + 0.5));
    line.Bold = bold;
    line.Align = align;
    line.Colour = colour;
    layout_.Texts.push_back(line);
  }

  void Heading(const QString &text) {
    Down(kSectionGap);
    Line(kHeadingPoints, true, text, Left(), Width(), kHeadingPoints * 1.5);
    Down(kHeadingPoints * 1.5);
    Rule(0.8);
    Down(4);
  }

  // A rule across the page, centred on the current line.
  void Rule(double points, const QColor &colour = Qt::black) {
    const double width = Points(points);
    Fill(QRectF(Left(), y_ - width / 2, Width(), width), colour);
    layout_.Bottom = std::max(layout_.Bottom, y_ + width / 2);
  }

  void Fill(const QRectF &box, const QColor &colour) { layout_.Fills.push_back({box, colour}); }

  TPlanPageLayout &Layout() { return layout_; }

private:
  TPlanPageLayout &layout_;
  double y_;
};

void LayOutTitle(PageWriter &page, const plan::TPlan &plan) {
  const double titleRow = kTitlePoints * 1.4;
  page.Line(kTitlePoints, true, QStringLiteral("Storage plan"), page.Left(), page.Width(),
            titleRow);
  page.Line(kBodyPoints, false, Text(plan.Date), page.Left(), page.Width(), titleRow,
            Qt::AlignRight, kMuted);
  page.Down(titleRow);
  page.Line(kBodyPoints, false, Text(plan::ProgramLine(plan)), page.Left(), page.Width(),
            kBodyPoints * 1.6, Qt::AlignLeft, kMuted);
  page.Down(kBodyPoints * 1.8);
  page.Rule(1.5);
}

void LayOutSettings(PageWriter &page, const plan::TPlan &plan) {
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

void LayOutAnswer(PageWriter &page, const plan::TPlan &plan) {
  page.Heading(Text(plan.Question));
  page.Line(kAnswerPoints, true, Text(plan.Answer), page.Left(), page.Width(), kAnswerPoints * 1.6);
  page.Down(kAnswerPoints * 1.6);
}

void LayOutCameraRow(PageWriter &page, bool bold, const std::array<QString, 4> &texts) {
  for (std::size_t c = 0; c < texts.size(); ++c)
    page.Line(kBodyPoints, bold, texts[c], page.Left() + kColumns[c].Left * page.Width(),
              kColumns[c].Width * page.Width(), kRowPoints, kColumns[c].Align);
}

// The table of cameras; each row ends in its camera's bar, scaled so that
// the largest rate fills the bar column.
void LayOutCameras(PageWriter &page, const plan::TPlan &plan) {
  page.Heading(QStringLiteral("Cameras"));
  std::array<QString, 4> headings;
  for (std::size_t c = 0; c < headings.size(); ++c)
    headings[c] = Text(plan::kCameraHeadings[c]);
  LayOutCameraRow(page, true, headings);
  page.Down(kRowPoints);
  page.Rule(0.6);

  double top = 0;
  for (const plan::TPlanCamera &camera : plan.Cameras)
    top = std::max(top, camera.IpsValue);
  const double barLeft = page.Left() + kBarsLeft * page.Width();
  TPlanPageLayout &layout = page.Layout();
  layout.BarSpace = kBarsWidth * page.Width();
  const double barHeight = page.Points(kRowPoints * 0.62);
  bool band = false;
  for (const plan::TPlanCamera &camera : plan.Cameras) {
    const QRectF row(page.Left(), page.Y(), page.Width(), page.Points(kRowPoints));
    if (band)
      page.Fill(row, kBand);
    band = !band;
    const double length = top > 0 ? layout.BarSpace * camera.IpsValue / top : 0;
    const QRectF bar(barLeft, row.top() + (row.height() - barHeight) / 2, length, barHeight);
    layout.Cameras.push_back({row, bar});
    const std::array<std::string, 4> cells = plan::CameraCells(camera);
    LayOutCameraRow(page, false, {Text(cells[0]), Text(cells[1]), Text(cells[2]), Text(cells[3])});
    page.Down(kRowPoints);
  }
  // The bars over the bands.
  for (const TPageCameraRow &row : layout.Cameras)
    page.Fill(row.Bar, kBar);
  page.Rule(0.6, kRule);
}

TPlanPageLayout LayOut(const plan::TPlan &plan, const QRectF &area, double dotsPerInch,
                       double fitFactor) {
  TPlanPageLayout layout;
  layout.Area = area;
  layout.FitFactor = fitFactor;
  layout.Scale = dotsPerInch / 72.0 * fitFactor;
  layout.Bottom = area.top();
  PageWriter page(layout);
  LayOutTitle(page, plan);
  LayOutSettings(page, plan);
  LayOutAnswer(page, plan);
  LayOutCameras(page, plan);
  return layout;
}

} // namespace

TPlanPageLayout LayOutPlanPage(const plan::TPlan &plan, const QRectF &area, double dotsPerInch) {
  TPlanPageLayout layout = LayOut(plan, area, dotsPerInch, 1);
  // Every length scales with the factor, the bottom's distance from the top
  // too; a little less, for the rounding of the text sizes to pixels.
  const double height = layout.Bottom - area.top();
  double fit = height > area.height() ? area.height() / height : 1;
  fit = std::min(fit, area.width() / (kNarrowestPoints * dotsPerInch / 72.0));
  if (fit < 1)
    layout = LayOut(plan, area, dotsPerInch, fit * 0.99);
  return layout;
}

QFont PageTextFont(const TPageText &text) {
  QFont font(QStringLiteral("Liberation Sans"));
  // Pixel sizes of the device: the painter is not scaled, so the PDF holds
  // the faces at their true size.
  font.setPixelSize(text.PixelSize);
  font.setBold(text.Bold);
  font.setKerning(false);
  return font;
}

void PaintPlanPage(QPainter &painter, const TPlanPageLayout &layout) {
  painter.save();
  for (const TPageFill &fill : layout.Fills)
    painter.fillRect(fill.Box, fill.Colour);
  for (const TPageText &text : layout.Texts) {
    painter.setFont(PageTextFont(text));
    painter.setPen(text.Colour);
    painter.drawText(text.Box, int(text.Align | Qt::AlignVCenter) | Qt::TextSingleLine, text.Text);
  }
  painter.restore();
}

void PaintPlanPage(QPainter &painter, const QRectF &area, const plan::TPlan &plan) {
  PaintPlanPage(painter, LayOutPlanPage(plan, area, painter.device()->logicalDpiY()));
}
