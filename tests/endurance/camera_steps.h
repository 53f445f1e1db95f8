// The steps that the pilot of the moved cameras takes, each as it can be taken again without its random
// choices, and how often each is chosen.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/endurance/camera_files.h"

namespace moved_cameras {

enum class Kind {
  Move,
  Clone,
  Save,
  Lock,
  Unlock,
  Load,
  Restart,
  Configure,
  WriteAlias,
  Link,
  Rename,
  Delete
};

// The pilot's steps, and how often each is chosen.
inline constexpr struct KindOfStep {
  Kind kind;
  const char* name;
  int weight;
} kKinds[] = {
    {Kind::Move, "moving a camera", 8},
    {Kind::Clone, "cloning a camera", 2},
    {Kind::Save, "saving", 3},
    {Kind::Lock, "holding a file open", 3},
    {Kind::Unlock, "letting a file go", 3},
    {Kind::Load, "loading an aircraft", 4},
    {Kind::Restart, "restarting", 1},
    {Kind::Configure, "working the camera dialog", 6},
    {Kind::WriteAlias, "writing a link by hand", 2},
    // Only inside the dialog, where Move is the Global box.
    {Kind::Link, "choosing a set to link to", 0},
    {Kind::Rename, "renaming a camera", 0},
    {Kind::Delete, "deleting a camera", 0},
};

// One step, as it can be taken again without its random choices.
struct Action {
  Kind kind;
  std::string camera = {};            // Move, Clone, Rename, Delete: the one shown, by its name
  bool global = false;                // the same: as the list has it
  bool saveNow = false;               // Move
  int file = Global;                  // Lock, Unlock: the file; Load, WriteAlias: the aircraft's
  Access access = Access::Open;       // Lock
  std::string name = {};              // Clone, Rename: the new name; Link: the entry of the link combo;
                                      // WriteAlias: the folder as the pilot spells it
  std::vector<Action> inDialog = {};  // Configure: what the pilot does there, in this order
  bool confirm = false;               // Configure: OK, not Cancel
  bool betweenFlights = false;        // WriteAlias: with the simulator closed, not just before a load
};

inline const char* NameOf(Kind kind) { return std::ranges::find(kKinds, kind, &KindOfStep::kind)->name; }

}
