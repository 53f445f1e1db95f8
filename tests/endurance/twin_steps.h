// The steps of a twin round: what the pilot does, each as it can be taken again, and the blocks that another
// program or the pilot puts on a file meanwhile.
#pragma once

#include <string>
#include <vector>

#include "tests/endurance/camera_files.h"

namespace twin_cameras {

using moved_cameras::Access;
using moved_cameras::FileId;
using moved_cameras::kFileCount;
using moved_cameras::kFileNames;
using moved_cameras::kFolders;

enum class Kind {
  // Between dialogs.
  Load,
  Save,
  Restart,
  Dialog,
  GaugeLink,    // "Link to..." in the camera editor gauge, then a row of its list
  CloneConfig,  // of the camera editor gauge
  ByHand,       // an aircraft's file edited by hand, on a camera that no step touches: see Action
  // Blocks, between dialogs and in them.
  Hold,  // another program holds the file open, and lets others only read it
  Mark,  // the pilot marks the file read-only
  Release,
  // In the camera dialog.
  Link,
  CloneAll,
  Clone,
  Mirror,
  Rename,
  Delete,
  Global,
  Ok,
  Cancel,
};

inline bool IsBlock(Kind kind) { return kind == Kind::Hold || kind == Kind::Mark || kind == Kind::Release; }

// A change of the link, which the aircraft's own file must be able to take.
inline bool Relinks(Kind kind) { return kind == Kind::GaugeLink || kind == Kind::CloneConfig; }

struct Action {
  Kind kind;
  int file = moved_cameras::Trainer;  // Load: the aircraft; blocks, ByHand: the file
  std::string camera = {};            // Clone, Mirror, Rename, Delete, Global: the first row of that name
  bool global = false;                //   whose Global box is so
  std::string name = {};              // Rename: the new name; Link, GaugeLink: the entry or row;
                                      //   ByHand: a camera put in after the file's first one, or else
                                      //   none, and the first one placed elsewhere
  std::vector<Action> inDialog = {};  // Dialog: ends with Ok or Cancel, or else is cancelled
};

}
