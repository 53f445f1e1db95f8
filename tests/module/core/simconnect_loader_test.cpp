#include "platform/paths.h"
#include "tests/support/flight.h"

namespace {

struct SideBySide : Flight {
  SideBySide() {
    RemoveModule("SimConnect.dll");
    SetEnvironmentVariableA("SystemRoot", (folders.user + "Windows").c_str());
  }
  ~SideBySide() {
    Exit();
    RemoveModule("SimConnect.dll");
    SetEnvironmentVariableA("SystemRoot", systemRoot.c_str());
  }

  std::string Assembly(const std::string& version) const {
    return folders.user + "Windows\\winsxs\\x86_microsoft.flightsimulator.simconnect_" + version;
  }
  std::string Library(const std::string& version) const { return Assembly(version) + "\\SimConnect.dll"; }
  bool IsLoaded(const std::string& version) const { return GetModuleHandleA(Library(version).c_str()); }

  const std::string systemRoot = platform::EnvironmentPath(L"SystemRoot");
  std::string library = standin::FileContent(folders.simulator + "Standin\\SimConnect.dll");
};

}

TEST_CASE_FIXTURE(SideBySide, "the greatest-named folder whose library loads wins") {
  for (const char* version : {"10.0.60905", "10.0.61259", "10.0.61259.0", "10.0.61242"}) {
    standin::PutFile(Library(version), library);
  }
  standin::PutFile(Library("10.0.62000"), "no library");
  standin::PutFile(Assembly("10.0.63000"), "a file, not a folder");
  standin::PutFile(folders.user + "Windows\\winsxs\\zzz_other\\SimConnect.dll", library);

  Launch();
  CHECK(simConnect.connection.open);
  CHECK(IsLoaded("10.0.61259.0"));
  for (const char* version : {"10.0.60905", "10.0.61259", "10.0.61242"}) CHECK_FALSE(IsLoaded(version));
}

TEST_CASE_FIXTURE(SideBySide, "a library that lacks even an unused function is released") {
  const std::string name = "SimConnect_RemoveInputEvent";
  for (size_t at; (at = library.find(name)) != library.npos;) library[at + name.size() - 1] = 'T';
  standin::PutFile(Library("1"), library);

  Launch();
  CHECK_FALSE(simConnect.connection.open);
  CHECK_FALSE(IsLoaded("1"));
}
