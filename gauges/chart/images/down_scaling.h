// Makes a small copy of a large chart, one strip at a time.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/gdiplus.h"

namespace chart {

// The size of an image at that percentage, rounded down but never to nothing.
Gdiplus::Size SizeAt(Gdiplus::Size size, int32_t percent);

// Everything that the down-scaler touches.
struct ScaleJob {
  Gdiplus::Bitmap* source = nullptr;
  int32_t percent = 0;
  int32_t interpolation = 0;
  std::atomic<bool> cancelled = false;         // the one field that may be set while the worker runs
  platform::GdiPlusPtr<Gdiplus::Bitmap> copy;  // stays empty unless it was completed
};

// The worker's routine. It takes a ScaleJob.
DWORD WINAPI ScaleChartThread(void* job);

}
