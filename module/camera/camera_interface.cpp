/*
 * Carries out camera edits on the live CameraList, CurrentCamera and settings, not on a copy.
 * Changes to the current camera go through EditCurrent, which does nothing without one and
 * otherwise marks the files before the edit runs. CurrentCamera points into CameraList, so the
 * helpers that insert, erase or swap elements must point it anew or rebuild the set afterwards.
 */
#include "module/camera/camera_interface.h"

#include "module/camera/files/aliases.h"
#include "module/camera/files/camera_store.h"
#include "module/camera/files/preferences_file.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/model/camera_types.h"
#include "module/camera/sets/camera_sets.h"
#include "module/camera/view/activation.h"
#include "module/camera/view/resets.h"
#include "platform/guard.h"

namespace camera {
namespace {

using platform::Guarded;

bool IsInList(int32_t index) { return index >= 0 && index < std::ssize(CameraList); }

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

// The editor saves when its panel closes, which may be too late or never. An edit that is marked here is
// saved when the flight ends, the aircraft changes or Ventrix stops, whichever comes first.
void EditCurrent(auto edit) {
  if (!CurrentCamera) return;
  // Marked first, so that an edit that fails halfway still counts as a change.
  MarkBothFilesChanged();
  Guarded([&] { edit(*CurrentCamera); });
}

// The copy goes right behind the current camera: with index 2 current it lands at 3 and becomes
// active. It is built before the insertion, which may move the vector's storage and leave source
// dangling; CurrentCamera is pointed at the old element again for the same reason.
void AddCopy(const Camera& source, const std::string& name, bool mirror) {
  Camera copy = Camera::CopyFrom(source, mirror);
  copy.name = name;
  const int32_t index = CurrentCameraIndex();
  CameraList.insert(CameraList.begin() + index + 1, std::move(copy));
  CurrentCamera = &CameraList[index];
  ActivateCamera(CameraList[index + 1]);
}

void Delete(const Camera&) {
  // The index is taken while CurrentCamera still points at the element to erase.
  const int32_t index = CurrentCameraIndex();
  DeactivateCameras();
  CameraList.erase(CameraList.begin() + index);
  RebuildCameraSet(/*keepList*/ true);
}

void MoveTo(Camera& current, Camera& place) {
  std::swap(current, place);
  // The swap exchanges contents, not addresses, so the edited camera now lives in place.
  CurrentCamera = &place;
  RebuildCameraSet(/*keepList*/ true);
}

class Interface final : public Gyrovane {
 public:
  Cameras* GetCameras() override { return &CameraList; }

  void Select(int32_t index, bool remapInputs, bool reopenDialogPanel) override {
    if (!IsInList(index)) return;
    Guarded([&] {
      // The rebuild comes first, and the camera is looked up by index only afterwards.
      if (remapInputs) RebuildCameraSet(/*keepList*/ true);
      ActivateCamera(CameraList[index], reopenDialogPanel);
    });
  }

  void ResetOrientation() override { Guarded(ResetCameraToForward); }
  void SyncCockpitCameras() override { Guarded(camera::SyncCockpitCameras); }

  // A roaming camera counts as modified whatever its position; another one does when its target
  // differs from the saved position.
  bool IsModified() override {
    return CurrentCamera &&
           (CurrentCamera->Is(TypeId::Roaming) || CurrentCamera->target != CurrentCamera->saved);
  }

  void SetStartUp(bool startUp) override {
    EditCurrent([&](Camera& current) { SetStartUpExclusive(current, CameraList, startUp); });
  }

  void SavePosition() override {
    // Assigns from right to left, so all four positions end up equal to target and IsModified
    // turns false unless the camera is roaming.
    EditCurrent(
        [](Camera& current) { current.saved = current.previous = current.type->applied = current.target; });
  }

  int32_t CurrentIndex() override { return CurrentCameraIndex(); }

  void AddCamera(const std::string& name, bool mirror) override {
    EditCurrent([&](Camera& current) { AddCopy(current, name, mirror); });
  }

  void DeleteCurrent() override { EditCurrent(Delete); }

  void Swap(int32_t index) override {
    if (IsInList(index)) EditCurrent([&](Camera& current) { MoveTo(current, CameraList[index]); });
  }

  void SetName(const char* text) override {
    EditCurrent([&](Camera& current) { current.name = TextOrEmpty(text); });
  }

  void SetCommand(const char* text) override {
    EditCurrent([&](Camera& current) { current.shortcut = TextOrEmpty(text); });
  }

  void SetAlias(const char* folder) override {
    Guarded([&] { SetCameraSetAlias(TextOrEmpty(folder)); });
  }

  const char* GetAlias() override {
    // Kept in a member because the caller gets a bare pointer, which holds only until the next
    // call.
    alias_ = Guarded(LinkedCameraSet);
    return alias_.c_str();
  }

  void ClearAlias() override {
    Guarded([] { RelinkLoadedCameras({}, EffectiveCameraFile, CameraList); });
  }

  const std::vector<std::string>* ListCameraSets() override {
    // The qualified name reaches the free function; unqualified, the member would call itself.
    sets_ = Guarded(camera::ListCameraSets);
    return &sets_;
  }

  void Save() override {
    // Changes made directly through GetCameras or TypeSettings pass no EditCurrent, so the files
    // are marked here.
    MarkBothFilesChanged();
    Guarded(SaveCameraFiles);
  }

  // Gives the live values of the current camera's type, or null without a current camera. The
  // speed tables follow only with ApplyPreferences.
  float* TypeSettings() override { return CurrentCamera ? CurrentCamera->type->settings.data() : nullptr; }
  float* Preferences() override { return RotationSettings.data(); }
  void ApplyPreferences() override { Guarded(DeriveCameraSpeedTables); }
  int32_t SavePreferences() override { return Guarded(SaveCameraCommonSettings); }

 private:
  std::string alias_;
  std::vector<std::string> sets_;
};

Interface instance;

}

Gyrovane& CameraInterface() { return instance; }

}
