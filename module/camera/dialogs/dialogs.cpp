#include "module/camera/dialogs/dialogs.h"

#include "module/camera/dialogs/configuration_dialog.h"
#include "module/camera/dialogs/preferences_dialog.h"
#include "module/camera/model/event_ids.h"
#include "module/camera/pending_dialog.h"
#include "platform/guard.h"
#include "platform/modules.h"

namespace camera {

void OpenPendingCameraDialog() {
  // Whatever fails, the simulator must not be left in its dialog mode.
  platform::Guarded([] {
    switch (PendingDialog) {
      case event::MenuCameraSettings: return ConfigurationDialog().Run(GetActiveWindow());
      case event::MenuPreferences: return PreferencesDialog().Run(GetActiveWindow());
    }
  });
  SetDialogMode(false);
}

void CancelCameraDialogs() {
  if (!ModalDialog::CancelAll()) return;
  // The simulator may unload us next, while the dialog's loop has yet to return through our code. A reference
  // of our own keeps that code there.
  HMODULE kept;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<const char*>(platform::ThisModule()), &kept);
}

}
