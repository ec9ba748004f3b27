#pragma once
// The fixed text colours the main window starts with (text_colour.h has the
// colours): every list purple; the input field of the starting target
// (record time: the disk size) purple and its output fields red; the
// normal rate and quality captions red, as no alarm is ticked yet; the
// heading of the target choice blue; the "IPS" over the camera rates black.
// The handlers change some of them later: the target switch, the alarm
// highlight.

class TCalculator;

void SetStartingColours(TCalculator &form);
