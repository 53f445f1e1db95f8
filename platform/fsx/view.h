// The simulator's main view and its camera object. They are published nowhere; their layout and calling
// conventions are stated here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/modules.h"

namespace fsx {

#pragma pack(push, 4)

struct WorldPosition {
  double latitude, longitude;  // degrees
  double altitude;             // metres
};

struct Orientation {
  float pitch, bank, heading;  // degrees
};

struct Offset {
  float x, y, z;  // metres from the origin of the camera definition
};

struct TitleBlock {
  uint32_t unused[2];
  char* title;  // a string slot of api.dll
};

struct ViewCamera {
  uint32_t unused[2];
  TitleBlock* block;
};

struct ViewRecord {
  uint32_t unused00[3];
  int32_t currentCamera;
  uint32_t unused10[3];
  ViewCamera** cameras;
};

struct CameraObject;

// The table of its virtual member functions.
struct CameraOperations {
  template <class Result, class... Arguments>
  using Slot = Result(__thiscall*)(CameraObject*, Arguments...);

  void* unused00[19];
  Slot<const GUID*> definition;
  void* unused20[2];
  Slot<void, const GUID*> selectDefinition;
  Slot<void, const WorldPosition*> setWorldPosition;
  void* unused24[2];
  Slot<void, const Orientation*> setOrientation;
  Slot<void, const Offset*> setPosition;
  Slot<void, float> setSpotDistance;
  Slot<void, float> setSpotHeight;
  Slot<void, float> setZoom;
};

struct CameraObject {
  const CameraOperations* operations;
  uint32_t unused04[3];
  int32_t currentView;
  uint32_t unused14[3];
  ViewRecord* views;
};

struct ViewWindow {
  uint32_t unused[52];
  CameraObject* camera;  // may be null
};

#pragma pack(pop)

static_assert(offsetof(TitleBlock, title) == 8 && offsetof(ViewCamera, block) == 8);
static_assert(sizeof(ViewRecord) == 32 && offsetof(ViewRecord, currentCamera) == 12 &&
              offsetof(ViewRecord, cameras) == 28);
static_assert(offsetof(CameraOperations, definition) == 19 * 4);
static_assert(offsetof(CameraOperations, selectDefinition) == 22 * 4);
static_assert(offsetof(CameraOperations, setWorldPosition) == 23 * 4);
static_assert(offsetof(CameraOperations, setOrientation) == 26 * 4);
static_assert(offsetof(CameraOperations, setPosition) == 27 * 4);
static_assert(offsetof(CameraOperations, setSpotDistance) == 28 * 4);
static_assert(offsetof(CameraOperations, setSpotHeight) == 29 * 4);
static_assert(offsetof(CameraOperations, setZoom) == 30 * 4);
static_assert(offsetof(CameraObject, currentView) == 0x10 && offsetof(CameraObject, views) == 0x20);
static_assert(offsetof(ViewWindow, camera) == 0xD0);

using WindowFunction = ViewWindow* __stdcall();
// Called with 1, the size, the slot and 0. Gives 0 when the slot then holds a buffer of that size.
using AllocateStringFunction = int32_t __stdcall(int32_t, uint32_t size, char** slot, int32_t);
using ReleaseStringFunction = void __stdcall(char** slot);

inline constexpr platform::OrdinalExport<WindowFunction> kMainWindow{"window.dll", 23};
inline constexpr platform::OrdinalExport<WindowFunction> kActiveWindow{"window.dll", 38};
inline constexpr platform::OrdinalExport<AllocateStringFunction> kAllocateString{"api.dll", 106};
inline constexpr platform::OrdinalExport<ReleaseStringFunction> kReleaseString{"api.dll", 108};

}
