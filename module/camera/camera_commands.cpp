#include "module/camera/camera_commands.h"

#include "module/camera/camera_interface.h"
#include "module/camera/menu.h"
#include "module/camera/model/event_ids.h"
#include "module/core/simulator.h"

namespace camera {
namespace {

constexpr struct {
  int32_t code;
  int32_t menuItem;
} kMenuCommands[] = {
    {20, event::MenuSavePosition},   {21, event::MenuCameraSettings},     {22, event::MenuPreferences},
    {24, event::MenuResetToForward}, {25, event::MenuSyncCockpitCameras},
};

// Any add-on may call the command entry, and most commands take no address.
void HandOutInterface(int32_t argument) {
  auto* receiver = reinterpret_cast<Gyrovane**>(argument);
  if (!IsBadWritePtr(receiver, sizeof *receiver)) *receiver = &CameraInterface();
}

}

void CameraImcCommand(int32_t code, int32_t argument) {
  if (code == kGetInterfaceCommand) return HandOutInterface(argument);
  for (const auto& command : kMenuCommands) {
    if (command.code == code && core::SimRunning) OnMenuItem(command.menuItem);
  }
}

}
