/*
 * Sends presses, releases and simulator events to bound lines and compares the clicks and commands
 * that follow, often frame by frame. A trigger can have lines for several phases: 0 is the press,
 * a positive number a repeat after that many frames, -1 a repeat with the keyboard, -2 a short
 * click, -3 a hold and -4 the release. The later tests pull something away while a trigger is
 * held, such as the gauge's module, the bindings or the aircraft, and check what still runs.
 */
#include "standin/import_override.h"
#include "tests/module/commands/cockpit.h"

namespace {

// A press of Radio/1 that repeats every third frame; Radio/4 is the click, Radio/5 the hold, Switch/2 the
// release.
std::string AllPhases(const std::string& trigger) {
  // The halves of the flags are a press and a release: 2002 clicks 20000000 and later 20000.
  // Switch/2 has no release half and so makes a single call.
  return "TestGauge;1;1;0;2002;" + trigger + ";3\nTestGauge;1;4;0;8008;" + trigger +
         ";-2\nTestGauge;1;5;0;4004;" + trigger + ";-3\nTestGauge;2;2;0;2000;" + trigger +
         ";-4\n[Wisptap]\nHoldTimeout=16\n";
}

// Gathers across calls, so the counts in the test that reads it add up.
std::vector<INPUT> sentInputs;

UINT WINAPI NoteInputs(UINT count, INPUT* inputs, int size) {
  // INPUT takes 28 bytes in a 32-bit process.
  CHECK(size == 28);
  sentInputs.insert(sentInputs.end(), inputs, inputs + count);
  return count;
}

}

TEST_CASE_FIXTURE(Cockpit, "a button and a key chord go through their phases on the right frames") {
  for (const char* trigger : {kButton, "Ctrl+K"}) {
    CAPTURE(std::string(trigger));
    // A held key sends its press again in each frame, and a button does not. The pointers can be
    // compared because the list holds kButton itself.
    const char* heldKey = trigger == kButton ? nullptr : trigger;
    LaunchBound(AllPhases(trigger));

    Press(trigger);
    CHECK(gauge.TakeCalls() == Calls{"Radio/1 20000000"});
    // The initial delay holds the first repeat back until frame 12; from then on one comes every
    // third frame.
    CHECK(Timeline(15, heldKey) == Calls{"12: Radio/1 20000000", "15: Radio/1 20000000"});
    Release(trigger);
    // Released after 15 frames, before the hold timeout of 16, this counts as a click. The release
    // half of the press comes last.
    CHECK(gauge.TakeCalls() ==
          Calls{"Radio/4 80000000", "Radio/4 80000", "Switch/2 20000000", "Radio/1 20000"});
    CHECK(Timeline(20).empty());

    Press(trigger);
    gauge.TakeCalls();
    // At frame 16 the hold runs with both halves of its click. The release that follows no longer
    // makes a short click.
    CHECK(Timeline(19, heldKey) == Calls{"12: Radio/1 20000000", "15: Radio/1 20000000",
                                         "16: Radio/5 40000000", "16: Radio/5 40000",
                                         "18: Radio/1 20000000"});
    Release(trigger);
    CHECK(gauge.TakeCalls() == Calls{"Switch/2 20000000", "Radio/1 20000"});
    // Bound triggers are kept from the simulator.
    CHECK(simConnect.events.receivedInputs.empty());
    Exit();
  }
  const fsx::MousePoint& point = gauge.lastPoint;
  CHECK(std::vector{point.point.x, point.point.y, point.inWindow.x, point.inWindow.y} ==
        std::vector{1, 1, 1, 1});
}

