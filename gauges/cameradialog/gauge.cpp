/*
 * Answers the simulator's services for the dialog's gauge and passes its mouse input to the widget
 * tree. PreInitialize builds and scales the tree the first time and places the window each time;
 * PreUpdate then polls the shortcut capture. The root widget holds a pointer to the redraw flag,
 * which PostGenerate and OpenPanel also set and PostDraw hands to frame::Repaint together with
 * Paint. Closing the panel and disconnecting both run through ClosePanel, which ends a capture and
 * saves pending edits.
 */
#include "gauges/cameradialog/gauge.h"

#include "gauges/cameradialog/binding.h"
#include "gauges/cameradialog/camera_list.h"
#include "gauges/cameradialog/layout.h"
#include "gauges/cameradialog/shortcut_capture.h"
#include "gauges/cameradialog/widgets.h"
#include "gauges/cameradialog/window.h"
#include "gauges/chart/lifecycle.h"
#include "gauges/chart/state/settings.h"
#include "gauges/frame/surface.h"
#include "platform/guard.h"
#include "platform/numbers.h"

namespace cameradialog {
namespace {

constexpr float kLineSpacing = 2;
constexpr float kDesignUnitsPerLine = 10;

int32_t LineHeight = 15;
platform::GdiPlusPtr<Gdiplus::Font> DialogFont;
bool initialised = false;
bool PanelOpen = false;
bool redraw = false;

const Gdiplus::Font* Font() {
  if (!DialogFont)
    DialogFont = frame::CreateGaugeFont(chart::ViewerSettings.font, chart::ViewerSettings.fontSize);
  return DialogFont.get();
}

// Turns the layout's tenths of a line into pixels. A font 18 pixels high gives a line of 20 and a
// factor of 2, so a button 10 units high becomes one line of 20 pixels. Without a font the
// configured size stands in for its height.
void ScaleToFont() {
  const Gdiplus::Font* font = Font();
  const float height = font ? font->GetHeight(platform::kScreenDotsPerInch) : chart::ViewerSettings.fontSize;
  const float line = height + kLineSpacing;
  LineHeight = platform::Truncate(line);
  CameraDialogRoot.ScaleLayout(line / kDesignUnitsPerLine);
  DialogWindowSize = {CameraDialogRoot.rect.width, CameraDialogRoot.rect.height};
}

void PreInitialize() {
  if (!initialised) {
    chart::InitViewer();  // the font is one of its settings
    initialised = true;
    // From here on the order matters: the tree must be complete before it is scaled, and scaling
    // sets the DialogWindowSize that PlaceWindow gives to the window.
    CameraDialogRoot.redrawFlag = &redraw;
    BuildCameraDialog();
    ScaleToFont();
    LoadGaugePos();
  }
  PlaceWindow();
}

void CameraDialogUpdate() {
  PollShortcutCapture();
  FollowVentrix();
}

void PostGenerate(fsx::GAUGEHDR& gauge) {
  // The lines at the top and at the bottom are left to the simulator, for dragging the window.
  CameraDialogGauge.RegisterMouseArea(gauge, LineHeight, LineHeight);
  if (const auto size = frame::SurfaceSize(gauge)) DialogWindowSize = {size->x, size->y};
  redraw = true;
}

void Paint(Gdiplus::Graphics& graphics) {
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
  graphics.Clear(gg::kBlack);
  CameraDialogRoot.DrawTree(graphics, Font());
}

void OpenPanel() {
  PanelOpen = redraw = true;
  RefreshCameraList();
}

void ClosePanel() {
  // A box that kept the focus would keep every key from the simulator.
  NameBox.SetFocus(false);
  ShortcutBox.SetFocus(false);
  AbandonShortcutCapture();
  SavePendingEdits();
  if (PanelOpen) NoteWindowPosition();
  PanelOpen = redraw = false;
}

void Disconnect() {
  DialogFont.reset();
  // Must come before ClosePanel: it ends a running capture while the object still exists, so
  // ClosePanel finds none to abandon. ClosePanel in turn notes the position that SaveGaugePos
  // writes.
  CloseCaptureObject();
  ClosePanel();  // the simulator need not have closed it
  SaveGaugePos();
  SavePendingPreferences();
}

void __stdcall CameraDialogGaugeCallback(fsx::GAUGEHDR* gauge, fsx::GaugeService service, uint32_t) {
  platform::Guarded([&] {
    switch (service) {
      case fsx::GaugeService::PreInitialize: PreInitialize(); break;
      case fsx::GaugeService::PreUpdate: CameraDialogUpdate(); break;
      case fsx::GaugeService::PostGenerate: PostGenerate(*gauge); break;
      case fsx::GaugeService::PostDraw: frame::Repaint(*gauge, redraw, Paint); break;
      case fsx::GaugeService::Disconnect: Disconnect(); break;
      case fsx::GaugeService::PanelOpen: OpenPanel(); break;
      case fsx::GaugeService::PanelClose: ClosePanel(); break;
    }
  });
}

BOOL __stdcall CameraDialogMouseCallback(fsx::MousePoint* mouse, uint32_t flags) {
  if (!(flags & fsx::kAnyRelease)) {
    // The mouse area begins one line below the top and the point is counted from there. With lines
    // of 20 pixels, a y of 5 is 25 in the tree.
    platform::Guarded(
        [&] { CameraDialogRoot.RouteMouse(mouse->point.x, mouse->point.y + LineHeight, flags); });
  }
  return FALSE;
}

}

constinit frame::Gauge CameraDialogGauge{frame::Itself<CameraDialogGauge>(), "CameraDialog",
                                         CameraDialogGaugeCallback, CameraDialogMouseCallback};

}
