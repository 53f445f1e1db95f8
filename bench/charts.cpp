#include "bench/charts.h"

#include <cstdlib>

#include "bench/memory_watch.h"
#include "platform/text.h"
#include "standin/samples/test_images.h"
#include "standin/simulator.h"

namespace bench {
namespace {

using standin::Simulator;

constexpr SIZE kView{600, 400}, kSmallChart{1000, 1000}, kLargeChart{10'000, 8'000};
constexpr POINT kMiddle{kView.cx / 2, kView.cy / 2};

// Each pixel tells where in the chart it lies.
struct ChartFile {
  ChartFile(const Simulator& simulator, SIZE chartSize)
      : size(chartSize), path(simulator.folders.user + platform::Format("Charts\\Chart %ld.bmp", size.cx)) {
    samples::WriteImage(path, size.cx, size.cy, samples::Coordinates);
  }

  const SIZE size;
  const std::string path;
};

// A view that goes to and fro about the middle of a chart, so that no picture is like the one before.
class PanningPath {
 public:
  explicit PanningPath(SIZE chart) : chart_(chart) {}

  void Step() {
    constexpr int kStride = 7, kReach = 150;
    offset_ = (offset_ + kStride) % kReach;
  }
  int Offset() const { return offset_; }
  POINT Centre() const { return {chart_.cx / 2 + offset_, chart_.cy / 2 + offset_}; }

  void RequireShown(Gdiplus::ARGB middlePixel) const {
    Require(middlePixel == samples::Coordinates(Centre().x, Centre().y), "the picture follows the panning");
  }

 private:
  SIZE chart_;
  int offset_ = 0;
};

// Dialmark with the middle of that chart in view at 1:1.
class ChartInGauge {
 public:
  ChartInGauge(Simulator& simulator, const ChartFile& chart) : simulator_(simulator), path_(chart.size) {
    standin::PutFile(
        simulator.folders.settings + "Folioscope.cfg",
        platform::Format("[Viewer]\r\nZoomMode=1\r\n[MapSlot.0]\r\nFile=%s\r\nX=%ld\r\nY=%ld\r\n",
                         chart.path.c_str(), path_.Centre().x, path_.Centre().y));
    simulator.gauges.Load();
    window_ = &simulator.gauges.Chart();
    window_->Open();
    simulator.Settle();
    Require(window_->Size().cx == kView.cx && window_->Size().cy == kView.cy, "the view is 600 by 400");
    path_.RequireShown(window_->Pixel(kMiddle.x, kMiddle.y));
  }
  ~ChartInGauge() { simulator_.gauges.Unload(); }

  // From the mouse event to the finished surface. The stand-in takes its copy of the picture afterwards.
  double SecondsToPan() {
    window_->Press(kMiddle.x - path_.Offset(), kMiddle.y - path_.Offset());
    path_.Step();
    const double seconds = SecondsOf([&] {
      window_->Mouse(kMiddle.x - path_.Offset(), kMiddle.y - path_.Offset(), fsx::MOUSE_LEFTDRAG);
      window_->Serve(fsx::GaugeService::PreUpdate);
      window_->Serve(fsx::GaugeService::PostDraw);
      GdiFlush();
    });
    path_.RequireShown(PaintedMiddle());
    return seconds;
  }

  // Counted from the moment at which the worker stands ready. Wine commits a thread's whole stack at once,
  // where Windows only reserves it.
  size_t ExtraBytesToFit() {
    standin::ThreadWatch& workers = simulator_.gauges.workers.value();
    workers.Hold();
    window_->Click(kMiddle.x, kMiddle.y, standin::Button::Right);
    simulator_.Frames();
    const size_t extra = PeakExtraBytesOf([&] {
      workers.Release();
      workers.Wait();
    });
    simulator_.Settle();
    return extra;
  }

  POINT PlaceAt(int x, int y) const { return samples::PlaceOf(window_->Pixel(x, y)); }

 private:
  // Without another frame, in which the gauge could catch up.
  Gdiplus::ARGB PaintedMiddle() const {
    const HDC surface = (*window_->gauge.elements)->next[0]->deviceContext;
    Gdiplus::Color colour;
    colour.SetFromCOLORREF(GetPixel(surface, kMiddle.x, kMiddle.y));
    return colour.GetValue();
  }

