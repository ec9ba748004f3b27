#include "ui/error_display.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "calc/errors.h"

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
  constexpr char16_t kFullStop = u'.';
  if (!message.isEmpty() && message.back().unicode() > kFullStop)
    return message + QChar(kFullStop);
  return message;
}

std::optional<QString> DisplayedErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const calc::EAbort &) {
    return std::nullopt;
  } catch (const calc::Exception &e) {
    return WithFullStop(QString::fromStdString(e.Message()));
  } catch (...) {
    // Errors from outside the calculation carry no message the user could
    // read; they are shown as an empty box.
    return QString();
  }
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
