// Drives the camera dialog as the pilot of the moved cameras would, and keeps the draft of what OK would make
// of the edits so far.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standin/desktop/dialog.h"
#include "tests/endurance/camera_checks.h"
#include "tests/endurance/camera_steps.h"
#include "tests/module/camera/dialogs/configuration_controls.h"

namespace moved_cameras {

// The entry of the camera dialog's link combo for the aircraft's own cameras.
constexpr char kSelf[] = "<Self>";

// Each row as its Global box shows it, but for the default cameras. Leaves none selected.
std::vector<Listed> Rows(const standin::Dialog& dialog);

// Selects the camera's row, and gives whether the list has it.
bool SelectCamera(const standin::Dialog& dialog, const Listed& camera);

// The entry chosen in the link combo, or "".
std::string ChosenLink(const standin::Dialog& dialog);

// Opens the camera dialog from the add-on menu, and gives it to operate while it is open. What operate throws
// comes out here.
void Configure(CameraFlight& flight, const std::function<void(const standin::Dialog&)>& operate);

// Renames, deletes or moves the camera that is selected in the dialog.
void Edit(const standin::Dialog& dialog, const Action& edit);

// An edit in the camera dialog, and the set that the dialog showed then.
struct DialogEdit {
  Action step;
  int set;

  // Leaving the set drops the edits of its cameras, and a global camera made one of them is global again;
  // but a camera made global stays so, and so do the edits of the other global cameras.
  bool OutlivesItsSet() const { return step.global ? step.kind != Kind::Move : step.kind == Kind::Move; }

  void ApplyTo(Account& account) const {
    Whereabouts& known = *account.Find(step.camera, step.global ? Global : set);
    switch (step.kind) {
      case Kind::Rename: return account.Rename(known, step.name);
      case Kind::Delete: return account.Delete(known);
      default: known.home = step.global ? set : Global;
    }
  }
};

// What the pilot expects the camera dialog to make of what was done in it so far.
struct Draft {
  int shown;                           // the file of the aircraft cameras listed
  std::vector<DialogEdit> edits = {};  // those that OK would make
  int setsChosen = 0, dropped = 0;

  void Show(int set) {
    dropped += std::erase_if(edits, [](const DialogEdit& edit) { return !edit.OutlivesItsSet(); });
    shown = set;
    ++setsChosen;
  }

  bool Edited(const std::string& camera) const {
    return std::ranges::any_of(edits, [&](const DialogEdit& edit) { return edit.step.camera == camera; });
  }

  // Each edit is of another camera, so their order does not matter.
  void ApplyTo(Account& account) const {
    for (const DialogEdit& edit : edits) edit.ApplyTo(account);
  }
};

}
