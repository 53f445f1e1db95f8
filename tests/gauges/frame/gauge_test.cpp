// The frame and the stand-in's host, met by a gauge of the test's own.
#include "gauges/frame/gauge.h"

#include <bit>
#include <utility>

#include "gauges/frame/panel_window.h"
#include "gauges/frame/surface.h"
#include "platform/text.h"
#include "shared/panel_windows.h"
#include "tests/support/flight.h"

namespace {

constexpr Gdiplus::ARGB kBlack = 0xFF000000, kTeal = 0xFF008080;
constexpr int kTopMargin = 15, kBottomMargin = 20;

using Log = std::vector<std::string>;
// The host calls plain functions, which cannot carry a test's state, so what they hear and the
// wish for a repaint are kept here.
Log heard;
bool redraw = false;

// Declared ahead, because Probe takes its address while its body uses Probe.
void __stdcall OnService(fsx::GAUGEHDR* gauge, fsx::GaugeService service, uint32_t);

// The place is noted as the gauge gets it, counted from the mouse area's corner and not the
// window's.
BOOL __stdcall OnMouse(fsx::MousePoint* at, uint32_t flags) {
  heard.push_back(platform::Format("%08X at %d,%d", flags, at->point.x, at->point.y));
  return FALSE;
}

// The gauge needs its own address at compile time, and constinit makes the compiler refuse any
// initialisation at run time. It bears the chart's name, by which Window() and the search for
// panel windows find it.
constinit frame::Gauge Probe{frame::Itself<Probe>(), "Folioscope", OnService, OnMouse};

void __stdcall OnService(fsx::GAUGEHDR* gauge, fsx::GaugeService service, uint32_t) {
  // The mouse area is registered whenever the elements are generated, which is how it follows a
  // new size.
  if (service == fsx::GaugeService::PostGenerate) Probe.RegisterMouseArea(*gauge, kTopMargin, kBottomMargin);
  if (service == fsx::GaugeService::PostDraw) {
    frame::Repaint(*gauge, redraw, [](Gdiplus::Graphics& graphics) { graphics.Clear(kTeal); });
  }
}

struct Panel : Flight {
  // The import table is filled in before the gauge is added, since the routines of its header call
  // through it.
  Panel() {
    ImportTable.panels = &panels.table;
    gauges.AddGauge("Dialmark", Probe.header);
    Window().Open();
  }

  standin::GaugeWindow& Window() { return gauges.Chart(); }
};

// Notes the sum of the service's number and its arguments, so one figure tells which service was
// called and with what: 20 with the pointer 1 gives "21". The bit_cast compiles only for arguments
// as wide as an int, which for the pointer means a 32-bit build.
template <int Number, class... Arguments>
void __stdcall Note(fsx::Element* root, Arguments... arguments) {
  CHECK(root == *Probe.header.elements);
  heard.push_back(std::to_string((Number + ... + std::bit_cast<int>(arguments))));
}

}

TEST_CASE_FIXTURE(Panel, "the mouse area follows the size and leaves out its margins") {
  for (const int height : {400, 253, 700}) {
    Window().Resize(300, height);
    // For a height of 400 this is 379. Of the rows 14, 15, 379 and 380 only the middle two are
    // heard, as 0 and 364. The move to x = 300 lies one pixel outside the width.
    const int last = height - kBottomMargin - 1;
    for (const int y : {kTopMargin - 1, kTopMargin, last, last + 1}) Window().Move(299, y);
    Window().Move(300, 100);
    CHECK(std::exchange(heard, {}) ==
          Log{"00400000 at 299,0", platform::Format("00400000 at 299,%d", last - kTopMargin)});
  }

  // At 34 the margins of 35 leave no row at all, and the area must vanish instead of getting a
  // negative height.
  for (const int tooLow : {kTopMargin + kBottomMargin - 1, 0}) {
    Window().Resize(300, tooLow);
    for (int y = 0; y < 50; ++y) Window().Move(10, y);
    CHECK(heard.empty());
  }
}

