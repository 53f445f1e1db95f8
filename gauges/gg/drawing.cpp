/*
 * Wraps the GDI+ calls for shapes and text. TextPainter settles its string format in the
 * constructor, and measuring and drawing share it, so a box measured in a layout fits the text
 * drawn there. It keeps references to the graphics and the font, which must outlive it.
 */
#include "gauges/gg/drawing.h"

#include <algorithm>

namespace gg {

using Gdiplus::RectF;

void Fill(Gdiplus::Graphics& graphics, Argb color, const RectF& area) {
  const Gdiplus::SolidBrush brush(color);
  if (!area.IsEmptyArea()) graphics.FillRectangle(&brush, area);
}

void Outline(Gdiplus::Graphics& graphics, Argb color, const RectF& area) {
  const Gdiplus::Pen pen(color);
  if (!area.IsEmptyArea()) graphics.DrawRectangle(&pen, area);
}

void Line(Gdiplus::Graphics& graphics, Argb color, float x1, float y1, float x2, float y2) {
  const Gdiplus::Pen pen(color);
  graphics.DrawLine(&pen, x1, y1, x2, y2);
}

RectF Unbounded(RectF layout) {
  // Not 0, GDI+'s own sign for no bounds, because Draw skips such a layout as empty. The height is
  // left alone, so a height of 0 still draws nothing.
  constexpr float kWiderThanAnyScreen = 32'000;
  layout.Width = kWiderThanAnyScreen;
  return layout;
}

TextPainter::TextPainter(Gdiplus::Graphics& graphics, const Gdiplus::Font* font, Place place, int flags)
    : graphics_(graphics), font_(font), format_(Gdiplus::StringFormatFlagsNoWrap | flags) {
  if (place == Place::Centre) format_.SetAlignment(Gdiplus::StringAlignmentCenter);
  if (place == Place::BottomLeft) {
    // Line alignment is the vertical one, and Far is the bottom.
    format_.SetLineAlignment(Gdiplus::StringAlignmentFar);
  } else if (place != Place::TopLeft) {
    format_.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  }
}

float TextPainter::FontHeight() const { return font_ ? font_->GetHeight(&graphics_) : 0; }

RectF TextPainter::Measure(std::wstring_view text) const {
  RectF box = Measure(text, RectF());
  // Without bounds, centred text is set around the origin: a box 40 wide would start at -20.
  box.X = box.Y = 0;
  return box;
}

RectF TextPainter::Measure(std::wstring_view text, const RectF& layout) const {
  RectF box;
  graphics_.MeasureString(text.data(), text.size(), font_, layout, &format_, &box);
  return box;
}

RectF TextPainter::MeasureRange(std::wstring_view text, const RectF& layout, int first, int count) {
  const Gdiplus::CharacterRange range(first, count);
  Gdiplus::Region region;
  RectF box;
  // Changes the shared format, which is why this method is not const.
  format_.SetMeasurableCharacterRanges(1, &range);
  const auto status =
      graphics_.MeasureCharacterRanges(text.data(), text.size(), font_, layout, &format_, 1, &region);
  if (status == Gdiplus::Ok) region.GetBounds(&box, &graphics_);
  return box;
}

int TextPainter::CountFitting(std::wstring text, const RectF& layout) const {
  // Not every GDI+ counts spaces at the end of a line.
  constexpr wchar_t kNoBreakSpace = 0xA0;
  // Each space is replaced by one character, so the count holds for the caller's text as well.
  std::ranges::replace(text, L' ', kNoBreakSpace);
  RectF box;
  int count = 0;
  // GDI+ would take an empty layout as unbounded and count the whole text; the answer here is 0.
  if (!layout.IsEmptyArea()) {
    graphics_.MeasureString(text.data(), text.size(), font_, layout, &format_, &box, &count);
  }
  return count;
}

void TextPainter::Draw(std::wstring_view text, Argb color, const RectF& layout) const {
  // GDI+ takes a layout without width or height for one without bounds.
  if (text.empty() || layout.IsEmptyArea()) return;
  const Gdiplus::SolidBrush brush(color);
  graphics_.DrawString(text.data(), text.size(), font_, layout, &format_, &brush);
}

}
