/*
 * Plays three camera chapters on one flight, each comparing the described view or a dialog's
 * contents with an exact text. They depend on their order: the mirrored camera made in the editor
 * is expected in the list of the settings dialog. The view saved in the first chapter is checked
 * once more after the simulator's restart. Input goes through the simulator's keys, menu and
 * joystick, and the view is read back from the flight.
 */
#include "demo/scripted/camera_chapters.h"

#include "demo/scripted/narration.h"
#include "demo/scripted/pilot.h"
#include "module/camera/dialogs/resource_ids.h"
#include "standin/desktop/dialog.h"
#include "standin/desktop/messages.h"

namespace demo {
namespace {

using standin::Dialog;

std::string Listed(const Dialog& dialog, int list) {
  std::string text;
  for (const std::string& item : dialog.Items(list)) text += (text.empty() ? "" : ", ") + item;
  return text;
}

void ShowConfiguration(const Dialog& dialog) {
  Step("Choose \"Camera settings...\"", Listed(dialog, IDC_CAMERAS),
       "Captain, Radio stack, Overhead, Left wing, Left wing (Mirror), Chase, Default roaming camera");
  KeepPicture(*dialog.Picture(), "camera-settings");
}

// The click starts the capture, and the moved lever is what it catches. The function list is empty
// until then, so the wait has to come before the choice of an entry.
void AssignAxis(const Dialog& dialog, standin::Joystick& joystick) {
  dialog.Click(IDC_INPUT);
  joystick.MoveAxis(2, 0xFFFF);
  standin::PumpUntil([&] { return !dialog.Items(IDC_FUNCTION).empty(); });
  dialog.Choose(IDC_FUNCTION, "Zoom axis");
  Step("Click \"New\" and move a lever of the joystick", dialog.Text(IDC_INPUT), "joystick:0:ZAxis");
  KeepPicture(*dialog.Picture(), "axis-assignment");
  dialog.Click(IDOK);
}

// The list is read before the new assignment is made, so it holds just the hat. The second dialog
// is opened by a click in this one, which is why the click is handed over as the opening action
// and AssignAxis as what happens inside.
void ShowPreferences(const Dialog& dialog, standin::Joystick& joystick) {
  Step("Choose \"Preferences...\"", Listed(dialog, IDC_ASSIGNMENTS), "joystick:0:POV:0");
  KeepPicture(*dialog.Picture(), "preferences");
  standin::OperateDialog(
      "New POV or Axis Assignment", [&] { dialog.Click(IDC_NEW_ASSIGNMENT); },
      [&](const Dialog& assignment) { AssignAxis(assignment, joystick); });
}

}

void FlyCameras(SampleFlight& flight) {
  Chapter("Cameras");
  Step("The flight starts with the aircraft's start-up camera", ViewAtRest(flight),
       "\"Captain\" at 0.00 0.00 0.00 m, pitch 6, heading 0, zoom 0.70");

  // Twenty presses raise the eye by 0.10 m in all, or 0.005 m each. The saved result has to match
  // kSavedCaptainView.
  for (int press = 0; press < 20; ++press) flight.Send("EYEPOINT_UP");
  flight.ChooseMenuItem("&Save camera position");
  Step("Raise the seat with the simulator's own key, and choose \"Save camera position\"", ViewAtRest(flight),
       kSavedCaptainView);

  Tap(flight, "Ctrl+2");
  Step("Ctrl+2 glides to another camera", ViewAtRest(flight),
       "\"Radio stack\" at 0.25 -0.10 0.20 m, pitch 29, heading 20, zoom 1.50");

  // A hat reports its direction in hundredths of a degree, so 9000 is to the right, and -1 is the
  // centre. Ten frames turn the heading from 20 to 28. The hat is centred before the view is read,
  // since ViewAtRest waits for it to stand still.
  flight.Move("joystick:0:POV:0", 9000);
  flight.Frames(10);
  flight.Move("joystick:0:POV:0", -1);
  Step("Hold the hat to the right for ten frames", ViewAtRest(flight),
       "\"Radio stack\" at 0.25 -0.10 0.20 m, pitch 29, heading 28, zoom 1.50");

  std::string titles;
  for (int press = 0; press < 3; ++press) {
    flight.Send("VIEW_MODE");
    titles += (press ? ", " : "") + flight.view.Title();
  }
  Step("The simulator's view key goes through the other kinds of camera", titles,
       "Left wing, Default roaming camera, Chase");
}

void EditCameras(SampleFlight& flight) {
  Chapter("The camera editor");
  GaugeUser editor(flight, flight.gauges.CameraDialog());
  Tap(flight, "Ctrl+Shift+E");
  flight.Settle();
  // Clicked before the copy exists. Afterwards "Left wing" would also be found in "Left wing
  // (Mirror)", and the text drawn last would win.
  editor.Click("Left wing");
  editor.Click("Mirror");
  Step("Open it with Ctrl+Shift+E, click \"Left wing\" and then \"Mirror\"", ViewAtRest(flight),
       "\"Left wing (Mirror)\" at 5.00 1.00 -3.00 m, pitch 6, heading -52, zoom 0.80");

  editor.Click("Radio stack");
  editor.KeepPicture("camera-editor");
  Tap(flight, "Ctrl+Shift+E");
  const std::string file = standin::FileContent(flight.AircraftFolder() + "Orvcameras.cfg");
  // A missing name gives an empty effect, which Step tells as "nothing" and then refuses.
  Step("Close it", file.find("Name=Left wing (Mirror)") != file.npos ? "the new camera is in its file" : "",
       "the new camera is in its file");
}

void OpenCameraDialogs(SampleFlight& flight) {
  Chapter("The add-on menu");
  standin::Joystick& joystick = flight.joysticks.Attach();
  standin::OperateDialog(
      "Gyrovane Camera Configuration", [&] { flight.ChooseMenuItem("&Camera settings..."); },
      ShowConfiguration);
  standin::OperateDialog(
      "Gyrovane Preferences", [&] { flight.ChooseMenuItem("&Preferences..."); },
      [&](const Dialog& dialog) { ShowPreferences(dialog, joystick); });
}

}
