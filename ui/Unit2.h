#pragma once
// The About dialog: the program's title, version and date in a small fixed
// dialog. Created hidden at start-up; it has no code beyond construction.

#include <QDialog>

#include "ui_Unit2.h"

class TForm2 : public QDialog, public Ui::TForm2 {
  Q_OBJECT

public:
  explicit TForm2(QWidget *parent = nullptr);
};

// The About dialog, created hidden by the program's entry point after the
// main window.
extern TForm2 *Form2;
