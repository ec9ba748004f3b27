#include "ui/error_display.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "calc/error_text.h"

QString ApplicationTitleFromPath(const QString &executablePath) {
  const qsizetype separator =
      std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
  QString name = executablePath.mid(separator + 1);
  const qsizetype fullStop = name.indexOf(u'.');
  if (fullStop >= 0)
    name.truncate(fullStop);
  if (name.isEmpty())
    return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
  return ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

QString WithFullStop(const QString &message) {
  if (!message.isEmpty() && calc::TakesFullStop(message.back().unicode()))
    return message + u'.';
  return message;
}

std::optional<QString> DisplayedErrorText(std::exception_ptr error) {
  // The command line shows the same text (calc/error_text.h).
  if (const std::optional<std::string> text = calc::DisplayedErrorText(error))
    return QString::fromStdString(*text);
  return std::nullopt;
}

void ShowError(std::exception_ptr error) noexcept {
  const std::optional<QString> text = DisplayedErrorText(error);
  if (!text)
    return;
  if (QWidget *grabber = QWidget::mouseGrabber())
    grabber->releaseMouse();
  // Placed over the active window; modal for every window of the program.
  // When it closes, Qt gives the activation and the focus back.
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), *text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
