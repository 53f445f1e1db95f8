/*
 * Reads and writes the packed joystick words. FieldsOf lays out the fields of one word, and both
 * the listing and the assignment walk that layout, so they agree on where a function lies.
 */
#include "module/camera/sets/joystick_assignments.h"

#include "module/camera/model/event_ids.h"
#include "shared/input/joystick_inputs.h"

namespace camera {
namespace {

// Four POVs of two bits and eight axes of three fill the 32 bits exactly.
constexpr int kPovFunctionBits = 2;
constexpr int kAxisFunctionBits = 3;

// Where an input's function lies in its joystick's word.
struct Field {
  std::string input;
  int shift;
  uint32_t mask;
  int namesBefore;
  int32_t firstEvent;
};

std::vector<Field> FieldsOf(unsigned joystick) {
  std::vector<Field> fields;
  int shift = 0;
  for (int pov = 0; pov < shared::kJoystickPovCount; ++pov, shift += kPovFunctionBits) {
    // The function count serves as the mask, which works because 3 and 7 have all their bits set.
    fields.push_back({shared::JoystickPovText(joystick, pov), shift, kPovFunctionCount, 0, event::PovRotate});
  }
  for (int axis = 0; axis < shared::kJoystickAxisCount; ++axis, shift += kAxisFunctionBits) {
    fields.push_back({shared::JoystickAxisText(joystick, axis), shift, kAxisFunctionCount, kPovFunctionCount,
                      event::LeftRightAxis});
  }
  return fields;
}

}

std::vector<ListedAssignment> ListAssignments(const PackedAssignments& assignments) {
  std::vector<ListedAssignment> listed;
  for (unsigned joystick = 0; joystick < assignments.size(); ++joystick) {
    for (const Field& field : FieldsOf(joystick)) {
      // Function 7 of an axis gives name 3 + 7 = 10, the zoom axis, and event LeftRightAxis + 6,
      // ZoomAxis.
      const int function = (assignments[joystick] >> field.shift) & field.mask;
      if (function)
        listed.push_back({field.input, field.namesBefore + function, field.firstEvent + function - 1});
    }
  }
  return listed;
}

bool SetAxisAssignment(PackedAssignments& assignments, int function, const std::string& input) {
  const uint32_t bits = function;
  for (unsigned joystick = 0; joystick < assignments.size(); ++joystick) {
    for (const Field& field : FieldsOf(joystick)) {
      // A POV refuses function 4. A negative number turns into a huge unsigned one and is refused
      // too.
      if (field.input != input || bits > field.mask) continue;
      assignments[joystick] = (assignments[joystick] & ~(field.mask << field.shift)) | bits << field.shift;
      return true;
    }
  }
  return false;
}

}
