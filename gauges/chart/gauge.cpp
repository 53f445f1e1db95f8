/*
 * Connects the simulator's gauge and mouse callbacks to the viewer. Serve turns each service into
 * a step: updates and panel events set View.redraw, and PostDraw passes that flag to Repaint
 * together with Paint. Size changes noticed after a generate lead to a new layout and a new fit.
 * Mouse events are offered to the widgets first and then to the chart.
 */
#include "gauges/chart/gauge.h"

#include "gauges/chart/display/draw_chart.h"
#include "gauges/chart/display/layout.h"
#include "gauges/chart/display/loading.h"
#include "gauges/chart/display/zoom.h"
#include "gauges/chart/input/chart_mouse.h"
#include "gauges/chart/input/menu.h"
#include "gauges/chart/input/plate_search.h"
#include "gauges/chart/lifecycle.h"
#include "gauges/chart/navaids/nearest_lists.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"
#include "gauges/frame/surface.h"
#include "platform/guard.h"

namespace chart {
namespace {

using fsx::GaugeService;

// Disconnect drops the font, so both the layout and the painting make sure of it before they need
// it.
void CreateFontIfMissing() {
  if (!View.font) View.font = frame::CreateGaugeFont(ViewerSettings.font, ViewerSettings.fontSize);
}

// The steps depend on each other: the font must exist for the layout, and FitChart reads the
// View.size set here.
void SetViewSize(fsx::PixelPair size) {
  View.size = {size.x, size.y};
  CreateFontIfMissing();
  LayoutGui();
  // The first chart is loaded before any size is known, so this is also where that one is fitted.
  if (!MapSlots.empty() && MapSlots.front().Zoomed) FitChart(MapSlots.front());
}

void Update() {
  RetryPendingCommand();
  if (Gui.filterBox.modified) OnFilterChanged();
  RefreshNearestList();
  // Keeps the repaints coming for as long as a progress display is up.
  if (View.progress) View.redraw = true;
}

void Generate(fsx::GAUGEHDR& gauge) {
  Folioscope.RegisterMouseArea(gauge, 0, View.stripHeight);
  const auto size = frame::SurfaceSize(gauge);
  // Without a surface there is no size, and an unchanged one must not cost a new layout and fit
  // each time.
  if (size && !View.size.Equals({size->x, size->y})) SetViewSize(*size);
}

void Paint(Gdiplus::Graphics& graphics) {
  CreateFontIfMissing();
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);

  if (ShowsImage(Pages.page)) {
    DrawChart(graphics);
  } else {
    // Otherwise a progress display left by an image page would make Update ask for repaints on a
    // page that doesn't show it.
    View.progress = nullptr;
    graphics.Clear(gg::kBlack);
  }
  // The widgets go over the page, and the border over both.
  DrawGui(graphics);
  DrawBorder(graphics);
}

void Disconnect() {
  Gui.filterBox.SetFocus(false);
  View.font.reset();
  // With the panel still open the viewer keeps running, and only the focus and the font are given
  // up.
  if (!View.panelOpen) ShutdownViewer();
}

void ClosePanel() {
  Gui.filterBox.SetFocus(false);
  View.panelOpen = View.redraw = false;
  RememberPanelWindow();
}

void Serve(fsx::GAUGEHDR& gauge, GaugeService service) {
  switch (service) {
    case GaugeService::PreInitialize:
      InitViewer();
      SetViewSize(gauge.size);
      break;
    case GaugeService::PreUpdate: Update(); break;
    case GaugeService::PostGenerate: Generate(gauge); break;
    case GaugeService::PostDraw: frame::Repaint(gauge, View.redraw, Paint); break;
    case GaugeService::Disconnect: Disconnect(); break;
    case GaugeService::PanelOpen: View.panelOpen = View.redraw = true; break;
    case GaugeService::PanelClose: ClosePanel(); break;
  }
}

void RouteMouse(fsx::PixelPair point, uint32_t flags) {
  // Comes before the early return, so that it also sees the releases that an overlay page ignores.
  NoteLeftButton({point.x, point.y}, flags);
  if ((flags & fsx::kAnyRelease) && IsOverlay(Pages.page)) return;
  // The chart gets only what no widget has taken, and only on a page that shows an image.
  if (!Gui.root.RouteMouse(point.x, point.y, flags) && ShowsImage(Pages.page)) {
    ChartMouse({point.x, point.y}, flags);
  }
}

void __stdcall FolioscopeGaugeCallback(fsx::GAUGEHDR* gauge, GaugeService service, uint32_t) {
  platform::Guarded([&] { Serve(*gauge, service); });
}

BOOL __stdcall FolioscopeMouseCallback(fsx::MousePoint* mouse, uint32_t flags) {
  platform::Guarded([&] { RouteMouse(mouse->point, flags); });
  return FALSE;
}

}

// As constinit it is set up at compile time, so it is ready before any code runs, whatever order
// the files are initialized in.
constinit frame::Gauge Folioscope{frame::Itself<Folioscope>(), "Folioscope", FolioscopeGaugeCallback,
                                  FolioscopeMouseCallback};

}
