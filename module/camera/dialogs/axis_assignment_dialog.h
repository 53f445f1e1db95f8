// The dialog "New POV or Axis Assignment".
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace camera {

struct NewAssignment {
  std::string input;
  int function;  // from 1, among those of a POV or of an axis
};

// Lets the pilot move a POV or an axis and choose its function; none when that was cancelled.
std::optional<NewAssignment> AskForAssignment(HWND owner);

}
