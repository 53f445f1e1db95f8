/*
 * Checks how scripts are cut out of their file, how their mouse words are rewritten, and how
 * running them affects the action they belong to. The flight tests store the scripts first and
 * then launch with lines whose last field names one. Scripts and module talk through local
 * variables: WT.Event and WT.Mouse tell the script what happened, and WT.Result carries its
 * verdict back.
 */
#include "module/commands/scripts.h"

#include <filesystem>

#include "tests/module/commands/cockpit.h"

TEST_CASE_FIXTURE(Flight, "a script is the text under its heading") {
  const std::string path = folders.user + "Scripts.cfg";
  // A heading needs its bracket in the first column, so the first line and the indented [3] are
  // none. Text after the closing bracket is ignored, and of two headings with the same name the
  // first counts.
  standin::PutFile(path,
                   "lights]\r\n[LIGHTS] a comment\r\n1 [2]\r\n [3]\r\n[lights]\r\nsecond\r\n"
                   "[empty]\r\n[gear]x\ndown\n[a]b]\nodd\n[long]\n" +
                       std::string(40000, '1') + "\n[last]\nend");
  const wisptap::ScriptLibrary scripts(path);
  const std::pair<std::string, std::string> cases[] = {
      {"lights", "1 [2]\r\n [3]\r\n"},
      {"light", ""},
      {"empty", ""},
      {"gear", "down\n"},
      {"a]b", "odd\n"},
      {"last", "end"},
      {"long", std::string(32767, '1')},
  };
  for (const auto& [name, text] : cases) CHECK(std::string(scripts.ReadScriptFromFile(name)) == text);
}

TEST_CASE("mouse words are rewritten in any case") {
  // Capitals tell the two kinds apart: a single click becomes a small letter and a release a
  // capital one. Other mouse variables, such as (M:X), stay as they are.
  std::string text =
      "((m:event)'leftsingle' 'MiddleSingle' 'RIGHTSINGLE''LeftRelease' 'MiddleRelease' 'RightRelease' (M:X)";
  wisptap::ExpandScriptMouseTokens(text);
  CHECK(text == "((L:WT.Mouse) chr 'l' 'm' 'r''L' 'M' 'R' (M:X)");
}

TEST_CASE_FIXTURE(Cockpit, "a script that outgrows its size limit when it is expanded runs to its end") {
  std::string script = "[big]\n";
  while (script.size() < 32700) script += "(M:Event)";
  // Each (M:Event) grows from 9 characters to 16, so the script of some 32,700 swells to over
  // 58,000. Done is set by the last words and shows that nothing was cut off.
  PutScripts(script + "7 (>L:Done)");
  LaunchBound("TestGauge;0;0;0;0;A;0;0;big\n");
  Tap("A");
  CHECK(panels.Lvar("Done") == 7);
}

TEST_CASE_FIXTURE(Cockpit, "a script can cancel its action, and one that fails does not") {
  // The broken script asks to cancel before it fails. Its click comes through all the same, so the
  // result of a failed script does not count.
  PutScripts(
      "[guard]\n(L:Runs) 1 + (>L:Runs) (L:Verdict) (>L:WT.Result)\n[broken]\n-1 (>L:WT.Result) what\n");
  LaunchBound(
      "TestGauge;1;1;0;2002;Click;0;0;guard\nTestGauge;-1;5;ffff;0;Command;0;10;guard\n"
      "TestGauge;1;1;0;2002;Broken;0;0;broken\nTestGauge;1;1;0;2002;Missing;0;0;missing\n");
  const Calls click = {"Radio/1 20000000", "Radio/1 20000"};

  panels.Lvar("Verdict") = -1;
  CHECK(Tap("Click").empty());
  CHECK(Tap("Command").empty());
  CHECK(Tap("Broken") == click);
  CHECK(Tap("Missing") == click);

  // A verdict of -0.5 does not cancel. The command's parameter 10 arrives as 40010 after a script
  // that ran, and as plain 10 when the calculator refuses.
  panels.Lvar("Verdict") = -0.5;
  CHECK(Tap("Click") == click);
  CHECK(Tap("Command") == Calls{"command 5 40010"});
  // Only a script whose click has a release runs at the release too.
  CHECK(panels.Lvar("Runs") == 6);

  panels.Lvar("Verdict") = -1;
  calculator.refusesToRun = true;
  CHECK(Tap("Command") == Calls{"command 5 10"});
}

TEST_CASE_FIXTURE(Cockpit, "a script that reads WT.Event sees the press, each repeat and the release") {
  PutScripts("[log]\n(L:Log) 10 * (l:wt.event,number) + (>L:Log)\n");
  LaunchBound("TestGauge;0;0;0;0;joystick:0:button:3;3;0;log\nAny;-2;1;ffff;0;@GEAR_UP;0;0;log\n");
  Press(kButton);
  Frames(15);
  Release(kButton);
  Send("GEAR_UP");
  // The digits are the events in order: the press 1, repeats 2 and 3 on frames 12 and 15, the
  // release 0, then 1 and 0 for GEAR_UP.
  CHECK(panels.Lvar("Log") == 123010);
}

TEST_CASE_FIXTURE(Cockpit, "a script stands in for the click on a gauge of the panel") {
  PutPanel("[Window00]\ngauge00=Zeta!Dial, 0, 0\ngauge01=maker!knob, 0, 0\ngauge02=Maker!Lamp, 0, 0\n");
  PutScripts("[knob]\n(M:Event) 'RightSingle' == (>L:Pushed) (M:Event) (>L:Seen)\n");
  // The halves of 8004 give a right click on the press and a middle release, hence M in Seen.
  // Pushed has to be checked before the release, which runs the script again and overwrites it.
  LaunchBound("Maker!Knob;1;1;0;8004;A;0;0;knob\nZeta!Dial;-1;1;ffff;2000;B;0;0;knob\n");
  Press("A");
  CHECK(panels.Lvar("Pushed") == 1);
  Release("A");
  CHECK(panels.Lvar("Seen") == 'M');
  CHECK(Tap("B").empty());
  CHECK(panels.Lvar("Seen") == 'l');
}

TEST_CASE_FIXTURE(Cockpit, "local variables get their start values only when the settings have changed") {
  const std::string longest(63, 'n');
  // Spaces before the equals sign are dropped, a missing or unreadable value counts as 0, and a
  // line without a name is skipped. A name of 63 characters is taken, one of 64 is not.
  LaunchWith("[LocalVariables]\nAlpha  =5\nTwo words=-1.5e2\nBare\nOdd=x\n=3\n" + longest + "=1\n" + longest +
             "n=2\n");
  std::vector<std::string> variables;
  for (const auto& [name, value] : panels.variables) {
    variables.push_back(platform::Format("%s=%g", name.c_str(), value));
  }
  CHECK(variables == std::vector<std::string>{"Alpha=5", "Two words=-150", "Bare=0", "Odd=0", longest + "=1",
                                              "WT.Event=0", "WT.Result=0", "WT.Mouse=0"});

  panels.Lvar("Alpha") = 9;
  LoadAircraft("Other");
  CHECK(panels.Lvar("Alpha") == 9);

  using std::filesystem::last_write_time;
  // The text stays the same and only the time of the file moves on, which is enough for the reload
  // to set Alpha back to 5.
  last_write_time(SettingsFile(), last_write_time(SettingsFile()) + std::chrono::seconds(5));
  Command(kReload);
  CHECK(panels.Lvar("Alpha") == 5);
}