TEST_CASE_FIXTURE(Cockpit, "a simulator event runs its first line, and is hidden unless it passes through") {
  LaunchBound(
      "TestGauge;-1;7;ffff;0;@GEAR_TOGGLE;-3;50\n"
      "TestGauge;-1;8;ffff;0;@gear_toggle\n"
      "Any;-2;291;ffff;0;@FLAPS_UP;0;2\n");
  Send("GEAR_TOGGLE", 0);
  Send("FLAPS_UP", 5);
  // An event has no duration, so its phase is ignored: the line for a hold runs at once, and the
  // second line for the same event does not.
  CHECK(gauge.TakeCalls() == Calls{"command 7 50"});
  // The key number 291 is 0x123 and arrives as 0x10123.
  CHECK(TakeKeyEvents() == KeyEvents{{0x10123, 2}});
  CHECK(TakeEvents() == Events{{"FLAPS_UP", 5}});
  CHECK(Timeline(30).empty());
}

TEST_CASE_FIXTURE(Cockpit, "only a key repeats with the keyboard, and one key takes over from another") {
  // Phase -1 follows the keyboard's own repeats, so the second press of A clicks again, while the
  // held button runs its command once.
  LaunchBound("TestGauge;1;1;0;2002;A;-1\nTestGauge;1;4;0;8008;B\n" + CommandLine(1, kButton, -1));
  Press(kButton);
  Press("A");
  Press("A");
  CHECK(gauge.TakeCalls() == Calls{"command 1 0", "Radio/1 20000000", "Radio/1 20000000"});
  CHECK(Timeline(15).empty());

  Press("B");
  Press("B");
  // Pressing B first ends the click of A. B has no repeat, so its second press does nothing, and
  // the late release of A finds nothing to end.
  CHECK(gauge.TakeCalls() == Calls{"Radio/1 20000", "Radio/4 80000000"});
  Release("A");
  Release("B");
  CHECK(gauge.TakeCalls() == Calls{"Radio/4 80000"});
}

TEST_CASE_FIXTURE(Cockpit, "a silent key is forgotten after 18 ticks, wherever the tick counter stands") {
  LaunchBound("TestGauge;1;1;0;2002;A\n");
  // The last start makes the counter wrap: 0xFFFFFFF8 plus 18 is 10, and the unsigned difference
  // is still 18. A start at 0 must not be taken for a key that was not pressed.
  for (const uint32_t start : {1000u, 0u, 0xFFFFFFF8u}) {
    for (const uint32_t silence : {1u, 18u, 19u}) {
      CAPTURE(start);
      CAPTURE(silence);
      world.ticks = start;
      Press("A");
      world.ticks += silence;
      Release("A");
      // Up to 18 ticks the release still completes the click; at 19 the key is forgotten and the
      // press remains alone.
      CHECK(gauge.TakeCalls().size() == (silence <= 18 ? 2 : 1));
    }
  }
}

TEST_CASE_FIXTURE(Cockpit, "a long repeat alternates with right clicks") {
  LaunchBound("TestGauge;1;1;0;2000;joystick:0:button:3;1;1\n[Wisptap]\nInitialRepeatDelay=0\n");
  Press(kButton);
  Frames(9);
  // The press and nine repeats, one a frame, are left clicks. The tenth repeat is one too, and
  // from the eleventh on right clicks take turns with left ones.
  CHECK(gauge.TakeCalls() == Calls(10, "Radio/1 20000000"));
  CHECK(Timeline(4) ==
        Calls{"1: Radio/1 20000000", "2: Radio/1 80000000", "3: Radio/1 20000000", "4: Radio/1 80000000"});
}

