/*
 * Computes the rectangles of the viewer's widgets from the view's size and font, and draws the
 * widget tree and the border. The menu strip is laid out first, because its height becomes the
 * line height by which nearly everything else is placed.
 */
#include "gauges/chart/display/layout.h"

#include <algorithm>

#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"
#include "platform/numbers.h"

namespace chart {
namespace {

// In the order of StripItem.
constexpr const wchar_t* kStripCaptions[] = {L"Map",         kDropDownArrow, L"Idx", kDropDownArrow, L"IAP",
                                             kDropDownArrow, L"<>",          L"NAV", L"Apt"};

int32_t LayOutMenuStrip() {
  // Emptied first, as each layout adds all the items again. An item's id is its index in the
  // captions.
  Gui.menuStrip.Clear();
  for (int32_t id = 0; id < std::ssize(kStripCaptions); ++id) Gui.menuStrip.AddItem(id, kStripCaptions[id]);
  return Gui.menuStrip.Layout(View.font.get()).height;
}

gg::Size KeyPanelSize() {
  constexpr float kKeyMargin = 6;
  const float fontHeight = View.font ? View.font->GetHeight(platform::kScreenDotsPerInch) : 0;
  // Adding a half makes the truncation round to the nearest pixel. A font height of 14.6 gives
  // 21.1 and keys of 21, so the panel is 211 by 85.
  const int32_t key = platform::Truncate(fontHeight + kKeyMargin + 0.5f);
  return {10 * key + 1, 4 * key + 1};
}

void LayOutPlatePane(int32_t line) {
  const gg::Rect& pane = Gui.platePane.rect;
  const gg::Size keys = KeyPanelSize();
  const int32_t buttonLeft = keys.width - line;
  Gui.filterBox.SetRect({0, 0, buttonLeft, line});
  Gui.keyPanelButton.SetRect({buttonLeft, 0, line, line});
  // The panel opens below its button but is pulled left if it would pass the pane's right edge.
  // With 201 for the keys, a line of 20 and a pane of 300, it starts at 99 and not at 181.
  Gui.keyPanel.SetRect({std::min(buttonLeft, pane.width - keys.width), line, keys.width, keys.height});
  Gui.plateList.SetRect({0, line, pane.width, pane.height - line});
}

}

void LayoutGui() {
  const int32_t width = View.size.Width;
  const int32_t height = View.size.Height;
  const int32_t line = View.stripHeight = LayOutMenuStrip();

  Gui.root.SetRect({0, 0, width, height});
  // An open popup stays under its menu item, which does not move with the gauge's size.
  Gui.popup.SetRect({Gui.popup.rect.x, line});
  Gui.hintLine.SetRect({0, height - line, width, line});
  Gui.mainList.SetRect({0, line, width, height - 2 * line});
  Gui.platePane.SetRect({1, line + 1, width - 2, height - 2 * line - 2});
  // Reads the pane's rectangle, so it must follow the line that sets it.
  LayOutPlatePane(line);
  Gui.root.Invalidate();
}

void DrawGui(Gdiplus::Graphics& graphics) {
  // The strip is see-through only over an image; on the other pages it is opaque.
  Gui.menuStrip.opacity = ShowsImage(Pages.page) ? ViewerSettings.menuOpacity : 1;
  Gui.root.DrawTree(graphics, View.font.get());
}

// With plain GDI: GDI+ makes a shape of even so simple a frame, at a third of the cost of the chart inside
// it.
void DrawBorder(Gdiplus::Graphics& graphics) {
  const RECT view{0, 0, View.size.Width, View.size.Height};
  const HDC surface = graphics.GetHDC();
  FrameRect(surface, &view, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  // GDI+ cannot draw on this object until the device context is released. The stock brush needs no
  // deletion.
  graphics.ReleaseHDC(surface);
}

}
