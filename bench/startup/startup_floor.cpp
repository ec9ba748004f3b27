// The floor of the start-up benchmark: the least a Qt Widgets program with a
// window like the calculator's does before its window appears. One main
// window with 100 ordinary controls (25 groups of a label, an edit, a combo
// box and a check box, two groups to a row) in a plain grid, default fonts
// and style, and the outer size of the calculator's main window (802 x 552
// client area below an 18-pixel menu bar), so that both pay the same for the
// window's backing store.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <QWidget>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  auto *central = new QWidget(&window);
  auto *grid = new QGridLayout(central);
  constexpr int kGroups = 25;
  constexpr int kGroupsPerRow = 2;
  for (int group = 0; group < kGroups; ++group) {
    const int row = group / kGroupsPerRow;
    const int column = 4 * (group % kGroupsPerRow);
    const QString number = QString::number(group + 1);
    grid->addWidget(new QLabel("Label " + number, central), row, column);
    grid->addWidget(new QLineEdit(number, central), row, column + 1);
    auto *box = new QComboBox(central);
    box->addItems({"One", "Two", "Three", "Four"});
    grid->addWidget(box, row, column + 2);
    grid->addWidget(new QCheckBox("Check " + number, central), row, column + 3);
  }
  window.setCentralWidget(central);
  window.setWindowTitle("Start-up floor");
  window.resize(802, 570);
  window.show();
  return application.exec();
}
