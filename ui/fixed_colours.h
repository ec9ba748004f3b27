#pragma once
// The text colours no handler changes (text_colour.h has the colours):
// every list purple, the hours of a record time red, the heading of the
// target choice blue, the "IPS" over the camera rates black. The others follow the target switch
// and the alarm highlight, whose code the window also starts with.

class TCalculator;

void SetFixedColours(TCalculator &form);
