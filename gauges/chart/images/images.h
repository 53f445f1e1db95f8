// The loaded chart, plate and index map, and when the main thread may touch them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdiplus.h"

namespace chart {

// GDI+ refuses a second caller while a worker holds a bitmap, so what is asked often is kept beside it.
struct LoadedImage {
  explicit operator bool() const { return bitmap != nullptr; }
  bool Holds(const std::wstring& path) const { return bitmap && file == path; }

  platform::GdiPlusPtr<Gdiplus::Bitmap> bitmap;
  std::wstring file;
  Gdiplus::Size size;
  float dotsPerInch = 0;
};

extern LoadedImage ChartImage;  // its bitmap is free only when PrepareChart says so
extern LoadedImage PlateImage;  // its bitmap is free only when PlateReady says so
extern LoadedImage IndexImage;

// Each replaces its image; a chart or plate is then decoded by a worker. False when the file is missing,
// damaged or too large, and there is then no image.
bool OpenChart(const std::wstring& path);
bool OpenPlate(const std::wstring& path);
bool OpenIndexMap(const std::wstring& path);

// Below half its size a chart is drawn from a down-scaled copy. This asks for that copy, or gives up one that
// is being made and is not needed at the new zoom.
void ShowChartAt(int32_t percent);

enum class ChartProgress { Loading, Scaling, Ready };

// Tells how far the workers are with the chart, and starts the down-scaler once the preload has let go of it.
ChartProgress PrepareChart();

// The finished copy at that zoom, or null. Only for a chart that is ready.
Gdiplus::Bitmap* ScaledChart(int32_t percent);

// Whether there is a plate and its preload has ended.
bool PlateReady();

// Turns the plate, which must be ready, clockwise; negative turns go the other way.
void RotatePlate(int32_t quarterTurns);

// Ends the workers that use the images first.
void DeleteImages();

}
