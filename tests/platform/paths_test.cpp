#include "platform/paths.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "standin/folders.h"
#include "tests/support/testing.h"

namespace {

// A folder that only the wide functions can name, with a file in it. Gives its short name.
std::string PutFolderOfItsOwn(const std::wstring& folder, std::string_view content) {
  const std::string shortName = standin::PutWideFolder(folder);
  REQUIRE(platform::ReplaceWholeFile(folder + L"\\OrvCameras.cfg", content));
  return shortName;
}

std::string Lower(std::string text) {
  CharLowerBuffA(text.data(), text.size());
  return text;
}

}

TEST_CASE_FIXTURE(standin::Folders, "a file has one resolved name, however its path is spelled") {
  // "\xC5sa" is "Åsa" in the code page of the stand-in's Windows, "\xE5sa" its lower case.
  standin::PutFile(airplanes + "Jet Airliner\\OrvCameras.cfg", "");
  standin::PutFile(airplanes + "\xC5sa\\OrvCameras.cfg", "");
  // The code page has neither the o with a double acute nor Cyrillic. The nearest spelling of the first is
  // another folder's name.
  standin::PutFile(airplanes + "Gyor Cessna\\OrvCameras.cfg", "Gyor Cessna");
  const std::wstring wideAirplanes = platform::FromCodePage(airplanes);
  const std::wstring gyorFolder = wideAirplanes + L"Gy\u0151r Cessna";
  const std::wstring yakFolder = wideAirplanes + L"\u042F\u043A-52 trainer";
  const std::string gyor = PutFolderOfItsOwn(gyorFolder, "Gy\xC5\x91r Cessna");
  const std::string yak = PutFolderOfItsOwn(yakFolder, "Yak-52 trainer");
  const std::string listed = platform::ResolvedPath(airplanes);
  const std::string jet = listed + "Jet Airliner\\";
  const std::string asa = listed + "\xC5sa\\";
  char shortName[MAX_PATH] = {};
  REQUIRE(GetShortPathNameA((jet + "OrvCameras.cfg").c_str(), shortName, MAX_PATH) > 0);
  REQUIRE(platform::FolderNameOf(shortName) != "Jet Airliner");

  // Where it is given, the file that the resolved path must open, by the name that its folder lists.
  const struct {
    std::string what, spelled, resolved;
    std::wstring opens = {};
  } cases[] = {
      {"as listed", jet + "OrvCameras.cfg", jet + "OrvCameras.cfg"},
      {"another case", airplanes + "jet airliner\\orvcameras.CFG", jet + "OrvCameras.cfg"},
      {"another case beyond ASCII", airplanes + "\xE5SA\\Orvcameras.cfg", asa + "OrvCameras.cfg"},
      {"trailing dots and blanks", airplanes + "Jet Airliner. .\\OrvCameras.cfg.", jet + "OrvCameras.cfg"},
      {"the short names", shortName, jet + "OrvCameras.cfg"},
      {"forward slashes and dots", airplanes + "Jet Airliner/./../Jet Airliner/OrvCameras.cfg",
       jet + "OrvCameras.cfg"},
      {"a file that does not exist yet", airplanes + "jet airliner\\New.cfg.", jet + "New.cfg"},
      {"a folder that does not exist yet", airplanes + "Glider.\\Orvcameras.cfg",
       listed + "Glider\\Orvcameras.cfg"},
      {"wildcards find nothing", airplanes + "J*\\OrvCameras.cfg", listed + "J*\\OrvCameras.cfg"},
      {"a folder", airplanes + "JET AIRLINER\\", jet},
      {"beyond the code page, by the short name", airplanes + gyor + "\\orvcameras.cfg",
       listed + gyor + "\\OrvCameras.cfg", gyorFolder + L"\\OrvCameras.cfg"},
      {"the same in another case", airplanes + Lower(gyor) + ".\\OrvCameras.cfg",
       listed + gyor + "\\OrvCameras.cfg", gyorFolder + L"\\OrvCameras.cfg"},
      {"the neighbour by the nearest spelling", airplanes + "gyor cessna\\OrvCameras.cfg",
       listed + "Gyor Cessna\\OrvCameras.cfg", wideAirplanes + L"Gyor Cessna\\OrvCameras.cfg"},
      {"Cyrillic, by the short name", airplanes + Lower(yak) + "\\OrvCameras.cfg",
       listed + yak + "\\OrvCameras.cfg", yakFolder + L"\\OrvCameras.cfg"},
      {"a file that does not exist yet there", airplanes + Lower(yak) + "\\New.cfg",
       listed + yak + "\\New.cfg"},
      {"nothing", "", ""},
  };
  for (const auto& row : cases) {
    CAPTURE(row.what);
    const std::string resolved = platform::ResolvedPath(row.spelled);
    CHECK(resolved == row.resolved);
    if (!row.opens.empty())
      CHECK(platform::ReadWholeFile(resolved).value_or("no file") ==
            platform::ReadWholeFile(row.opens).value());
  }
}

TEST_CASE("resolved paths are compared without case, as Windows compares names") {
  CHECK(platform::IsSamePath("C:\\Glider\\Orvcameras.cfg", "c:\\GLIDER\\orvcameras.cfg"));
  CHECK(platform::IsSamePath("C:\\\xC5sa\\x.cfg", "C:\\\xE5SA\\X.CFG"));
  CHECK_FALSE(platform::IsSamePath("C:\\Glider\\x.cfg", "C:\\Glider.\\x.cfg"));
  CHECK_FALSE(platform::IsSamePath("C:\\Glider\\x.cfg", "C:\\Glide\\x.cfg"));
}
