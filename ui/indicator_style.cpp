/*
 * Gives radio buttons and check boxes one shared proxy style that answers six size queries itself
 * and leaves the rest to the base style. The window call goes through its buttons and hands each
 * to the single-button call, which filters by type.
 */
#include "ui/indicator_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>

namespace {

class FormIndicatorStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption *option,
                  const QWidget *widget) const override {
    constexpr int kIndicatorSize = 13;
    constexpr int kCaptionGap = 4;
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return kIndicatorSize;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return kCaptionGap;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

QStyle *SharedIndicatorStyle() {
  // setStyle does not take ownership, so the application object owns the style. The QPointer turns
  // null when that object deletes it, and a later call then makes a new one.
  static QPointer<QStyle> style;
  if (!style) {
    style = new FormIndicatorStyle;
    style->setParent(qApp); // lives as long as the application object
  }
  return style;
}

} // namespace

void UseFormIndicatorMetrics(QWidget *window) {
  for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
    UseFormIndicatorMetricsFor(button);
}

void UseFormIndicatorMetricsFor(QAbstractButton *button) {
  if (qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button))
    button->setStyle(SharedIndicatorStyle());
}
