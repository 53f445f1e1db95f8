#include "gauges/chart/images/cut_out.h"

namespace chart {
namespace {

using Gdiplus::Rect;

bool DrawPixels(Gdiplus::Graphics& graphics, const Gdiplus::BitmapData& pixels, const Rect& source,
                const Rect& target) {
  Gdiplus::Bitmap cutOut(pixels.Width, pixels.Height, pixels.Stride, pixels.PixelFormat,
                         static_cast<BYTE*>(pixels.Scan0));

  // Interpolation looks past the edge. Unless it finds a mirror image there, it leaves a dark seam.
  Gdiplus::ImageAttributes mirroredEdges;
  mirroredEdges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
  const bool scaled = source.Width != target.Width || source.Height != target.Height;

  return graphics.DrawImage(&cutOut, target, source.X, source.Y, source.Width, source.Height,
                            Gdiplus::UnitPixel, scaled ? &mirroredEdges : nullptr) == Gdiplus::Ok;
}

}

bool IsOpaque(Gdiplus::PixelFormat format) {
  return format == PixelFormat24bppRGB || format == PixelFormat32bppRGB;
}

bool DrawCutOut(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& bitmap, const Rect& source,
                const Rect& target) {
  if (source.IsEmptyArea() || target.IsEmptyArea()) return true;

  // Scanned charts often pack eight pixels into a byte, and a lock is safest on a byte's boundary.
  const int lead = source.X % 8;
  const Rect locked(source.X - lead, source.Y, source.Width + lead, source.Height);

  // Locked in the bitmap's own format, the pixels are lent rather than copied.
  const Gdiplus::PixelFormat own = bitmap.GetPixelFormat();
  Gdiplus::BitmapData pixels;
  if (bitmap.LockBits(&locked, Gdiplus::ImageLockModeRead, IsOpaque(own) ? own : PixelFormat32bppARGB,
                      &pixels) != Gdiplus::Ok) {
    return false;
  }
  const bool drawn = DrawPixels(graphics, pixels, Rect(lead, 0, source.Width, source.Height), target);
  bitmap.UnlockBits(&pixels);
  return drawn;
}

}
