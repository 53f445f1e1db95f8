/*
 * Gives each mouse event on the view to the action that claims it. ChartMouse binds the point, the
 * flags and the current slot into a MouseEvent. A bare move goes to Hover; anything else is
 * offered to the steps of the current page, in order, until one returns true, and what none claims
 * may pan the image. Between calls, leftHeld, routeClick and dragStart remember what the buttons
 * were doing.
 */
#include "gauges/chart/input/chart_mouse.h"

#include <algorithm>
#include <utility>

#include "gauges/chart/display/loading.h"
#include "gauges/chart/display/zoom.h"
#include "gauges/chart/folders/index_charts.h"
#include "gauges/chart/folders/index_entries.h"
#include "gauges/chart/input/folder_browser.h"
#include "gauges/chart/state/plate_rotations.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "platform/fsx/gauges.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace chart {
namespace {

using namespace fsx;
using platform::KeyHeld;

constexpr int32_t kScaleStep = 5;

// Set by a press that reaches ChartMouse but cleared by NoteLeftButton, since the release may land
// on a widget.
bool leftHeld = false;
bool routeClick = false;  // a click with Shift, which edits the route on release unless it becomes a drag
Gdiplus::Point dragStart;

struct MouseEvent {
  bool Has(uint32_t flag) const { return (flags & flag) != 0; }
  bool InStrip() const { return point.Y <= View.stripHeight; }
  // Whatever is not wheel up counts as down, so callers check kAnyWheel first.
  int32_t WheelStep() const { return Has(MOUSE_WHEEL_UP) ? 1 : -1; }

  // From the middle of the view.
  double Right() const { return point.X - View.size.Width / 2; }
  double Down() const { return point.Y - View.size.Height / 2; }

  // Route points, ruler ends and the index hit test use these coordinates, not those of the view.
  Gdiplus::PointF Displayed() const {
    const Gdiplus::PointF origin = ViewOrigin(slot);
    return {origin.X + point.X, origin.Y + point.Y};
  }

  Gdiplus::Point point;
  uint32_t flags;
  ChartSlot& slot;
};

void Hover(const MouseEvent& event) {
  const Gdiplus::PointF at = event.Displayed();
  if (Pages.page == Page::Index && IndexImage) {
    const int32_t entry = HitTestIndex(platform::Truncate(at.X), platform::Truncate(at.Y));
    // Moving about within one entry asks for no redraw.
    if (std::exchange(HoveredIndexEntry, entry) != entry) View.redraw = true;
  }
  View.pointerInStrip = event.point.Y < View.stripHeight;
  if (Ruler.state == RulerState::Drawing) {
    Ruler.end = at;
    View.redraw = true;
  }
}

FitMode NextFitMode(FitMode mode, int32_t step) {
  constexpr int32_t kModes = static_cast<int32_t>(FitMode::FillTwice);
  const bool known = mode >= FitMode::Whole && mode <= FitMode::FillTwice;
  const int32_t from = static_cast<int32_t>(known ? mode : FitMode::Whole);
  // Adding kModes keeps the left side of % from going negative. From mode 1, a step of -1 gives (0
  // - 1 + kModes) % kModes + 1, which is kModes, so the choice wraps round.
  return FitMode{(from - 1 + step + kModes) % kModes + 1};
}

// From here on, each step tells whether the event was meant for it.

bool ChangeInterpolation(const MouseEvent& event) {
  if (!event.Has(kAnyWheel) || !KeyHeld(VK_CONTROL) || !KeyHeld(VK_SHIFT) || !event.InStrip()) return false;
  if (!event.slot.Zoomed && event.slot.Scale == kFullScale) return false;
  int32_t& mode = ViewerSettings.interpolation;
  mode = std::clamp(mode + event.WheelStep(), 0, kHighestInterpolation);
  return true;
}

bool ChangeZoom(const MouseEvent& event) {
  if (!event.Has(kAnyWheel) || !KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT)) return false;
  ChartSlot& slot = event.slot;
  if (slot.Zoomed) {
    ViewerSettings.zoomMode = NextFitMode(ViewerSettings.zoomMode, event.WheelStep());
    FitChart(slot);
  } else {
    // From a scale between the steps, such as 198, the last step goes only as far as the end: the settings
    // file would have 203 read back as 100.
    SetZoom(slot, std::clamp(slot.Scale + kScaleStep * event.WheelStep(), kSmallestScale, kLargestScale));
  }
  return true;
}

bool TurnPlate(const MouseEvent& event) {
  if (!event.InStrip() || !PreparePlate()) return false;
  // The strip swallows other events too, so a wheel turn or a drag there does not pan the plate.
  if (!event.Has(MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE)) return true;

  const int32_t turn = event.Has(MOUSE_LEFTSINGLE) ? -1 : 1;
  ChartSlot& slot = event.slot;
  AddQuarterTurns(slot.File, turn);
  // Must come before the lines below, which rely on the plate's new sides. A 600 by 800 plate
  // turned left becomes 800 by 600, and the spot (100, 200) moves to (200, 600 - 100), that is
  // (200, 500).
  RotatePlate(turn);
  std::swap(slot.X, slot.Y);
  // While the plate is fitted, X and Y need no mirroring: TogglePlateFit sets them anew when the
  // fit ends.
  if (slot.Zoomed) return true;

  // The same spot of the plate stays in the middle of the view.
  if (turn < 0) {
    slot.Y = platform::Truncate(static_cast<double>(PlateImage.size.Height) - slot.Y);
  } else {
    slot.X = platform::Truncate(static_cast<double>(PlateImage.size.Width) - slot.X);
  }
  return true;
}