TEST_CASE_FIXTURE(Cockpit, "the mouse is nudged after each release of a gauge that needs it") {
  standin::TestGauge nudged("rxpTest.dll");
  // The line for C spells the module RXP in capitals and gets no nudge, so the name is compared by
  // case.
  LaunchBound("rxpTest;1;1;0;2002;A\nrxpTest;1;1;0;2;B\nRXPTest;1;1;0;2002;C\n");
  const standin::ImportOverride override(Ventrix(), "user32.dll", "SendInput", NoteInputs);
  Tap("C");
  Press("A");
  CHECK(sentInputs.empty());
  Release("A");
  REQUIRE(sentInputs.size() == 2);
  for (const INPUT& input : sentInputs) {
    CHECK((input.type == INPUT_MOUSE && input.mi.dwFlags == MOUSEEVENTF_MOVE && input.mi.dy == 0));
    // One step right and one step left, so the pointer ends where it began.
    CHECK(input.mi.dx == (&input == &sentInputs[0] ? 1 : -1));
  }

  nudged.TakeCalls();
  Tap("B");
  // With flags 2 there is no press half, and both the press and the release send the release
  // click. Each is followed by a nudge of two moves, which brings the count from 2 to 6.
  CHECK(nudged.TakeCalls() == Calls(2, "Radio/1 20000"));
  CHECK(sentInputs.size() == 6);
}

TEST_CASE_FIXTURE(Cockpit, "a module that has been unloaded is left alone until it is back") {
  LaunchBound("TestGauge;1;1;0;2002;joystick:0:button:3;1\nTestGauge;-3;70000;ffff;0;B\n" +
              CommandLine(1, "A"));
  const HMODULE oldAddress = GetModuleHandleA("TestGauge");
  Press(kButton);
  gauge.TakeCalls();

  gauge.Unload();
  CHECK(Timeline(20).empty());
  CHECK(Tap(kButton).empty());
  CHECK(Tap("A").empty());
  Tap("B");
  CHECK(TakeKeyEvents().empty());

  // Occupies the old address, so that the module has to load elsewhere. A binding that had kept
  // the old address would call into this page.
  REQUIRE(VirtualAlloc(oldAddress, 1, MEM_RESERVE, PAGE_NOACCESS));
  gauge.Load();
  CHECK(Tap(kButton) == Calls{"Radio/1 20000000", "Radio/1 20000"});
  CHECK(Tap("A") == Calls{"command 1 0"});
  Tap("B");
  CHECK(TakeKeyEvents() == KeyEvents{{70000, 0}});
}

TEST_CASE_FIXTURE(Cockpit, "an action in any phase may reload the bindings from under itself") {
  const std::string after = CommandLine(2, "New");
  LaunchBound("");
  for (const char* trigger : {kButton, "Ctrl+K"}) {
    for (const int phase : {0, 1, -1, -2, -3, -4}) {
      CAPTURE(std::string(trigger));
      CAPTURE(phase);
      // Command 99 of the module itself is the reload. The other button's command repeats each
      // frame, to show that a running repeat also ends with its binding.
      Rebind(platform::Format("Ventrix;-1;99;ffff;0;%s;%d\n", trigger, phase) +
             CommandLine(1, kOtherButton, 1));
      if (phase == 1 || phase == -1) Press(trigger);  // so that a repeat finds the new file
      Press(kOtherButton);
      // The new file has to be in place before the trigger acts, as the action reads it.
      standin::PutFile(SettingsFile(), "[WTControls]\n" + after);
      if (phase != 1) Press(trigger);
      // A short click needs a release before the hold timeout, hence one frame; the other phases
      // get time for a repeat or a hold.
      Timeline(phase == -2 ? 1 : 30, trigger == kButton ? nullptr : trigger);
      Release(trigger);

      CHECK(Timeline(30).empty());
      // The binding exists only in the new file, which proves that the reload took place.
      CHECK(Tap("New") == Calls{"command 2 0"});
    }
  }
}

TEST_CASE_FIXTURE(Cockpit, "a gauge that reloads the bindings in a held click still gets its release") {
  LaunchBound("TestGauge;1;1;0;2002;joystick:0:button:3;-3\n" + CommandLine(1, kButton, 18) +
              CommandLine(2, kOtherButton, 18));
  Press(kButton);
  Press(kOtherButton);
  gauge.TakeCalls();
  // The reload happens inside the gauge's own call, between the two halves of the click. The
  // second half still comes, while the repeats of both commands are gone with their bindings.
  gauge.onCall = [&] { Command(kReload); };
  CHECK(Timeline(60) == Calls{"27: Radio/1 20000000", "27: Radio/1 20000"});
}

