#include "gauges/gg/picture_cache.h"

namespace gg {

void PictureCache::Draw(Gdiplus::Graphics& graphics, float opacity) {
  if (IsEmpty()) return;
  const Gdiplus::ColorMatrix fade = {
      {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, opacity, 0}, {0, 0, 0, 0, 1}}};
  Gdiplus::ImageAttributes attributes;
  if (opacity < 1) attributes.SetColorMatrix(&fade);

  Gdiplus::Bitmap bitmap = AsBitmap();
  graphics.DrawImage(&bitmap, Gdiplus::Rect(0, 0, size_.width, size_.height), 0, 0, size_.width, size_.height,
                     Gdiplus::UnitPixel, &attributes);
}

void PictureCache::Reset(Size size, Argb background) {
  Clear();
  size_ = size;
  if (size.width > 0 && size.height > 0) pixels_.assign(size_t{1} * size.width * size.height, background);
}

Gdiplus::Bitmap PictureCache::AsBitmap() {
  return Gdiplus::Bitmap(size_.width, size_.height, size_.width * sizeof(Argb), PixelFormat32bppARGB,
                         reinterpret_cast<BYTE*>(pixels_.data()));
}

}
