/*
 * Describes a small sample installation as a map from full paths to contents, and puts it on the
 * disk. SoundFiles builds the map; Install makes the disk agree with it before a flight, whatever
 * the last flight left behind; PathOf finds a path by its ending. The texts refer to each other
 * and to names used by the tests, so a name changed in one place has to be changed in the others.
 */
#include "tests/endurance/installation.h"

#include <filesystem>
#include <stdexcept>

#include "standin/samples/navaid_file.h"
#include "standin/samples/test_images.h"

namespace {

// The rows under WTControls share the names count and mouse with the sections of kScripts. The
// variable Runs occurs there too, and in the request that AskForVariable sends.
constexpr char kModuleSettings[] = R"([ThrustReverser]
NullZone=20
ReverseAutoOff=1
FullScaleAxis=0
[Axes]
UnTrimRate=2
[Wisptap]
InitialRepeatDelay=2
HoldTimeout=3
[SimulatorTime]
TimeSetMode=2
RestoreFuel=1
[Weather]
WindSmooth=1
WindSpeedChangeLimit=20
WindSpeedChangeRate=10
WindDirectionChangeLimit=10
WindDirectionChangeRate=5
[KneeBoard]
PageMask=101101
StartPage=2
[AirGroups]
Trainer\model=3 12
[LocalVariables]
Runs=1
[Blacklist]
TestGauge=N
[WTControls]
TestGauge;1;1;0;2002;A;0;0;count
TestGauge;1;4;0;8008;B;2;1
TestGauge;-1;5;ffff;0;C;-1;10;count
TestGauge;-1;6;3;0;C;-2;0
Any;-2;44;8001;0;D;-3;77
Maker!Dial;0;0;0;2000;E;0;0;mouse
Ventrix;-1;4;ffff;0;Shift+F;0;0
Ventrix;-1;6;ffff;0;joystick:0:button:0;3;0
Dialmark;-1;7;ffff;0;joystick:0:button:1;0;0
TestGauge;-1;3;ffff;0;@GEAR_UP
)";

constexpr char kScripts[] = R"([count]
(L:Runs) 1 + (>L:Runs) 0 (>L:WT.Result)
[mouse] a comment
(M:Event) 'LeftSingle' scmp (>L:Clicked)
)";

// The shortcuts go on from those in kOwnCameras, 5 and 6 after 1 to 4, so that no two cameras
// share one. The test of failed saves shows Chase by its name.
constexpr char kGlobalCameras[] = R"([Vantorel]
AllowTwoKeys=1
[Common]
CCP=0.100,0.200,0.300,0.400
ACP=1.000,-1.000,0.500,0.000
WCP=0.000,0.000,0.000,0.000
SCP=-0.500,0.500,0.000,1.000
RP=0.200,0.000,0.100,0.000
POVm1=2
POVm2=103
Accel=3
JA0=305419896
ASens=1,-1,1,1,-1,1,1
ANZ=500
ANL=15
KAFdist=2.5
GaugePos=0.2000,0.3000
[Camera.000]
Name=Tower
Type=2
Pos=47.510000,8.490000,450.00,0.1000,0.0000,1.0000,1.000
Cmd=Ctrl+5
[Camera.001]
Name=Chase
Type=11
Pos=0.0000,3.0000,-20.0000,0.0000,0.0000,0.0000,0.800
Cmd=Ctrl+6
)";

// Serves both the Trainer and the Jet. The test of failed saves needs the camera named Wing.
constexpr char kOwnCameras[] = R"([Camera.000]
Name=Pilot
Type=28
Pos=-0.3000,0.0500,0.1000,0.2000,0.0000,0.5000,1.000
StartUp=1
Cmd=Ctrl+1
[Camera.001]
Name=Overhead
Type=8
PAZ=0,0.2,0,-60,0,270,0.7
Cmd=Ctrl+2
[Camera.002]
Name=Wing
Type=9
Pos=4.0000,1.0000,-2.0000,0.0000,0.0000,0.0000,1.000
Cmd=Ctrl+3
[Camera.003]
Name=Tail
Type=33
Pos=3.0000,0.3000,12.0000,0.0000,0.0000,0.0000,1.000
Cmd=Ctrl+4
)";

