/*
 * Flies a random stream of gestures for each seed, then loads the module again on the files which
 * that flight left and compares the cameras it lists with those stored. Along the way the flight
 * gathers in `reached` what it came across, and the landmarks are looked up there to show that the
 * stream went far enough. Install runs only before the stream, so the second load sees the
 * stream's own results.
 */
#include "platform/profile.h"
#include "tests/endurance/gestures.h"

namespace {

constexpr int kGesturesPerRound = 600;

// A stream that has not been everywhere by then goes on.
constexpr int kExtension = 100, kMostExtensions = 100;

// A stream that no longer gets to these places proves little. Each is known by a text that only it shows.
constexpr struct {
  const char* place;
  // Not always a drawn text: "keyboard hook", for one, is put into `reached` by LongFlight::Type.
  const char* text;
} kLandmarks[] = {
    {"the configuration dialog", "Gyrovane Camera Configuration"},
    {"the preferences dialog", "Gyrovane Preferences"},
    {"the assignment dialog", "New POV or Axis Assignment"},
    {"a bound gauge", "bound gauge"},
    {"a text box", "keyboard hook"},
    {"the nearest airports", "XHOM"},
    {"the nearest stations", "Marsh"},
    {"the radios", "radio tuning"},
    {"the folder browser", "Coast"},
    {"the index maps", "@north"},
    {"the plate search", "XQRS"},
    {"a captured shortcut", "button:"},
    {"the camera sets", "Jet"},
    {"the sensitivities", "Inertia"},
};

Names PlacesMissed(const LongFlight& flight) {
  Names missed;
  for (const auto& landmark : kLandmarks) {
    const auto shows = [&](const std::string& text) { return Contains(text, landmark.text); };
    if (std::ranges::none_of(flight.reached, shows)) missed.push_back(landmark.place);
  }
  return missed;
}

// Roaming cameras are left out, since only those near the aircraft are loaded.
int FixedCamerasIn(const std::string& path) {
  constexpr int kTypeBits = 3;
  const platform::Profile file(path);
  return std::ranges::count_if(file.SectionNames(0x10000), [&](const std::string& section) {
    // Only the lowest two bits count as the type, so a stored 6 is taken as 2. A missing entry
    // reads as 0.
    const camera::TypeId type{file.ReadInt(section, "Type", 0) & kTypeBits};
    return section.starts_with("Camera.") && type != camera::TypeId::Roaming;
  });
}

void CheckThatCamerasLoad(LongFlight& flight) {
  flight.Load(LongFlight::With::ModuleOnly);
  flight.Begin();
  for (const std::string aircraft : kAircraft) {
    Step("loading the cameras again");
    flight.LoadAircraft(aircraft);
    const std::string alias =
        platform::Profile(flight.FileOf(aircraft)).ReadText("Common", "Alias", MAX_PATH);
    // An aircraft with an alias is measured by the file of the aircraft it names, not by its own.
    // The global file counts for every aircraft.
    const int stored =
        FixedCamerasIn(flight.GlobalFile()) + FixedCamerasIn(flight.FileOf(alias.empty() ? aircraft : alias));
    const int loaded = std::ranges::count_if(*flight.Editor().GetCameras(), [](const camera::Camera& camera) {
      return !camera.Is(camera::TypeId::Roaming);
    });
    // More cameras than the files hold are accepted; only a lost one fails.
    CHECK_MESSAGE(loaded >= stored, aircraft);
  }
  flight.End();
}

}

TEST_CASE_FIXTURE(LongFlight, "random events, clicks, keys and commands leave camera files that load") {
  ForEachSeed([&](uint32_t seed) {
    Scene("a random stream");
    random = Random(seed);
    // The fixture serves all seeds, so places reached under an earlier one would otherwise count
    // for this one.
    reached.clear();
    Install(folders, files);
    Load(With::Gauges);
    Begin();
    Roam(*this, kGesturesPerRound);
    // Stops as soon as no place is missed. At the limit Roam has been asked for 600 + 100 * 100 =
    // 10,600 gestures, and the check below then fails with the places still missed.
    for (int more = 0; more < kMostExtensions && !PlacesMissed(*this).empty(); ++more)
      Roam(*this, kExtension);
    CHECK(PlacesMissed(*this) == Names{});
    End();
    CheckThatCamerasLoad(*this);
  });
}
