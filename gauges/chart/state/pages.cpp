#include "gauges/chart/state/pages.h"

#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"

namespace chart {
namespace {

bool IsBrowser(Page page) { return page == Page::ChartBrowser || page == Page::PlateBrowser; }

const wchar_t* HintOf(Page page) {
  if (IsNearestList(page)) return kNearestListHint;
  if (IsBrowser(page)) return L"Lclick - Open; Rclick - DefaultDir; Mclick - Close";
  if (page == Page::PlateSearch) return L"Lclick - Open; Rclick - Back; Mclick - Close";
  return page == Page::Index ? kIndexHint : nullptr;
}

void ShowWidgetsOf(Page page) {
  Gui.mainList.SetVisible(IsNearestList(page) || IsBrowser(page));
  Gui.platePane.SetVisible(page == Page::PlateSearch);
  Gui.keyPanel.SetVisible(false);

  // A hidden box hears of no click that would take the focus, and would keep every key from the simulator.
  if (page != Page::PlateSearch) Gui.filterBox.SetFocus(false);

  const wchar_t* hint = HintOf(page);
  Gui.hintLine.SetVisible(hint != nullptr);
  if (hint) Gui.hintLine.SetText(hint);
}

}

PageState Pages;
int32_t ListRefreshCountdown = 0;
int32_t ListActivityDelay = 0;

Page PageState::SetPage(Page next) {
  if (mode == Page::Map) Ruler.state = RulerState::None;
  ShowWidgetsOf(next);
  View.redraw = true;

  if (IsNearestList(next) && next != page) {
    // Without a navaid database nothing would replace the lines of the page before.
    Gui.mainList.Clear();
    ListRefreshCountdown = ListActivityDelay = 0;
  }
  if (!IsOverlay(next) && next != mode) {
    previous = mode;
    mode = next;
  }
  return page = next;
}

Page PageState::ClosePage() {
  if (!IsOverlay(page)) return mode;
  return SetPage(page == Page::Index || page == Page::ChartBrowser ? Page::Map : Page::Plate);
}

}
