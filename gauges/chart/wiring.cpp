/*
 * Connects the global widgets to the code that answers them. Handlers and looks are set first,
 * then the widgets are joined into a tree under the root, with the plate search and the popup menu
 * as subtrees of their own.
 */
#include "gauges/chart/wiring.h"

#include "gauges/chart/input/folder_browser.h"
#include "gauges/chart/input/menu.h"
#include "gauges/chart/input/plate_search.h"
#include "gauges/chart/navaids/nearest_lists.h"
#include "gauges/chart/navaids/radio_tuning.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"

namespace chart {
namespace {

// Four pages share the main list.
void OnMainListSelect(int32_t row, uint32_t flags) {
  // The page is looked up at the moment of the click, because the list keeps one handler while its
  // content changes with the page. On other pages a click does nothing.
  switch (Pages.page) {
    case Page::Airports: IlsListClick(row, flags); break;
    case Page::Navaids: NavaidListClick(row, flags); break;
    case Page::ChartBrowser:
    case Page::PlateBrowser: FolderBrowserClick(row, flags); break;
    default: break;
  }
}

void SetHandlers() {
  // This handler is a static member, set once for the menu classes and not for each menu.
  gg::MenuBase::onCommand = OnMenuCommand;
  Gui.mainList.onSelect = OnMainListSelect;
  Gui.mainList.onHover = OnListActivity;
  Gui.filterBox.onChange = OnFilterChanged;
  Gui.keyPanelButton.onClick = ToggleKeyPanel;
  Gui.keyPanel.onKey = OnKeyPanelKey;
  Gui.plateList.onSelect = PlateListClick;
}

void SetLooks() {
  Gui.hintLine.colorBackground = gg::kGrey;
  Gui.hintLine.colorText = gg::kBlack;
  Gui.mainList.framed = false;
  Gui.plateList.framed = false;
  Gui.keyPanelButton.SetText(kDropDownArrow);
  Gui.keyPanel.colorBackground = gg::kGrey;
}

void AddChildren(gg::GUIbase& parent, std::initializer_list<gg::GUIbase*> bottomToTop) {
  for (gg::GUIbase* child : bottomToTop) parent.AddChild(child);
}

}

void BuildGui() {
  SetHandlers();
  SetLooks();
  // The widgets ask for a redraw through the same flag that SetPage sets.
  Gui.root.redrawFlag = &View.redraw;
  // The order is the stacking order: the menu strip comes last so that its popup lies over the
  // lists, and the key panel below likewise covers the plate list.
  AddChildren(Gui.root, {&Gui.hintLine, &Gui.mainList, &Gui.platePane, &Gui.menuStrip});
  AddChildren(Gui.platePane, {&Gui.plateList, &Gui.filterBox, &Gui.keyPanelButton, &Gui.keyPanel});
  AddChildren(Gui.menuStrip, {&Gui.popup});
}

}
