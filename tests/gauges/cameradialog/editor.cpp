/*
 * Puts two aircraft on disk, turns widgets and rows into window pixels to click, and reads the
 * outcome back from pixels, from the live camera list or from the files. AreaOf() carries the
 * geometry: click points, sliders and pixel checks build on it and so follow the window's actual
 * size, except for the fixed row height. The constructor writes the files before Start() launches
 * what reads them.
 */
#include "tests/gauges/cameradialog/editor.h"

#include <cmath>

#include "platform/text.h"
#include "shared/camera_editing.h"

namespace {

constexpr int kRowHeight = 18;  // with the default font

}

Editor::Editor() {
  standin::PutFile(FileOf("Trainer"),
                   "[Camera.000]\nName=Pilot\nType=8\nPos=-0.3,0.05,0.1,0.2,0,0.5,1\nStartUp=1\nCmd=Ctrl+P\n"
                   "[Camera.001]\nName=Wing\nType=1\nPos=4,1,-2,0,0,0,1\n");
  standin::PutFile(
      FileOf("Jet"),
      "[Camera.000]\nName=Captain\nPos=0,0,0,0,0,0,1\n[Camera.001]\nName=Overhead\nPos=0,0,0,0,0,0,1\n"
      "[Camera.002]\nName=Pedestal\nPos=0,0,0,0,0,0,1\n[Camera.003]\nName=Tail\nType=1\nPos=0,5,-9,0,0,0,"
      "1\n");
}

// Ventrix is launched before the gauges are loaded, so the dialog finds its cameras at the first
// opening.
void Editor::Start() {
  Launch();
  gauges.Load();
  Open();
}

void Editor::Reopen() {
  Restart();
  Open();
}

void Editor::Open() {
  Window().Open();
  Frames();
}

void Editor::ClickAt(POINT point) {
  Window().Click(point.x, point.y);
  Deliver();
  Frames();
}

// The knob's centre travels from one radius inside the left end to one inside the right. A slider
// of 111 by 11 pixels has radius 5 and span 100, so position 0 is clicked at left + 55 and
// kSliderLimit at left + 105.
void Editor::Slide(const gg::Slider& slider, int position) {
  const RECT area = AreaOf(slider);
  const int radius = (area.bottom - area.top - 1) / 2;
  const int span = area.right - area.left - 2 * radius - 1;
  const double share = (position + camera::kSliderLimit) / (2.0 * camera::kSliderLimit);
  ClickAt({area.left + radius + std::lround(share * span), area.top + radius});
}

// Scales design units by the window's width over the root's and cuts off fractions. A design width
// of 0 marks a widget that sizes itself, for which 90 by 10 units are assumed.
RECT Editor::AreaOf(const gg::GUIbase& widget) {
  const float scale = static_cast<float>(Window().Size().cx) / CameraDialogRoot.design.width;
  const auto pixels = [scale](int units) { return static_cast<LONG>(units * scale); };
  const gg::Rect& design = widget.design;
  const bool autosized = design.width == 0;
  RECT area{0, 0, pixels(autosized ? 90 : design.width), pixels(autosized ? 10 : design.height)};
  OffsetRect(&area, pixels(design.x), pixels(design.y));
  // These widgets are placed relative to the sensitivity panel, so its origin has to be added.
  if (dynamic_cast<const gg::Slider*>(&widget) || &widget == &DefaultsButton) {
    OffsetRect(&area, pixels(SensitivityPanel.design.x), pixels(SensitivityPanel.design.y));
  }
  return area;
}

POINT Editor::PointOn(const gg::GUIbase& widget) {
  const RECT area = AreaOf(widget);
  return {area.left + 5, area.top + 5};
}

POINT Editor::PointOnRow(int row) {
  const POINT first = PointOn(CameraListBox);
  return {first.x, first.y + row * kRowHeight};
}

std::vector<Gdiplus::ARGB> Editor::LookAt(const gg::GUIbase& widget) {
  const RECT area = AreaOf(widget);
  std::vector<Gdiplus::ARGB> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(Window().Pixel(x, y));
  }
  return pixels;
}

bool Editor::IsPrompting() {
  const RECT box = AreaOf(ShortcutBox);
  const int middle = (box.top + box.bottom) / 2;
  // Looks for yellow along the middle line, three pixels in from either end. White fails because
  // of its blue, while darker yellows pass down to about half brightness.
  for (int x = box.left + 3; x < box.right - 3; ++x) {
    const Gdiplus::Color color(Window().Pixel(x, middle));
    if (color.GetR() > 128 && color.GetG() > 128 && color.GetB() == 0) return true;
  }
  return false;
}

int Editor::SelectedRow() {
  const RECT list = AreaOf(CameraListBox);
  // A row is selected if the list's leftmost column is white at the height where the row is
  // clicked. Only rows that fit wholly into the list are tried.
  for (int row = 0; row < (list.bottom - list.top) / kRowHeight; ++row) {
    if (Window().Pixel(list.left, PointOnRow(row).y) == gg::kWhite) return row;
  }
  return -1;
}

camera::Gyrovane& Editor::Gyrovane() {
  camera::Gyrovane* gyrovane = nullptr;
  // The address of the local pointer travels as 32 bits, so this needs a 32-bit build. Asking at
  // each call means that the fixture keeps no interface which a restart would leave stale.
  Command(camera::kGetInterfaceCommand, reinterpret_cast<int32_t>(&gyrovane));
  REQUIRE(gyrovane);
  return *gyrovane;
}

Names Editor::CameraNames() {
  Names names;
  for (const camera::Camera& camera : *Gyrovane().GetCameras()) names.push_back(camera.name);
  return names;
}

std::string Editor::Shown() {
  const int current = Gyrovane().CurrentIndex();
  return current < 0 ? "" : Camera(current).name;
}

Names Editor::NamesIn(const std::string& file) {
  const platform::Profile profile(file);
  Names names;
  // Other sections, such as [Common], are passed over, and the names come in the order of the
  // sections.
  for (const std::string& section : profile.SectionNames(4096)) {
    if (section.starts_with("Camera.")) names.push_back(profile.ReadText(section, "Name", 99));
  }
  return names;
}
