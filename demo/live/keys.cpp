/*
 * Turns virtual keys into the chords that the flight understands. Press offers a chord to the
 * flight first and falls back on the simulator's own assignment if nobody claimed it and neither
 * Ctrl nor Shift is down. Release relies on the chord that Press stored for the key.
 */
#include "demo/live/keys.h"

#include <algorithm>

#include "platform/fsx/controls.h"

namespace demo {
namespace {

// The virtual key of a letter is the code of its capital, hence the plain characters.
constexpr struct {
  int key;
  const char* event;
} kAssignments[] = {
    {VK_LEFT, "VIEW_LEFT"},    {VK_RIGHT, "VIEW_RIGHT"},    {VK_UP, "VIEW_FORWARD"}, {VK_DOWN, "VIEW_REAR"},
    {'W', "EYEPOINT_FORWARD"}, {'S', "EYEPOINT_BACK"},      {'A', "EYEPOINT_LEFT"},  {'D', "EYEPOINT_RIGHT"},
    {'R', "EYEPOINT_UP"},      {'F', "EYEPOINT_DOWN"},      {'Z', "ZOOM_IN"},        {'X', "ZOOM_OUT"},
    {VK_SPACE, "PAN_RESET"},   {VK_BACK, "EYEPOINT_RESET"}, {'V', "VIEW_MODE"},      {'N', "NEXT_SUB_VIEW"},
};

int32_t HeldModifiers() {
  // The top bit tells that a key is down, which makes the value negative.
  const auto held = [](int key) { return GetKeyState(key) < 0; };
  return (held(VK_CONTROL) ? fsx::kCtrlModifier : 0) | (held(VK_SHIFT) ? fsx::kShiftModifier : 0);
}

std::string ChordOf(int key) {
  char name[64] = {};
  fsx::kKeyName.Find()(key, HeldModifiers(), name, sizeof name);
  return name;
}

}

const char kKeyHelp[] =
    "The simulator's keys\n"
    "  arrows     look around\n"
    "  W A S D    move; R F up, down\n"
    "  Z X        zoom in, out\n"
    "  Space      reset the direction\n"
    "  Backspace  reset the position\n"
    "  V N        next kind, next camera\n"
    "  F2 F3      throttle back, forward\n"
    "  F5 F6      elevator\n"
    "  G          touch down, take off\n"
    "\n"
    "The sample cameras\n"
    "  Ctrl+1 to Ctrl+5\n"
    "\n"
    "The sample bindings: Ctrl+Shift and\n"
    "  M E        chart gauge, camera editor\n"
    "  N          next page of the gauge\n"
    "  K          next kneeboard page\n"
    "  T          autotrim; hold to undo\n"
    "  R          reverser or lever\n"
    "  S          swap NAV 1\n"
    "  L          cabin light script\n"
    "\n"
    "On the chart\n"
    "  drag, wheel    pan\n"
    "  Ctrl+wheel     zoom\n"
    "  right click    fit\n"
    "  middle click   folders\n"
    "  Shift+click    route\n"
    "  Ctrl+click     ruler";

void Keys::Press(int key) {
  // Ctrl and Shift are no chords of their own; they take part through HeldModifiers.
  if (key == VK_CONTROL || key == VK_SHIFT) return;
  auto& unclaimed = flight_.simConnect.events.receivedInputs;
  // Leftovers of an earlier press would otherwise pass for this one being unclaimed.
  unclaimed.clear();
  // An entry that exists is kept, so a key that repeats goes on with its first chord even if Ctrl
  // has changed since.
  flight_.Press(held_.try_emplace(key, ChordOf(key)).first->second);
  if (!unclaimed.empty() && HeldModifiers() == 0) RunAssignment(key);
}

void Keys::Release(int key) {
  // Ctrl may be up before the letter, so the chord cannot be worked out afresh here. A key that
  // was not stored yields an empty node and nothing is released.
  if (const auto held = held_.extract(key)) flight_.Release(held.mapped());
}

void Keys::RunAssignment(int key) {
  switch (key) {
    case VK_F2: return MoveAxis("AXIS_THROTTLE_SET", throttle_, -1);
    case VK_F3: return MoveAxis("AXIS_THROTTLE_SET", throttle_, 1);
    case VK_F5: return MoveAxis("AXIS_ELEVATOR_SET", elevator_, -1);
    case VK_F6: return MoveAxis("AXIS_ELEVATOR_SET", elevator_, 1);
    case 'G': return flight_.SetOnGround(flight_.aircraft["SIM ON GROUND"] == 0);
  }
  for (const auto& assignment : kAssignments) {
    if (assignment.key == key) flight_.Send(assignment.event);
  }
}

void Keys::MoveAxis(const char* event, int32_t& position, int32_t steps) {
  constexpr int32_t kStep = 2048;
  // The position is the caller's own member and carries over to the next press. From -16383, one
  // step up gives -14335, and the sixteenth would give 16385 but stops at 16383.
  position = std::clamp(position + steps * kStep, -kAxisLimit, kAxisLimit);
  flight_.Send(event, position);
}

}
