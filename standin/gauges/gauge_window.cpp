/*
 * Plays the simulator's part towards one gauge: sends it services in order, gives it a bitmap to
 * draw on and calls its mouse rectangles. SetOpen connects the gauge when it is first shown, then
 * initialises and generates it. Frame updates and draws it, after setting it up anew if the window
 * no longer matches the bitmap. Real mouse messages and the scripted gestures meet in Mouse, which
 * works while the window is open and the mouse list is registered.
 */
#include "standin/gauges/gauge_window.h"

#include <windowsx.h>

#include <cstdlib>
#include <stdexcept>

#include "standin/pictures.h"

namespace standin {
namespace {

// The simulator announces each of its steps with this service, and follows the step with the next one.
enum Step { kQuery = 0, kInstall = 2, kInitialize = 4, kUpdate = 6, kGenerate = 8, kDraw = 10, kKill = 12 };
constexpr auto kConnect = static_cast<fsx::GaugeService>(14);

// The size of the bitmap on which Dialmark lays out its mouse rectangles.
constexpr SIZE kLayoutSize{1, 1024};

struct ButtonFlags {
  uint32_t press, release;
};
// Indexed by Button, so the rows must keep the order Left, Middle, Right.
constexpr ButtonFlags kButtons[] = {{fsx::MOUSE_LEFTSINGLE, fsx::MOUSE_LEFTRELEASE},
                                    {fsx::MOUSE_MIDDLESINGLE, fsx::MOUSE_MIDDLERELEASE},
                                    {fsx::MOUSE_RIGHTSINGLE, fsx::MOUSE_RIGHTRELEASE}};

// Rounds up, and so undoes a gauge's rounding down.
LONG ToPixels(int32_t units, LONG allUnits, int32_t allPixels) {
  // In a window 300 pixels high, a gauge turns pixel 100 into 100 * 1024 / 300 = 341 units. Back
  // again, (341 * 300 + 1023) / 1024 gives 100, where rounding down would give 99. This holds up
  // to a height of 1024 pixels.
  return (units * allPixels + allUnits - 1) / allUnits;
}

fsx::Element& DrawingElement(const fsx::GAUGEHDR& gauge) {
  // Looks through the null-terminated list below the gauge's first element, and no deeper.
  for (fsx::Element** next = (*gauge.elements)->next; next && *next; ++next) {
    if ((*next)->imageFlags & fsx::kImageDibSection) return **next;
  }
  throw std::runtime_error("the gauge has no element to draw on");
}

uint32_t MouseFlagsOf(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_MOUSEMOVE: return wParam & MK_LBUTTON ? fsx::MOUSE_LEFTDRAG : fsx::MOUSE_MOVE;
    case WM_LBUTTONDOWN: return fsx::MOUSE_LEFTSINGLE;
    case WM_MBUTTONDOWN: return fsx::MOUSE_MIDDLESINGLE;
    case WM_RBUTTONDOWN: return fsx::MOUSE_RIGHTSINGLE;
    case WM_LBUTTONUP: return fsx::MOUSE_LEFTRELEASE;
    case WM_MBUTTONUP: return fsx::MOUSE_MIDDLERELEASE;
    case WM_RBUTTONUP: return fsx::MOUSE_RIGHTRELEASE;
    case WM_MOUSEWHEEL:
      return GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? fsx::MOUSE_WHEEL_UP : fsx::MOUSE_WHEEL_DOWN;
    // Zero tells Procedure that the message is not for the gauge's mouse.
    default: return 0;
  }
}

}

