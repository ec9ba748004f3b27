#pragma once
// The "Plan" menu of the main window, before "About": "Copy Plan"
// (Ctrl+Shift+C), "Save Plan as PDF…" (Ctrl+S), "Print Plan…" (Ctrl+P) and
// "Compare Settings…" (Ctrl+M).
// Each item is reached from the keyboard like any menu item (Alt+P, its
// underlined letter, or the arrows and Enter), and its shortcut works from
// every control of the window, the typed fields included: a shortcut is a
// command, and the field never sees it as a typed character.
//
// Only the menu and its items are made here, at start-up; what the items do
// (Unit1_plan.cpp) loads nothing until the user chooses one.

class TCalculator;

// Makes the menu and sets the window's Plan1, CopyPlan1, SavePlanAsPdf1,
// PrintPlan1 and CompareSettings1. Their handlers are connected with the window's others.
void AddPlanMenu(TCalculator &window);