// The press only marks the click; the release edits the route. Left adds a point, right takes the
// last one away, and another button clears them all. Claiming the other presses here keeps them
// from the steps that follow.
bool EditRoute(const MouseEvent& event) {
  if (!KeyHeld(VK_SHIFT)) return false;
  if (event.Has(kAnySingleClick)) {
    routeClick = true;
    return !event.Has(MOUSE_LEFTSINGLE);  // the left button may yet drag the chart
  }
  if (!routeClick || !event.Has(kAnyRelease)) return false;

  std::vector<Gdiplus::PointF>& route = event.slot.Route;
  if (event.Has(MOUSE_LEFTRELEASE)) {
    if (route.size() < kLongestRoute) route.push_back(event.Displayed());
  } else if (event.Has(MOUSE_RIGHTRELEASE)) {
    if (!route.empty()) route.pop_back();
  } else {
    route.clear();
  }
  return true;
}

bool Browse(const MouseEvent& event, Page browser) {
  if (!event.Has(MOUSE_MIDDLESINGLE)) return false;
  OpenFolderBrowser(browser);
  return true;
}

// The same gesture starts the ruler, fixes its end and removes it; in between, Hover moves the
// end. This step must stand before ToggleChartFit, which would otherwise take a right press made
// with the left button held.
bool StepRuler(const MouseEvent& event) {
  const bool bothButtons = event.Has(MOUSE_RIGHTSINGLE) && leftHeld;
  if (!bothButtons && !(event.Has(MOUSE_LEFTSINGLE) && KeyHeld(VK_CONTROL))) return false;
  switch (Ruler.state) {
    case RulerState::None: Ruler = {RulerState::Drawing, event.Displayed(), event.Displayed()}; break;
    case RulerState::Drawing: Ruler = {RulerState::Fixed, Ruler.start, event.Displayed()}; break;
    case RulerState::Fixed: Ruler.state = RulerState::None; break;
  }
  return true;
}

// The spot under the pointer stays under it.
bool ToggleChartFit(const MouseEvent& event) {
  if (!event.Has(MOUSE_RIGHTSINGLE)) return false;
  ChartSlot& slot = event.slot;
  // Brings the spot to the middle, so that the zoom changes around it; the opposite pan then puts
  // it back under the pointer.
  slot.Pan(event.Right(), event.Down());
  View.loadFailed = !(slot.Zoomed ? SetZoom(slot, slot.Scale) : FitChart(slot));
  slot.Pan(-event.Right(), -event.Down());
  return true;
}

// The spot under the pointer comes to the middle.
bool TogglePlateFit(const MouseEvent& event) {
  if (!event.Has(MOUSE_RIGHTSINGLE)) return false;
  ChartSlot& slot = event.slot;
  slot.Zoomed = !slot.Zoomed;
  if (!slot.Zoomed && PlateImage) {
    // On a plate 1000 wide at a Zoom of 50, a click 100 to the right of the middle gives 500 + 100
    // * 100 / 50 = 700.
    slot.X = platform::Truncate(PlateImage.size.Width / 2 + event.Right() * 100 / slot.Zoom);
    slot.Y = platform::Truncate(PlateImage.size.Height / 2 + event.Down() * 100 / slot.Zoom);
  }
  return true;
}

bool GoToHoveredChart(const MouseEvent& event) {
  if (!event.Has(MOUSE_RIGHTSINGLE) || HoveredIndexEntry < 0 || !IndexImage) return false;
  // Built before the page changes, while the slot and the entries are still those that the click
  // was about.
  const std::wstring chart = platform::FolderOf(event.slot.File) + IndexEntries[HoveredIndexEntry].name;
  Pages.SetPage(Page::Map);
  LoadChart(chart, MakeIndexLink(IndexChartPos, HoveredIndexEntry));
  return true;
}

bool HandleForPage(const MouseEvent& event) {
  switch (Pages.page) {
    case Page::Map:
      return ChangeInterpolation(event) || ChangeZoom(event) || EditRoute(event) ||
             Browse(event, Page::ChartBrowser) || StepRuler(event) || ToggleChartFit(event);
    case Page::Plate:
      return ChangeInterpolation(event) || TurnPlate(event) || Browse(event, Page::PlateBrowser) ||
             TogglePlateFit(event);
    default: return GoToHoveredChart(event);
  }
}

void Pan(const MouseEvent& event) {
  if (event.Has(MOUSE_LEFTDRAG)) event.slot.Pan(dragStart.X - event.point.X, dragStart.Y - event.point.Y);
  if (event.Has(kAnyWheel)) {
    // With a sensitivity of 20, wheel up at 300 to the right of the middle pans by -60. The
    // farther out the pointer, the longer the step.
    const double percent = -event.WheelStep() * ViewerSettings.wheelSensitivity;
    event.slot.Pan(event.Right() * percent / 100, event.Down() * percent / 100);
  }
}

}

void ChartMouse(Gdiplus::Point point, uint32_t flags) {
  const MouseEvent event{point, flags, CurrentSlot()};
  // Leaves before the redraw below, as Hover asks for one only when something changed.
  if (flags == MOUSE_MOVE) return Hover(event);

  if (event.Has(MOUSE_LEFTSINGLE)) leftHeld = true;
  if (event.Has(MOUSE_LEFTDRAG)) routeClick = false;
  if (!HandleForPage(event)) Pan(event);
  // Comes after Pan, so that each drag event pans by the distance since the last one. It also runs
  // when a step claimed the event, which avoids a jump afterwards.
  if (event.Has(MOUSE_LEFTDRAG)) dragStart = point;
  View.redraw = true;
}

void NoteLeftButton(Gdiplus::Point point, uint32_t flags) {
  if (flags & MOUSE_LEFTSINGLE) dragStart = point;
  if (flags & MOUSE_LEFTRELEASE) leftHeld = false;
}

}
