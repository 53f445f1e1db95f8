// The functions of the joysticks' POVs and axes, which the preferences keep packed in one word for each
// joystick.
#pragma once

#include <string>
#include <vector>

#include "module/camera/model/preferences.h"

namespace camera {

inline constexpr int kPovFunctionCount = 3;

// None, then the functions of a POV, then those of an axis.
inline constexpr const char* AssignmentFunctionNames[1 + kPovFunctionCount + kAxisFunctionCount] = {
    "<Not assigned>",  "POV camera rotate", "POV camera move", "POV camera up/down and zoom",
    "Left-right axis", "Down-up axis",      "Fore-back axis",  "Pitch axis",
    "Bank axis",       "Heading axis",      "Zoom axis"};

using PackedAssignments = decltype(JoystickAssignments);

struct ListedAssignment {
  std::string input;
  int name;       // in AssignmentFunctionNames
  int32_t event;  // that the input is to raise
};

// The inputs that have a function, joystick by joystick, the POVs before the axes.
std::vector<ListedAssignment> ListAssignments(const PackedAssignments& assignments);

// Gives a POV or an axis the function of that number, counted from 1 for either kind, or none for 0. False,
// and no change, when there is no such input or function.
bool SetAxisAssignment(PackedAssignments& assignments, int function, const std::string& input);

}