GaugeWindow::GaugeWindow(PanelSystem& panels, const MainWindow& parent, const WindowDeclaration& declaration,
                         fsx::GAUGEHDR& header)
    : ident(declaration.ident),
      gauge(header),
      panels_(panels),
      window_(parent.MakeChild(declaration.title, declaration.place, declaration.size)) {
  // Must be set before the procedure is, which follows this pointer without a check from its first
  // message on.
  SetWindowLongPtrA(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

GaugeWindow::~GaugeWindow() {
  // An open gauge hears PanelClose before it is killed and disconnected; one that was never
  // connected hears nothing. The surface still exists meanwhile, as members are destroyed after
  // this body.
  SetOpen(false);
  if (!connected_) return;
  ServeStep(kKill);
  Serve(fsx::GaugeService::Disconnect);
}

void GaugeWindow::MoveTo(int x, int y) {
  SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GaugeWindow::Resize(int width, int height) {
  SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A closed window catches up when it is next opened.
  if (open_) FollowSize();
}

void GaugeWindow::Press(int x, int y, Button button) {
  Move(x, y);
  Mouse(x, y, kButtons[static_cast<int>(button)].press);
}

void GaugeWindow::Release(int x, int y, Button button) {
  Mouse(x, y, kButtons[static_cast<int>(button)].release);
}

void GaugeWindow::Click(int x, int y, Button button) {
  Press(x, y, button);
  Release(x, y, button);
}

void GaugeWindow::Drag(int fromX, int fromY, int toX, int toY) {
  Press(fromX, fromY);
  // A stop halfway, so that the gauge sees a movement and not just its end: from 10 to 30 it
  // passes 20.
  Mouse((fromX + toX) / 2, (fromY + toY) / 2, fsx::MOUSE_LEFTDRAG);
  Mouse(toX, toY, fsx::MOUSE_LEFTDRAG);
  Release(toX, toY);
}

void GaugeWindow::Wheel(int x, int y, int notchesUp) {
  Move(x, y);
  for (int notch = 0; notch < std::abs(notchesUp); ++notch) {
    Mouse(x, y, notchesUp > 0 ? fsx::MOUSE_WHEEL_UP : fsx::MOUSE_WHEEL_DOWN);
  }
}

void GaugeWindow::Mouse(int x, int y, uint32_t flags) {
  if (!open_ || !mouseRegistered_) return;
  for (const auto [pixels, rect] : mouseAreas_) {
    // A rectangle that holds the point but has not asked for this event lets it through to a later
    // one in the list. The right and bottom edges do not belong to a rectangle.
    if (!PtInRect(&pixels, {x, y}) || !(rect->mouseFlags & flags)) continue;
    fsx::MousePoint point{{x - pixels.left, y - pixels.top}, &gauge, rect, {x, y}, 0};
    rect->function(&point, flags);
    // Besides limiting the event to one rectangle, this leaves the loop before it can go on over a
    // list that the function may have replaced.
    return;
  }
}

POINT GaugeWindow::Place() const {
  POINT corner{};
  MapWindowPoints(Handle(), GetParent(Handle()), &corner, 1);
  return corner;
}

SIZE GaugeWindow::Size() const {
  RECT rect{};
  GetClientRect(Handle(), &rect);
  return {rect.right, rect.bottom};
}

void GaugeWindow::SavePicture(const std::string& name) const { standin::SavePicture(*Picture(), name); }

void GaugeWindow::SetOpen(bool open) {
  // A repeated call sends nothing, so PanelOpen and PanelClose go out once for each change.
  if (open == open_) return;
  open_ = open;
  ShowWindow(Handle(), open ? SW_SHOWNA : SW_HIDE);
  if (!open) return Serve(fsx::GaugeService::PanelClose);

  // Closing leaves the gauge connected, so a later opening starts at Initialize.
  if (!connected_) {
    connected_ = true;
    Serve(kConnect);
    ServeStep(kQuery);
    ServeStep(kInstall);
  }
  Initialize();
  Serve(fsx::GaugeService::PanelOpen);
  Generate();
}

void GaugeWindow::Frame() {
  if (!open_) return;
  // Comes first, so that the gauge updates and draws on a bitmap of the present size.
  FollowSize();
  ServeStep(kUpdate);
  ServeStep(kDraw);
  // Without a new picture there is neither a repaint nor a count of one.
  if (!surface_->Refresh()) return;
  ++repaints;
  InvalidateRect(Handle(), nullptr, FALSE);
}

// Keeps pointers into the caller's list, which must therefore last until another list is installed
// or the window goes.
void GaugeWindow::InstallMouseList(fsx::MOUSERECT* list, fsx::PixelPair size) {
  mouseAreas_.clear();
  for (fsx::MOUSERECT* rect = list; rect->type != fsx::MouseRectType::EndOfList; ++rect) {
    if (rect->type != fsx::MouseRectType::Child) continue;
    // The layout is one unit wide, so a width of 1 spans the whole window, while heights count in
    // 1024ths.
    const LONG left = ToPixels(rect->x, kLayoutSize.cx, size.x);
    const LONG top = ToPixels(rect->y, kLayoutSize.cy, size.y);
    mouseAreas_.push_back({{left, top, left + ToPixels(rect->width, kLayoutSize.cx, size.x),
                            top + ToPixels(rect->height, kLayoutSize.cy, size.y)},
                           rect});
  }
}

// While the main window is shown, the gauge is seen and follows the real mouse.
LRESULT CALLBACK GaugeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<GaugeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_PAINT) {
    self->Paint();
    return 0;
  }
  const uint32_t flags = MouseFlagsOf(message, wParam);
  if (!flags) return DefWindowProcA(window, message, wParam, lParam);

  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // The wheel message gives its point in screen coordinates, the other mouse messages in those of
  // the window.
  if (message == WM_MOUSEWHEEL) ScreenToClient(window, &point);
  self->Mouse(point.x, point.y, flags);
  return 0;
}

void GaugeWindow::Paint() const {
  PAINTSTRUCT paint;
  const HDC context = BeginPaint(Handle(), &paint);
  // Painting begins and ends even without a surface; otherwise Windows would keep sending
  // WM_PAINT.
  if (surface_) surface_->CopyTo(context);
  EndPaint(Handle(), &paint);
}

// Announces a step and then carries it out: kUpdate sends services 6 and 7.
void GaugeWindow::ServeStep(int32_t before) {
  Serve(static_cast<fsx::GaugeService>(before));
  Serve(static_cast<fsx::GaugeService>(before + 1));
}

bool GaugeWindow::SizeHasChanged() const {
  // The image is null until the first surface is made.
  const fsx::ImageHeader* image = DrawingElement(gauge).image;
  const SIZE size = Size();
  return !image || image->width != size.cx || image->height != size.cy;
}

// A gauge first meets its new surface, and is then set up for it.
void GaugeWindow::FollowSize() {
  if (!SizeHasChanged()) return;
  Generate();
  Initialize();
  Generate();
}

void GaugeWindow::Initialize() {
  gauge.size = {Size().cx, Size().cy};
  ServeStep(kInitialize);
}

// A gauge may have given its own window another size while it was initialised.
void GaugeWindow::Generate() {
  gauge.size = {Size().cx, Size().cy};
  // The old surface is destroyed before the new one is built. The other way round, its destructor
  // would clear the pointers that the new one has just set in the element.
  if (SizeHasChanged()) surface_.emplace(DrawingElement(gauge), gauge.size.x, gauge.size.y);
  ServeStep(kGenerate);
}

}
