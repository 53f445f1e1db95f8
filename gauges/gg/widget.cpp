#include "gauges/gg/widget.h"

#include <ranges>

#include "gauges/gg/drawing.h"
#include "platform/fsx/gauges.h"
#include "platform/numbers.h"

namespace gg {

void GUIbase::AddChild(GUIbase* child) {
  children.push_back(child);
  child->parent = this;
  if (child->visible) Invalidate();
}

void GUIbase::SetVisible(bool show) {
  if (visible == show) return;
  visible = show;
  Invalidate();
}

void GUIbase::Invalidate() {
  if (redrawFlag) {
    *redrawFlag = true;
  } else if (parent) {
    parent->Invalidate();
  }
}

void GUIbase::DrawTree(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  if (!visible) return;
  const float left = rect.x;
  const float top = rect.y;
  graphics.TranslateTransform(left, top);
  Paint(graphics, font);
  for (GUIbase* child : children) child->DrawTree(graphics, font);
  graphics.TranslateTransform(-left, -top);
}

bool GUIbase::DispatchMouse(int32_t x, int32_t y, uint32_t flags, bool broadcast) {
  if (!visible) return false;
  x -= rect.x;
  y -= rect.y;
  const bool inside = x >= 0 && x < rect.width && y >= 0 && y < rect.height;

  // A child may reach beyond its parent, as a popup does, so it is asked wherever the point is.
  for (GUIbase* child : std::views::reverse(children)) {
    if (child->DispatchMouse(x, y, flags, broadcast)) return true;
  }
  if (!broadcast) return inside && OnMouse(x, y, flags);

  if (hovered != inside) {
    hovered = inside;
    OnHoverChanged();
  }
  if (!inside && (flags & fsx::kAnySingleClick)) OnMouse(x, y, kClickElsewhere);
  return false;
}

bool GUIbase::RouteMouse(int32_t x, int32_t y, uint32_t flags) {
  DispatchMouse(x, y, flags, true);
  return DispatchMouse(x, y, flags, false);
}

void GUIbase::ScaleLayout(float factor) {
  const auto scaled = [factor](int32_t units) {
    return platform::Truncate(static_cast<float>(units) * factor);
  };
  rect = {scaled(design.x), scaled(design.y), scaled(design.width), scaled(design.height)};
  for (GUIbase* child : children) child->ScaleLayout(factor);
}

void ControlBase::SetText(std::wstring to) {
  text = std::move(to);
  Invalidate();
}

void ControlBase::SetEnabled(bool enable) {
  if (enabled == enable) return;
  enabled = enable;
  Invalidate();
}

Gdiplus::RectF ControlBase::Bounds() const { return Gdiplus::RectF(0, 0, rect.width, rect.height); }

void ControlBase::PaintFrame(Gdiplus::Graphics& graphics, Argb color) const {
  if (framed) Outline(graphics, color, Gdiplus::RectF(0, 0, rect.width - 1, rect.height - 1));
}

}
