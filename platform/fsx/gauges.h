// The records by which the simulator knows a gauge DLL, ours or anyone's.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace fsx {

inline constexpr uint32_t MOUSE_RIGHTSINGLE = 0x80000000;
inline constexpr uint32_t MOUSE_MIDDLESINGLE = 0x40000000;
inline constexpr uint32_t MOUSE_LEFTSINGLE = 0x20000000;
inline constexpr uint32_t MOUSE_LEFTDRAG = 0x00800000;
inline constexpr uint32_t MOUSE_MOVE = 0x00400000;
inline constexpr uint32_t MOUSE_DOWN_REPEAT = 0x00200000;
inline constexpr uint32_t MOUSE_RIGHTRELEASE = 0x00080000;
inline constexpr uint32_t MOUSE_MIDDLERELEASE = 0x00040000;
inline constexpr uint32_t MOUSE_LEFTRELEASE = 0x00020000;
inline constexpr uint32_t MOUSE_WHEEL_UP = 0x00004000;
inline constexpr uint32_t MOUSE_WHEEL_DOWN = 0x00002000;

inline constexpr uint32_t kAnySingleClick = MOUSE_LEFTSINGLE | MOUSE_MIDDLESINGLE | MOUSE_RIGHTSINGLE;
inline constexpr uint32_t kAnyRelease = MOUSE_LEFTRELEASE | MOUSE_MIDDLERELEASE | MOUSE_RIGHTRELEASE;
inline constexpr uint32_t kAnyWheel = MOUSE_WHEEL_UP | MOUSE_WHEEL_DOWN;

inline constexpr uint32_t kGaugeModuleId = 0x13;
inline constexpr uint32_t kPanelsImportId = 0x0F;

inline constexpr uint32_t kImageBright = 0x04;
inline constexpr uint32_t kImageDibSection = 0x20;  // gives the element a device context
inline constexpr uint32_t kImageHidden = 0x40000000;
inline constexpr uint32_t kImageOnScreen = 0x80000000;  // cleared to have the simulator take a new picture

enum class GaugeService : int32_t {
  PreInitialize = 4,
  PreUpdate = 6,
  PostGenerate = 9,
  PostDraw = 11,
  Disconnect = 15,
  PanelOpen = 16,
  PanelClose = 17,
};

enum class MouseRectType : int32_t { EndOfList, Parent, Child, EndOfParent, User };

struct GAUGEHDR;
struct MOUSERECT;
struct PANELS;

#pragma pack(push, 4)

struct PixelPair {
  int32_t x;
  int32_t y;
};

// What a mouse function gets for its point.
struct MousePoint {
  PixelPair point;  // from the rectangle's top left corner
  GAUGEHDR* gauge;
  MOUSERECT* rect;
  PixelPair inWindow;
  uint32_t reserved;
};

using MouseFunction = BOOL __stdcall(MousePoint* point, uint32_t flags);

struct MOUSERECT {
  MouseRectType type;
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
  int32_t cursor;
  uint32_t helpId;
  uint32_t mouseFlags;
  uint32_t eventId;
  union {
    MouseFunction* function;
    const char* tooltip;  // in an entry of type User
  };
  uint32_t simulatorsOwn;
};

// The start of an image that the simulator has rendered.
struct ImageHeader {
  uint32_t unused;
  int32_t width;
  int32_t height;
};

// A static image element. Every other kind of element starts with the same two fields.
struct Element {
  int32_t type;
  uint32_t resourceId;
  PixelPair position;
  uint32_t unused16[4];
  GAUGEHDR* gauge;
  uint32_t unused36;
  Element** next;  // ended by null
  void* failures;
  uint32_t imageFlags;
  uint32_t unused52[2];
  ImageHeader* image;
  uint32_t unused64[4];
  HDC deviceContext;
  uint32_t unused84[3];
};

using GaugeCallback = void __stdcall(GAUGEHDR* gauge, GaugeService service, uint32_t extra);

