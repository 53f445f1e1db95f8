// Dialmark.dll as a file: what the simulator and the configuration program find in it.
#include <algorithm>
#include <set>

#include "standin/libraries.h"
#include "tests/support/flight.h"

namespace {

using Names = std::vector<std::string>;

struct Library : Flight {
  Library() { gauges.Load(); }

  template <class Record>
  const Record* At(DWORD offset) const {
    return reinterpret_cast<const Record*>(reinterpret_cast<const char*>(gauges.Dialmark()) + offset);
  }

  template <class Record>
  const Record* Directory(int entry) const {
    const auto* headers = At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    return At<Record>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
  }

  std::string Resource(const char* type, const char* name) const {
    const HRSRC found = FindResourceA(gauges.Dialmark(), name, type);
    REQUIRE(found);
    return {static_cast<const char*>(LockResource(LoadResource(gauges.Dialmark(), found))),
            SizeofResource(gauges.Dialmark(), found)};
  }
};

}

TEST_CASE_FIXTURE(Library, "it exports its three names and imports only what Windows brings") {
  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
  Names names;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    names.push_back(At<char>(At<DWORD>(exports->AddressOfNames)[i]));
  CHECK(names == Names{"ImportTable", "Linkage", "OrvIMC"});
  CHECK(exports->NumberOfFunctions == 3);

  const std::set<std::string> ofWindows = {"dinput8.dll",  "gdi32.dll",  "gdiplus.dll",
                                           "kernel32.dll", "msvcrt.dll", "user32.dll"};
  for (const auto* dll = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); dll->Name; ++dll) {
    std::string name = At<char>(dll->Name);
    CharLowerA(name.data());
    CHECK_MESSAGE(ofWindows.contains(name), name);
  }
}

TEST_CASE_FIXTURE(Library, "it carries the surface bitmap, the catalogue and a version") {
  const platform::Owned<HANDLE, DeleteObject> bitmap(
      LoadImageA(gauges.Dialmark(), MAKEINTRESOURCEA(9728), IMAGE_BITMAP, 0, 0, 0));
  BITMAP layout{};
  GetObjectA(bitmap.get(), sizeof layout, &layout);
  CHECK(layout.bmWidth == 1);
  CHECK(layout.bmHeight == 1024);

  const std::string catalogue = Resource("OrvIMC", "EVENTS");
  CHECK(catalogue.starts_with("1;;Toggle between Map & Plate modes\r\n2;;"));
  CHECK(catalogue.ends_with("\r\n8;;Set Airport info mode\r\n"));
  CHECK(std::ranges::count(catalogue, '\n') == 8);
  CHECK_FALSE(Resource(RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO)).empty());
}

TEST_CASE_FIXTURE(Library, "its linkage lists the gauges, each with a hidden root and a drawing element") {
  const auto& linkage = *standin::Export<fsx::GaugeLinkage<>*>(gauges.Dialmark(), "Linkage");
  CHECK(linkage.moduleId == 0x13);
  CHECK(linkage.version == 0x900);

  Names names;
  for (const fsx::GAUGEHDR* const* entry = linkage.Gauges(); *entry; ++entry) {
    const fsx::GAUGEHDR& gauge = **entry;
    names.push_back(gauge.name);
    CHECK(gauge.version == 900);
    CHECK(gauge.size_x_mm == 100);
    CHECK(gauge.mouseRects == nullptr);

    const fsx::Element& root = **gauge.elements;
    CHECK(std::vector{root.resourceId, root.imageFlags, root.next[0]->resourceId, root.next[0]->imageFlags} ==
          std::vector<uint32_t>{9728, 0x40000000, 9728, 0x24});
    CHECK(root.next[0]->gauge == &gauge);
    CHECK(root.next[1] == nullptr);
  }
  CHECK(names == Names{"Folioscope", "CameraDialog"});
}

TEST_CASE_FIXTURE(Library, "it leaves the process when it is unloaded, before Ventrix or after") {
  Launch();
  Command(10);
  CHECK(gauges.Chart().IsOpen());
  Frames(2);
  SUBCASE("before") {}
  SUBCASE("after") {
    SimStop();
    StopVentrix();
    UnloadVentrix();
  }
  gauges.Unload();
  CHECK(GetModuleHandleA("Dialmark") == nullptr);
}
