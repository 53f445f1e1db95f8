/*
 * Keeps menu items and shows them as a box of rows or as a strip from left to right. Both find the
 * item under the pointer and pass it to PointAt, which decides whether onCommand runs. The box
 * measures itself in Paint while its height is 0; the strip does so in Layout, which also renders
 * the picture that Paint copies. Changes to the list of items call ForgetSize, because the sizes
 * follow from the captions.
 */
#include "gauges/gg/menus.h"

#include <algorithm>

#include "gauges/gg/drawing.h"
#include "platform/fsx/gauges.h"
#include "platform/numbers.h"

namespace gg {

using Gdiplus::RectF;
using platform::Truncate;

MenuBase::MenuBase(const Rect& rect) : GUIbase(rect) {
  colorBackground = kGrey;
  colorText = kBlack;
}

// Only moves the menu; the width and height passed in are ignored.
void MenuBase::SetRect(const Rect& to) {
  rect.x = to.x;
  rect.y = to.y;
}

void MenuBase::Clear() {
  items.clear();
  hoveredItem = -1;
  ForgetSize();
}

void MenuBase::AddItem(int32_t id, std::wstring text, uint32_t flags, bool checked) {
  items.push_back({.id = id, .text = std::move(text), .flags = flags, .checked = checked});
  ForgetSize();
}

void MenuBase::RemoveItem(int32_t index) {
  if (!HasItem(index)) return;
  items.erase(items.begin() + index);
  // Later items move down by one, so the old index could now mean another item.
  hoveredItem = -1;
  ForgetSize();
}

MenuItem& MenuBase::GetItem(int32_t index) {
  static MenuItem none;
  // A wrong index gets a shared dummy, blanked each time so that nothing written to it earlier
  // comes back. A reference to a real item lasts only until items are added or removed.
  return HasItem(index) ? items[index] : (none = {});
}

void MenuBase::PointAt(int32_t index, uint32_t flags) {
  // Hovering reports an item once, on arrival, and a click reports it again, so onCommand has to
  // tell the two apart by the flags.
  const bool isNews = index != hoveredItem || (flags & fsx::kAnySingleClick);
  hoveredItem = index;
  if (isNews && HasItem(index) && onCommand) onCommand(items[index].id, flags);
}

MenuBox::MenuBox(const Rect& rect) : MenuBase(rect) { visible = false; }

bool MenuBox::OnMouse(int32_t, int32_t y, uint32_t flags) {
  if (flags == kClickElsewhere) {
    hoveredItem = -1;
    SetVisible(false);
    return false;
  }
  // With rows of 16, y = 40 is row 2, or none if there are only two items. Before the first paint
  // rowHeight may be 0.
  const int32_t row = rowHeight > 0 && HasItem(y / rowHeight) ? y / rowHeight : -1;
  if (row != hoveredItem) Invalidate();
  PointAt(row, flags);
  return true;
}

void MenuBox::Measure(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  const TextPainter painter(graphics, font);
  // Rounds up: 15.2 becomes 16, while 15 stays 15.
  rowHeight = Truncate(painter.FontHeight() + 0.999f);
  for (const MenuItem& item : items) {
    // The extra rowHeight is the column at the left for the check mark. A width that is already
    // larger stays.
    rect.width = std::max(rect.width, Truncate(rowHeight + painter.Measure(item.text).Width + 1));
  }
  rect.height = std::ssize(items) * rowHeight;
}

void MenuBox::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  if (items.empty()) return;
  if (rect.height == 0) Measure(graphics, font);
  Fill(graphics, colorBackground, RectF(0, 0, rect.width, rect.height));

  const TextPainter captions(graphics, font, TextPainter::Place::BottomLeft);
  const TextPainter marks(graphics, font);
  for (int32_t row = 0; row < std::ssize(items); ++row) {
    const MenuItem& item = items[row];
    const RectF area(0, row * rowHeight, rect.width, rowHeight);
    Argb ink = item.flags & kEmphasised ? colorEmphasis : colorText;
    // The hovered row's colour takes precedence over emphasis.
    if (row == hoveredItem) {
      Fill(graphics, colorHighlight, area);
      ink = colorHighlightText;
    }
    captions.Draw(item.text, ink, RectF(rowHeight, area.Y, rect.width - rowHeight, rowHeight));
    if (item.checked) marks.Draw(L"v", ink, area);
    if (item.flags & kSeparatorBelow) {
      Line(graphics, colorText, 2, area.GetBottom(), rect.width - 2, area.GetBottom());
    }
  }
}

bool MenuStrip::OnMouse(int32_t x, int32_t, uint32_t flags) {
  if (flags == kClickElsewhere) {
    hoveredItem = -1;
    return false;
  }
  // Searches from the right for the last item that starts at or before x: with starts 0, 50 and
  // 90, x = 60 gives item 1.
  int32_t index = std::ssize(items) - 1;
  while (index >= 0 && items[index].x > x) --index;
  if (index >= 0) PointAt(index, flags);
  return true;
}

Size MenuStrip::Layout(const Gdiplus::Font* font) {
  // Measuring comes first because the picture is rendered at the size it finds.
  MeasureItems(font);
  const Size size{rect.width, rect.height};
  cache_.Render(size, colorBackground, [&](Gdiplus::Graphics& graphics) { PaintItems(graphics, font); });
  return cache_.IsEmpty() ? Size{} : size;
}

void MenuStrip::MeasureItems(const Gdiplus::Font* font) {
  // One pixel is enough, as the bitmap only supplies a graphics object to measure with.
  Gdiplus::Bitmap surface(1, 1, PixelFormat32bppARGB);
  Gdiplus::Graphics graphics(&surface);
  const TextPainter painter(graphics, font);
  rect.width = 0;
  for (MenuItem& item : items) {
    item.x = rect.width;
    // Leaves 2 pixels on either side of the text, which PaintItems starts at x + 2.
    rect.width += Truncate(painter.Measure(item.text).Width + 4);
  }
  rect.height = Truncate(painter.FontHeight() + 2);
}

void MenuStrip::PaintItems(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) const {
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  const TextPainter painter(graphics, font);
  for (const MenuItem& item : items) {
    painter.Draw(item.text, colorText, Unbounded(RectF(item.x + 2, 1, 0, rect.height)));
    if (&item != &items.front()) Line(graphics, colorText, item.x, 0, item.x, rect.height);
  }
}

void MenuStrip::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  if (cache_.IsEmpty() || rect.height == 0) Layout(font);
  // A visible child keeps the strip at full opacity even after the pointer has left the strip.
  const bool inUse = hovered || std::ranges::any_of(children, &GUIbase::visible);
  cache_.Draw(graphics, inUse ? 1 : opacity);
}

}