struct GAUGEHDR {
  uint32_t version;
  const char* name;
  Element** elements;  // the address of a variable that holds the root element's address
  void(__stdcall* query_routine)();
  void(__stdcall* install_routine)(void* resourceHandle);
  void(__stdcall* initialize_routine)();
  void(__stdcall* update_routine)();
  void(__stdcall* generate_routine)(uint32_t phase);
  void(__stdcall* draw_routine)();
  void(__stdcall* kill_routine)();
  uint32_t unused40;
  int32_t size_x_mm;
  int32_t size_y_mm;
  uint32_t unused52[4];
  PixelPair position;
  uint32_t simulatorsOwn;  // not 0 in a gauge that can be clicked
  MOUSERECT* mouseRects;
  GaugeCallback* gauge_callback;
  uint32_t unused88[5];
  PixelPair size;
  uint32_t unused116[34];
};

// The export "Linkage". The gauge table runs on to its first null, so a table that someone else declared is
// reached through Gauges().
template <size_t Entries = 1>
struct GaugeLinkage {
  GAUGEHDR* const* Gauges() const {
    return reinterpret_cast<GAUGEHDR* const*>(reinterpret_cast<const char*>(this) +
                                              offsetof(GaugeLinkage, gauges));
  }

  uint32_t moduleId;
  void(__stdcall* init)();
  void(__stdcall* deinit)();
  uint32_t flags;
  uint32_t priority;
  uint32_t version;
  GAUGEHDR* gauges[Entries];
};

// The export "ImportTable".
struct GaugeImports {
  uint32_t panelsId;
  PANELS* panels;
  uint32_t end[2];
};

struct MODULE_VAR {
  uint32_t token;
  void* pointer;
  uint32_t type;
  union {
    double number;
    uint32_t word;
  } value;
  double oldValue;
};

#pragma pack(pop)

static_assert(sizeof(MousePoint) == 28 && offsetof(MousePoint, gauge) == 8 &&
              offsetof(MousePoint, rect) == 12 && offsetof(MousePoint, inWindow) == 16);
static_assert(sizeof(MOUSERECT) == 44 && offsetof(MOUSERECT, x) == 4 && offsetof(MOUSERECT, height) == 16 &&
              offsetof(MOUSERECT, cursor) == 20 && offsetof(MOUSERECT, helpId) == 24 &&
              offsetof(MOUSERECT, mouseFlags) == 28 && offsetof(MOUSERECT, function) == 36);
static_assert(offsetof(ImageHeader, width) == 4 && offsetof(ImageHeader, height) == 8);
static_assert(sizeof(Element) == 96 && offsetof(Element, resourceId) == 4 && offsetof(Element, gauge) == 32 &&
              offsetof(Element, next) == 40 && offsetof(Element, imageFlags) == 48 &&
              offsetof(Element, image) == 60 && offsetof(Element, deviceContext) == 80);
static_assert(sizeof(GAUGEHDR) == 252 && offsetof(GAUGEHDR, name) == 4 && offsetof(GAUGEHDR, elements) == 8 &&
              offsetof(GAUGEHDR, query_routine) == 12 && offsetof(GAUGEHDR, kill_routine) == 36 &&
              offsetof(GAUGEHDR, size_x_mm) == 44 && offsetof(GAUGEHDR, position) == 68 &&
              offsetof(GAUGEHDR, simulatorsOwn) == 76 && offsetof(GAUGEHDR, mouseRects) == 80 &&
              offsetof(GAUGEHDR, gauge_callback) == 84 && offsetof(GAUGEHDR, size) == 108);
static_assert(sizeof(GaugeLinkage<>) == 28 && offsetof(GaugeLinkage<>, init) == 4 &&
              offsetof(GaugeLinkage<>, version) == 20 && offsetof(GaugeLinkage<>, gauges) == 24);
static_assert(sizeof(GaugeImports) == 16 && offsetof(GaugeImports, panels) == 4);
static_assert(sizeof(MODULE_VAR) == 28 && offsetof(MODULE_VAR, value) == 12);

}
