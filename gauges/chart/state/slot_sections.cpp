/*
 * Stores each recent list as sections numbered from 0, the most recent entry first, so that the
 * section number carries the order. Loading and saving both count up to mruSize, which means that
 * LoadSettings has to come first. Loading appends to the lists, and expects to find them empty.
 * Charts are converted to the default zoom on their way to the file, plates are written as they
 * are.
 */
#include "gauges/chart/state/slot_sections.h"

#include <cstdio>

#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/slots.h"
#include "platform/files.h"
#include "platform/text.h"

namespace chart {
namespace {

using platform::WideProfile;
using std::to_wstring;

constexpr wchar_t kMapPrefix[] = L"MapSlot.";
constexpr wchar_t kIapPrefix[] = L"IapSlot.";

std::vector<Gdiplus::PointF> ParseRoute(const std::string& text) {
  std::vector<Gdiplus::PointF> route;
  for (const char* rest = text.c_str(); route.size() < kLongestRoute;) {
    Gdiplus::PointF point;
    int length = 0;
    // %n is reached only after both numbers and the semicolon have matched, so length stays 0 for
    // an incomplete point. The text "10.0 20.0;30.0" gives the one point (10, 20), and its rest is
    // dropped.
    std::sscanf(rest, "%f %f;%n", &point.X, &point.Y, &length);
    if (length == 0 || !IsDrawable(point)) break;
    route.push_back(point);
    rest += length;
  }
  return route;
}

std::wstring RouteText(const ChartSlot& slot) {
  std::string text;
  // The format must stay readable for ParseRoute, which needs the semicolon after the last point
  // too. One decimal is kept: 12.34 is written as 12.3.
  for (const Gdiplus::PointF& point : slot.Route) text += platform::Format("%.1f %.1f;", point.X, point.Y);
  return platform::Widen(text);
}

ChartSlot ReadSlot(const WideProfile& file, const std::wstring& section, const std::wstring& path) {
  constexpr size_t kLongestRouteText = 4096;
  // A scale outside 50 to 200 is replaced by 100, not clamped: 400 gives 100. The slot's Zoom
  // keeps its default of 50, to which AtDefaultZoom has fitted the stored centre and route.
  const int scale = file.ReadInt(section, L"Scale", kFullScale);
  return {
      .File = path,
      .X = file.ReadInt(section, L"X", 0),
      .Y = file.ReadInt(section, L"Y", 0),
      .Zoomed = file.ReadFlag(section, L"Zoomed"),
      .Scale = scale >= kSmallestScale && scale <= kLargestScale ? scale : kFullScale,
      .Pin = file.ReadFlag(section, L"Pin"),
      .Route = ParseRoute(platform::Narrow(file.ReadText(section, L"Route", kLongestRouteText))),
      .Index = file.ReadInt(section, L"Index", kNoIndexLink),
  };
}

std::vector<std::wstring> LinesOf(const ChartSlot& slot) {
  std::vector<std::wstring> lines = {
      L"File=" + slot.File,
      L"X=" + to_wstring(slot.X),
      L"Y=" + to_wstring(slot.Y),
      L"Scale=" + to_wstring(slot.Scale),
      L"Zoomed=" + to_wstring(slot.Zoomed),
      L"Pin=" + to_wstring(slot.Pin),
      L"Route=" + RouteText(slot),
  };
  // Without the key, ReadSlot falls back to kNoIndexLink.
  if (slot.Index >= 0) lines.push_back(L"Index=" + to_wstring(slot.Index));
  return lines;
}

void LoadSlots(SlotList& list, const std::wstring& prefix) {
  const WideProfile file = SettingsFile();
  for (size_t number = 0; number < ViewerSettings.mruSize; ++number) {
    const std::wstring section = prefix + to_wstring(number);
    const std::wstring path = file.ReadText(section, L"File", kLongestSettingText);
    // A skipped section leaves no gap: if section 1 of 0 to 2 names a missing file, section 2
    // becomes the second entry.
    if (!path.empty() && platform::Exists(path)) list.push_back(ReadSlot(file, section, path));
  }
}

void SaveSlots(const WideProfile& file, const SlotList& list, const std::wstring& prefix) {
  for (size_t number = 0; number < ViewerSettings.mruSize; ++number) {
    const std::wstring section = prefix + to_wstring(number);
    if (number < list.size()) {
      file.WriteSection(section, LinesOf(list[number]));
    } else {
      // Sections past the end of the list must go, or the next load would bring their old entries
      // back.
      file.DeleteSection(section);
    }
  }
}

// The file has no key for the zoom: a fitted chart is always read as being at the default one.
SlotList AtDefaultZoom(SlotList charts) {
  for (ChartSlot& slot : charts) {
    // Works on a copy, so the charts in use keep their zoom. A fitted chart with X = 300 at 75
    // percent is written with X = 200, its place at 50 percent. One that is not fitted has its
    // Scale in the file and needs no change.
    if (slot.Zoomed) slot.Rescale(slot.Zoom, kDefaultZoom);
  }
  return charts;
}

}

void LoadRecentLists() {
  LoadSlots(MapSlots, kMapPrefix);
  LoadSlots(IapSlots, kIapPrefix);
}

void SaveRecentLists(const WideProfile& file) {
  // Plates need no conversion, since their coordinates are always at 100 percent.
  SaveSlots(file, AtDefaultZoom(MapSlots), kMapPrefix);
  SaveSlots(file, IapSlots, kIapPrefix);
}

}
