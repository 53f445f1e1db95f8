/*
 * Plays random gestures on the add-on, grouped by activity. Roam takes the activities in turn and
 * hands each run to Pursue, which draws gestures from the weighted table of that activity. The
 * gestures with the mouse aim at texts that the last Look found in the window, so Pursue looks
 * again after each of them. Some gestures note in flight.reached that they had a certain effect.
 * The draws come from flight.random, so their order matters for repeating a seed.
 */
#include "tests/endurance/gestures.h"

#include <span>

#include "platform/text.h"
#include "tests/endurance/dialog_gestures.h"

namespace {

using standin::Button;
using standin::GaugeWindow;

// clang-format off
constexpr const char* kEvents[] = {
    "VIEW_MODE", "VIEW_MODE_REV", "NEXT_SUB_VIEW", "PREV_SUB_VIEW", "VIEW_PREVIOUS_TOGGLE",
    "VIEW_CAMERA_SELECT_1", "VIEW_CAMERA_SELECT_4", "VIEW_COCKPIT_FORWARD", "VIEW_VIRTUAL_COCKPIT_FORWARD",
    "MOUSE_LOOK_TOGGLE", "PAN_RESET", "EYEPOINT_RESET", "ZOOM_IN", "ZOOM_OUT", "ZOOM_IN_FINE", "VIEW_LEFT",
    "VIEW_REAR_RIGHT", "VIEW_FORWARD", "VIEW_REAR", "PAN_TILT_LEFT", "PAN_TILT_RIGHT", "EYEPOINT_BACK",
    "EYEPOINT_DOWN", "EYEPOINT_FORWARD", "EYEPOINT_LEFT", "EYEPOINT_RIGHT", "EYEPOINT_UP", "PAN_VIEW",
    "AXIS_THROTTLE_SET", "AXIS_ELEVATOR_SET", "AXIS_AILERONS_SET", "AXIS_RUDDER_SET", "KNEEBOARD_VIEW",
    "GEAR_UP"};
constexpr const char* kAxes[] = {"POV:0", "XAxis", "YAxis", "ZAxis", "RxAxis", "RyAxis", "RzAxis", "Slider"};
// An entry that is listed twice, here and in the tables below, is drawn twice as often.
constexpr int kKeys[] = {'A', 'X', 'P', '1', VK_SPACE, VK_OEM_1, VK_OEM_4, VK_OEM_7, VK_BACK, VK_BACK,
                         VK_DELETE, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_RETURN, VK_ESCAPE, VK_F1};
// clang-format on
constexpr int32_t kEdges[] = {0, 1, -1, 16383, -16383, 16384, 9000, 27000, 65535, INT32_MAX, INT32_MIN};
constexpr int kCommands[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 23, 24, 25, 99, 101, -1};
// Kept out of kCommands, so that GiveCommand does not open dialogs in the middle of other
// activities.
constexpr int kDialogCommands[] = {21, 22};
constexpr Button kButtons[] = {Button::Left, Button::Left, Button::Left, Button::Right, Button::Middle};
// The first three lie among the stations and airports of the sample navaids, the others at or near
// a pole or on the date line.
constexpr std::pair<double, double> kPlaces[] = {{47.5, 8.5}, {47.5, 8.5},  {47.3, 8.8},
                                                 {90, 0},     {-89.9, 180}, {0, -180}};

// One value in three is an edge case, and some of those lie far outside the range of the others.
int32_t AnyValue(Random& random) {
  return random.OneIn(3) ? random.Among(kEdges) : random.Between(-16383, 16383);
}

void SendEvent(LongFlight& f) {
  const char* event = f.random.Among(kEvents);
  f.Send(event, AnyValue(f.random));
  f.Frames(f.random.Below(4));
}

void HoldInput(LongFlight& f) {
  const char* input = f.random.Among(kBoundInputs);
  f.Press(input);
  f.Frames(f.random.Below(6));
  // One time in five the input stays held, so that later gestures happen with it down.
  if (!f.random.OneIn(5)) f.Release(input);
  if (!f.testGauge.TakeCalls().empty()) f.reached.insert("bound gauge");
}

void MoveAxis(LongFlight& f) {
  const std::string axis = f.random.Among(kAxes);
  f.Move("joystick:0:" + axis, AnyValue(f.random));
  f.Frames(f.random.Below(4));
}

void GiveCommand(LongFlight& f) {
  const int command = f.random.Among(kCommands);
  f.Command(command, f.random.Below(4));
}

void ChangeAircraft(LongFlight& f) {
  f.aircraft["ENGINE TYPE"] = f.random.Below(6);
  f.aircraft["THROTTLE LOWER LIMIT"] = -25 * f.random.Below(5);
  f.aircraft["VISUAL MODEL RADIUS"] = 20 * f.random.Below(3);
  // The variables are set first, so that they already hold when the aircraft is loaded.
  f.LoadAircraft(f.random.Among(kAircraft));
}

void Travel(LongFlight& f) {
  std::tie(f.aircraft["PLANE LATITUDE"], f.aircraft["PLANE LONGITUDE"]) = f.random.Among(kPlaces);
  f.aircraft["PLANE HEADING DEGREES TRUE"] = f.random.Below(361);
  f.SetOnGround(f.random.OneIn(2));
}

void Gust(LongFlight& f) {
  const int speed = f.random.Below(100);
  f.world.Blow(speed, f.random.Below(361));
}

// Whatever is drawn, this ends with the simulator started and not paused, so that the next gesture
// finds it running. A flight or a command may come while it is stopped.
void Interrupt(LongFlight& f) {
  f.Pause(f.random.OneIn(2));
  f.SimStop();
  if (f.random.OneIn(2)) f.LoadFlight();
  if (f.random.OneIn(2)) GiveCommand(f);
  f.SimStart();
  f.Pause(false);
}

void AskForVariable(LongFlight& f) {
  constexpr size_t kRequestSize = 60;
  std::string request = f.random.OneIn(2) ? "1234Runs" : "";
  // The filler is chosen before the resize takes effect. A request that has text is padded with
  // zero bytes up to 60, and an empty one is filled with x and so has no terminator.
  request.resize(kRequestSize, request.empty() ? 'x' : '\0');
  f.simConnect.data.WriteArea("Ventrix.LvarRequest", request);
  f.Deliver();
}

void TypeKeys(LongFlight& f) {
  for (int keys = f.random.Between(1, 5); keys > 0; --keys) f.Type(f.random.Among(kKeys));
}

// A click that gave a box the keyboard may also have begun a capture.
void AnswerBox(LongFlight& f) {
  // Without a keyboard hook there is no box to answer. One time in four a box is left waiting, so
  // that the next gesture meets it.
  if (f.hooks.empty() || f.random.OneIn(4)) return;
  // The frames on both sides of the wiggle give a capture time with the joystick as it was and as
  // it is then.
  f.Frames();
  WiggleJoystick(f);
  f.Frames();
  TypeKeys(f);
}

// The gestures of the mouse serve both gauges.
template <Activity Which>
struct Mouse {
  static GaugeWindow& Window(LongFlight& f) {
    return Which == Activity::Chart ? f.gauges.Chart() : f.gauges.CameraDialog();
  }

