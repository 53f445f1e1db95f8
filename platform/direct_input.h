// DirectInput 8, and an owner for its objects.
#pragma once

#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>

#include <memory>

namespace platform {

struct InterfaceReleaser {
  void operator()(auto* object) const { object->Release(); }
};

template <class Interface>
using UniqueInterface = std::unique_ptr<Interface, InterfaceReleaser>;

// Null when DirectInput cannot be had.
UniqueInterface<IDirectInput8A> CreateDirectInput();

// The device, set to be read in that format without taking anything from the simulator; null when it cannot
// be opened. It has yet to be acquired.
UniqueInterface<IDirectInputDevice8A> OpenSharedDevice(IDirectInput8A& directInput, const GUID& device,
                                                       const DIDATAFORMAT& format);

}
