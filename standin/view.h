// The simulator's main view, behind window.dll and api.dll: it remembers what it was last told to show.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/fsx/view.h"
#include "standin/current.h"
#include "standin/package.h"

namespace standin {

class View : public Current<View> {
 public:
  View();

  // Each camera definition has a title of its own. The empty GUID is the simulator's own cockpit; any
  // other that the package does not define is only counted.
  void Select(const GUID& guid);
  std::string Title() const;

  GUID definition{};
  fsx::WorldPosition worldPosition{};
  fsx::Orientation orientation{};
  fsx::Offset position{};
  float spotDistance = 0;
  float spotHeight = 0;
  float zoom = 1;
  int writes = 0;  // of any of those numbers

  int unknownDefinitions = 0;
  bool undockedViewIsActive = false;
  std::map<char*, std::vector<char>> strings;  // allocated and not yet released

  fsx::ViewWindow mainWindow{};
  fsx::ViewWindow undockedWindow{};

 private:
  static constexpr size_t kMostDefinitions = 8;

  std::vector<GUID> definitions_ = PackagedCameraDefinitions();
  std::array<fsx::TitleBlock, kMostDefinitions> titles_{};
  std::array<fsx::ViewCamera, kMostDefinitions> cameras_{};
  std::array<fsx::ViewCamera*, kMostDefinitions> cameraPointers_{};
  std::array<fsx::ViewRecord, 2> views_{};  // the second is the main view
  fsx::CameraObject object_{};
};

}
