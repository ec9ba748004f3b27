#pragma once
// The About dialog: the program's title, version and date in a small fixed
// dialog, shown modally by the main window's "About" menu item. Its own code
// centres it over the main window the first time and keeps Esc and Enter
// from closing it.

#include <QDialog>

// Hidden from moc: the build makes this header beside moc's run, so whether
// moc saw it would depend on which of the two finished first, and the
// generated code (and with it the package) would differ from build to build.
#ifndef Q_MOC_RUN
#include "ui_Unit2.h"
#endif

class TForm2 : public QDialog, public Ui::TForm2 {
  Q_OBJECT

public:
  explicit TForm2(QWidget *parent = nullptr);

  // Shows the dialog modally and returns when the user closes it. The first
  // time it is centred over `owner`; later it opens where it was closed.
  void ShowModalOver(const QWidget *owner);

protected:
  // No buttons: Esc and Enter do not close the dialog, only its close box
  // or the system's close command do.
  void keyPressEvent(QKeyEvent *event) override;
  // The first showing is centred over the owner.
  void showEvent(QShowEvent *event) override;

private:
  bool placed_ = false;
  const QWidget *centreOver_ = nullptr;
};

// The About dialog, created hidden by the program's entry point after the
// main window.
extern TForm2 *Form2;
