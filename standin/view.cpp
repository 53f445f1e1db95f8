/*
 * Stands in for the simulator's view: exported functions hand out a window whose camera carries a
 * table of operations, and these write what they are told into the current View. The constructor
 * links the records by raw pointers into the View's own members, so a copy would still lead to the
 * first object. Strings are handed out from a map that owns them until their release.
 */
#include "standin/view.h"

#include <algorithm>
#include <cstdlib>

namespace standin {
namespace {

using fsx::CameraObject;

const GUID* __thiscall Definition(CameraObject*) { return &View::Get().definition; }
void __thiscall SelectDefinition(CameraObject*, const GUID* guid) { View::Get().Select(*guid); }

template <class Value, Value View::*kField>
void __thiscall SetRecord(CameraObject*, const Value* value) {
  View::Get().*kField = *value;
  ++View::Get().writes;
}

template <float View::*kField>
void __thiscall SetNumber(CameraObject* object, float value) {
  SetRecord<float, kField>(object, &value);
}

constexpr fsx::CameraOperations kOperations = {
    .unused00 = {},
    .definition = Definition,
    .unused20 = {},
    .selectDefinition = SelectDefinition,
    .setWorldPosition = SetRecord<fsx::WorldPosition, &View::worldPosition>,
    .unused24 = {},
    .setOrientation = SetRecord<fsx::Orientation, &View::orientation>,
    .setPosition = SetRecord<fsx::Offset, &View::position>,
    .setSpotDistance = SetNumber<&View::spotDistance>,
    .setSpotHeight = SetNumber<&View::spotHeight>,
    .setZoom = SetNumber<&View::zoom>,
};

}

STANDIN_EXPORT fsx::ViewWindow* __stdcall MainWindow() { return &View::Get().mainWindow; }

STANDIN_EXPORT fsx::ViewWindow* __stdcall ActiveWindow() {
  return View::Get().undockedViewIsActive ? &View::Get().undockedWindow : MainWindow();
}

STANDIN_EXPORT int32_t __stdcall AllocateString(int32_t, uint32_t size, char** slot, int32_t) {
  std::vector<char> buffer(size, '?');
  *slot = buffer.data();
  // Moving a vector keeps its buffer, so the address already in *slot stays good and serves as the
  // key.
  View::Get().strings[*slot] = std::move(buffer);
  return 0;
}

// Releasing what was never allocated would wreck the simulator's heap.
STANDIN_EXPORT void __stdcall ReleaseString(char** slot) {
  if (!View::Get().strings.erase(*slot)) std::abort();
  *slot = nullptr;
}

View::View() {
  // The empty GUID goes first, at index 0, and a definition's index is also that of its camera and
  // title. Title throws for an index of eight or more.
  definitions_.insert(definitions_.begin(), GUID{});
  for (size_t i = 0; i < kMostDefinitions; ++i) {
    cameras_[i].block = &titles_[i];
    cameraPointers_[i] = &cameras_[i];
  }
  views_.back().cameras = cameraPointers_.data();
  object_.operations = &kOperations;
  object_.currentView = views_.size() - 1;
  object_.views = views_.data();
  mainWindow.camera = &object_;
  Select({});
}

void View::Select(const GUID& guid) {
  const size_t index = std::ranges::find(definitions_, guid) - definitions_.begin();
  // An unknown GUID leaves the definition and the current camera as they were.
  if (index == definitions_.size()) {
    ++unknownDefinitions;
    return;
  }
  definition = guid;
  views_.back().currentCamera = index;
}

std::string View::Title() const {
  const char* title = titles_.at(views_.back().currentCamera).title;
  return title ? title : "";
}

}
