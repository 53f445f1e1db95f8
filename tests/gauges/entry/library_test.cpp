// Dialmark.dll as a file: what the simulator and the configuration program find in it.
#include <algorithm>

#include "standin/libraries.h"
#include "tests/support/flight.h"
#include "tests/support/library_file.h"

namespace {

using Names = std::vector<std::string>;

// Only loads the library, without launching anything, as most of these tests read what lies in the
// module.
struct Library : Flight {
  Library() { gauges.Load(); }

  LibraryFile File() const { return LibraryFile(gauges.Dialmark()); }
};

}

TEST_CASE_FIXTURE(Library, "it exports its three names and imports only what Windows brings") {
  CHECK(File().Exports() == Names{"ImportTable", "Linkage", "OrvIMC"});
  CHECK(File().ForeignImports() == Names{});
}

TEST_CASE_FIXTURE(Library, "it carries the surface bitmap, the catalogue and a version") {
  // Sizes of zero without LR_DEFAULTSIZE give the bitmap its own measures. If it does not load,
  // layout stays zero and both checks below fail.
  const platform::Owned<HANDLE, DeleteObject> bitmap(
      LoadImageA(gauges.Dialmark(), MAKEINTRESOURCEA(9728), IMAGE_BITMAP, 0, 0, 0));
  BITMAP layout{};
  GetObjectA(bitmap.get(), sizeof layout, &layout);
  CHECK(layout.bmWidth == 1);
  CHECK(layout.bmHeight == 1024);

  const std::string catalogue = File().Resource("OrvIMC", "EVENTS");
  CHECK(catalogue.starts_with("1;;Toggle between Map & Plate modes\r\n2;;"));
  CHECK(catalogue.ends_with("\r\n8;;Set Airport info mode\r\n"));
  // Eight lines, numbered from 1 to 8, each closed by its line break, the last one too.
  CHECK(std::ranges::count(catalogue, '\n') == 8);
  CHECK_FALSE(File().Resource(RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO)).empty());
}

TEST_CASE_FIXTURE(Library, "its linkage lists the gauges, each with a hidden root and a drawing element") {
  const auto& linkage = *standin::Export<fsx::GaugeLinkage<>*>(gauges.Dialmark(), "Linkage");
  CHECK(linkage.moduleId == 0x13);
  // Hexadecimal here, but the version of each gauge header below is the decimal 900; the two are
  // not the same number.
  CHECK(linkage.version == 0x900);

  Names names;
  // The list has no count: a null pointer ends it.
  for (const fsx::GAUGEHDR* const* entry = linkage.Gauges(); *entry; ++entry) {
    const fsx::GAUGEHDR& gauge = **entry;
    names.push_back(gauge.name);
    CHECK(gauge.version == 900);
    CHECK(gauge.size_x_mm == 100);
    CHECK(gauge.mouseRects == nullptr);

    const fsx::Element& root = **gauge.elements;
    // The root and its only child use the same bitmap and differ in their flags. A null entry ends
    // the children.
    CHECK(std::vector{root.resourceId, root.imageFlags, root.next[0]->resourceId, root.next[0]->imageFlags} ==
          std::vector<uint32_t>{9728, 0x40000000, 9728, 0x24});
    // The child must point back to its own header, which tells the two gauges apart.
    CHECK(root.next[0]->gauge == &gauge);
    CHECK(root.next[1] == nullptr);
  }
  CHECK(names == Names{"Folioscope", "CameraDialog"});
}

TEST_CASE_FIXTURE(Library, "it leaves the process when it is unloaded, before Ventrix or after") {
  Launch();
  // Opens the chart first, so that the library is unloaded after real use, with a window and some
  // drawn frames behind it.
  Command(10);
  CHECK(gauges.Chart().IsOpen());
  Frames(2);
  // The test runs once for each subcase; this one has nothing to do before the unloading.
  SUBCASE("before") {}
  SUBCASE("after") {
    SimStop();
    StopVentrix();
    UnloadVentrix();
  }
  gauges.Unload();
  // The module stays loaded as long as one reference is left, so a null handle means that nobody
  // still holds it.
  CHECK(GetModuleHandleA("Dialmark") == nullptr);
}
