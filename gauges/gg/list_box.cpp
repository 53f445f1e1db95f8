/*
 * Keeps rows of text with a first visible and a current row, and turns mouse events into
 * scrolling, hovering and selecting. Paint sets rowHeight, on which hit tests, scroll bar and
 * visible rows depend; before that no bar shows and no row is hit. OnMouse handles the wheel
 * first, then passes the event to the bar or the rows.
 */
#include "gauges/gg/list_box.h"

#include <algorithm>

#include "gauges/gg/tab_stops.h"
#include "platform/fsx/gauges.h"
#include "platform/numbers.h"

namespace gg {

using Gdiplus::RectF;

ListBox::ListBox(const Rect& rect) : ControlBase(rect) { framed = true; }

// Drops the current row without calling onHover, so a callback can clear the list without being
// called again.
void ListBox::Clear() {
  items.clear();
  current = -1;
  firstVisible = 0;
  Invalidate();
}

void ListBox::AddItem(std::wstring text, Argb colour, int32_t kind, const int32_t* tabs) {
  items.push_back({std::move(text), kind, colour, tabs});
  Invalidate();
}

ListItem ListBox::GetItem(int32_t index) const {
  return index >= 0 && index < RowCount() ? items[index] : ListItem{};
}

int32_t ListBox::VisibleRows() const {
  return rowHeight > 0 ? std::max(rect.height, 0) / rowHeight : INT32_MAX;
}

void ListBox::SetCurrent(int32_t row) {
  if (current == row) return;
  current = row;
  Invalidate();
}

bool ListBox::ScrollUp() {
  if (firstVisible <= 0) return false;
  --firstVisible;
  Invalidate();
  return true;
}

bool ListBox::ScrollDown() {
  // Subtracts instead of adding to VisibleRows(), which may be INT32_MAX and would overflow. Ten
  // rows with four visible stop at firstVisible 6.
  if (RowCount() - firstVisible <= VisibleRows()) return false;
  ++firstVisible;
  Invalidate();
  return true;
}

bool ListBox::OnMouse(int32_t x, int32_t y, uint32_t flags) {
  if (flags == kClickElsewhere) {
    OnClickElsewhere();
    return false;
  }
  if (flags & fsx::kAnyWheel) {
    const bool scrolled =
        ((flags & fsx::MOUSE_WHEEL_DOWN) && ScrollDown()) || ((flags & fsx::MOUSE_WHEEL_UP) && ScrollUp());
    // After a scroll the event goes on, since a still pointer now lies over another row.
    if (!scrolled) return true;
  }

  // Any drag counts as one on the bar, so that scrolling goes on when the pointer slips off it.
  if (HasScrollBar() && (x > rect.width - rowHeight || (flags & fsx::MOUSE_LEFTDRAG))) {
    OnScrollBar(y, flags);
  } else if (!clickSelect || (flags & fsx::kAnySingleClick)) {
    OnRows(y, flags);
  }
  return true;
}

void ListBox::OnClickElsewhere() {
  // A list that selects by clicks keeps its row here; one that follows the pointer drops it and
  // reports that once.
  if (clickSelect || current < 0) return;
  SetCurrent(-1);
  if (onHover) onHover(-1, kClickElsewhere);
}

void ListBox::OnScrollBar(int32_t y, uint32_t flags) {
  SetCurrent(-1);
  if (!(flags & (fsx::MOUSE_LEFTSINGLE | fsx::MOUSE_LEFTDRAG))) return;

  if (y <= rowHeight) {
    ScrollUp();
  } else if (y >= rect.height - rowHeight) {
    ScrollDown();
  } else {
    // The track between the arrows stands for all rows, and the row pointed at moves to the
    // middle. With height 120, rows of 10 and 100 items, y = 60 points at row 50; 12 rows are
    // visible, so firstVisible becomes 44. The two tests above ensure a positive divisor.
    const int32_t pointedAt = int64_t{y - rowHeight} * RowCount() / (rect.height - 2 * rowHeight);
    firstVisible = std::clamp(pointedAt - VisibleRows() / 2, 0, RowCount() - VisibleRows());
    Invalidate();
  }
}

void ListBox::OnRows(int32_t y, uint32_t flags) {
  // Both the space below the last row and a list not yet painted give -1.
  int32_t row = rowHeight > 0 ? y / rowHeight + firstVisible : -1;
  if (row >= RowCount()) row = -1;

  // Must be compared before SetCurrent makes the two equal.
  const bool changed = row != current;
  SetCurrent(row);
  // A click on the row that is already current is reported again; row can be -1 here.
  if (enabled && onSelect && (changed || (flags & fsx::kAnySingleClick))) onSelect(row, flags);
  // By now the rows may be others, and the current row with them.
  if (changed && onHover) onHover(current, flags);
}

void ListBox::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  const TextPainter painter(graphics, font, TextPainter::Place::BottomLeft);
  // Even without a font a row is 2 pixels high, so later divisions by rowHeight do not meet 0.
  rowHeight = platform::Truncate(painter.FontHeight()) + 2;
  // Measured once and kept, while rowHeight is taken anew at every paint.
  if (tabUnit == 0) tabUnit = CharacterWidth(painter);

