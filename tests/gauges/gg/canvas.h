// The fixture of the toolkit's tests: a root widget, painted and given the mouse as a gauge does it.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "gauges/frame/surface.h"
#include "gauges/gg/widget.h"
#include "platform/fsx/gauges.h"
#include "platform/text.h"
#include "standin/pictures.h"
#include "tests/support/testing.h"

using Calls = std::vector<std::string>;

// Lets doctest print wide strings when a check fails. It has to stand before the first check that
// compares them.
template <>
struct doctest::StringMaker<std::wstring> {
  static String convert(const std::wstring& text) { return platform::Narrow(text).c_str(); }
};

struct Canvas {
  static constexpr gg::Size kSize{340, 260};

  // GDI+ must run before the font is made. The root keeps the address of redraw, so a Canvas must
  // not be copied or moved.
  Canvas() {
    standin::StartGdiPlus();
    font = frame::CreateGaugeFont(L"Lucida Console", 15);
    root.redrawFlag = &redraw;
  }

  // The order counts: a widget given later lies on those before it, as a label does on its button.
  void Add(std::initializer_list<gg::GUIbase*> widgets) {
    for (gg::GUIbase* widget : widgets) root.AddChild(widget);
  }

  // Painting also lays out: labels without a size get theirs and key panels place their keys, so
  // tests paint before they click on such widgets. Clearing redraw afterwards lets a test see
  // whether the next event asks for a repaint.
  void Paint(gg::Argb background = gg::kBlack) {
    picture = std::make_unique<Gdiplus::Bitmap>(kSize.width, kSize.height, PixelFormat32bppRGB);
    Gdiplus::Graphics graphics(picture.get());
    graphics.Clear(background);
    root.DrawTree(graphics, font.get());
    redraw = false;
  }

  // Needs a Paint() before it, as there is no picture until then.
  gg::Argb Pixel(int x, int y) const {
    Gdiplus::Color color;
    picture->GetPixel(x, y, &color);
    return color.GetValue();
  }

  // The smallest rectangle around the pixels of the area that have that colour; empty when none has.
  gg::Rect Extent(gg::Argb color, const gg::Rect& area) const {
    RECT found{};
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        const RECT pixel{x, y, x + 1, y + 1};
        // UnionRect passes over empty rectangles, so the first match replaces the zero start value
        // instead of stretching from the corner.
        if (Pixel(x, y) == color) UnionRect(&found, &found, &pixel);
      }
    }
    return {found.left, found.top, found.right - found.left, found.bottom - found.top};
  }

  // The result tells whether a widget took the event, which does not mean that it reported
  // anything.
  bool Click(int x, int y, uint32_t button = fsx::MOUSE_LEFTSINGLE) { return root.RouteMouse(x, y, button); }
  bool Move(int x, int y) { return root.RouteMouse(x, y, fsx::MOUSE_MOVE); }
  bool Drag(int x, int y) { return root.RouteMouse(x, y, fsx::MOUSE_LEFTDRAG); }

  // Callbacks are plain functions, so what they hear is kept here.
  static void Note(const char* what, int value = 0, uint32_t flags = 0) {
    const char* by = flags & fsx::kAnySingleClick ? " click" : flags & fsx::MOUSE_MOVE ? " move" : "";
    calls.push_back(platform::Format("%s %d%s", what, value, by));
  }
  // Empties the list as well, so each check sees only the calls since the one before.
  static Calls TakeCalls() { return std::exchange(calls, {}); }
  static inline Calls calls;

  bool redraw = false;
  gg::GaugeWindow root{{0, 0, kSize.width, kSize.height}};
  std::unique_ptr<Gdiplus::Font> font;
  std::unique_ptr<Gdiplus::Bitmap> picture;
};