// The simulator takes panel=lent to mean the folder panel.lent. The Trainer has one, whose
// panel.cfg only refers on to the panel of the Jet.
constexpr char kVariations[] = "[fltsim.0]\ntitle=Trainer 100\npanel=lent\n[Views]\nEyepoint=-3.5,-0.9,1.9\n";

// A small font in a small window: drawing is what takes the time.
constexpr char kChartSettings[] = R"([Controls]
WheelSensivity=20
[Airports]
Radius=60
UpdatePeriod=1
[Navaids]
RangeExt=10
[Viewer]
Font=Lucida Console
FontSize=7
MRUsize=4
MenuAlpha=50
CaptionAlpha=50
RouteColor=FF0000FF
RouteWidth=3
Interpolation=5
ZoomMode=1
ChartMode=0
ICAOfilter=X
ICAO=XPLT
IndexHash=1
)";

// Each gauge starts at 0, 0 and has the size_mm of its window, so that it fills it.
constexpr char kPanelWindows[] = R"([Window Titles]
Window00=Folioscope
Window01=Gyrovane cameras
[Window00]
size_mm=260,160
ident=10193
gauge00=Dialmark!Folioscope, 0, 0, 260, 160
window_size=0.260,0.200
window_pos=0.100,0.100
[Window01]
size_mm=354,253
ident=10194
gauge00=Dialmark!CameraDialog, 0, 0, 354, 253
)";

// All lie within half a degree of 47.5, 8.5, where Travel often puts the aircraft.
const samples::Navaids kNavaids = {
    .airports = {{"XHOM", 47.55, 8.5, 118275, "ATIS", 1416, "Home", {{"27L", 268, 9000, 150, 11030, 270}}},
                 {"XEDG", 47.1, 8.9, 119000, "AWOS", 25, "Edge", {{"9", 88, 4000, 75, 10895, 90}}}},
    .stations = {{"HIL", 47.6, 8.4, 11680, "VOR", 130, "Hill"},
                 {"VT", 47.4, 8.5, 10800, "VOT", 40, "Test"},
                 {"NB", 47.7, 8.6, 175050, "NDB", 40, "Marsh"},
                 {"DM", 47.5, 8.8, 11325, "DME", 40, "Ridge"}},
};

// The names are relative to the user folder. ChartSettings and the file @north.cfg refer to some
// of them.
constexpr struct {
  const char* name;
  int width, height;
} kImages[] = {
    {"Charts\\West.png", 330, 220},         {"Charts\\East.jpg", 90, 200},
    {"Charts\\@north.bmp", 200, 120},       {"Charts\\Coast\\Bay.gif", 40, 30},
    {"Charts\\Coast\\Cape.tif", 60, 40},    {"Charts\\Coast\\Dot.bmp", 1, 1},
    {"Plates\\XPLT\\Approach.png", 60, 90}, {"Plates\\XPLT\\Ground.png", 90, 60},
    {"Plates\\XQRS\\Arrival.png", 60, 90},
};

// Both folders must end with a backslash, since file names are appended directly. The parentheses
// make each group a std::string first: two plain character arrays could not be added.
std::string ChartSettings(const std::string& charts, const std::string& plates) {
  const std::string view = "\nX=20\nY=10\nScale=100\nPin=1\nRoute=10.0 10.0;80.5 60.0;\n";
  return kChartSettings + ("[ChartFolder]\nStart=" + charts + "\nLast=" + charts) +
         ("\nIndex=" + charts + "@north.bmp\n[PlateFolder]\nStart=" + plates + "\nLast=" + plates) +
         ("\n[MapSlot.0]\nFile=" + charts + "West.png" + view + "Zoomed=0\nIndex=0\n") +
         ("[MapSlot.1]\nFile=" + charts + "East.jpg" + view + "Zoomed=1\n") +
         ("[IapSlot.0]\nFile=" + plates + "XPLT\\Approach.png" + view + "Zoomed=1\n");
}

}

