/*
 * Lists the rectangles of a gauge that react to mouse clicks, with their place in the gauge and
 * their tooltip. A single pass feeds the rectangles in order to a RectWalk, which keeps a stack of
 * open parents and a growing list of tooltips. Rectangles that are not listed must be fed to it
 * too, since they may open a parent or carry a tooltip.
 */
#include "module/commands/dump/gauge_listing.h"

#include <algorithm>
#include <vector>

#include "module/commands/gauge_modules.h"
#include "platform/text.h"

namespace wisptap {
namespace {

using fsx::MOUSERECT;
using platform::Format;

constexpr uint32_t kClickFlags = fsx::kAnySingleClick | fsx::kAnyRelease | fsx::MOUSE_DOWN_REPEAT;
static_assert(kClickFlags == 0xE02E0000);

// Wide enough for any sum of another DLL's numbers.
struct Box {
  int64_t x, y, width, height;
};

struct Tooltip {
  Box box;
  const char* text;  // or, as with the name of a resource, the number of one of the simulator's texts
};

bool RectContains(const Box& outer, const Box& inner) {
  return outer.x <= inner.x && inner.x + inner.width <= outer.x + outer.width && outer.y <= inner.y &&
         inner.y + inner.height <= outer.y + outer.height;
}

// A line break within a name or tooltip would split a row of the listing. "A\r\nB" comes out with
// two spaces.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  std::ranges::replace_if(
      line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

// Follows a list of mouse rectangles, to tell where its children lie and which tooltips they show.
class RectWalk {
 public:
  void Pass(const MOUSERECT& rect) {
    switch (rect.type) {
      case fsx::MouseRectType::Parent: origins_.push_back(BoxOf(rect)); return AddHelpTooltip(rect);
      case fsx::MouseRectType::EndOfParent:
        // The gauge's own box stays at the bottom, so a surplus end leaves origins_.back() valid.
        if (origins_.size() > 1) origins_.pop_back();
        return;
      case fsx::MouseRectType::User:
        if (!rect.tooltip) return AddHelpTooltip(rect);
        // The tooltip applies to the whole box of the innermost open parent, not just to this
        // rectangle.
        return tooltips_.push_back({origins_.back(), rect.tooltip});
      default: return;
    }
  }

  // Positions are relative to the innermost open parent: a child at 10, 5 in a parent at 100, 50
  // lies at 110, 55 in the gauge.
  Box BoxOf(const MOUSERECT& rect) const {
    return {origins_.back().x + rect.x, origins_.back().y + rect.y, rect.width, rect.height};
  }

  // The search runs backwards, so of several tooltips around the box the one recorded last wins,
  // such as an inner parent's over an outer one's. A text number 1234 is written as "#1234".
  std::string TooltipOf(const Box& box, std::string_view fallback) const {
    const auto encloses = [&](const Tooltip& tooltip) { return RectContains(tooltip.box, box); };
    const auto last = std::find_if(tooltips_.rbegin(), tooltips_.rend(), encloses);
    if (last == tooltips_.rend()) return OnOneLine(fallback);
    if (IS_INTRESOURCE(last->text)) return Format("#%u", reinterpret_cast<uintptr_t>(last->text));
    return OnOneLine(last->text);
  }

 private:
  void AddHelpTooltip(const MOUSERECT& rect) {
    if (rect.helpId != 0) tooltips_.push_back({origins_.back(), MAKEINTRESOURCEA(rect.helpId)});
  }

  std::vector<Box> origins_{Box{}};  // the gauge itself, then each open parent
  std::vector<Tooltip> tooltips_;
};

}

std::string_view NameOf(const fsx::GAUGEHDR& gauge) { return gauge.name ? gauge.name : ""; }

std::string ListGauge(const fsx::GAUGEHDR& gauge, int gaugeIndex) {
  const std::span<MOUSERECT> rects = MouseRectsOf(gauge);
  RectWalk walk;
  std::string rectLines;
  for (int index = 0; index < std::ssize(rects); ++index) {
    const MOUSERECT& rect = rects[index];
    walk.Pass(rect);
    if (!HasMouseFunction(rect) || !(rect.mouseFlags & kClickFlags)) continue;
    const Box box = walk.BoxOf(rect);
    // The index counts skipped rectangles as well, since a binding's code refers to the full list.
    // The flags are written in full, such as 20000000, where a binding line takes 2000.
    rectLines += Format(".;%i;%08x;%lld;%lld;%d;%d;%s\n", index, rect.mouseFlags, box.x, box.y, rect.width,
                        rect.height, walk.TooltipOf(box, NameOf(gauge)).c_str());
  }
  if (rectLines.empty()) return {};
  return Format("%s;%d;%i;0\n", OnOneLine(NameOf(gauge)).c_str(), gauge.size_x_mm, gaugeIndex) + rectLines;
}

}