  static POINT Anywhere(LongFlight& f) {
    const SIZE size = Window(f).Size();
    return {f.random.Below(size.cx), f.random.Below(size.cy)};
  }

  // Lines of lists, captions of buttons and the contents of boxes are where something happens.
  static POINT Aim(LongFlight& f) {
    const auto& texts = Which == Activity::Chart ? f.chartTexts : f.editorTexts;
    // The texts date from the last Look. One time in four, or when nothing was drawn, any point of
    // the window will do.
    return texts.empty() || f.random.OneIn(4) ? Anywhere(f) : f.random.Among(texts).at;
  }

  static void Click(LongFlight& f) {
    const POINT at = Aim(f);
    Window(f).Click(at.x, at.y, f.random.Among(kButtons));
    // Pursue has emptied the key events just before the gesture, so what is found here came from
    // this click.
    if (!f.TakeKeyEvents().empty() && Which == Activity::Chart) f.reached.insert("radio tuning");
    AnswerBox(f);
  }

  static void Drag(LongFlight& f) {
    const POINT from = Aim(f), to = Anywhere(f);
    Window(f).Drag(from.x, from.y, to.x, to.y);
  }

  static void Wheel(LongFlight& f) {
    const POINT at = Aim(f);
    Window(f).Wheel(at.x, at.y, f.random.Between(-6, 6));
  }

