/*
 * Remembers the wanted dialog and asks for dialog mode.
 */
#include "module/camera/pending_dialog.h"

#include "module/core/ids.h"
#include "module/core/simconnect_api.h"

namespace camera {
namespace {

constexpr char kDialogMode[] = "DialogMode";

}

int32_t PendingDialog = 0;

void RequestDialog(int32_t menuItem) {
  // Stored before the request, so that the answer finds it.
  PendingDialog = menuItem;
  SetDialogMode(true);
  core::SimConnectApi.RequestSystemState(core::request::DialogMode, kDialogMode);
}

void SetDialogMode(bool on) { core::SimConnectApi.SetSystemState(kDialogMode, on, 0, nullptr); }

}
