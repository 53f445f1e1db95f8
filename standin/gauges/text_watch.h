// Reads what a gauge DLL writes on its surfaces, so that a program can find a caption and click on it.
#pragma once

#include <string>
#include <vector>

#include "platform/gdiplus.h"
#include "standin/current.h"
#include "standin/import_override.h"

namespace standin {

struct DrawnText {
  std::wstring text;
  POINT at;  // a point on its first character
  Gdiplus::ARGB colour;
};

class TextWatch : public Current<TextWatch> {
 public:
  explicit TextWatch(HMODULE module);

  // Of the last repaint of any gauge, in the order of drawing and in pixels of that gauge.
  std::vector<DrawnText> shown;

  // Everything that was drawn into a picture for later use, such as a menu strip, in pixels of that picture.
  std::vector<DrawnText> prepared;

 private:
  static Gdiplus::GpStatus WINAPI BeginRepaint(HDC surface, Gdiplus::GpGraphics** graphics);
  static Gdiplus::GpStatus WINAPI Delete(Gdiplus::GpGraphics* graphics);
  static Gdiplus::GpStatus WINAPI Draw(Gdiplus::GpGraphics* graphics, const WCHAR* text, INT length,
                                       const Gdiplus::GpFont* font, const Gdiplus::RectF* layout,
                                       const Gdiplus::GpStringFormat* format, const Gdiplus::GpBrush* brush);

  Gdiplus::GpGraphics* surface_ = nullptr;  // during a repaint
  ImportOverride beginRepaint_;
  ImportOverride delete_;
  ImportOverride draw_;
};

}
