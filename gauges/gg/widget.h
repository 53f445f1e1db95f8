// The tree of widgets that a gauge paints and feeds with mouse events, all on the simulator's main thread.
// A widget never paints by itself: a change sets the gauge's redraw flag, and the gauge repaints the tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gauges/gg/colors.h"
#include "platform/gdiplus.h"

namespace gg {

struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const Rect&) const = default;
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const Size&) const = default;
};

// What OnMouse gets in place of the simulator's mouse flags when a click fell outside the widget.
inline constexpr uint32_t kClickElsewhere = 0;

// The fields are the owner's to write. After a write that changes the picture, call Invalidate.
class GUIbase {
 public:
  explicit GUIbase(const Rect& rect = {}) : rect(rect), design(rect) {}
  virtual ~GUIbase() = default;
  GUIbase(const GUIbase&) = delete;
  GUIbase& operator=(const GUIbase&) = delete;

  virtual void SetRect(const Rect& to) { rect = to; }

  // The point is relative to the widget. Tells whether the widget consumed the event.
  virtual bool OnMouse(int32_t x, int32_t y, uint32_t flags) = 0;

  // The widget's top left corner is at (0, 0). Without a font, texts are left out.
  virtual void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) = 0;

  virtual void OnHoverChanged() {}

  // The child is not owned, and lies on top of those added before it. Not to be called from a callback.
  void AddChild(GUIbase* child);

  void SetVisible(bool show);

  // Sets the redraw flag of the tree that the widget is in, if it is in one.
  void Invalidate();

  void DrawTree(Gdiplus::Graphics& graphics, const Gdiplus::Font* font);

  // One of the two passes of a mouse event, at a point relative to the parent. The broadcast pass tells every
  // visible widget whether it is hovered and of a click outside it; the delivery pass offers the event to the
  // widgets under the point, topmost first, and tells whether one consumed it.
  bool DispatchMouse(int32_t x, int32_t y, uint32_t flags, bool broadcast);

  // Both passes, in their order.
  bool RouteMouse(int32_t x, int32_t y, uint32_t flags);

  // Makes the rectangles of the whole subtree from their design rectangles, without going through SetRect.
  void ScaleLayout(float factor);

  Rect rect;    // in pixels, relative to the parent
  Rect design;  // in tenths of a line of text
  GUIbase* parent = nullptr;
  bool* redrawFlag = nullptr;  // only on a root
  std::vector<GUIbase*> children;
  bool visible = true;
  bool hovered = false;

  Argb colorBackground = kBlack;
  Argb colorFrame = kDarkGrey;
  Argb colorDisabled = kGrey;
  Argb colorText = kLightGrey;
  Argb colorHighlight = kBlue;
  Argb colorHighlightText = kWhite;
  Argb colorEmphasis = kYellow;
};

// The root of a gauge's tree, or a container that shows nothing of itself.
class GaugeWindow : public GUIbase {
 public:
  using GUIbase::GUIbase;

  bool OnMouse(int32_t, int32_t, uint32_t) override { return false; }
  void Paint(Gdiplus::Graphics&, const Gdiplus::Font*) override {}
};

// Every widget but the menus.
class ControlBase : public GUIbase {
 public:
  explicit ControlBase(const Rect& rect = {}, std::wstring text = {})
      : GUIbase(rect), text(std::move(text)) {}

  virtual void SetText(std::wstring to);
  virtual void SetEnabled(bool enable);

  bool enabled = true;
  std::wstring text;
  bool framed = false;

 protected:
  Gdiplus::RectF Bounds() const;

  // A line along the inside of the edge, if the control is framed.
  void PaintFrame(Gdiplus::Graphics& graphics, Argb color) const;
};

}
