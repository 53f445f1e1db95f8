// A gauge's drawing surface, and the picture that the simulator last took of it.
#pragma once

#include <memory>
#include <vector>

#include "platform/fsx/gauges.h"
#include "platform/gdiplus.h"
#include "platform/handle.h"

namespace standin {

class Surface {
 public:
  // Gives the element an image and a device context, all black, until the end of this object.
  Surface(fsx::Element& element, int width, int height);
  ~Surface();

  // Takes a new picture if the gauge has asked for that, and tells whether it did.
  bool Refresh();

  // Of the last picture. Pixels are opaque ARGB, row by row from the top.
  const std::vector<Gdiplus::ARGB>& Pixels() const { return shown_; }
  Gdiplus::ARGB Pixel(int x, int y) const;
  std::unique_ptr<Gdiplus::Bitmap> Picture() const;
  void CopyTo(HDC target) const;

 private:
  BITMAPINFO Layout() const;

  fsx::Element& element_;
  fsx::ImageHeader image_;
  void* painted_ = nullptr;
  platform::Owned<HBITMAP, DeleteObject> bitmap_;
  platform::Owned<HDC, DeleteDC> context_;
  std::vector<Gdiplus::ARGB> shown_;
};

}
