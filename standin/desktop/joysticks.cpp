// Here DirectInput's objects are seen as C sees them, as tables of functions. All objects of a kind share one
// table, so changing two of its entries reaches every module.
#define CINTERFACE
#include "standin/desktop/joysticks.h"

#include <cstring>
#include <stdexcept>

#include "platform/modules.h"
#include "standin/import_override.h"

namespace standin {
namespace {

// Data1 holds the joystick's number.
constexpr GUID kJoystickGuid = {0, 0x7A11, 0x4C0D, {0x9E, 0x52, 0x6B, 0x10, 0xD4, 0x3F, 0x88, 0x21}};

// Only Data1 differs between joysticks, so CreateDevice can read the number back out of the GUID.
GUID GuidOf(DWORD joystick) {
  GUID guid = kJoystickGuid;
  guid.Data1 = joystick;
  return guid;
}

// As strict as a real device about the order of things.
struct Device : IDirectInputDevice8A {
  // Valid only for objects made by CreateDevice below, which are the ones that carry
  // deviceFunctions.
  static Device& Of(IDirectInputDevice8A* object) { return *static_cast<Device*>(object); }

  DWORD joystick;
  // Stays 0 until a data format is set, and until then GetDeviceState refuses any read.
  DWORD stateSize = 0;
  bool acquired = false;
};

// There is no reference count: the first release destroys the device.
ULONG WINAPI Release(IDirectInputDevice8A* device) {
  delete &Device::Of(device);
  --Joysticks::Get().openDevices;
  return 0;
}

HRESULT WINAPI SetCooperativeLevel(IDirectInputDevice8A*, HWND, DWORD) { return DI_OK; }

HRESULT WINAPI SetDataFormat(IDirectInputDevice8A* device, const DIDATAFORMAT* format) {
  Device::Of(device).stateSize = format->dwDataSize;
  return DI_OK;
}

// The function table has no room for an argument, so Acquire and Unacquire are two instances of
// this.
template <bool Acquired>
HRESULT WINAPI SetAcquired(IDirectInputDevice8A* device) {
  Device::Of(device).acquired = Acquired;
  return DI_OK;
}

// A success code, with which DirectInput says that a device needs no polling.
HRESULT WINAPI Poll(IDirectInputDevice8A*) { return DI_NOEFFECT; }

HRESULT WINAPI GetDeviceState(IDirectInputDevice8A* object, DWORD size, void* state) {
  const Device& device = Device::Of(object);
  const Joystick& joystick = Joysticks::Get().attached[device.joystick];
  if (!device.acquired) return DIERR_NOTACQUIRED;
  // The size must match both the format that was set and DIJOYSTATE, so a device set up for the
  // larger DIJOYSTATE2 cannot be read.
  if (size != device.stateSize || size != sizeof joystick.state) return DIERR_INVALIDPARAM;
  // Comes after the checks of order and size, so a caller's mistake shows even on an unplugged
  // joystick.
  if (joystick.unplugged) return DIERR_INPUTLOST;
  std::memcpy(state, &joystick.state, size);
  return DI_OK;
}

// Entries not set here are null. Before a module calls another method of a joystick, that method
// needs a function here.
IDirectInputDevice8AVtbl deviceFunctions = [] {
  IDirectInputDevice8AVtbl functions{};
  functions.Release = Release;
  functions.SetCooperativeLevel = SetCooperativeLevel;
  functions.SetDataFormat = SetDataFormat;
  functions.Acquire = SetAcquired<true>;
  functions.Unacquire = SetAcquired<false>;
  functions.Poll = Poll;
  functions.GetDeviceState = GetDeviceState;
  return functions;
}();

// DirectInput's own table, null until the first joystick is attached. The copy below is taken
// before any entry is changed and so keeps the real functions.
IDirectInput8AVtbl* sharedFunctions = nullptr;
IDirectInput8AVtbl realFunctions;

HRESULT WINAPI EnumDevices(IDirectInput8A* self, DWORD kind, LPDIENUMDEVICESCALLBACKA callback, void* context,
                           DWORD flags) {
  // Other kinds, such as the keyboard, are listed by the real function. It is called through the
  // copy, as the shared entry would lead back here.
  if (kind != DI8DEVCLASS_GAMECTRL) return realFunctions.EnumDevices(self, kind, callback, context, flags);
  for (DWORD joystick = 0; joystick < Joysticks::Get().attached.size(); ++joystick) {
    DIDEVICEINSTANCEA instance{};
    instance.dwSize = sizeof instance;
    instance.guidInstance = GuidOf(joystick);
    if (callback(&instance, context) == DIENUM_STOP) break;
  }
  return DI_OK;
}

HRESULT WINAPI CreateDevice(IDirectInput8A* self, REFGUID guid, IDirectInputDevice8A** device,
                            IUnknown* outer) {
  // Compares the whole GUID with that of the joystick numbered by its Data1, so a real device with
  // a Data1 of 2 is not taken for joystick 2.
  if (guid != GuidOf(guid.Data1)) return realFunctions.CreateDevice(self, guid, device, outer);
  *device = new Device{{&deviceFunctions}, guid.Data1};
  ++Joysticks::Get().openDevices;
  return DI_OK;
}

void Redirect(decltype(EnumDevices)* enumDevices, decltype(CreateDevice)* createDevice) {
  WriteSlot(reinterpret_cast<void**>(&sharedFunctions->EnumDevices), reinterpret_cast<void*>(enumDevices));
  WriteSlot(reinterpret_cast<void**>(&sharedFunctions->CreateDevice), reinterpret_cast<void*>(createDevice));
}

// Creates an object only to learn where the table is. The table belongs to the library and not to
// the object, so the pointer outlives the release at the end.
void FindSharedFunctions() {
  IDirectInput8A* object = nullptr;
  DirectInput8Create(platform::ThisModule(), DIRECTINPUT_VERSION, IID_IDirectInput8A,
                     reinterpret_cast<void**>(&object), nullptr);
  if (!object) throw std::runtime_error("there is no DirectInput");
  sharedFunctions = const_cast<IDirectInput8AVtbl*>(object->lpVtbl);
  realFunctions = *sharedFunctions;
  realFunctions.Release(object);
}

}

// A zeroed state would not be one at rest: it means axes at their lowest end and POVs pushed to 0
// degrees.
Joystick::Joystick() {
  for (int axis = 0; axis < 8; ++axis) MoveAxis(axis, kAxisCentre);
  for (size_t pov = 0; pov < std::size(state.rgdwPOV); ++pov) CentrePov(pov);
}

// The axis must be 0 to 7, and its number is the place in this list.
void Joystick::MoveAxis(int axis, LONG position) {
  LONG* const axes[] = {&state.lX,  &state.lY,  &state.lZ,           &state.lRx,
                        &state.lRy, &state.lRz, &state.rglSlider[0], &state.rglSlider[1]};
  *axes[axis] = position;
}

Joysticks::~Joysticks() {
  // Puts the real functions back, because the replacements rely on the current Joysticks object.
  if (sharedFunctions) Redirect(realFunctions.EnumDevices, realFunctions.CreateDevice);
}

Joystick& Joysticks::Attach() {
  if (!sharedFunctions) FindSharedFunctions();
  // Repeated at each call, since an earlier Joysticks object may have put the real functions back
  // while sharedFunctions stayed set.
  Redirect(EnumDevices, CreateDevice);
  // A deque does not move its elements when it grows at the end, so references given out earlier
  // stay valid.
  return attached.emplace_back();
}

}
