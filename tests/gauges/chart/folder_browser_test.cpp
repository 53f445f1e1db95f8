/*
 * Walks the chart gauge's file browser with the mouse and checks the lines it draws, the folder it
 * remembers and how it copes with drives and linked folders. Most checks go through ChartFlight's
 * texts, while FindFiles() is called directly for an empty root. The loop test redirects two file
 * functions in Dialmark's imports, so an ordinary folder acts as a link.
 */
#include <algorithm>

#include "gauges/chart/folders/find_files.h"
#include "tests/gauges/chart/chart_flight.h"

using namespace samples;

namespace {

constexpr char kHint[] = "Lclick - Open; Rclick - DefaultDir; Mclick - Close";

// As if every folder named "Loop" were a link to the folder that holds it.
std::wstring Resolved(std::wstring path) {
  // Five characters are "\Loop", so the backslash after it stays: Plates\Loop\Loop\KJFK shrinks to
  // Plates\KJFK. A path that merely ends in \Loop is left as it is.
  for (size_t at; (at = path.find(L"\\Loop\\")) != path.npos;) path.erase(at, 5);
  return path;
}

HANDLE WINAPI FindThroughLinks(const wchar_t* pattern, WIN32_FIND_DATAW* found) {
  return FindFirstFileW(Resolved(pattern).c_str(), found);
}

HANDLE WINAPI OpenThroughLinks(const wchar_t* path, DWORD access, DWORD sharing,
                               SECURITY_ATTRIBUTES* security, DWORD creation, DWORD flags, HANDLE pattern) {
  return CreateFileW(Resolved(path).c_str(), access, sharing, security, creation, flags, pattern);
}

}

TEST_CASE_FIXTURE(ChartFlight, "the browser lists folders and then images, and walks the tree") {
  // Neither d.if, e.jpeg nor the bare png may be listed. South.png is a folder in spite of its
  // name, and has to appear among the folders.
  for (const char* name : {"b.tiff", "A.GIF", "_x.tif", "d.if", "e.jpeg", "png", "south.png\\z.bmp"}) {
    standin::PutFile(charts + name, "");
  }
  WriteImage(charts + "North\\Coast.bmp", 700, 500, Coordinates);
  Start();
  // A.GIF is shown with its extension in small letters, and the underscore sorts before the
  // letters.
  const Texts top = {kHint, "..\\", "North", "south.png", "_x.tif", "A.gif", "b.tiff"};
  CHECK(Shown() == top);

  Click("North");
  CHECK(Shown() == Texts{kHint, "..\\", "Coast.bmp"});
  Click("..\\");
  Click("..\\");
  CHECK(Shows("Charts"));
  Click(kMiddle, Button::Right);
  CHECK(Shown() == top);

  Click("North");
  const Spot line = Find("Coast.bmp");
  Drag(line, {line.x + 2, line.y});  // a click by a hand that is not quite still
  // The centre of the image is 350,250, and the drag's two pixels to the right make it 348.
  CHECK(ImageAt() == Spot{348, 250});

  Start();
  Click(kMiddle, Button::Middle);
  CHECK(Shown() == Texts{kHint, "..\\", "Coast.bmp"});
  Click(kMiddle);  // below the last line
  CHECK(Shown() == Texts{"Coast"});
}

TEST_CASE_FIXTURE(ChartFlight, "at a drive's root the browser offers the drives") {
  settings.DeleteSection("ChartFolder");
  Start();
  CHECK_FALSE(Shows("..\\"));
  Click(kMiddle, Button::Right);  // there is no default folder
  CHECK(Shows("windows"));
  Click(charts.substr(0, 2));
  Stop();
  // A drive is offered as "C:", say, and remembered with its backslash as "C:\".
  CHECK(Saved("ChartFolder", "Last") == charts.substr(0, 3));
}

TEST_CASE_FIXTURE(ChartFlight, "an empty root finds nothing") {
  CHECK(chart::FindFiles(L"", chart::Listing::Subfolders).empty());
}

TEST_CASE_FIXTURE(ChartFlight, "a loop of linked folders is walked once") {
  standin::PutFile(plates + "KJFK\\ILS 4R.png", "");
  standin::PutFile(plates + "Loop\\unseen", "");
  settings.WriteText("Viewer", "ICAO", "ZZZZ");
  settings.WriteText("Viewer", "ICAOfilter", "K");
  // The workers stay held until both functions are redirected, or the walk could start on the
  // folders as they really are.
  Start(true);
  const standin::ImportOverride find(gauges.Dialmark(), "kernel32.dll", "FindFirstFileW", FindThroughLinks);
  const standin::ImportOverride open(gauges.Dialmark(), "kernel32.dll", "CreateFileW", OpenThroughLinks);
  gauges.workers->Release();
  Menu(kIap);
  Menu(kIap);
  // Listing Loop yields the plates folder again, with KJFK and Loop in it. A second walk through
  // it would count the airport twice or never end.
  CHECK(std::ranges::count(Shown(), "KJFK [1]") == 1);
}
