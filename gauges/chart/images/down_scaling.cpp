#include "gauges/chart/images/down_scaling.h"

#include <algorithm>

#include "gauges/chart/images/cut_out.h"
#include "platform/numbers.h"

namespace chart {
namespace {

using Gdiplus::Rect;
using Gdiplus::Size;

constexpr int32_t kPixelsPerStrip = 2'000'000;

// The strips are counted in rows of the copy, so that rounding does not add up from one to the next.
bool DrawStrips(ScaleJob& job, Size from, Gdiplus::Bitmap& copy, Size to) {
  Gdiplus::Graphics graphics(&copy);
  graphics.SetInterpolationMode(static_cast<Gdiplus::InterpolationMode>(job.interpolation));

  const auto sourceRow = [&](int32_t row) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{row} * 100 / job.percent, from.Height));
  };
  const int32_t stripRows = std::max(kPixelsPerStrip / from.Width * job.percent / 100, 1);
  for (int32_t done = 0; done < to.Height; done += stripRows) {
    // Rounding may make GDI+ leave out a strip's first row, so each starts on the last row of the one before.
    const int32_t top = std::max(done - 1, 0);
    const int32_t bottom = std::min(done + stripRows, to.Height);
    const Rect source(0, sourceRow(top), from.Width, sourceRow(bottom) - sourceRow(top));
    if (job.cancelled || !DrawCutOut(graphics, *job.source, source, Rect(0, top, to.Width, bottom - top))) {
      return false;
    }
  }
  return true;
}

bool MakeCopy(ScaleJob& job) {
  const Size from(job.source->GetWidth(), job.source->GetHeight());
  if (from.Width <= 0) return false;

  const Size to = SizeAt(from, job.percent);
  auto copy = std::make_unique<Gdiplus::Bitmap>(to.Width, to.Height, PixelFormat24bppRGB);
  if (copy->GetLastStatus() != Gdiplus::Ok || !DrawStrips(job, from, *copy, to)) return false;
  job.copy = std::move(copy);
  return true;
}

}

Size SizeAt(Size size, int32_t percent) {
  const auto scaled = [&](double length) { return std::max(platform::Truncate(length * percent / 100), 1); };
  return {scaled(size.Width), scaled(size.Height)};
}

DWORD WINAPI ScaleChartThread(void* job) { return MakeCopy(*static_cast<ScaleJob*>(job)) ? 0 : 1; }

}
