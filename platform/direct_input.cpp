/*
 * Creates DirectInput and opens devices on it, each handed out in an owner that releases it.
 */
#include "platform/direct_input.h"

#include "platform/modules.h"

namespace platform {

UniqueInterface<IDirectInput8A> CreateDirectInput() {
  void* created = nullptr;
  if (FAILED(DirectInput8Create(ThisModule(), DIRECTINPUT_VERSION, IID_IDirectInput8A, &created, nullptr))) {
    return nullptr;
  }
  return UniqueInterface<IDirectInput8A>(static_cast<IDirectInput8A*>(created));
}

UniqueInterface<IDirectInputDevice8A> OpenSharedDevice(IDirectInput8A& directInput, const GUID& device,
                                                       const DIDATAFORMAT& format) {
  IDirectInputDevice8A* opened = nullptr;
  if (FAILED(directInput.CreateDevice(device, &opened, nullptr))) return nullptr;
  // Background access reads the device whichever window has the focus, and non-exclusive access
  // leaves it open to others.
  opened->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
  // DirectInput needs the format before the device can be acquired.
  opened->SetDataFormat(&format);
  return UniqueInterface<IDirectInputDevice8A>(opened);
}

}
