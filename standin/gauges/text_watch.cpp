/*
 * Redirects three GDI+ calls of a module, records the text that it draws and passes each call on
 * to GDI+. Creating a graphics object from a device context begins a repaint: it empties shown and
 * notes that object, so that Draw can tell text for the surface from text for a picture, which
 * goes to prepared. The static functions have no object of their own and reach the watch through
 * Get().
 */
#include "standin/gauges/text_watch.h"

#include "platform/numbers.h"

namespace standin {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

TextWatch::TextWatch(HMODULE module)
    : beginRepaint_(module, "gdiplus.dll", "GdipCreateFromHDC", BeginRepaint),
      delete_(module, "gdiplus.dll", "GdipDeleteGraphics", Delete),
      draw_(module, "gdiplus.dll", "GdipDrawString", Draw) {}

GpStatus WINAPI TextWatch::BeginRepaint(HDC surface, GpGraphics** graphics) {
  const GpStatus status = GdipCreateFromHDC(surface, graphics);
  Get().surface_ = *graphics;
  Get().shown.clear();
  return status;
}

GpStatus WINAPI TextWatch::Delete(GpGraphics* graphics) {
  // Other graphics objects may be deleted during a repaint, and only the noted one ends it.
  // Without this, a later object at the same address would pass for the surface.
  if (graphics == Get().surface_) Get().surface_ = nullptr;
  return GdipDeleteGraphics(graphics);
}

GpStatus WINAPI TextWatch::Draw(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                                const RectF* layout, const GpStringFormat* format, const GpBrush* brush) {
  RectF box;
  GdipMeasureString(graphics, text, length, font, layout, format, &box, nullptr, nullptr);
  // Goes in from the left by half the smaller side, which for a line of text is half its height: a
  // box of 80 by 12 at (10, 20) gives (16, 26).
  PointF at(box.X + std::min(box.Width, box.Height) / 2, box.Y + box.Height / 2);
  GdipTransformPoints(graphics, CoordinateSpaceDevice, CoordinateSpaceWorld, &at, 1);
  ARGB colour = 0;
  GdipGetSolidFillColor(static_cast<GpSolidFill*>(const_cast<GpBrush*>(brush)), &colour);

  TextWatch& self = Get();
  (graphics == self.surface_ ? self.shown : self.prepared)
      .push_back({length < 0 ? text : std::wstring(text, length),
                  {platform::Truncate(at.X), platform::Truncate(at.Y)},
                  colour});
  return GdipDrawString(graphics, text, length, font, layout, format, brush);
}

}
