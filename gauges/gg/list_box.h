// A list of text rows that scrolls by the wheel, and by a bar of its own when the rows do not fit.
#pragma once

#include "gauges/gg/drawing.h"
#include "gauges/gg/widget.h"

namespace gg {

struct ListItem {
  std::wstring text;
  int32_t kind = 0;  // whatever the owner wants to know the row by
  Argb colour = kBlack;
  // Tab stops in characters, each from the one before, ended by a negative value. They must outlive the row.
  const int32_t* tabs = nullptr;
};

class ListBox : public ControlBase {
 public:
  explicit ListBox(const Rect& rect = {});

  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  void Clear();
  void AddItem(std::wstring text, Argb colour, int32_t kind = 0, const int32_t* tabs = nullptr);

  // A copy, which a callback can keep while it refills the list. Beyond the rows it is an empty one.
  ListItem GetItem(int32_t index) const;

  int32_t RowCount() const { return std::ssize(items); }

  // The whole rows that fit; INT32_MAX before the first paint.
  int32_t VisibleRows() const;

  // Calls neither callback.
  void SetCurrent(int32_t row);

  int32_t rowHeight = 0;  // known from the first paint
  std::vector<ListItem> items;
  int32_t firstVisible = 0;
  float tabUnit = 0;  // the width of a character, measured at the first paint

  // Both may clear or refill the list. Row -1 is none.
  void (*onSelect)(int32_t row, uint32_t flags) = nullptr;  // a click or a new current row, while enabled
  void (*onHover)(int32_t row, uint32_t flags) = nullptr;   // a new current row

  int32_t current = -1;
  bool clickSelect = false;  // the current row changes by clicks only, and does not follow the pointer

 private:
  bool HasScrollBar() const { return RowCount() > VisibleRows(); }
  bool ScrollUp();
  bool ScrollDown();
  void OnClickElsewhere();
  void OnScrollBar(int32_t y, uint32_t flags);
  void OnRows(int32_t y, uint32_t flags);

  void PaintRow(Gdiplus::Graphics& graphics, const TextPainter& painter, int32_t row, int32_t y) const;
  void PaintScrollBar(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) const;
};

}
