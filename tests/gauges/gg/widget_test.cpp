/*
 * Tests what the widgets have in common: who gets the mouse, when a repaint is asked for, how a
 * scaled tree is painted, and how each kind bears extreme sizes, missing fonts and empty content.
 * Probes write the events they get into the canvas's call log, which shows their order. A larger
 * fixture puts the widgets on one canvas in varied states, for a picture and for the stress test.
 */
#include "gauges/gg/controls.h"
#include "gauges/gg/key_panel.h"
#include "gauges/gg/list_box.h"
#include "gauges/gg/menus.h"
#include "gauges/gg/slider.h"
#include "gauges/gg/text_box.h"
#include "tests/gauges/gg/canvas.h"

namespace {

constexpr int32_t kTabs[] = {5, 8, -1};

struct Probe : gg::GaugeWindow {
  Probe(const char* name, const gg::Rect& rect) : GaugeWindow(rect), name(name) {}

  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override {
    // Zero flags are logged as a miss. The method returns true even then, yet a click that brought
    // nothing but misses must count as not taken.
    Canvas::calls.push_back(flags ? platform::Format("%s at %d,%d", name, x, y)
                                  : name + std::string(" missed"));
    return true;
  }
  void OnHoverChanged() override {
    Canvas::calls.push_back(name + std::string(hovered ? " entered" : " left"));
  }

  const char* name;
};

struct EveryWidget : Canvas {
  EveryWidget() {
    for (const wchar_t* caption : {L"Map", L"\u25BC", L"IAP", L"NAV"}) strip.AddItem(0, caption);
    popup.AddItem(0, L"Load", gg::kSeparatorBelow | gg::kEmphasised);
    popup.AddItem(0, L"Pinned", 0, true);
    popup.AddItem(0, L"Hovered");
    // Set by hand in place of a pointer move; the picture test looks for the blue highlight on
    // this third row.
    popup.hoveredItem = 2;
    popup.visible = true;
    for (const wchar_t* row : {L"SEA\t116.80\tVOR", L"BF\t362\tNDB", L"OLM\t113.40\tVOR", L"", L"PAE"}) {
      list.AddItem(row, gg::kYellow, 0, kTabs);
    }
    list.current = 1;
    disabled.enabled = false;
    check.checked = radio.radio = upright.vertical = true;
    slider.value = upright.value = 3;
    slider.ticks = 5;
    // The fields are written directly because SetFocus would leave one box with the focus, and
    // both are to be drawn with it.
    selected.focused = typing.focused = true;
    selected.SetSelection(2, 3);
    typing.SetText(L"A text that is too long");
    keys.colorBackground = gg::kGrey;
    Add({&label, &button, &disabled, &check, &radio, &slider, &upright, &list, &selected, &typing, &keys,
         &strip});
    strip.AddChild(&popup);
  }

  gg::MenuStrip strip;
  gg::MenuBox popup{{0, 19}};
  gg::Label label{{200, 2}, L"Label"};
  gg::Button button{{110, 24, 80, 19}, L"Button"};
  gg::Button disabled{{200, 24, 100, 19}, L"Disabled"};
  gg::CheckBox check{{110, 50}, L"Check"};
  gg::CheckBox radio{{200, 50}, L"Radio"};
  gg::Slider slider{{225, 175, 80, 15}};
  gg::Slider upright{{315, 175, 15, 80}};
  gg::ListBox list{{4, 82, 200, 80}};
  gg::TextBox selected{{215, 82, 115, 19}, L"Selection"};
  gg::TextBox typing{{215, 110, 115, 19}};
  gg::KeyPanel keys{{4, 170, 211, 85}};
};

}

TEST_CASE_FIXTURE(Canvas, "everyone hears of a click elsewhere before the topmost widget under it takes it") {
  Probe below("below", {10, 10, 50, 50});
  Probe above("above", {30, 30, 50, 50});
  // Lies outside its parent's rect: local x 100 plus the parent's 10 makes 110 to 119 on the
  // canvas. It must still be hit there.
  Probe popup("popup", {100, 0, 10, 10});
  Add({&below, &above});
  below.AddChild(&popup);

  // The point is inside both widgets. Both are entered, but the one added last takes the click, in
  // its own coordinates: 35 - 30 and 40 - 30.
  CHECK(Click(35, 40));
  CHECK(TakeCalls() == Calls{"above entered", "popup missed", "below entered", "above at 5,10"});
  CHECK(Move(112, 13));
  CHECK(TakeCalls() == Calls{"above left", "popup entered", "below left", "popup at 2,3"});

  // Hiding the parent takes its popup out of play too, so a click where the popup was is a miss
  // that only the other probe hears.
  below.SetVisible(false);
  CHECK_FALSE(Click(112, 13, fsx::MOUSE_RIGHTSINGLE));
  CHECK(TakeCalls() == Calls{"above missed"});
  // 30 + 50 = 80 is the first column, and below it the first row, past the widget. Moves that miss
  // are not reported, unlike clicks.
  CHECK_FALSE(Move(80, 40));
  CHECK_FALSE(Move(40, 80));
  CHECK(TakeCalls().empty());
}