  // A press without its release, a release without its press, or a double click.
  static void Stray(LongFlight& f) {
    const POINT at = Aim(f);
    // Sets a single flag, one of the bits 11 to 31.
    Window(f).Mouse(at.x, at.y, 1u << f.random.Between(11, 31));
  }

  static void Resize(LongFlight& f) {
    // One time in five the window gets tiny, from 1 to 10 wide and 1 to 40 high. Otherwise it is
    // 140 to 288 wide and 140 to 179 high.
    const int smallest = f.random.OneIn(5) ? 1 : 140;
    const SIZE size{smallest + f.random.Below(smallest + 9), smallest + f.random.Below(40)};
    Window(f).Resize(size.cx, size.cy);
    f.Look();
    // The tiny size has been drawn once by then. Left like that, the window would give later
    // gestures hardly anything to aim at.
    if (smallest == 1) Window(f).Resize(260, 180);
  }

  static void Reopen(LongFlight& f) {
    Window(f).Close();
    // The place may lie partly beyond the left or upper edge, and it is set while the window is
    // closed.
    const POINT place{f.random.Between(-100, 900), f.random.Between(-100, 700)};
    Window(f).MoveTo(place.x, place.y);
    Window(f).Open();
  }
};
using ChartMouse = Mouse<Activity::Chart>;
using EditorMouse = Mouse<Activity::CameraEditor>;

void ClickMenuStrip(LongFlight& f) {
  if (f.menuStrip.empty()) return;
  const POINT at = f.random.Among(f.menuStrip).at;
  const Button button = f.random.Among(kButtons);
  // A second click on the plate's item opens the search.
  for (int clicks = f.random.Between(1, 2); clicks > 0; --clicks) f.gauges.Chart().Click(at.x, at.y, button);
}

void ChangeShortcut(LongFlight& f) {
  const auto isShortcut = [](const standin::DrawnText& drawn) { return drawn.text.starts_with(L"Ctrl+"); };
  const auto box = std::ranges::find_if(f.editorTexts, isShortcut);
  // The first box whose text starts with Ctrl+ is taken. If the editor shows none, the gesture
  // does nothing.
  if (box == f.editorTexts.end()) return;
  f.gauges.CameraDialog().Click(box->at.x, box->at.y);
  AnswerBox(f);
}

void ChangeModifiers(LongFlight& f) {
  // The keys stay held until this gesture comes again, so that the clicks in between have them.
  // Each is held one time in three, and neither of them four times in nine.
  f.gauges.heldKeys.clear();
  for (const int key : {VK_CONTROL, VK_SHIFT}) {
    if (f.random.OneIn(3)) f.gauges.heldKeys.insert(key);
  }
}

// The weight counts against the sum of its own table: with 12 of 37, about every third gesture in
// flight is an event.
struct Gesture {
  int weight;
  const char* name;
  void (*perform)(LongFlight&);
};

constexpr Gesture kFlying[] = {
    {12, "event", SendEvent},
    {8, "bound input", HoldInput},
    {4, "axis", MoveAxis},
    {5, "command", GiveCommand},
    {2, "frames", [](LongFlight& f) { f.Frames(f.random.Below(40)); }},
    {1, "aircraft change", ChangeAircraft},
    {1, "travel", Travel},
    {2, "gust", Gust},
    {1, "stop and start", Interrupt},
    {1, "variable request", AskForVariable},
};
constexpr Gesture kDialogs[] = {
    {1, "dialog", [](LongFlight& f) { f.Command(f.random.Among(kDialogCommands)); }},
    {4, "bound input", HoldInput},
};
constexpr Gesture kChart[] = {
    {14, "chart click", ChartMouse::Click},
    {6, "menu strip", ClickMenuStrip},
    {2, "page command", [](LongFlight& f) { f.gauges.Command(f.random.Below(10)); }},
    {2, "chart drag", ChartMouse::Drag},
    {3, "chart wheel", ChartMouse::Wheel},
    {2, "stray chart event", ChartMouse::Stray},
    {1, "chart resize", ChartMouse::Resize},
    {1, "chart reopening", ChartMouse::Reopen},
    {2, "typing", TypeKeys},
    {2, "modifiers", ChangeModifiers},
};
constexpr Gesture kCameraEditor[] = {
    {20, "editor click", EditorMouse::Click},
    {2, "editor drag", EditorMouse::Drag},
    {1, "editor wheel", EditorMouse::Wheel},
    {1, "stray editor event", EditorMouse::Stray},
    {1, "editor resize", EditorMouse::Resize},
    {1, "editor reopening", EditorMouse::Reopen},
    {4, "typing", TypeKeys},
    {3, "shortcut", ChangeShortcut},
    {3, "joystick", WiggleJoystick},
    {1, "bound input", HoldInput},
    {1, "aircraft change", ChangeAircraft},
};
// Pursue uses the activity as an index, so the order must be that of the enumerators of Activity.
constexpr std::span<const Gesture> kGestures[] = {kFlying, kDialogs, kChart, kCameraEditor};

const Gesture& Choose(Random& random, std::span<const Gesture> gestures) {
  int weights = 0;
  for (const Gesture& gesture : gestures) weights += gesture.weight;
  const Gesture* chosen = gestures.data();
  // With the weights 1 and 4, the lot is 0 to 4. A lot of 0 takes the first gesture; a lot of 3
  // passes it, drops to 2 and takes the second. The lot is below the sum, so the loop ends within
  // the table, provided that the table has some weight.
  for (int lot = random.Below(weights); lot >= chosen->weight; ++chosen) lot -= chosen->weight;
  return *chosen;
}

}

void Pursue(LongFlight& flight, Activity activity, int gestures) {
  const bool withMouse = activity == Activity::Chart || activity == Activity::CameraEditor;
  for (; gestures > 0; --gestures) {
    const Gesture& gesture = Choose(flight.random, kGestures[static_cast<int>(activity)]);
    Step(gesture.name);
    if (withMouse) {
      GaugeWindow& window =
          activity == Activity::Chart ? ChartMouse::Window(flight) : EditorMouse::Window(flight);
      // The gesture before may have closed the window, or it was never opened. The look gives Aim
      // its texts.
      if (!window.IsOpen()) window.Open(), flight.Look();
      flight.TakeKeyEvents();
    }
    gesture.perform(flight);
    if (withMouse) flight.Look();
  }
}

void Roam(LongFlight& flight, int gestures) {
  constexpr int kLongestRun = 30;
  for (int turn = 0; gestures > 0; ++turn) {
    const Activity activity{turn % static_cast<int>(std::size(kGestures))};
    const int run = flight.random.Between(1, activity == Activity::Dialogs ? kLongestRun / 3 : kLongestRun);
    Pursue(flight, activity, run);
    // A run is not cut short, so the total may exceed the number asked for by up to 29.
    gestures -= run;
  }
}
