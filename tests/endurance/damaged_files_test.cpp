/*
 * Damages one file of a sound installation at a time and flies with it. Each row of kKinds ties a
 * file to the readers that must be loaded and to a routine that puts the file to use.
 * FlyWithDamaged restores the installation, loads the readers, writes the bad content, and then
 * begins the flight. The random generator is seeded anew for each round, so that a seed repeats
 * its damage.
 */
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "standin/bytes.h"
#include "tests/endurance/gestures.h"

namespace {

// clang-format off
const std::string kBadValues[] = {
    "", "0", "-1", "2147483647", "-2147483648", "4294967295", "99999999999999999999", "1e38", "-1e38", "1e-40",
    "1e999", "nan", "inf", "0x7fffffff", "65536", "1000", "%s%n", "..\\..", "\"", std::string(5000, '9')};
// clang-format on
constexpr uint32_t kBadWords[] = {0,          1,          0xFFFF,     0x7FFFFFFF, 0x80000000,
                                  0xFFFFFFFF, 0x7F800000, 0x7FC00000, 0x7F7FFFFF};
constexpr char kNumberCharacters[] = "0123456789.-";

// Works on the first run of number characters at or after the position. A position inside a number
// spares the digits before it: 1234 hit at the 3 becomes 12 followed by the bad value. With no run
// left, nothing changes.
void ReplaceNumber(Random& random, std::string& bytes, size_t at) {
  const size_t start = bytes.find_first_of(kNumberCharacters, at);
  if (start == bytes.npos) return;
  // A run that reaches the end of the text gives npos here, and replace cuts the huge count down
  // to what is left.
  bytes.replace(start, bytes.find_first_not_of(kNumberCharacters, start) - start, random.Among(kBadValues));
}

// Replaces all that follows the next equals sign on its line, a carriage return included. On a
// last line without a newline, that is everything to the end.
void ReplaceValue(Random& random, std::string& bytes, size_t at) {
  const size_t sign = bytes.find('=', at);
  if (sign != bytes.npos)
    bytes.replace(sign + 1, bytes.find('\n', sign) - sign - 1, random.Among(kBadValues));
}

// In the last three bytes the content grows, since replace takes out fewer than four bytes but
// still puts in four.
void OverwriteWord(Random& random, std::string& bytes, size_t at) {
  bytes.replace(at, sizeof(uint32_t), standin::BytesOf(random.Among(kBadWords)));
}

void FlipBit(Random& random, std::string& bytes, size_t at) { bytes[at] ^= 1 << random.Below(8); }
void DropPiece(Random& random, std::string& bytes, size_t at) { bytes.erase(at, random.Below(40)); }
void RepeatPiece(Random& random, std::string& bytes, size_t at) {
  bytes.insert(at, bytes.substr(at, random.Below(200)));
}

using Mutation = void(Random&, std::string&, size_t at);

// Text mostly keeps its structure, or the bad values would never get past the first line of a parser.
const std::vector<Mutation*> kOfText = {ReplaceNumber, ReplaceNumber, ReplaceNumber, ReplaceNumber,
                                        ReplaceValue,  ReplaceValue,  FlipBit,       OverwriteWord,
                                        DropPiece,     RepeatPiece};
const std::vector<Mutation*> kOfRecords = {OverwriteWord, OverwriteWord, OverwriteWord, FlipBit,
                                           FlipBit,       FlipBit,       DropPiece};

std::string Damaged(Random& random, std::string bytes, bool text) {
  constexpr size_t kBytesPerMutation = 60, kMostMutations = 12;
  // A file of 90 bytes gets one or two mutations. From 660 bytes on, the cap of 12 holds.
  const size_t most = std::min(bytes.size() / kBytesPerMutation + 1, kMostMutations);
  // DropPiece can empty the content, and then there is no position left to draw.
  for (int left = random.Between(1, most); left > 0 && !bytes.empty(); --left) {
    Mutation* mutate = random.Among(text ? kOfText : kOfRecords);
    mutate(random, bytes, random.Below(bytes.size()));
  }
  if (text && random.OneIn(12)) bytes.insert(0, "\xFF\xFE");
  return bytes;
}

void UseModule(LongFlight& flight) {
  for (const char* aircraft : {"Jet", "Linked", "Trainer"}) flight.LoadAircraft(aircraft);
  for (const char* input : kBoundInputs) {
    Step(input);
    flight.Press(input);
    flight.Frames(5);
    flight.Release(input);
    flight.Send("EYEPOINT_FORWARD");
    flight.Send("PAN_VIEW", 90);
    flight.Frames(2);
  }
  Pursue(flight, Activity::Flying, 60);
}

void UseCameras(LongFlight& flight) {
  UseModule(flight);
  Pursue(flight, Activity::Dialogs, 4);
  Pursue(flight, Activity::CameraEditor, 6);
}

void UseChart(LongFlight& flight) { Pursue(flight, Activity::Chart, 8); }

void UseEveryPage(LongFlight& flight) {
  for (const standin::DrawnText& item : flight.menuStrip) {
    Step("visiting a page");
    flight.gauges.Chart().Click(item.at.x, item.at.y);
    flight.Look();
    flight.gauges.Chart().Click(100, 60);
    flight.Look();
  }
  UseChart(flight);
}

void UseImage(LongFlight& flight) {
  Pursue(flight, Activity::Chart, 3);
  flight.ShowPlate();
  Pursue(flight, Activity::Chart, 3);
}

void UseWindows(LongFlight& flight) {
  for (const int toggle : {10, 11, 10, 11}) flight.Command(toggle);
  UseChart(flight);
  Pursue(flight, Activity::CameraEditor, 3);
}

using enum LongFlight::With;

// The file is the ending of a path for PathOf, so it includes the folder where several files share
// a name.
constexpr struct Kind {
  const char* file;
  LongFlight::With readers;
  void (*use)(LongFlight&);
} kKinds[] = {
    {"Ventrix.cfg", ModuleOnly, UseModule},
    {"Orvscripts.cfg", ModuleOnly, UseModule},
    {"state.cfg", ModuleOnly, UseModule},
    {"GaugeDump.cfg", ModuleOnly, UseModule},
    {"aircraft.cfg", ModuleOnly, UseModule},
    {"sim.cfg", ModuleOnly, UseModule},
    {"panel.lent\\panel.cfg", ModuleOnly, UseModule},
    {"panel\\panel.cfg", ModuleOnly, UseModule},
    {"Linked\\Orvcameras.cfg", ModuleOnly, UseModule},
    {"Trainer\\Orvcameras.cfg", Gauges, UseCameras},
    {"FSX\\Orvcameras.cfg", Gauges, UseCameras},
    {"missionpanels.cfg", Gauges, UseWindows},
    {"Folioscope.cfg", Gauges, UseEveryPage},
    {"OrvnavDB.bin", Gauges, UseEveryPage},
    {"IAPdb", Gauges, UseChart},
    {"@north.cfg", Gauges, UseEveryPage},
    {"@north.bmp", Gauges, UseImage},
    {"Approach.png", Gauges, UseImage},
    {"East.jpg", Gauges, UseImage},
    {"Bay.gif", Gauges, UseImage},
    {"Cape.tif", Gauges, UseImage},
};

// Images are named for their round, so that a seed repeated alone makes the same files as in a long run.
uint32_t roundSeed = 0;
int imagesInRound = 0;

// The latest chart and plate. Each is a new file, since Wine keeps some open that it has failed to decode.
std::string NewRecentImage(LongFlight& flight, const std::string& name) {
  // With seed 7, the first image of the round is 7-1-@north.bmp. Both slots get the same path, so
  // one damaged image stands as chart and as plate.
  const std::string number = platform::Format("%u-%d-", roundSeed, ++imagesInRound);
  const std::string path = flight.folders.user + "Damaged\\" + number + name;
  const platform::Profile settings(PathOf(flight.files, "Folioscope.cfg"));
  for (const char* slot : {"MapSlot.0", "IapSlot.0"}) settings.WriteText(slot, "File", path);
  return path;
}

void FlyWithDamaged(LongFlight& flight, const Kind& kind, bool cutShort) {
  Scene(platform::Format("%s, %s", kind.file, cutShort ? "cut short" : "damaged"));
  std::string path = PathOf(flight.files, kind.file);
  // Looked up before the path may change, since the path of a new image is no key of flight.files.
  // The damage is done to a copy, so the next Install still has the sound content to restore.
  const std::string& sound = flight.files.at(path);
  Install(flight.folders, flight.files);
  // This has to follow Install, which would put the old Folioscope.cfg back and so lose the new
  // slots.
  if (kind.use == UseImage) path = NewRecentImage(flight, platform::FileNameOf(path));

  // The simulator has read its panel configuration by then, and still shows the gauges.
  flight.Load(kind.readers);
  // The cut keeps anything from no bytes to all but the last. Files without the ending .cfg get
  // the mutations for records, which mostly hit words and bits.
  PutFile(path, cutShort ? sound.substr(0, flight.random.Below(sound.size()))
                         : Damaged(flight.random, sound, path.ends_with(".cfg")));
  flight.Begin();
  kind.use(flight);
  flight.End();
}

}

TEST_CASE_FIXTURE(LongFlight, "no file that is cut short or damaged causes a crash or a hang") {
  ForEachSeed([&](uint32_t seed) {
    random = Random(seed);
    roundSeed = seed;
    imagesInRound = 0;
    for (const Kind& kind : kKinds) {
      for (const bool cutShort : {true, false}) FlyWithDamaged(*this, kind, cutShort);
    }
  });
}
