/*
 * Draws the keyboard once into a cached picture, copies that at later paints, and finds the
 * clicked key by dividing the rectangle into rows and columns. Until Paint has made the picture,
 * the mouse passes through. A new size drops the picture, whereas a mere move keeps it.
 */
#include "gauges/gg/key_panel.h"

#include <algorithm>

#include "gauges/gg/drawing.h"
#include "platform/fsx/gauges.h"

namespace gg {
namespace {

using Gdiplus::RectF;

constexpr int32_t kRows = 4;
constexpr int32_t kColumns = 10;
// The two backspaces at the end are one key of double width, so either half gives the same
// character.
constexpr std::wstring_view kKeys[kRows] = {L"0123456789", L"ABCDEFGHIJ", L"KLMNOPQRST", L"UVWXYZ* \b\b"};

constexpr float kCaptionMargin = 7;  // a caption has this many points less than its key has pixels
constexpr float kCaptionDrop = 3;

}

void KeyPanel::SetRect(const Rect& to) {
  if (to.width != rect.width || to.height != rect.height) cache_.Clear();
  rect = to;
}

bool KeyPanel::OnMouse(int32_t x, int32_t y, uint32_t flags) {
  if (cache_.IsEmpty()) return false;
  if (enabled && onKey && (flags & fsx::kAnySingleClick)) {
    // Multiplying first keeps the integer division exact: in a panel 200 wide, x = 59 gives 590 /
    // 200, column 2. The point must lie inside the rectangle, or the index leaves the table.
    onKey(kKeys[y * kRows / rect.height][x * kColumns / rect.width], flags);
  }
  return true;
}

void KeyPanel::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  if (cache_.IsEmpty()) {
    cache_.Render({rect.width, rect.height}, colorBackground, [&](Gdiplus::Graphics& picture) {
      PaintGrid(picture);
      if (font) PaintCaptions(picture, *font);
    });
  }
  cache_.Draw(graphics);
}

Gdiplus::SizeF KeyPanel::KeySize() const {
  // The last line needs a pixel of its own: a width of 201 gives keys of 20 and a right edge at
  // 200.
  return {(rect.width - 1.0f) / kColumns, (rect.height - 1.0f) / kRows};
}

void KeyPanel::PaintGrid(Gdiplus::Graphics& graphics) const {
  const Gdiplus::SizeF key = KeySize();
  Outline(graphics, colorFrame, RectF(0, 0, rect.width - 1, rect.height - 1));
  for (int32_t column = 1; column < kColumns; ++column) {
    const bool meetsBackspace = column == kColumns - 1;
    const float x = column * key.Width;
    // The line before the last column stops above the bottom row, where it would split the
    // backspace key.
    Line(graphics, colorFrame, x, 0, x, meetsBackspace ? (kRows - 1) * key.Height : rect.height);
  }
  for (int32_t row = 1; row < kRows; ++row) {
    Line(graphics, colorFrame, 0, row * key.Height + 1, rect.width, row * key.Height);
  }
}

void KeyPanel::PaintCaptions(Gdiplus::Graphics& graphics, const Gdiplus::Font& gaugeFont) const {
  const Gdiplus::SizeF key = KeySize();
  const float points = std::min(key.Width, key.Height) - kCaptionMargin;
  Gdiplus::FontFamily family;
  // Keys whose shorter side is under 8 pixels get no captions, only the grid.
  if (points < 1 || gaugeFont.GetFamily(&family) != Gdiplus::Ok) return;
  const Gdiplus::Font font(&family, points);
  const TextPainter painter(graphics, &font, TextPainter::Place::Centre, Gdiplus::StringFormatFlagsNoClip);

  const auto paint = [&](std::wstring_view caption, float left, int32_t row, int32_t keysWide) {
    painter.Draw(caption, colorText,
                 RectF(left, row * key.Height + kCaptionDrop, keysWide * key.Width, key.Height));
  };
  for (int32_t row = 0; row < kRows; ++row) {
    // A row ends at its first backspace, whose caption is painted below across both places.
    for (int32_t column = 0; column < kColumns && kKeys[row][column] != L'\b'; ++column) {
      paint(kKeys[row].substr(column, 1), column * key.Width, row, 1);
    }
  }
  paint(L"<-", rect.width - 2 * key.Width, kRows - 1, 2);
}

}
