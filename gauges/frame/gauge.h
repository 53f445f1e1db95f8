// The records by which the simulator knows one of our gauges: a header, a drawing surface, a mouse area.
#pragma once

#include "gauges/frame/services.h"
#include "gauges/frame/surface_bitmap.h"

namespace frame {

class Gauge;

// The routines of a header take no argument that says whose they are, so each gauge gets its own set.
template <Gauge&>
struct Itself {};

// A global, which is complete before any code of the DLL has run:
//   constinit frame::Gauge Clock{frame::Itself<Clock>(), "Clock", ClockGaugeCallback, ClockMouseCallback};
class Gauge {
 public:
  template <Gauge& Self>
  constexpr Gauge(Itself<Self>, const char* name, fsx::GaugeCallback* onService,
                  fsx::MouseFunction* onMouse) {
    header.version = kHeaderVersion;
    header.name = name;
    header.elements = &elements_;
    header.query_routine = Routine<Self, &fsx::PANELS::element_list_query>;
    header.install_routine = Routine<Self, &fsx::PANELS::element_list_install, void*>;
    header.initialize_routine = Routine<Self, &fsx::PANELS::element_list_initialize>;
    header.update_routine = Routine<Self, &fsx::PANELS::element_list_update>;
    header.generate_routine = Routine<Self, &fsx::PANELS::element_list_generate, uint32_t>;
    header.draw_routine = Routine<Self, &fsx::PANELS::element_list_plot>;
    header.kill_routine = Routine<Self, &fsx::PANELS::element_list_kill>;
    header.size_x_mm = kWidthMm;
    header.gauge_callback = onService;

    mouseRects_[kMouseArea].function = onMouse;
  }
  Gauge(const Gauge&) = delete;
  Gauge& operator=(const Gauge&) = delete;

  // Registers the mouse area anew for the gauge's present size, less so many pixels at the top and at the
  // bottom. The mouse function's points then count from below the top margin.
  void RegisterMouseArea(fsx::GAUGEHDR& served, int topMargin, int bottomMargin);

  // For the gauge table. The simulator may serve a copy, so a callback uses the header that it is given.
  fsx::GAUGEHDR header{};

 private:
  static constexpr uint32_t kHeaderVersion = 900;
  static constexpr int32_t kWidthMm = 100;
  static constexpr int32_t kNoCursor = -1;
  static constexpr int32_t kHandCursor = 5;
  static constexpr uint32_t kMouseEvents =
      fsx::kAnySingleClick | fsx::MOUSE_LEFTDRAG | fsx::MOUSE_MOVE | fsx::kAnyRelease | fsx::kAnyWheel;
  static constexpr size_t kMouseArea = 1;

  template <Gauge& Self, auto Service, class... Arguments>
  static void __stdcall Routine(Arguments... arguments) {
    (PanelServices().*Service)(&Self.root_, arguments...);
  }

  constexpr fsx::Element StaticImage(uint32_t imageFlags, fsx::Element** next) {
    fsx::Element element{};
    element.resourceId = SURFACE_BITMAP;
    element.gauge = &header;
    element.next = next;
    element.imageFlags = imageFlags;
    return element;
  }

  static constexpr fsx::MOUSERECT Bracket(fsx::MouseRectType type) {
    return {type, 0, 0, 0, 0, kNoCursor, 0, 0, 0, {nullptr}, 0};
  }

  fsx::Element surface_ = StaticImage(fsx::kImageBright | fsx::kImageDibSection, nullptr);
  fsx::Element* afterRoot_[2] = {&surface_, nullptr};
  fsx::Element root_ = StaticImage(fsx::kImageHidden, afterRoot_);
  fsx::Element* elements_ = &root_;
  fsx::MOUSERECT mouseRects_[4] = {
      Bracket(fsx::MouseRectType::Parent),
      {fsx::MouseRectType::Child,
       0,
       0,
       1,
       SURFACE_BITMAP_HEIGHT,
       kHandCursor,
       0,
       kMouseEvents,
       0,
       {nullptr},
       0},
      Bracket(fsx::MouseRectType::EndOfParent),
      {},  // the end of the list
  };
};

}
