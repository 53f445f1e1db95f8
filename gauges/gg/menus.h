// A bar of captions and a drop-down box. They only report; what a hover or a click means is the owner's
// affair.
#pragma once

#include "gauges/gg/picture_cache.h"
#include "gauges/gg/widget.h"

namespace gg {

// The flags of an item in a menu box.
inline constexpr uint32_t kSeparatorBelow = 1;
inline constexpr uint32_t kEmphasised = 2;

struct MenuItem {
  int32_t x = 0;  // its left edge in a menu strip, once that is laid out
  int32_t id = 0;
  std::wstring text;
  uint32_t flags = 0;
  bool checked = false;
};

class MenuBase : public GUIbase {
 public:
  explicit MenuBase(const Rect& rect = {});

  // Takes the position only: the size comes from the items.
  void SetRect(const Rect& to) override;

  // After these the menu has no size until it is measured again. They do not invalidate.
  void Clear();
  void AddItem(int32_t id, std::wstring text, uint32_t flags = 0, bool checked = false);
  void RemoveItem(int32_t index);

  // Good until the items change. Beyond the items it is an empty one that belongs to no menu.
  MenuItem& GetItem(int32_t index);

  // Hears of every click on an item of any menu, and of the pointer entering one. It may change the items.
  static inline void (*onCommand)(int32_t id, uint32_t flags) = nullptr;

  std::vector<MenuItem> items;
  int32_t hoveredItem = -1;

 protected:
  bool HasItem(int32_t index) const { return index >= 0 && index < std::ssize(items); }
  void PointAt(int32_t index, uint32_t flags);

 private:
  void ForgetSize() { rect.width = rect.height = 0; }
};

// Starts hidden, takes its size when it is painted, and hides itself at a click elsewhere.
class MenuBox : public MenuBase {
 public:
  explicit MenuBox(const Rect& rect = {});

  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  int32_t rowHeight = 0;

 private:
  void Measure(Gdiplus::Graphics& graphics, const Gdiplus::Font* font);
};

class MenuStrip : public MenuBase {
 public:
  using MenuBase::MenuBase;

  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;
  void OnHoverChanged() override { Invalidate(); }

  // Places the items and renders them; to be called after they have changed. Gives the strip's size.
  Size Layout(const Gdiplus::Font* font);

  // While the pointer is elsewhere and no child is shown.
  float opacity = 1;

 private:
  void MeasureItems(const Gdiplus::Font* font);
  void PaintItems(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) const;

  PictureCache cache_;
};

}
