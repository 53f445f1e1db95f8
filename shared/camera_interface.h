// The interface through which Dialmark edits Ventrix's cameras.
#pragma once

#include "shared/camera_records.h"

namespace camera {

// The command of Ventrix's command entry whose argument is the address of a Gyrovane* to fill in.
inline constexpr int32_t kGetInterfaceCommand = 101;

// The order of the operations is the contract between the DLLs, and there is no slot for a destructor.
// Whatever they return belongs to Ventrix. Those that act on the current camera do nothing without one. Once
// Ventrix has been stopped the list is empty and nothing writes a file; it has saved all edits by then.
class Gyrovane {
 public:
  // The list itself. Its records and their indices last until the next operation that changes it.
  virtual Cameras* GetCameras() = 0;
  // remapInputs rebuilds the list first, which makes a changed shortcut work.
  virtual void Select(int32_t index, bool remapInputs, bool reopenDialogPanel) = 0;
  virtual void ResetOrientation() = 0;
  virtual void SyncCockpitCameras() = 0;
  // Whether the current camera has left its saved pose; a roaming camera always has.
  virtual bool IsModified() = 0;
  // Call this after writing a record's flags in place, too: it tells Ventrix that there is an edit to save.
  virtual void SetStartUp(bool startUp) = 0;
  // Makes the present pose the saved one, in memory.
  virtual void SavePosition() = 0;
  // -1 for none.
  virtual int32_t CurrentIndex() = 0;
  // Puts a copy of the current camera after it, and shows that.
  virtual void AddCamera(const std::string& name, bool mirror) = 0;
  // Leaves no camera current.
  virtual void DeleteCurrent() = 0;
  // Exchanges the current camera with that one.
  virtual void Swap(int32_t index) = 0;
  virtual void SetName(const char* text) = 0;
  // The shortcut; empty for none.
  virtual void SetCommand(const char* text) = 0;
  // Links the aircraft to the cameras of another's folder, or to its own for null or "", and loads them.
  virtual void SetAlias(const char* folder) = 0;
  // Empty for none. Lasts until the next call.
  virtual const char* GetAlias() = 0;
  // Ends the link and keeps the loaded cameras, as the aircraft's own.
  virtual void ClearAlias() = 0;
  // The folders that can be linked to. Lasts until the next call.
  virtual const std::vector<std::string>* ListCameraSets() = 0;
  // Writes both camera files.
  virtual void Save() = 0;
  // The four MotionSettings of the current camera's type, to be changed in place; null without a camera.
  virtual float* TypeSettings() = 0;
  // The four MotionSettings of rotation, to be changed in place.
  virtual float* Preferences() = 0;
  // Makes changed settings take effect.
  virtual void ApplyPreferences() = 0;
  // 1 when they were written.
  virtual int32_t SavePreferences() = 0;

 protected:
  ~Gyrovane() = default;
};

}
