#pragma once
// Places a top-level window by its outer rectangle: the window with the frame
// the window manager puts round it.
//
// The frame is known only once the window manager has framed the window,
// which happens while it is being shown. PlaceOuter, called from the
// window's first showEvent, places it with a guessed frame; at the window's
// first exposure, when the real frame is known, it is moved at once, in one
// move, to where the real frame puts it, unless it is there already.

#include <functional>

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

// Takes the outer size of the window and gives the top left corner of its
// outer rectangle.
using OuterPlace = std::function<QPoint(QSize outerSize)>;

void PlaceOuter(QWidget *window, OuterPlace place, QMargins frameGuess = {});
