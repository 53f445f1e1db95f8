/*
 * Feeds [WTControls] lines to the module, taps their triggers and compares the calls that reach
 * the test gauge. The tests settle which lines are dropped, which line wins when several share a
 * trigger, and when bindings are replaced by another aircraft or the reload command. Tap returns
 * whatever calls have gathered since they were last taken, so a call caused by an earlier Send
 * shows up in the next Tap. The last test works on the command list directly, without a flight.
 */
#include "module/commands/command_list.h"
#include "standin/import_override.h"
#include "tests/module/commands/cockpit.h"

using platform::Format;

TEST_CASE_FIXTURE(Cockpit, "a bad line drops itself and nothing else") {
  // The % stands for the trigger.
  const std::string badLines[] = {
      "TestGauge;1;1;0;%",
      "TestGauge;one;1;0;2000;%",
      ";1;1;0;2000;%",
      std::string(128, 'x') + ";-2;1;ffff;0;%",
      "Absent;1;1;0;2000;%",
      "Absent;1;1;0;0;%",
      "Absent;-1;1;ffff;0;%",
      "Main;-1;1;ffff;0;%",               // no command entry
      "Ventrix;-1;101;ffff;0;%;0;20000",  // would take its flags for an address
      "Main;1;1;0;2000;%",                // no gauges
      "Foreign;1;1;0;2000;%",             // another module id
      "TestGauge;3;1;0;2000;%",           // the end of the gauge table
      "TestGauge;99999999;1;0;2000;%",    // beyond it
      "TestGauge;0;0;0;2000;%",           // no rectangles
      "TestGauge;2;2;0;2000;%",           // not installed
      "TestGauge;1;0;0;2000;%",           // a parent
      "TestGauge;1;3;0;2000;%",           // a tooltip
      "TestGauge;1;7;0;2000;%",           // no mouse function
      "TestGauge;1;11;0;2000;%",          // the end of the list
      "TestGauge;1;-1;0;2000;%",          // before it
      "TestGauge;1;1;0;2000;%;-5",        // no such phase
      "TestGauge;-1;1;0;0;%",             // no air group is 0
      "TestGauge;-1;1;5;0;%",             // another air group
      "Any;-2;1;8002;0;%",                // for jets
      "Maker!Dial;0;0;0;2000;%",          // no script
      "Maker!Dial;0;0;0;0;%;0;0;go",      // no mouse flags
      "Maker!Knob;0;0;0;2000;%;0;0;go",   // not on the panel
  };
  standin::TestGauge foreign("Foreign.dll");
  // A foreign module id is all that sets this gauge apart from the test gauge, so it is the reason
  // its line is dropped.
  foreign.Linkage().moduleId = 0x14;
  // Makes gauge 2 count as not installed, which the line TestGauge;2;2 relies on.
  gauge.Header(2).simulatorsOwn = 0;
  // Dial is on the panel and Knob is not, so the Dial lines have to fail for their own reasons.
  PutPanel("gauge00=Maker!Dial, 0, 0\n");

  // A simulator event cannot trigger a click on a rectangle. This line is dropped too, so GEAR_UP
  // passes through below and leaves no call for the next Tap.
  std::string lines = "TestGauge;1;1;0;2000;@GEAR_UP\n";
  // The bad lines share one trigger, so a single tap shows whether one of them got through.
  for (std::string line : badLines) lines += line.replace(line.find('%'), 1, "Bad") + '\n';
  // The group in a line is hexadecimal and the one under [AirGroups] decimal: 12 matches 18. The
  // Unfiltered line names group 5 and works all the same, since a click on a rectangle is not
  // filtered by group.
  LaunchBound(lines +
              "TestGauge;-1;1;12;0;Group\nTestGauge;-1;2;8001;0;Piston\nTestGauge;1;1;5;2000;Unfiltered\n"
              "[AirGroups]\nmodel=3 18\n");

  CHECK(Tap("Bad").empty());
  // Nothing is bound to Bad, so its press and its release both go on to the simulator.
  CHECK(simConnect.events.receivedInputs.size() == 2);
  Send("GEAR_UP");
  CHECK(TakeEvents() == Events{{"GEAR_UP", 0}});
  CHECK(Tap("Group") == Calls{"command 1 0"});
  CHECK(Tap("Piston") == Calls{"command 2 0"});
  CHECK(Tap("Unfiltered") == Calls{"Radio/1 20000000"});
}

TEST_CASE_FIXTURE(Cockpit, "the first line for a phase wins, and a trigger is cut at 38 characters") {
  // The cut takes the rest of the line with it: besides the y, phase -3 and parameter 77 are lost.
  // The command therefore runs on a plain tap, with parameter 0.
  const std::string longest(38, 'x');
  LaunchBound(CommandLine(1, "Ctrl+K") + CommandLine(2, "CTRL+k") + CommandLine(3, "ctrl+k", -4) +
              "TestGauge;-1;4;ffff;0;" + longest + "y;-3;77\n");
  // Command 2 has the same trigger in another case and the same phase, so it loses to command 1.
  // Command 3 is for the release, another phase, and stays.
  CHECK(Tap("Ctrl+K") == Calls{"command 1 0", "command 3 0"});
  CHECK(Tap(longest) == Calls{"command 4 0"});
}

