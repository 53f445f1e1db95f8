#include "platform/paths.h"

#include <windows.h>

#include <vector>

#include "standin/folders.h"
#include "tests/support/testing.h"

TEST_CASE_FIXTURE(standin::Folders, "a file has one resolved name, however its path is spelled") {
  // "\xC5sa" is "Åsa" in the code page of the stand-in's Windows, "\xE5sa" its lower case.
  standin::PutFile(airplanes + "Jet Airliner\\OrvCameras.cfg", "");
  standin::PutFile(airplanes + "\xC5sa\\OrvCameras.cfg", "");
  const std::string listed = platform::ResolvedPath(airplanes);
  const std::string jet = listed + "Jet Airliner\\";
  const std::string asa = listed + "\xC5sa\\";
  char shortName[MAX_PATH] = {};
  REQUIRE(GetShortPathNameA((jet + "OrvCameras.cfg").c_str(), shortName, MAX_PATH) > 0);
  REQUIRE(platform::FolderNameOf(shortName) != "Jet Airliner");

  const struct {
    std::string what, spelled, resolved;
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
      {"nothing", "", ""},
  };
  for (const auto& row : cases) {
    CAPTURE(row.what);
    CHECK(platform::ResolvedPath(row.spelled) == row.resolved);
  }
}

TEST_CASE("resolved paths are compared without case, as Windows compares names") {
  CHECK(platform::IsSamePath("C:\\Glider\\Orvcameras.cfg", "c:\\GLIDER\\orvcameras.cfg"));
  CHECK(platform::IsSamePath("C:\\\xC5sa\\x.cfg", "C:\\\xE5SA\\X.CFG"));
  CHECK_FALSE(platform::IsSamePath("C:\\Glider\\x.cfg", "C:\\Glider.\\x.cfg"));
  CHECK_FALSE(platform::IsSamePath("C:\\Glider\\x.cfg", "C:\\Glide\\x.cfg"));
}
