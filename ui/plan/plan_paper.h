#pragma once
// The paper a plan page is laid out for: the user's, A4 or US Letter.
//
// On glibc the user's paper is LC_PAPER's (the program's locale is set from
// the environment at start-up); elsewhere the territory of the system
// locale decides, Letter for the territories that use it.

#include <QLocale>
#include <QPageSize>

// Letter for a paper of 216 x 279 mm (LC_PAPER's Letter), else A4.
QPageSize::PageSizeId PaperOfSize(int widthMillimetres, int heightMillimetres);

// Letter for the territories that use it (the United States, Canada,
// Mexico, Chile, Colombia, Venezuela, the Philippines, Puerto Rico and the
// Central American ones), else A4.
QPageSize::PageSizeId PaperOfTerritory(QLocale::Territory territory);

// The user's paper.
QPageSize::PageSizeId UserPaper();
