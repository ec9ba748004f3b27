// The floor of the start-up benchmark: the least a Qt Widgets program with a
// window like the calculator's does before its window appears. One main
// window with 100 ordinary controls (25 groups of a label, an edit, a combo
// box and a check box, two groups to a row) in a plain grid, the default
// style, and the outer size of the calculator's main window (802 x 552
// client area below an 18-pixel menu bar), so that both pay the same for the
// window's backing store.
//
//   startup_floor            the default font of the desktop everywhere
//   startup_floor --faces    the groups draw in the faces and pixel sizes the
//                            calculator's window draws in (its fonts where the
//                            designed families are not installed), so both
//                            load the same fonts

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <cstring>
#include <iterator>

namespace {

struct Face {
  const char *family;
  int pixels;
  bool bold;
};

// The faces of the calculator's window.
constexpr Face kFaces[] = {
    {"Liberation Sans", 11, false},
    {"Liberation Sans", 12, false},
    {"Liberation Sans", 12, true},
    {"Liberation Sans", 15, false},
    {"Liberation Sans", 15, true},
    {"P052", 12, true},
    {"P052", 13, false},
    {"P052", 13, true},
    {"P052", 15, true},
};

QFont FontOf(const Face &face) {
  QFont font(QString::fromLatin1(face.family));
  font.setPixelSize(face.pixels);
  font.setBold(face.bold);
  return font;
}

} // namespace

int main(int argc, char *argv[]) {
  const bool windowFaces = argc > 1 && std::strcmp(argv[1], "--faces") == 0;
  QApplication application(argc, argv);
  QMainWindow window;
  auto *central = new QWidget(&window);
  auto *grid = new QGridLayout(central);
  constexpr int kGroups = 25;
  constexpr int kGroupsPerRow = 2;
  for (int group = 0; group < kGroups; ++group) {
    const int row = group / kGroupsPerRow;
    const int column = group % kGroupsPerRow;
    const QString number = QString::number(group + 1);
    // The group's controls are made inside a cell that has the group's face
    // already, so each lays out its text once, in that face.
    auto *cell = new QWidget(central);
    if (windowFaces)
      cell->setFont(FontOf(kFaces[group % std::size(kFaces)]));
    auto *line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel("Label " + number, cell));
    line->addWidget(new QLineEdit(number, cell));
    auto *box = new QComboBox(cell);
    box->addItems({"One", "Two", "Three", "Four"});
    line->addWidget(box);
    line->addWidget(new QCheckBox("Check " + number, cell));
    grid->addWidget(cell, row, column);
  }
  window.setCentralWidget(central);
  window.setWindowTitle("Start-up floor");
  window.resize(802, 570);
  window.show();
  return application.exec();
}
