#include "ui/program_style.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QStyleOption>

namespace {

// The overflow arrow of a horizontal tool bar or menu bar, as Qt's common
// style draws it, or a null icon when Qt has no such images.
QIcon ExtensionArrow(bool rightToLeft) {
  QIcon icon;
  for (int width : {8, 16, 32}) {
    const QString name =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
            .arg(rightToLeft ? QStringLiteral("rtl-") : QString())
            .arg(width);
    QImageReader reader(name, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
      return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

} // namespace

ProgramStyle::ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
    // The direction the common style goes by: the option's, else the
    // application's.
    const bool rightToLeft =
        (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    const QIcon arrow = ExtensionArrow(rightToLeft);
    if (!arrow.isNull())
      return arrow;
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}
