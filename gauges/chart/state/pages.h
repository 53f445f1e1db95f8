// Which page the gauge shows, and the widgets that go with it.
#pragma once

#include <cstdint>

namespace chart {

enum class Page : int32_t {
  // The main pages. The setting ChartMode holds their numbers.
  Map = 0,
  Plate = 1,
  Airports = 2,
  Navaids = 3,

  // Overlays, which lie over a main page.
  Index = 5,
  PlateSearch = 6,
  ChartBrowser = 7,
  PlateBrowser = 8,
};

constexpr bool IsOverlay(Page page) { return page > Page::Navaids; }
constexpr bool IsNearestList(Page page) { return page == Page::Airports || page == Page::Navaids; }
constexpr bool ShowsImage(Page page) {
  return page == Page::Map || page == Page::Plate || page == Page::Index;
}

struct PageState {
  // Shows that page's widgets. Loading its image or filling its list is the caller's business, except that a
  // nearest list falls due at once.
  Page SetPage(Page next);

  // Goes from an overlay to the chart or plate that it is about. A main page stays.
  Page ClosePage();

  // Goes back to where a list was opened from.
  Page GoBack() { return SetPage(page == mode ? previous : mode); }

  Page mode = Page::Map;  // the main page
  Page page = Page::Map;
  Page previous = Page::Map;  // the main page before this one
};

extern PageState Pages;

// A nearest list is built anew when both of these tick counts have run out.
extern int32_t ListRefreshCountdown;
extern int32_t ListActivityDelay;

inline constexpr wchar_t kNearestListHint[] = L"Any click - Close";
inline constexpr wchar_t kIndexHint[] = L"Ldrag - Move map; Rclick - Go to Chart";

}
