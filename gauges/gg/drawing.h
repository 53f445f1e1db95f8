// The few strokes that every widget is painted with. What GDI+ refuses, such as a missing font, is left out.
#pragma once

#include <string>
#include <string_view>

#include "gauges/gg/colors.h"
#include "platform/gdiplus.h"

namespace gg {

void Fill(Gdiplus::Graphics& graphics, Argb color, const Gdiplus::RectF& area);
void Outline(Gdiplus::Graphics& graphics, Argb color, const Gdiplus::RectF& area);
void Line(Gdiplus::Graphics& graphics, Argb color, float x1, float y1, float x2, float y2);

// A layout with the same left edge, top and height, in which a text runs on to its end.
Gdiplus::RectF Unbounded(Gdiplus::RectF layout);

// Sets single lines of text, in one font and one alignment.
class TextPainter {
 public:
  enum class Place { TopLeft, MiddleLeft, BottomLeft, Centre };

  // The flags are those of a GDI+ string format.
  TextPainter(Gdiplus::Graphics& graphics, const Gdiplus::Font* font, Place place = Place::TopLeft,
              int flags = 0);

  // 0 without a font.
  float FontHeight() const;

  // The box of a text that has all the room it wants, from (0, 0) and with GDI+'s margins.
  Gdiplus::RectF Measure(std::wstring_view text) const;

  // The box that the text takes when it is drawn in the layout.
  Gdiplus::RectF Measure(std::wstring_view text, const Gdiplus::RectF& layout) const;

  // The box of some of its characters.
  Gdiplus::RectF MeasureRange(std::wstring_view text, const Gdiplus::RectF& layout, int first, int count);

  // How many of its characters the layout has room for.
  int CountFitting(std::wstring text, const Gdiplus::RectF& layout) const;

  void Draw(std::wstring_view text, Argb color, const Gdiplus::RectF& layout) const;

 private:
  Gdiplus::Graphics& graphics_;
  const Gdiplus::Font* font_;
  Gdiplus::StringFormat format_;
};

}
