/*
 * Drives the button, label, check box, slider and key panel with routed mouse events and compares
 * the callbacks they make with a list in exact order. A call too many therefore fails a test just
 * as a missing one does. Where size or colour matters, the widget is painted first and the picture
 * is read back.
 */
#include "gauges/gg/controls.h"

#include "gauges/gg/key_panel.h"
#include "gauges/gg/slider.h"
#include "tests/gauges/gg/canvas.h"

TEST_CASE_FIXTURE(Canvas, "a button takes every event and reports clicks, also through a label on it") {
  gg::Button button({0, 0, 100, 40});
  gg::Label label({}, L"On top");
  button.onClick = [](uint32_t flags) { Note("button", 0, flags); };
  Add({&button, &label});
  Paint();
  REQUIRE(label.rect.width > 50);

  // Taken but not reported, and the same goes for the click on the disabled button below: nothing
  // falls through to what lies behind.
  CHECK(Move(5, 5));
  Click(5, 5, fsx::MOUSE_MIDDLESINGLE);
  Click(200, 5);
  button.SetEnabled(false);
  CHECK(Click(5, 5));
  CHECK(TakeCalls() == Calls{"button 0 click"});
}

TEST_CASE_FIXTURE(Canvas, "a label of a fixed size keeps it and lets its text run on") {
  // The solid blocks at both ends have the full text colour, so Extent can measure how far the
  // text runs.
  gg::Label label({0, 0, 20, 20}, L"\u2588 runs on \u2588");
  Add({&label});
  Paint();
  CHECK(label.rect.width == 20);
  CHECK(Extent(gg::kLightGrey, {0, 0, 120, 20}).width > 75);
}

TEST_CASE_FIXTURE(Canvas, "a check box toggles at a click of any button on its mark or text") {
  gg::CheckBox check({}, L"Smooth");
  check.onChange = [](bool checked) { Note("checked", checked); };
  Add({&check});
  Paint();
  CHECK(Pixel(5, 8) == gg::kBlack);

  Click(60, 8, fsx::MOUSE_RIGHTSINGLE);
  CHECK(redraw);
  Paint();
  CHECK(Pixel(5, 8) == gg::kLightGrey);
  // A drag over the mark must not toggle it, or one press could do so many times.
  Drag(5, 8);
  Click(5, 8);
  check.SetEnabled(false);
  Click(5, 8);
  CHECK(TakeCalls() == Calls{"checked 1", "checked 0"});
}

TEST_CASE_FIXTURE(Canvas, "a slider gives the value under the pointer, once for each change") {
  gg::Slider slider({0, 0, 100, 10});
  slider.minimum = -30;
  slider.maximum = 30;
  slider.onChange = [](int32_t value) { Note("value", value); };
  Add({&slider});
  // 4 and 0 both give -30, and 95 and 99 both give 30, as the ends are reached before the edge;
  // the repeated value is not reported. One pixel past the middle is 2/3 of a step and rounds to
  // 1.
  for (const int x : {4, 0, 50, 51, 95, 99}) Drag(x, 5);
  Move(50, 5);
  Click(50, 5, fsx::MOUSE_RIGHTSINGLE);
  CHECK(TakeCalls() == Calls{"value -30", "value 0", "value 1", "value 30"});

  // With the limits swapped the right end gives -30. Upright, the minimum is at the bottom, which
  // is now 30.
  std::swap(slider.minimum, slider.maximum);
  Click(99, 5);
  slider.vertical = true;
  slider.SetRect({0, 0, 10, 100});
  Click(5, 99);
  CHECK(TakeCalls() == Calls{"value -30", "value 30"});

  slider.SetRect({0, 0, 5, 5});
  // A slider too small to be used is widened to its least size.
  CHECK(slider.rect == gg::Rect{0, 0, 8, 12});
}

TEST_CASE_FIXTURE(Canvas, "the key panel hands on the key under the pointer, at whatever size it has") {
  gg::KeyPanel keys({0, 0, 211, 85});
  keys.onKey = [](wchar_t key, uint32_t) { calls.emplace_back(1, key); };
  Add({&keys});
  // The keys get their places in painting, so before that there is none to hit.
  CHECK_FALSE(Click(0, 0));

  Paint();
  Click(0, 0);
  Click(5, 30, fsx::MOUSE_RIGHTSINGLE);
  Move(30, 30);
  // The wide backspace key answers at 170 and at 210 alike, up to the panel's last column.
  for (const int x : {130, 150, 170, 210}) Click(x, 84);
  CHECK(TakeCalls() == Calls{"0", "A", "*", " ", "\b", "\b"});

  keys.SetRect({0, 0, 301, 121});
  // Painted again because the keys must move to the new size. The blue ground would show wherever
  // the panel does not reach its edges.
  Paint(gg::kBlue);
  CHECK(Pixel(297, 117) == gg::kBlack);
  Click(295, 70);
  CHECK(TakeCalls() == Calls{"T"});
}
