/*
 * Builds the plan menu and stores it and its items in the window's fields, where other code can
 * reach them. The window's menu bar and its About1 entry must exist before the call, since the
 * menu is parented to one and placed before the other.
 */
#include "ui/plan/plan_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/Unit1.h"

namespace {

// Screen readers speak an item by its caption without the mnemonic mark
// ("Copy Plan"), with its shortcut.
QAction *AddItem(QMenu *menu, const QString &name, const QString &caption,
                 QKeyCombination shortcut) {
  auto *item = menu->addAction(caption);
  item->setObjectName(name);
  item->setShortcut(QKeySequence(shortcut));
  return item;
}

} // namespace

void AddPlanMenu(TCalculator &window) {
  auto *menu = new QMenu(QStringLiteral("&Plan"), window.MainMenu1);
  menu->setObjectName(QStringLiteral("Plan1"));
  menu->setAccessibleName(QStringLiteral("Plan"));
  window.CopyPlan1 = AddItem(menu, QStringLiteral("CopyPlan1"), QStringLiteral("&Copy Plan"),
                             Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  window.SavePlanAsPdf1 = AddItem(menu, QStringLiteral("SavePlanAsPdf1"),
                                  QStringLiteral("&Save Plan as PDF…"), Qt::CTRL | Qt::Key_S);
  window.PrintPlan1 = AddItem(menu, QStringLiteral("PrintPlan1"), QStringLiteral("P&rint Plan…"),
                              Qt::CTRL | Qt::Key_P);
  menu->addSeparator();
  // The mnemonic is M because C already belongs to the copy item; a letter used twice would only
  // move between the two items instead of choosing one.
  window.CompareSettings1 = AddItem(menu, QStringLiteral("CompareSettings1"),
                                    QStringLiteral("Co&mpare Settings…"), Qt::CTRL | Qt::Key_M);
  window.MainMenu1->insertMenu(window.About1, menu);
  window.Plan1 = menu;
}