TEST_CASE_FIXTURE(Cockpit, "nothing runs between one aircraft's bindings and the next's") {
  LaunchBound(CommandLine(1, kButton, 1) + CommandLine(2, "@GEAR_UP") + CommandLine(3, kOtherButton, -4));
  Press(kOtherButton);

  // These are on their way when the aircraft changes.
  simConnect.events.RaiseFileEvent("AircraftLoaded", aircraft.path);
  simConnect.events.PressInput(kButton);
  simConnect.events.ReleaseInput(kOtherButton);
  simConnect.events.Raise("GEAR_UP", 0);
  // Command 999 belongs to no binding, old or new, and must be ignored too.
  simConnect.connection.Post(fsx::MessageId::Event, fsx::EventMessage{{}, 2, /*no command*/ 999, 2});
  CHECK(Timeline(30).empty());
  CHECK(Tap(kButton) == Calls{"command 1 0"});
}

TEST_CASE_FIXTURE(Cockpit,
                  "a held key chord stays one press, and a held button repeats no more, through a "
                  "reload that no new aircraft announced") {
  // An aircraft of no known class has its bindings read again at every start of the simulation.
  aircraft["ENGINE TYPE"] = 4;
  // The button's press repeats; the key chord's does not, so that a second press of the chord would show. The
  // reload changes the release of both.
  const auto bindings = [](const char* release) {
    // The release argument fills gauge, rectangle, group and flags of both release lines. The
    // press lines stay the same, so a change in the calls after a release comes from the file read
    // last.
    return platform::Format(
        "[WTControls]\nTestGauge;1;1;0;2002;Ctrl+T\nTestGauge;1;1;0;2002;%s;1\n"
        "TestGauge;%s;Ctrl+T;-4\nTestGauge;%s;%s;-4\n",
        kButton, release, release, kButton);
  };
  const std::string before = bindings("2;2;0;2000");
  LaunchWith(before);

  // A held key chord repeats once a frame, a held button sends nothing more.
  const struct {
    const char* trigger;
    int frames;
  } holds[] = {{"Ctrl+T", 0}, {"Ctrl+T", 1}, {"Ctrl+T", 3}, {kButton, 30}};
  // With 0 frames the release follows the reload directly, before the held chord has repeated.
  for (const auto& [trigger, frames] : holds) {
    CAPTURE(std::string(trigger));
    CAPTURE(frames);
    Press(trigger);
    CHECK(gauge.TakeCalls() == Calls{"Radio/1 20000000"});
    standin::PutFile(SettingsFile(), bindings("1;4;0;8000"));
    // The simulation stops and starts without a new aircraft, which reads the bindings again while
    // the trigger is held.
    SimStop();
    SimStart();
    CHECK(Timeline(frames, trigger == kButton ? nullptr : trigger).empty());
    Release(trigger);
    // The release action is the one just read.
    CHECK(gauge.TakeCalls() == Calls{"Radio/4 80000000", "Radio/1 20000"});
    // The new aircraft below reads this file, so its release clicks Switch/2 again.
    standin::PutFile(SettingsFile(), before);
  }

  // A new aircraft starts from nothing held, not even a repeat that was on its way when the aircraft changed.
  Press("Ctrl+T");
  simConnect.events.RaiseFileEvent("AircraftLoaded", aircraft.path);
  simConnect.events.PressInput("Ctrl+T");
  Deliver();
  // This is the press made before the change. The one still on its way adds nothing, and the next
  // press counts as a new one.
  CHECK(gauge.TakeCalls() == Calls{"Radio/1 20000000"});
  Press("Ctrl+T");
  Release("Ctrl+T");
  CHECK(gauge.TakeCalls() == Calls{"Radio/1 20000000", "Switch/2 20000000", "Radio/1 20000"});
}