  Simulator& simulator_;
  PanningPath path_;
  standin::GaugeWindow* window_;
};

// One call of GDI+ for the same pixels on the same kind of surface, with no menu, caption or border.
class ChartInBareGdiPlus {
 public:
  explicit ChartInBareGdiPlus(const ChartFile& chart)
      : bitmap_(platform::Widen(chart.path).c_str()), path_(chart.size) {}

  double SecondsToPan() {
    path_.Step();
    const POINT centre = path_.Centre();
    const double seconds = SecondsOf([&] {
      Gdiplus::Graphics(element_.deviceContext)
          .DrawImage(&bitmap_, Gdiplus::Rect(0, 0, kView.cx, kView.cy), centre.x - kMiddle.x,
                     centre.y - kMiddle.y, kView.cx, kView.cy, Gdiplus::UnitPixel);
      GdiFlush();
    });
    element_.imageFlags &= ~fsx::kImageOnScreen;
    surface_.Refresh();
    path_.RequireShown(surface_.Pixel(kMiddle.x, kMiddle.y));
    return seconds;
  }

 private:
  Gdiplus::Bitmap bitmap_;
  PanningPath path_;
  fsx::Element element_{};
  standin::Surface surface_{element_, kView.cx, kView.cy};
};

}

Figures Panning() {
  constexpr int kRounds = 41, kRepaints = 3;
  Simulator simulator;
  const ChartFile chart(simulator, kSmallChart);
  ChartInGauge gauge(simulator, chart);
  ChartInBareGdiPlus bare(chart);
  const Comparison comparison = Interleave(
      kRounds, [&] { return Least(kRepaints, [&] { return gauge.SecondsToPan(); }); },
      [&] { return Least(kRepaints, [&] { return bare.SecondsToPan(); }); });
  return {{"repaint while panning at 1:1 : bare GDI+", comparison, 1.5}};
}

Figures PanningLargeChart() {
  constexpr int kRounds = 5, kRepaints = 21;
  Simulator simulator;
  const ChartFile large(simulator, kLargeChart), small(simulator, kSmallChart);
  // The gauge holds one chart at a time, and the machine's load changes while it opens the other. So each
  // side is counted in bare repaints, which can take turns with it.
  ChartInBareGdiPlus bare(small);
  const auto pan = [&](const ChartFile& chart) {
    ChartInGauge gauge(simulator, chart);
    const Sample inGauge = [&] { return gauge.SecondsToPan(); };
    return Interleave(kRepaints, inGauge, [&] { return bare.SecondsToPan(); }).ratio;
  };
  const Comparison comparison = Interleave(
      kRounds, [&] { return pan(large); }, [&] { return pan(small); });
  return {{"panning a chart of 10,000 x 8,000 : 1,000 x 1,000", comparison, 1.2, Unit::BareRepaints}};
}

Figures ScalingMemory() {
  // The whole chart fits the view at a twentieth. Chart and copy have three bytes to the pixel.
  constexpr int kReduction = 20, kBytesPerPixel = 3, kPixelsPerStrip = 2'000'000;
  constexpr SIZE kCopy{kLargeChart.cx / kReduction, kLargeChart.cy / kReduction};
  constexpr double kCopyBytes = kCopy.cx * kCopy.cy * kBytesPerPixel;
  constexpr double kStripBytes = kPixelsPerStrip * kBytesPerPixel;

  Simulator simulator;
  ChartInGauge gauge(simulator, ChartFile(simulator, kLargeChart));
  const double extra = gauge.ExtraBytesToFit();
  Require(extra >= kCopyBytes, "the scaled copy is seen in memory");

  constexpr int kProbe = 100;
  const POINT shown = gauge.PlaceAt((kView.cx - kCopy.cx) / 2 + kProbe, kProbe);
  Require(std::abs(shown.x - kProbe * kReduction) <= 2 * kReduction, "the whole chart is in view");
  return {{"memory to scale that chart : its copy and one strip",
           Summarize({{extra, kCopyBytes + kStripBytes}}), 1.5, Unit::Bytes}};
}

}
