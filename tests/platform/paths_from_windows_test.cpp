#include <filesystem>
#include <map>

#include "platform/files.h"
#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "standin/gauges/text_watch.h"
#include "standin/package.h"
#include "standin/samples/navaid_file.h"
#include "tests/module/camera/camera_flight.h"

namespace {

// The pilot's machine, as a module sees it while this lasts: the simulator's executable is `executable`, and
// the drive keeps short names or, as Windows can be told and Wine cannot, none.
std::wstring executable;

template <class Function>
Function* Original(const char* name) {
  return platform::FindExport<Function*>("kernel32.dll", name);
}

DWORD WINAPI ExecutableFileName(HMODULE module, wchar_t* path, DWORD size) {
  if (module) return Original<decltype(GetModuleFileNameW)>("GetModuleFileNameW")(module, path, size);
  // As Windows does, a path that does not fit is cut to the whole buffer.
  const DWORD length = executable.copy(path, size);
  if (length < size) path[length] = L'\0';
  return length;
}

HANDLE WINAPI FindFirstWithoutShortName(const wchar_t* pattern, WIN32_FIND_DATAW* found) {
  const HANDLE search = Original<decltype(FindFirstFileW)>("FindFirstFileW")(pattern, found);
  if (search != INVALID_HANDLE_VALUE) found->cAlternateFileName[0] = L'\0';
  return search;
}

BOOL WINAPI FindNextWithoutShortName(HANDLE search, WIN32_FIND_DATAW* found) {
  if (!Original<decltype(FindNextFileW)>("FindNextFileW")(search, found)) return FALSE;
  found->cAlternateFileName[0] = L'\0';
  return TRUE;
}

struct Machine {
  Machine(HMODULE module, bool shortNames)
      : executable(module, "kernel32.dll", "GetModuleFileNameW", ExecutableFileName) {
    if (shortNames) return;
    first.emplace(module, "kernel32.dll", "FindFirstFileW", FindFirstWithoutShortName);
    next.emplace(module, "kernel32.dll", "FindNextFileW", FindNextWithoutShortName);
  }

  standin::ImportOverride executable;
  std::optional<standin::ImportOverride> first, next;
};

void Put(const std::wstring& path, std::string_view content) {
  std::filesystem::create_directories(platform::FolderOf(path));
  REQUIRE(platform::ReplaceWholeFile(path, content));
}

std::string Content(const std::wstring& path) { return platform::ReadWholeFile(path).value_or(""); }

constexpr uint32_t kOwnIdent = 12000, kNeighbourIdent = 13000;

// A pilot's home, with the settings folder under AppData and the simulator in FSX, and the files of each that
// say whose they are.
std::map<std::wstring, std::string> Home(const std::wstring& home, const std::string& whose, uint32_t ident) {
  const std::wstring settings = home + L"AppData\\Microsoft\\FSX\\";
  std::string panels = standin::FileContent(standin::PackagePath("panel-windows.cfg"));
  panels.replace(panels.find("ident=10193"), 11, "ident=" + std::to_string(ident));
  return {
      {settings + L"Ventrix.cfg", "[WTControls]\nVentrix;-1;4;ffff;0;A;0;0;count\n"},
      {settings + L"Orvscripts.cfg", "[count]\n" + std::to_string(ident) + " (>L:Runs)\n"},
      {settings + L"Orvcameras.cfg", Section(whose, 0) + "[Common]\nGaugePos=0.2500,0.5000\n"},
      {settings + L"Folioscope.cfg", "[Viewer]\nChartMode=2\n"},
      {settings + platform::Widen(samples::kNavaidFileName),
       samples::NavaidFile({{{"X" + whose.substr(0, 3), 47.6f, 8.5f, 0, "", 100, whose}}, {}})},
      {home + L"FSX\\Gauges\\missionpanels.cfg", panels},
  };
}

}