TEST_CASE_FIXTURE(Canvas, "only a real change, in a widget of the tree, asks for a repaint") {
  gg::GaugeWindow pane;
  gg::Button button;
  pane.AddChild(&button);
  // The pane is not in the tree yet, so a child added to it must not ask for a repaint.
  CHECK_FALSE(redraw);
  Add({&pane});
  CHECK(std::exchange(redraw, false));

  // Both are already so, and setting them again is no change.
  button.SetVisible(true);
  button.SetEnabled(true);
  CHECK_FALSE(redraw);
  button.SetEnabled(false);
  CHECK(redraw);
}

TEST_CASE_FIXTURE(Canvas, "the scaled tree is painted child over parent, without what is hidden") {
  gg::Button panel({3, 1, 40, 40});
  gg::Button inner({10, 10, 10, 10});
  inner.colorBackground = gg::kBlue;
  inner.framed = false;
  Add({&panel});
  panel.AddChild(&inner);
  root.ScaleLayout(2);
  // A new scale replaces the last one and starts from the unscaled layout: 3 * 1.5 is cut to 4,
  // and 40 * 1.5 = 60. The inner button then starts at 4 + 15 = 19 and 1 + 15 = 16.
  root.ScaleLayout(1.5);
  CHECK(panel.rect == gg::Rect{4, 1, 60, 60});

  Paint();
  CHECK(Extent(gg::kBlue, {0, 0, 70, 70}) == gg::Rect{19, 16, 15, 15});
  panel.SetVisible(false);
  Paint();
  CHECK(Pixel(20, 20) == gg::kBlack);
}

TEST_CASE_FIXTURE(EveryWidget, "a picture of every widget") {
  Paint(0xFF203040);
  standin::SavePicture(*picture, "widgets");
  CHECK(Extent(gg::kBlue, popup.rect) ==
        gg::Rect{0, 19 + 2 * popup.rowHeight, popup.rect.width, popup.rowHeight});

  const gg::Rect knob = Extent(gg::kLightGrey, upright.rect);
  // The sum is 228, in the lower half of a slider that spans 175 to 254.
  CHECK(knob.y + knob.height / 2 == doctest::Approx(175 + 79 - 7 - 19).epsilon(0.01));
}

TEST_CASE_FIXTURE(EveryWidget, "no size, no emptiness and no missing font upsets a widget") {
  // The clicks below land on menu items and keys, whose callbacks would otherwise be those of an
  // earlier test, or none.
  gg::MenuBase::onCommand = [](int32_t, uint32_t) {};
  keys.onKey = [](wchar_t, uint32_t) {};
  const auto tryEverySize = [&] {
    for (const gg::Size size : {gg::Size{0, 0}, {-5, -20}, {1, 1}, {3, 40}, {60, 3}, {30, 30}}) {
      for (gg::GUIbase* widget : root.children) {
        widget->SetRect({0, 0, size.width, size.height});
        // Written again directly, so that the widget has exactly this size even if SetRect
        // adjusted it.
        widget->rect = {0, 0, size.width, size.height};
      }
      Paint();
      for (gg::GUIbase* widget : root.children) {
        for (const uint32_t flags : {fsx::MOUSE_WHEEL_DOWN, fsx::MOUSE_LEFTDRAG, fsx::MOUSE_LEFTSINGLE}) {
          for (const int part : {0, 1, 2}) {
            // Hits the first, middle and last pixel: 0, 14 and 29 for a width of 30. For a width
            // of 0 the last is -1, just outside.
            widget->DispatchMouse((size.width - 1) * part / 2, (size.height - 1) * part / 2, flags, false);
          }
        }
      }
      CHECK(list.firstVisible == std::clamp(list.firstVisible, 0, list.RowCount()));
      CHECK(typing.firstVisibleChar <= typing.caret);
      CHECK(slider.value == std::clamp(slider.value, slider.minimum, slider.maximum));
    }
  };
  tryEverySize();

  // A font object without a family, which exists but is no usable font; the round after it has no
  // font object at all.
  font = std::make_unique<Gdiplus::Font>(static_cast<Gdiplus::FontFamily*>(nullptr), 15);
  tryEverySize();
  font.reset();
  popup.AddItem(0, L"Measured without a font");
  tryEverySize();
  Click(0, 19);

  // The font is back, so this last round tests emptiness alone.
  font = frame::CreateGaugeFont(L"Lucida Console", 6);
  for (gg::MenuBase* menu : std::initializer_list<gg::MenuBase*>{&strip, &popup}) menu->Clear();
  for (gg::ControlBase* control : std::initializer_list<gg::ControlBase*>{&label, &check, &typing}) {
    control->SetText(L"");
  }
  list.Clear();
  slider.ticks = slider.maximum = slider.value = 0;
  tryEverySize();
}