  Fill(graphics, colorBackground, Bounds());
  if (framed) Outline(graphics, colorFrame, RectF(-1, -1, rect.width, rect.height));
  const int32_t shown = std::min(VisibleRows(), RowCount() - firstVisible);
  for (int32_t line = 0; line < shown; ++line)
    PaintRow(graphics, painter, firstVisible + line, line * rowHeight);
  if (HasScrollBar()) PaintScrollBar(graphics, font);
}

void ListBox::PaintRow(Gdiplus::Graphics& graphics, const TextPainter& painter, int32_t row,
                       int32_t y) const {
  const ListItem item = GetItem(row);
  const auto layoutOf = [&](const Cell& cell) { return RectF(cell.x, y, rect.width - cell.x, rowHeight); };
  std::vector<Cell> cells = PlaceCells(painter, item.text, item.tabs, tabUnit);
  // What remains has a layout of positive width, and the last cell is the one where the highlight
  // ends.
  std::erase_if(cells, [&](const Cell& cell) { return cell.text.empty() || cell.x >= rect.width; });

  if (row == current && !cells.empty()) {
    const RectF last = painter.Measure(cells.back().text, layoutOf(cells.back()));
    Fill(graphics, colorHighlight, RectF(0, last.Y, last.GetRight(), last.Height));
  }
  for (const Cell& cell : cells) painter.Draw(cell.text, item.colour, layoutOf(cell));
}

void ListBox::PaintScrollBar(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) const {
  // Takes off both arrow boxes and a pixel at each end: a height of 120 with rows of 10 leaves 98.
  const int32_t trackLength = rect.height - 2 * rowHeight - 2;
  const int32_t left = rect.width - rowHeight - 2;
  if (left < 0 || rect.height < rowHeight + 2) return;

  const RectF bar(left, 1, rowHeight, rect.height - 2);
  Fill(graphics, colorBackground, bar);
  Outline(graphics, colorFrame, bar);

  const TextPainter painter(graphics, font, TextPainter::Place::Centre);
  const auto paintArrow = [&](std::wstring_view arrow, int32_t top) {
    const RectF box(left, top, rowHeight, rowHeight);
    Outline(graphics, colorFrame, box);
    painter.Draw(arrow, colorFrame, box);
  };
  paintArrow(L"\u25B2", 1);
  paintArrow(L"\u25BC", rect.height - rowHeight - 1);

  // With 100 rows, 12 of them visible, and a track of 98, the thumb is 11 pixels long and lies 43
  // down the track at row 44. A bar is painted only when there are rows, so the divisor is not 0.
  const auto onTrack = [&](int64_t rows) { return rows * trackLength / RowCount(); };
  Fill(graphics, colorFrame,
       RectF(left, rowHeight + 1 + onTrack(firstVisible), rowHeight, onTrack(VisibleRows())));
}

}