TEST_CASE(
    "the settings folder and the simulator's folder are named in the code page, whatever letters they hold") {
  // The code page has neither Cyrillic nor the Polish L with a stroke, whose nearest spelling is L. A folder
  // of that spelling beside the pilot's holds files of another pilot.
  const struct {
    std::string what;
    std::wstring name;
    bool neighbour = false, shortNames = true;
  } rows[] = {
      {"ASCII", L"Plain"},
      {"Cyrillic", L"\u042F\u043A"},
      {"Polish", L"\u0141ukasz"},
      {"Polish beside its nearest spelling", L"\u0141ukasz", true},
      {"Polish beside it, on a drive without short names", L"\u0141ukasz", true, false},
  };
  for (const auto& row : rows) {
    CAPTURE(row.what);
    CameraFlight flight;
    const std::wstring users = platform::FromCodePage(flight.folders.user);
    const std::wstring home = users + row.name + L'\\';
    const std::wstring settings = home + L"AppData\\Microsoft\\FSX\\";
    const std::wstring nearest = users + platform::FromCodePage(platform::ToCodePage(row.name)) + L'\\';
    const std::string shortName = standin::PutWideFolder(users + row.name);
    const bool named = row.shortNames;
    for (const auto& [path, content] : Home(home, "Own", kOwnIdent)) Put(path, content);
    std::map<std::wstring, std::string> neighbour;
    if (row.neighbour) neighbour = Home(nearest, "Neighbour", kNeighbourIdent);
    for (const auto& [path, content] : neighbour) Put(path, content);
    SetEnvironmentVariableW(L"APPDATA", (home + L"AppData").c_str());
    executable = home + L"FSX\\fsx.exe";
    PutFile(flight.OwnFile(), Section("Seat", 0));

    {
      // Where the code page holds the path, the same bytes as Windows' own 8-bit functions give.
      const Machine machine(platform::ThisModule(), row.shortNames);
      const std::string folder = flight.folders.user + shortName + '\\';
      CHECK(platform::SimulatorFolder() == (named ? folder + "FSX\\" : ""));
      CHECK(platform::SettingsPath("Ventrix.cfg") ==
            (named ? folder + "AppData\\Microsoft\\FSX\\Ventrix.cfg" : ""));
    }

    flight.LoadVentrix();
    std::optional<Machine> machine(std::in_place, flight.Ventrix(), row.shortNames);
    flight.StartVentrix();
    flight.Pause(false);
    flight.SimStart();
    flight.Press("A");
    flight.Release("A");
    CHECK(flight.panels.Lvar("Runs") == (named ? kOwnIdent : 0));
    flight.Command(10);
    CHECK(flight.panels.openWindows.contains(named ? kOwnIdent : 10193));
    CHECK(flight.Loaded() == (named ? Names{"Seat", "Own"} : Names{"Seat"}));
    flight.Show("Seat");
    flight.Named("Seat").global = true;
    flight.Editor().SetStartUp(false);
    flight.Editor().Save();
    const Names global = NamesInText(Content(settings + L"Orvcameras.cfg"));
    CHECK(std::ranges::count(global, "Seat") == named);
    CHECK(std::ranges::count(global, "Own") == 1);

    flight.aircraft["PLANE LATITUDE"] = 47.5;
    flight.aircraft["PLANE LONGITUDE"] = 8.5;
    flight.gauges.Load();
    const Machine gaugeMachine(flight.gauges.Dialmark(), row.shortNames);
    standin::TextWatch texts(flight.gauges.Dialmark());
    flight.gauges.Chart().Open();
    flight.Settle();
    const auto shown = [&](const std::string& text) {
      return std::ranges::any_of(texts.shown, [&](const standin::DrawnText& drawn) {
        return platform::Narrow(drawn.text).find(text) != std::string::npos;
      });
    };
    // The chart gauge takes its folder whole, in wide text.
    CHECK(shown("XOwn"));
    CHECK_FALSE(shown("XNei"));
    flight.gauges.CameraDialog().Open();
    flight.Frames();
    // Without its file the editor stays where the simulator put it.
    const POINT place = flight.gauges.CameraDialog().Place();
    CHECK(std::vector{place.x, place.y} == (named ? std::vector<LONG>{250, 400} : std::vector<LONG>{0, 0}));
    flight.gauges.CameraDialog().MoveTo(500, 200);
    flight.gauges.Chart().MoveTo(100, 200);
    flight.gauges.Unload();
    const platform::WideProfile ownCameras(settings + L"Orvcameras.cfg");
    CHECK(ownCameras.ReadText(L"Common", L"GaugePos", 99) == (named ? L"0.5000,0.2500" : L"0.2500,0.5000"));
    const platform::WideProfile ownPanels(home + L"FSX\\Gauges\\missionpanels.cfg");
    CHECK(ownPanels.ReadText(L"Window00", L"window_pos", 99) == (named ? L"0.100,0.250" : L""));
    // No folder is taken for the current one, which is the stand-in's.
    CHECK(platform::Profile(flight.folders.simulator + "Gauges\\missionpanels.cfg")
              .ReadText("Window00", "window_pos", 99)
              .empty());
    flight.Exit();
    machine.reset();

    for (const auto& [path, content] : neighbour) {
      CAPTURE(platform::ToCodePage(path));
      CHECK(Content(path) == content);
    }
  }
}