TEST_CASE_FIXTURE(Panel, "the mouse of a window that is shown reaches its gauge") {
  // The wheel message gives its place on the screen, the others in the client area. Row 25 of the
  // window is row 10 below the top margin.
  POINT onScreen{7, 25};
  ClientToScreen(Window().Handle(), &onScreen);
  SendMessageA(Window().Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 20));
  SendMessageA(Window().Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(6, 20));
  SendMessageA(Window().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
               MAKELPARAM(onScreen.x, onScreen.y));
  CHECK(heard == Log{"80000000 at 5,5", "00800000 at 6,5", "00002000 at 7,10"});
}

TEST_CASE_FIXTURE(Panel, "a repaint is made once, and waits for a surface") {
  // Without a request nothing is painted, and the surface stays black.
  Frames();
  CHECK(Window().Pixel(599, 399) == kBlack);

  // With no surface to paint on, the request must stay set until there is one.
  Window().Resize(0, 0);
  redraw = true;
  Frames();
  CHECK(redraw);

  Window().Resize(80, 60);
  // Three frames but a single repaint, as the first one uses up the request. The pixel is the last
  // of the new surface, so the paint reaches its corner.
  Frames(3);
  CHECK(Window().Pixel(79, 59) == kTeal);
  CHECK(Window().repaints == 1);
  CHECK(frame::SurfaceSize(Probe.header)->y == 60);
}

TEST_CASE_FIXTURE(Panel, "each routine of the header calls its own element service") {
  // Each service gets a number of its own, so a routine that calls its neighbour's service shows
  // up in the log.
  panels.table.element_list_query = {Note<10>};
  panels.table.element_list_install = {Note<20, void*>};
  panels.table.element_list_initialize = {Note<30>};
  panels.table.element_list_update = {Note<40>};
  panels.table.element_list_generate = {Note<50, uint32_t>};
  panels.table.element_list_plot = {Note<60>};
  panels.table.element_list_kill = {Note<70>};

  const fsx::GAUGEHDR& header = Probe.header;
  header.query_routine();
  header.install_routine(reinterpret_cast<void*>(1));
  header.initialize_routine();
  header.update_routine();
  header.generate_routine(2);
  header.draw_routine();
  header.kill_routine();
  CHECK(heard == Log{"10", "21", "30", "40", "52", "60", "70"});
}

TEST_CASE_FIXTURE(Panel, "a panel window is measured against the view") {
  Window().MoveTo(250, 100);
  const auto found = frame::FindPanelWindow(shared::kFolioscopeGauge);
  REQUIRE(found);
  CHECK(found->handle == Window().Handle());
  // The view is 1000 by 800 here: 250 / 1000, 100 / 800, 600 / 1000 and 400 / 800.
  CHECK(std::vector{found->X(), found->Y(), found->Width(), found->Height()} ==
        std::vector{0.25f, 0.125f, 0.6f, 0.5f});

  CHECK_FALSE(frame::FindPanelWindow(shared::kCameraDialogGauge));
  CHECK_FALSE(frame::FindPanelWindow("Dialmark!Undeclared"));

  // As when the simulator is minimised.
  MoveWindow(GetWindow(Window().Handle(), GW_HWNDFIRST), 0, 0, 0, 0, FALSE);
  // Without a width and height to divide by there are no fractions to give, so the window counts
  // as not found.
  CHECK_FALSE(frame::FindPanelWindow(shared::kFolioscopeGauge));
}

TEST_CASE("a font family that does not exist gives way to the generic one") {
  // Starts GDI+ for this test. The font is declared after it and therefore goes first.
  Flight withGdiPlus;
  const auto font = frame::CreateGaugeFont(L"No Such Family", 13);
  REQUIRE(font);
  CHECK(font->GetSize() == 13);
}
