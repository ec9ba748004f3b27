#pragma once
// The program's style: the platform's own, except that the menu bar's
// overflow button reads its icon without image-format guessing.
//
// QMenuBar makes that (hidden) button when it is made, and the style reads
// the button's icon from Qt's resources with QIcon::addFile, which asks
// every installed image-format plugin whether it reads the file: it loads
// all of them (gif, ico, jpeg, svg, ...) and the libraries they need, at
// every start-up, for an icon that shows only when the menu overflows. Here
// the same PNG images are read as PNG.
//
// Upkeep: the images are Qt's (":/qt-project.org/styles/commonstyle/
// images/toolbar-ext-h-*.png", in Qt 6.4). Should a later Qt rename or drop
// them, the program falls back to the base style's icon (and loads every
// plugin again); the window test that asks this style for the arrow over a
// base style with another arrow fails then.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
  ProgramStyle();

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                     const QWidget *widget) const override;
};
