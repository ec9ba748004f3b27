/*
 * Replaces the application's palette with a fixed light one when the current one is dark.
 * KeepDesignedColoursReadable tests the application palette with IsDarkPalette and, only if it is
 * dark, installs what DesignPalette builds from its colour table. The installed palette itself
 * tests as light, so a repeated call leaves it in place.
 */
#include "ui/design_palette.h"

#include <QApplication>
#include <QPalette>

bool IsDarkPalette(const QPalette &palette) {
  // Compares HSL lightness (0 to 1) in the active group only; equal values count as light. The
  // design palette gives 0 for the text against about 0.94 for the window.
  return palette.color(QPalette::Active, QPalette::WindowText).lightnessF() >
         palette.color(QPalette::Active, QPalette::Window).lightnessF();
}

QPalette DesignPalette() {
  // Every role in the active, disabled and inactive groups (ARGB). The
  // styles' own palettes follow the platform theme, so the colours are
  // stated here; a window test compares them with Qt's light palette.
  static constexpr struct {
    QPalette::ColorRole role;
    QRgb active, disabled, inactive;
  } kColours[] = {
      {QPalette::WindowText, 0xff000000, 0xffbebebe, 0xff000000},
      {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
      {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
      {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
      {QPalette::Dark, 0xff9f9f9f, 0xffbebebe, 0xff9f9f9f},
      {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
      {QPalette::Text, 0xff000000, 0xffbebebe, 0xff000000},
      {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
      {QPalette::ButtonText, 0xff000000, 0xffbebebe, 0xff000000},
      {QPalette::Base, 0xffffffff, 0xffefefef, 0xffffffff},
      {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
      {QPalette::Shadow, 0xff767676, 0xffb1b1b1, 0xff767676},
      {QPalette::Highlight, 0xff308cc6, 0xff919191, 0xff308cc6},
      {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
      {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
      {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
      {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
      {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
      {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
      {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
  };
  // A role without a row in the table keeps the colour this default-constructed palette holds.
  QPalette palette;
  for (const auto &c : kColours) {
    // fromRgba keeps the alpha byte, which QColor's QRgb constructor ignores: PlaceholderText's
    // 0x80 stays half transparent.
    palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.active));
    palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.inactive));
  }
  return palette;
}

void KeepDesignedColoursReadable() {
  if (IsDarkPalette(QApplication::palette()))
    QApplication::setPalette(DesignPalette());
}
