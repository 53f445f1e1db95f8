/*
 * Lends a gauge's element a 32-bit bitmap to draw on and keeps a copy of the last picture it
 * finished. The gauge draws into the bitmap, Refresh copies it to shown_, and Pixel, Picture and
 * CopyTo read that copy, so unfinished drawing stays out of sight. The kImageOnScreen flag passes
 * between the two sides: cleared, it announces a new picture.
 */
#include "standin/gauges/surface.h"

#include <algorithm>
#include <stdexcept>

namespace standin {
namespace {

constexpr Gdiplus::ARGB kOpaque = 0xFF000000;

}

Surface::Surface(fsx::Element& element, int width, int height)
    : element_(element), image_{0, width, height}, shown_(width * height, kOpaque) {
  // The element now points into this object, which must stay where it is until its destructor
  // clears the pointer.
  element.image = &image_;
  element.imageFlags |= fsx::kImageOnScreen;
  // A bitmap without pixels cannot be made, so an empty window's element gets no device context.
  if (shown_.empty()) return;

  const BITMAPINFO layout = Layout();
  bitmap_.reset(CreateDIBSection(nullptr, &layout, DIB_RGB_COLORS, &painted_, nullptr, 0));
  context_.reset(CreateCompatibleDC(nullptr));
  // Fails if either the bitmap or the context is missing, so one check covers both.
  if (!SelectObject(context_.get(), bitmap_.get())) throw std::runtime_error("cannot make a drawing surface");
  element.deviceContext = context_.get();
}

Surface::~Surface() {
  element_.image = nullptr;
  element_.deviceContext = nullptr;
}

bool Surface::Refresh() {
  if (element_.imageFlags & fsx::kImageOnScreen) return false;
  element_.imageFlags |= fsx::kImageOnScreen;
  // GDI may still hold back drawing calls, which must reach the bitmap before its memory is read.
  GdiFlush();
  const auto* painted = static_cast<const Gdiplus::ARGB*>(painted_);
  std::transform(painted, painted + shown_.size(), shown_.begin(),
                 [](Gdiplus::ARGB pixel) { return pixel | kOpaque; });
  return true;
}

Gdiplus::ARGB Surface::Pixel(int x, int y) const {
  // Column 100 of a picture 100 wide would otherwise read the start of the next row. A wrong row
  // is caught by at().
  if (x < 0 || x >= image_.width) throw std::out_of_range("no such column of pixels");
  return shown_.at(y * image_.width + x);
}

std::unique_ptr<Gdiplus::Bitmap> Surface::Picture() const {
  auto picture = std::make_unique<Gdiplus::Bitmap>(image_.width, image_.height, PixelFormat32bppRGB);
  const Gdiplus::Rect whole(0, 0, image_.width, image_.height);
  Gdiplus::BitmapData rows;
  if (picture->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppRGB, &rows) == Gdiplus::Ok) {
    // One copy is enough, as rows of 32-bit pixels need no padding.
    std::ranges::copy(shown_, static_cast<Gdiplus::ARGB*>(rows.Scan0));
    picture->UnlockBits(&rows);
  }
  return picture;
}

void Surface::CopyTo(HDC target) const {
  const BITMAPINFO layout = Layout();
  SetDIBitsToDevice(target, 0, 0, image_.width, image_.height, 0, 0, 0, image_.height, shown_.data(), &layout,
                    DIB_RGB_COLORS);
}

BITMAPINFO Surface::Layout() const {
  BITMAPINFO layout{};
  layout.bmiHeader.biSize = sizeof layout.bmiHeader;
  layout.bmiHeader.biWidth = image_.width;
  layout.bmiHeader.biHeight = -image_.height;  // from the top down
  layout.bmiHeader.biPlanes = 1;
  layout.bmiHeader.biBitCount = 32;
  return layout;
}

}
