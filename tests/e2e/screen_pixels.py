"""The pixels of the screen as the X server shows them, and how readable a
text colour is on a background (WCAG 2 contrast ratio)."""

from Xlib import X


class Screenshot:
    """A rectangle of the screen, read from the root window."""

    def __init__(self, x_display, rect):
        self.x, self.y, self.width, self.height = rect
        screen = x_display.screen()
        visual = next(v for depth in screen.allowed_depths for v in depth.visuals
                      if v.visual_id == screen.root_visual)
        if (visual.red_mask, visual.green_mask, visual.blue_mask) != \
                (0xff0000, 0x00ff00, 0x0000ff):
            raise RuntimeError("the screen is not 8-bit RGB")
        image = screen.root.get_image(self.x, self.y, self.width, self.height,
                                      X.ZPixmap, 0xffffffff)
        if len(image.data) != self.width * self.height * 4:
            raise RuntimeError("the screen's pixels are not 32 bits wide")
        little = x_display.display.info.image_byte_order == X.LSBFirst
        self._data = image.data
        self._order = (2, 1, 0) if little else (1, 2, 3)

    def pixels(self):
        """Every pixel as (red, green, blue), row by row."""
        data, (r, g, b) = self._data, self._order
        return [(data[i + r], data[i + g], data[i + b]) for i in range(0, len(data), 4)]

    def background(self):
        """What a text is drawn on: the middle pixel by lightness. The text's
        strokes and the control's frame cover less than half of the
        rectangle, and a background drawn as a gradient has no one colour
        that most pixels share."""
        pixels = sorted(self.pixels(), key=luminance)
        return pixels[len(pixels) // 2]


def luminance(colour):
    """WCAG 2 relative luminance of an sRGB colour (0..255 channels)."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    """WCAG 2 contrast ratio of two colours, from 1 (none) to 21."""
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)