Files SoundFiles(const standin::Folders& folders) {
  const std::string &settings = folders.settings, &airplanes = folders.airplanes, &user = folders.user;
  // The content of IAPdb is given with its length of 16, because it holds zero bytes and would
  // otherwise end at the first one.
  Files files = {
      {settings + "Ventrix.cfg", kModuleSettings},
      {settings + "Orvscripts.cfg", kScripts},
      {settings + "Orvcameras.cfg", kGlobalCameras},
      {settings + "Folioscope.cfg", ChartSettings(user + "Charts\\", user + "Plates\\")},
      {settings + "IAPdb", std::string("abcd\1\0\0\0efgh\3\0\0\0", 16)},
      {settings + samples::kNavaidFileName, samples::NavaidFile(kNavaids)},
      {settings + "SimObjects\\Trainer\\state.cfg",
       "[Engine]\nHours=1234\n[Orvfuel]\nLevels=1,2,3,4,5,6,7,8,9,10,11.5\n"},
      {settings + "GaugeDump\\GaugeDump.cfg", "[Other]\r\nDial;10;0;0\r\n[TestGauge]\r\nOld;1;0;0\r\n"},
      {airplanes + "Trainer\\Orvcameras.cfg", kOwnCameras},
      {airplanes + "Trainer\\aircraft.cfg", kVariations},
      {airplanes + "Trainer\\panel.lent\\panel.cfg", "[fltsim]\nalias=Jet\\panel\n"},
      {airplanes + "Jet\\Orvcameras.cfg", kOwnCameras},
      {airplanes + "Jet\\sim.cfg", kVariations},
      {airplanes + "Jet\\panel\\panel.cfg",
       "[Window00]\ngauge00=Maker!Dial,1,2\ngauge01=TestGauge!Radio,3,4\n"},
      {airplanes + "Linked\\Orvcameras.cfg", "[Common]\nAlias=Jet\n"},
      {folders.simulator + "Gauges\\missionpanels.cfg", kPanelWindows},
      {user + "Charts\\@north.cfg",
       "0|0|100|0|100|120|0|120|West.png\r\n100|0|200|0|200|120|100|120|Coast\\Bay.gif\r\n"},
  };
  for (const auto& [name, width, height] : kImages) {
    // The image is encoded to the disk and read back, so that the map holds the very bytes of the
    // file. So this function writes images itself, while the other files reach the disk through
    // Install.
    samples::WriteImage(user + name, width, height, samples::Quadrants(width, height));
    files[user + name] = standin::FileContent(user + name);
  }
  return files;
}

// Only the settings and airplanes folders are cleared of extra files. What a test adds to the user
// folder, such as damaged images, is not swept up with them.
void Install(const standin::Folders& folders, const Files& files) {
  namespace fs = std::filesystem;
  // Gathered first and removed afterwards, so that the folders do not change while they are being
  // walked.
  std::vector<fs::path> leftOver;
  for (const std::string& folder : {folders.settings, folders.airplanes}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      // Paths are compared as plain strings, so the keys must be spelled just as the iterator
      // gives them, with the same slashes and case.
      if (!entry.is_directory() && !files.contains(entry.path().string())) leftOver.push_back(entry.path());
    }
  }
  for (const fs::path& path : leftOver) fs::remove(path);
  for (const auto& [path, content] : files) {
    if (standin::FileContent(path) != content) standin::PutFile(path, content);
  }
}

// The first match wins, so the ending must be long enough to be unique: four paths end in
// Orvcameras.cfg. Case matters.
std::string PathOf(const Files& files, const std::string& ending) {
  for (const auto& file : files) {
    if (file.first.ends_with(ending)) return file.first;
  }
  // A misspelt name thus stops the test at once.
  throw std::runtime_error("the installation has no " + ending);
}
