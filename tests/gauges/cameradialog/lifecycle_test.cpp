/*
 * Takes the dialog through flights where Ventrix is absent, stopped or unloaded, through closing
 * and disconnecting in varying order, and through restarts with a stored window place. The tests
 * click a whole set of widgets while the cameras behind them are gone, then look at the window or
 * at the files. Files are read after Exit() or Reopen(), once the session that made the edits is
 * over.
 */
#include "platform/paths.h"
#include "standin/libraries.h"
#include "tests/gauges/cameradialog/editor.h"

namespace {

struct Lifecycle : Editor {
  void ClickEverything() {
    const std::initializer_list<const gg::GUIbase*> widgets = {
        &DeleteButton, &CloneButton,       &MoveDownButton,    &SaveButton,    &ResetButton,
        &SyncButton,   &SmoothCheck,       &ShortcutBox,       &CameraListBox, &LinkToButton,
        &AliasListBox, &CloneConfigButton, &PreferencesButton, &DefaultsButton};
    // No frame runs between these clicks, so they meet the dialog without a chance to catch up;
    // the frames come after the last one.
    for (const gg::GUIbase* widget : widgets) Window().Click(PointOn(*widget).x, PointOn(*widget).y);
    Frames();
  }

  std::string GaugePos() const { return platform::Profile(GlobalFile()).ReadText("Common", "GaugePos", 99); }
  std::vector<LONG> Place() { return {Window().Place().x, Window().Place().y}; }
};

}

TEST_CASE_FIXTURE(Lifecycle, "without Ventrix the dialog is empty, and finds it at the next opening") {
  gauges.Load();
  Open();
  ClickEverything();
  CHECK(std::ranges::count(LookAt(CameraListBox), 0xFFD2691E) == 0);
  Window().SavePicture("camera_dialog_without_ventrix");
  Click(CloseButton);
  CHECK_FALSE(Window().IsOpen());

  // Ventrix arrives after the gauges here, the reverse of Start(), and the next opening has to
  // find it.
  Launch();
  Open();
  CHECK(SelectedRow() == 0);
}

TEST_CASE("no order of closing, disconnecting, stopping and unloading loses a camera or an edit") {
  // The letters start out sorted, as next_permutation() needs to reach all 24 orders. The 12 that
  // unload Ventrix before stopping it are skipped; continue still evaluates the loop's condition,
  // and so moves on to the next order.
  std::string order = "cdsu";
  do {
    if (order.find('u') < order.find('s')) continue;
    CAPTURE(order);
    Lifecycle flight;
    flight.Start();
    flight.Click(CloneButton);
    flight.Click(PreferencesButton);
    flight.Slide(MovementSliders[0], 30);

    bool connected = true;
    for (const char step : order) {
      if (step == 'c') flight.Window().Close();
      if (step == 'd') flight.Window().Serve(fsx::GaugeService::Disconnect);
      if (step == 's') flight.StopVentrix();
      if (step == 'u') flight.UnloadVentrix();
      connected = connected && step != 'd';
      // The clicks include Delete and Defaults, which must change nothing once Ventrix has
      // stopped. In "csdu" they follow s but not u, since the gauge is disconnected by then.
      if (connected && (step == 's' || step == 'u')) flight.ClickEverything();
    }
    flight.Exit();
    CHECK(flight.NamesIn(flight.FileOf("Trainer")) == Names{"Pilot", "Pilot (Clone)", "Wing"});
    CHECK(flight.NamesIn(flight.GlobalFile()) == Names{kDefaultRoaming, kDefaultSpot});
    // Five characters are just the first value of the stored list, that of the slider moved above.
    CHECK(platform::Profile(flight.GlobalFile()).ReadText("Common", "CCP", 5) == "1.000");
  } while (std::ranges::next_permutation(order).found);
}

TEST_CASE_FIXTURE(Lifecycle, "Ventrix may vanish between two clicks") {
  Start();
  Click(CloneButton);
  Click(LinkToButton);
  StopVentrix();
  UnloadVentrix();
  ClickEverything();
  // The first round ended with frames, so this one meets a dialog that has had time to notice the
  // loss.
  ClickEverything();
  CHECK(SelectedRow() == -1);
}

TEST_CASE_FIXTURE(Lifecycle, "the window fits its font and comes back where it was left, within the view") {
  standin::PutFile(folders.settings + "Folioscope.cfg", "[Viewer]\nFontSize=10\n");
  Start();
  const SIZE size = Window().Size();
  CHECK(size.cx == doctest::Approx(23.6 * 13.3).epsilon(0.03));
  Window().MoveTo(250, 400);
  Click(CloneButton);
  Reopen();
  // The place is stored as shares of the view, which is 1000 by 800: 250 / 1000 and 400 / 800.
  CHECK(GaugePos() == "0.2500,0.5000");
  CHECK(Place() == std::vector<LONG>{250, 400});

  Window().MoveTo(0, 100);
  Exit();
  CHECK(GaugePos() == "0.2500,0.5000");

  // 0.9 would put the left edge at 900, so the window is pulled back until it fits. -0.5 becomes 0
  // while 0.125 * 800 gives 100, and a part that is not a number voids the good 0.5 beside it.
  const struct {
    const char* stored;
    std::vector<LONG> place;
  } kCases[] = {
      {"0.9 ,1e30", {1000 - size.cx, 800 - size.cy}}, {"-0.5,0.125", {0, 100}}, {"0.5,nan", {0, 0}}};
  for (const auto& [stored, place] : kCases) {
    platform::Profile(GlobalFile()).WriteText("Common", "GaugePos", stored);
    gauges.Load();
    Open();
    CHECK(Place() == place);
    gauges.Unload();
  }
}

// The dialog starts the chart gauge's workers, and nothing ever waits for them.
TEST_CASE_FIXTURE(Flight, "a worker that outlasts the simulator's hold on Dialmark unloads it when it ends") {
  platform::UniqueLibrary dialmark = standin::LoadOrThrow(folders.simulator + "Gauges\\Dialmark.dll");
  standin::ThreadWatch workers(dialmark.get());
  workers.Hold();
  fsx::GAUGEHDR* gauge = standin::Export<fsx::GaugeLinkage<>*>(dialmark.get(), "Linkage")->Gauges()[1];
  gauge->gauge_callback(gauge, fsx::GaugeService::PreInitialize, 0);
  gauge->gauge_callback(gauge, fsx::GaugeService::Disconnect, 0);

  // This gives up the test's own hold on the DLL. The worker has yet to run code in it, so the DLL
  // must stay loaded until that worker ends.
  dialmark.reset();
  CHECK(GetModuleHandleA("Dialmark") != nullptr);
  workers.Release();
  CHECK(workers.Wait());
  CHECK(GetModuleHandleA("Dialmark") == nullptr);
}