TEST_CASE_FIXTURE(Cockpit, "each aircraft gets its own bindings, and gives the others back") {
  LaunchBound("TestGauge;-1;1;8001;0;A\nTestGauge;-1;2;8002;0;A\nTestGauge;-1;3;8001;0;@GEAR_UP\n");
  CHECK(Tap("A") == Calls{"command 1 0"});

  aircraft["ENGINE TYPE"] = 1;
  LoadAircraft("Airliner");
  TakeEvents();
  Send("GEAR_UP");
  // The GEAR_UP line is for the other class. Had it run, command 3 would stand before command 2
  // here.
  CHECK(Tap("A") == Calls{"command 2 0"});
  CHECK(TakeEvents() == Events{{"GEAR_UP", 0}});

  aircraft["ENGINE TYPE"] = 0;
  LoadAircraft("Trainer");
  Send("GEAR_UP");
  // Command 3 comes from the Send, whose call was still waiting when Tap took the list.
  CHECK(Tap("A") == Calls{"command 3 0", "command 1 0"});
}

TEST_CASE_FIXTURE(Cockpit, "an aircraft of no known class is loaded again and again without doubling") {
  // With no known class, the bindings are read again at each start of the simulation. A list that
  // was added to instead of replaced would click twice.
  aircraft["ENGINE TYPE"] = 4;
  LaunchBound("TestGauge;1;1;0;2000;joystick:0:button:3\n" + CommandLine(1, "A"));
  SimStop();
  SimStart();
  LoadAircraft("Balloon");
  CHECK(Tap(kButton) == Calls{"Radio/1 20000000"});
  // Even the class mask ffff does not let a command run when the class is unknown.
  CHECK(Tap("A").empty());

  Rebind("TestGauge;2;2;0;2000;joystick:0:button:3\n");
  CHECK(Tap(kButton) == Calls{"Switch/2 20000000"});
}

TEST_CASE_FIXTURE(Cockpit, "the reload command does nothing before an aircraft or after the stop") {
  standin::PutFile(SettingsFile(), "[LocalVariables]\nAlpha=1\n");
  LoadVentrix();
  // Without a connection no aircraft is reported, so the reload has nothing to work on and creates
  // no variables.
  simConnect.connection.refusesToOpen = true;
  StartVentrix();
  Command(kReload);
  CHECK(panels.variables.empty());

  simConnect.connection.refusesToOpen = false;
  Restart();
  StopVentrix();
  // Emptied after the stop, so that a variable set by a late reload would show.
  panels.variables.clear();
  Command(kReload);
  CHECK(panels.variables.empty());
}

TEST_CASE_FIXTURE(Cockpit, "a thousand triggers all work, no more are taken, and idle frames stay free") {
  // A joystick takes 32 buttons, so number 40 becomes joystick:1:button:8.
  const auto button = [](int number) { return Format("joystick:%d:button:%d", number / 32, number % 32); };
  std::string lines;
  // Makes 1001 triggers, one more than are taken. The extra line for button 999 adds a phase to a
  // known trigger and no new one, so it still works.
  for (int number = 0; number <= 1000; ++number) lines += CommandLine(number, button(number));
  LaunchBound(lines + CommandLine(2000, button(999), -4));

  for (int number = 0; number < 999; ++number) {
    CHECK(Tap(button(number)) == Calls{Format("command %d 0", number)});
  }
  CHECK(Tap(button(999)) == Calls{"command 999 0", "command 2000 0"});
  CHECK(Tap(button(1000)).empty());

  // Counting starts after the taps, so the twenty idle frames are measured alone.
  const standin::AllocationCounter allocations(Ventrix());
  Frames(20);
  CHECK(allocations.Count() == 0);
}

TEST_CASE("a trigger is found in any case while it has an action, always under its first index") {
  using namespace wisptap;
  Bind("Ctrl+A", {});
  Bind("Ctrl+B", {});
  CHECK(FindWisptapCommand("CTRL+b") == 1);
  // The beginning of a trigger is no match; the whole text has to agree.
  CHECK(FindWisptapCommand("Ctrl") == kNoCommand);

  // Takes the actions away but leaves the triggers their places: Ctrl+A can no longer be found,
  // and Ctrl+B comes back under index 1.
  UnbindAll();
  Bind("ctrl+b", {});
  CHECK(FindWisptapCommand("Ctrl+A") == kNoCommand);
  CHECK(FindWisptapCommand("Ctrl+B") == 1);
}
