// The fixture of the dialogs' tests: a flight with a few cameras, a keyboard and two joysticks.
#pragma once

#include "platform/profile.h"
#include "platform/text.h"
#include "shared/camera_interface.h"
#include "standin/desktop/dialog.h"
#include "standin/desktop/keyboard.h"
#include "standin/desktop/messages.h"
#include "standin/pictures.h"
#include "tests/support/flight.h"

using standin::Dialog;
using Texts = std::vector<std::string>;

inline constexpr char kConfiguration[] = "Gyrovane Camera Configuration";
inline constexpr char kPreferences[] = "Gyrovane Preferences";
inline constexpr char kDuplicate[] = "Duplicate assignment";

// Wing holds button 5 of the first joystick, which gives the duplicate checks something to collide
// with. The text starts with a section header, so a [Common] section can be put in front of it.
inline constexpr char kGlobalCameras[] =
    "[Camera.000]\r\nName=Wing\r\nType=9\r\nPos=-5,1,-5,0.2,0,0.7,1\r\nCmd=joystick:0:button:5\r\n"
    "[Camera.001]\r\nName=Tower\r\nType=10\r\nPos=0,0,-1001,0,0,0,1\r\n"
    "[Camera.002]\r\nName=Chase\r\nType=11\r\nPos=0,0,20,0.2,0,0.7,1\r\n";

struct Editing : Flight {
  using Operate = std::function<void(const Dialog&)>;

  Editing() {
    standin::PutFile(GlobalFile(), kGlobalCameras);
    PutCameras("Trainer", {"Captain", "Overhead"});
  }

  std::string GlobalFile() const { return folders.settings + "Orvcameras.cfg"; }
  std::string FileOf(const std::string& folder) const {
    return folders.airplanes + folder + "\\Orvcameras.cfg";
  }

  // Numbers the cameras from 000 in the order of the names: Captain and Overhead become
  // [Camera.000] and [Camera.001]. The text in common lands inside [Common], ahead of the first
  // camera.
  void PutCameras(const std::string& folder, const Texts& names, const std::string& common = "") const {
    std::string text = "[Common]\r\n" + common + "\r\n";
    for (size_t i = 0; i < names.size(); ++i) {
      text += platform::Format("[Camera.%03u]\r\nName=%s\r\nType=8\r\nPos=-0.3,0,0,0,0,0.5,1\r\n", i,
                               names[i].c_str());
    }
    standin::PutFile(FileOf(folder), text);
  }

  // The command stores the pointer through the address it gets as a 32-bit parameter, so this
  // needs a build with 32-bit pointers.
  camera::Gyrovane& Cameras() {
    camera::Gyrovane* cameras = nullptr;
    Command(101, reinterpret_cast<int32_t>(&cameras));
    return *cameras;
  }

  void Configure(const Operate& operate) { Open(kConfiguration, "&Camera settings...", operate); }
  void Prefer(const Operate& operate) { Open(kPreferences, "&Preferences...", operate); }

  void Open(const char* caption, const char* menuItem, const Operate& operate) {
    standin::OperateDialog(
        caption, [&] { ChooseMenuItem(menuItem); }, operate);
    // A closed dialog must have left dialog mode and let go of the joysticks, whatever operate did
    // in it.
    CHECK_FALSE(simConnect.data.dialogMode);
    CHECK(joysticks.openDevices == 0);
  }

  // Until the box's prompt has given way.
  static void AwaitCapture(const Dialog& dialog, int box) {
    // An empty box ends the wait too, as after a refused duplicate.
    standin::PumpUntil([&] { return !dialog.Text(box).starts_with('<'); });
  }

  void CaptureButton(const Dialog& dialog, int box, standin::Joystick& joystick, int button) {
    dialog.Click(box);
    REQUIRE(dialog.Text(box).starts_with("<Press "));
    // The button stays down until the box has changed, so that the capture cannot miss a short
    // press.
    joystick.Press(button);
    AwaitCapture(dialog, box);
    joystick.Release(button);
  }

  // Gives the question that the button brings up.
  std::string CaptureDuplicate(const Dialog& dialog, int box, int button, int answer) {
    // The question comes up while CaptureButton is still at work, so it has to be answered from
    // outside that call.
    return standin::AnswerMessageBox(
        kDuplicate, [&] { CaptureButton(dialog, box, yoke, button); }, answer);
  }

  // The order of declaration sets the numbers: yoke is joystick:0 and quadrant is joystick:1.
  standin::Joystick& yoke = joysticks.Attach();
  standin::Joystick& quadrant = joysticks.Attach();
  standin::Keyboard keyboard;
};
