/*
 * Adds the add-on's menu to the simulator and carries out the items chosen from it. One table
 * gives the items, and their ids come back to OnMenuItem, which either requests a dialog or acts
 * on the current camera.
 */
#include "module/camera/menu.h"

#include "module/camera/files/camera_store.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/model/event_ids.h"
#include "module/camera/pending_dialog.h"
#include "module/camera/view/resets.h"
#include "module/camera/view/simulator_bridge.h"
#include "module/core/simconnect_api.h"

namespace camera {
namespace {

constexpr struct {
  int32_t id;
  const char* text;
  int32_t data;
} kItems[] = {
    {event::MenuSavePosition, "&Save camera position", 0},
    {event::MenuResetToForward, "&Reset to forward view", 0},
    {event::MenuSyncCockpitCameras, "S&ync all cockpit cameras", 0},
    {event::MenuCameraSettings, "&Camera settings...", event::MenuCameraSettings},
    {event::MenuPreferences, "&Preferences...", event::MenuPreferences},
};

void SaveCameraPosition(Camera& camera) {
  // Copied first, so that the record holds the new pose by the time the files are saved.
  camera.saved = camera.target;
  MarkFileChanged(camera);
  SaveCameraFiles();
}

}

void AddMenu() {
  // The items below name this entry as their parent, so it is added first.
  core::SimConnectApi.MenuAddItem("&Gyrovane", event::Menu, 0);
  for (const auto& item : kItems)
    core::SimConnectApi.MenuAddSubItem(event::Menu, item.text, item.id, item.data);
}

void OnMenuItem(int32_t id) {
  if (id == event::MenuCameraSettings || id == event::MenuPreferences) return RequestDialog(id);
  // Guards the use of CurrentCamera, which is null while the simulator has its own view. An id
  // without a case does nothing.
  if (!IsProgramCameraShown()) return;
  switch (id) {
    case event::MenuSavePosition: return SaveCameraPosition(*CurrentCamera);
    case event::MenuResetToForward: return ResetCameraToForward();
    case event::MenuSyncCockpitCameras: return SyncCockpitCameras();
  }
}

}
