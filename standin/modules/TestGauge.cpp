// Somebody else's gauge DLL, for Wisptap to click and to dump.

#include "standin/modules/TestGauge.h"

extern "C" {
// Null until the loading program sets it; calls are dropped until then. C linkage keeps the
// exported name free of C++ decoration.
standin::TestGaugeListener* Listener = nullptr;
}

namespace {

using namespace fsx;

BOOL __stdcall OnMouse(MousePoint* point, uint32_t flags) {
  if (Listener) Listener->OnMouse(*point, flags);
  return TRUE;
}

constexpr MOUSERECT Parent(int x, int y, int width, int height, uint32_t helpId = 0) {
  return {MouseRectType::Parent, x, y, width, height, 0, helpId, 0, 0, {}, 0};
}

constexpr MOUSERECT Child(int x, int y, int width, int height, uint32_t flags,
                          MouseFunction* call = OnMouse) {
  // A null call makes a rectangle that has flags but no function behind it, as entry 7 of the
  // radio does.
  return {MouseRectType::Child, x, y, width, height, 0, 0, flags, 0, {call}, 0};
}

constexpr MOUSERECT Tooltip(const char* text, uint32_t helpId = 0) {
  return {MouseRectType::User, 0, 0, 0, 0, 0, helpId, 0, 0, {.tooltip = text}, 0};
}

constexpr MOUSERECT kEndOfParent = {MouseRectType::EndOfParent, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0};
constexpr MOUSERECT kEndOfList = {};

// The list is flat: a parent holds what follows it up to its kEndOfParent, and parents can nest,
// as 2 does in 0. Positions count from the parent. Entry 4 just fits into the 50 by 50 of its
// parent (5 + 45 = 50, 6 + 44 = 50), while entry 5 ends at 51. Entry 10 comes after the last end
// and has no parent.
MOUSERECT radioRects[] = {
    /* 0 */ Parent(10, 20, 300, 300, 0x12345),
    /* 1 */ Child(1, 2, 30, 40, MOUSE_LEFTSINGLE | MOUSE_LEFTRELEASE),
    /* 2 */ Parent(100, 200, 50, 50),
    /* 3 */ Tooltip("Frequency knob"),
    /* 4 */ Child(5, 6, 45, 44, MOUSE_RIGHTSINGLE | MOUSE_RIGHTRELEASE),
    /* 5 */ Child(5, 6, 46, 44, MOUSE_MIDDLESINGLE),  // juts out of its parent
    /* 6 */ kEndOfParent,
    /* 7 */ Child(0, 0, 10, 10, MOUSE_LEFTSINGLE, nullptr),
    /* 8 */ Child(0, 0, 10, 10, kAnyWheel),
    /* 9 */ kEndOfParent,
    /* 10 */ Child(400, 0, 10, 10, MOUSE_DOWN_REPEAT),
    kEndOfList,
};

// The tooltip has no text here, only a help id.
MOUSERECT switchRects[] = {
    Parent(0, 0, 20, 40), Tooltip(nullptr, 77), Child(0, 0, 20, 20, MOUSE_LEFTSINGLE),
    kEndOfParent,         kEndOfList,
};

// The header points to root and root to background, all within the same object. A copy would still
// point into the one it was copied from, so gauges must stay where they were made.
struct Gauge {
  Gauge(const char* name, int32_t width, uint32_t bitmap, MOUSERECT* rects) {
    background.resourceId = bitmap;
    header.name = name;
    header.elements = &root;
    header.size_x_mm = width;
    header.mouseRects = rects;
  }

  Element background{};
  Element* root = &background;
  GAUGEHDR header{};
};

// A gauge without any mouse rectangles has a null list, not an empty one.
Gauge clockGauge("Clock", 50, 100, nullptr);
Gauge radioGauge("Radio", 160, 101, radioRects);
Gauge switchGauge("Switch", 20, 102, switchRects);

}

extern "C" {

// Refers to the headers of the gauges above, which are globals and so last as long as the DLL is
// loaded.
GaugeLinkage<4> Linkage = {
    kGaugeModuleId,
    nullptr,
    nullptr,
    0,
    0,
    0x900,
    {&clockGauge.header, &radioGauge.header, &switchGauge.header},
};

void __stdcall OrvIMC(int32_t command, int32_t argument) {
  if (Listener) Listener->OnCommand(command, argument);
}
}
