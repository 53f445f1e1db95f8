#include "gauges/chart/images/images.h"

#include <climits>
#include <utility>

#include "gauges/chart/images/cut_out.h"
#include "gauges/chart/images/down_scaling.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/workers.h"

namespace chart {
namespace {

constexpr int64_t kMostPlatePixels = 2'000'000;
constexpr int64_t kMostIndexPixels = 500'000;
constexpr int32_t kCopyBelowPercent = 50;

// The down-scaled copy of the chart, at scaling.percent:
// - Scheduled by ShowChartAt for a zoom below kCopyBelowPercent. PrepareChart starts the scaler only once the
//   preload has let go of the chart, and says Scaling while it runs, so that nothing draws the chart
//   meanwhile.
// - Cancelled by DropScaledChart, which sets the one field that may change while the worker runs, waits for
//   the strip that it is at, and forgets the copy and its zoom. That happens at any other zoom below
//   kCopyBelowPercent, at a zoom from there up while the copy is due or being made, and before the chart
//   goes.
// - Kept once finished, at any zoom from kCopyBelowPercent up, for the pilot who comes back to that very
//   zoom. It keeps the interpolation that it was made with.
// ScaledChart gives it at its own zoom only, and DrawMap otherwise scales the chart as it draws.
ScaleJob scaling;
bool scalingDue = false;  // asked for, but the worker has not been started

// GDI+ decodes an image when its pixels are first asked for; this has that happen off the simulator's thread.
DWORD WINAPI PreloadImageThread(void* image) {
  auto& bitmap = *static_cast<Gdiplus::Bitmap*>(image);
  const Gdiplus::Rect whole(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
  constexpr UINT kReadAndWrite = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite;
  Gdiplus::BitmapData pixels;
  if (bitmap.LockBits(&whole, kReadAndWrite, bitmap.GetPixelFormat(), &pixels) != Gdiplus::Ok) return 1;
  bitmap.UnlockBits(&pixels);
  return 0;
}

LoadedImage Open(const std::wstring& path, int64_t mostPixels) {
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(path.c_str());
  if (bitmap->GetLastStatus() != Gdiplus::Ok) return {};

  const Gdiplus::Size size(bitmap->GetWidth(), bitmap->GetHeight());
  if (size.Width <= 0 || size.Height <= 0 || int64_t{size.Width} * size.Height > mostPixels) return {};

  const float resolution = bitmap->GetHorizontalResolution();
  return {std::move(bitmap), path, size, resolution >= 1 ? resolution : platform::kScreenDotsPerInch};
}

bool StartPreload(gg::WorkerThread& preload, const LoadedImage& image) {
  if (image) preload.Start(PreloadImageThread, image.bitmap.get());
  return bool(image);
}

// Not every GDI+ can turn a bitmap that has several pixels to a byte, as a scanned plate often has.
void UnpackPixels(LoadedImage& image) {
  if (Gdiplus::GetPixelFormatSize(image.bitmap->GetPixelFormat()) >= CHAR_BIT) return;
  const Gdiplus::Rect whole({}, image.size);
  auto unpacked = std::make_unique<Gdiplus::Bitmap>(whole.Width, whole.Height, PixelFormat24bppRGB);
  if (Gdiplus::Graphics graphics(unpacked.get()); !DrawCutOut(graphics, *image.bitmap, whole, whole)) return;
  image.bitmap = std::move(unpacked);
}

// Takes no longer than the strip that the worker is at.
void DropScaledChart() {
  scaling.cancelled = true;
  Finish(ChartScaler);
  scaling.copy.reset();
  scaling.percent = 0;
  scalingDue = false;
}

void DeleteChart() {
  DropScaledChart();
  Finish(ChartPreload);
  ChartImage = {};
}

void DeletePlate() {
  Finish(PlatePreload);
  PlateImage = {};
}

}

LoadedImage ChartImage;
LoadedImage PlateImage;
LoadedImage IndexImage;

bool OpenChart(const std::wstring& path) {
  DeleteChart();
  ChartImage = Open(path, INT64_MAX);
  return StartPreload(ChartPreload, ChartImage);
}

bool OpenPlate(const std::wstring& path) {
  DeletePlate();
  PlateImage = Open(path, kMostPlatePixels);
  return StartPreload(PlatePreload, PlateImage);
}

bool OpenIndexMap(const std::wstring& path) {
  IndexImage = Open(path, kMostIndexPixels);
  return bool(IndexImage);
}

void ShowChartAt(int32_t percent) {
  if (percent == scaling.percent) return;
  if (percent < kCopyBelowPercent) {
    DropScaledChart();
    scaling.percent = percent;
    scalingDue = true;
  } else if (scalingDue || ChartScaler.IsRunning()) {
    // A finished copy stays, for the pilot who looks closer and then fits the chart again.
    DropScaledChart();
  }
}

ChartProgress PrepareChart() {
  if (ChartPreload.IsRunning()) return ChartProgress::Loading;
  if (std::exchange(scalingDue, false)) {
    scaling.source = ChartImage.bitmap.get();
    scaling.interpolation = ViewerSettings.interpolation;
    scaling.cancelled = false;
    ChartScaler.Start(ScaleChartThread, &scaling);
  }
  return ChartScaler.IsRunning() ? ChartProgress::Scaling : ChartProgress::Ready;
}

Gdiplus::Bitmap* ScaledChart(int32_t percent) {
  return percent == scaling.percent ? scaling.copy.get() : nullptr;
}

bool PlateReady() { return PlateImage && !PlatePreload.IsRunning(); }

void RotatePlate(int32_t quarterTurns) {
  // Rotate90FlipNone, Rotate180FlipNone and Rotate270FlipNone are 1, 2 and 3.
  const int clockwise = quarterTurns & 3;
  if (clockwise == 0) return;
  UnpackPixels(PlateImage);
  Gdiplus::Bitmap& bitmap = *PlateImage.bitmap;
  if (bitmap.RotateFlip(static_cast<Gdiplus::RotateFlipType>(clockwise)) == Gdiplus::Ok && clockwise != 2) {
    std::swap(PlateImage.size.Width, PlateImage.size.Height);
  }
}

void DeleteImages() {
  DeleteChart();
  DeletePlate();
  IndexImage = {};
}

}
