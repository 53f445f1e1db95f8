/*
 * Feeds moves, clicks and paints to a menu strip and its box and compares the commands they send
 * with an expected list. The fixture points the shared command callback at the call log, which
 * each check reads and empties. Rows can be hit once the box is painted, so paints come before
 * clicks on rows.
 */
#include "gauges/gg/menus.h"

#include "tests/gauges/gg/canvas.h"

namespace {

struct Menus : Canvas {
  Menus() {
    gg::MenuBase::onCommand = [](int32_t id, uint32_t flags) { Note("item", id, flags); };
    strip.AddItem(1, L"Map");
    strip.AddItem(2, L"Idx");
    for (const int id : {10, 11, 12}) box.AddItem(id, L"Chart");
    Add({&strip});
    strip.AddChild(&box);
    box.SetRect({0, strip.Layout(font.get()).height});
  }

  int RowMiddle(int row) const { return box.rect.y + row * box.rowHeight + box.rowHeight / 2; }

  gg::MenuStrip strip;
  static inline gg::MenuBox box{gg::Rect{}};
};

}

TEST_CASE_FIXTURE(Menus, "the strip reports entering an item and every click on it") {
  const int border = strip.GetItem(1).x;
  for (const int x : {0, border - 1, border}) Move(x, 5);
  Click(border, 5);
  // This x is one past the last column, so the click ends the hover, and the next move onto item 2
  // is reported again.
  CHECK_FALSE(Click(strip.rect.width, 5));
  Move(border, 5);
  CHECK(TakeCalls() == Calls{"item 1 move", "item 2 move", "item 2 click", "item 2 move"});
}

TEST_CASE_FIXTURE(Menus, "the strip is opaque only under the pointer or with its box open") {
  strip.opacity = 0.5;
  const auto grey = [&] {
    Paint();
    return Pixel(1, 1) & 0xFF;
  };
  // A 0x80 grey at half opacity over black gives about 0x40.
  CHECK(grey() == doctest::Approx(0x40).epsilon(0.03));
  Move(5, 5);
  CHECK(redraw);
  CHECK(grey() == 0x80);
  Move(200, 200);
  box.SetVisible(true);
  CHECK(grey() == 0x80);
}

TEST_CASE_FIXTURE(Menus, "the box reports its rows once it is painted, and hides at a click elsewhere") {
  box.SetVisible(true);
  CHECK_FALSE(Move(5, box.rect.y + 5));
  Paint();
  for (const int row : {0, 1, 1, 2}) Move(5, RowMiddle(row));
  Click(5, RowMiddle(2));
  CHECK(box.visible);
  Click(5, RowMiddle(3));
  CHECK_FALSE(box.visible);
  CHECK(TakeCalls() == Calls{"item 10 move", "item 11 move", "item 12 move", "item 12 click"});

  box.GetItem(99).checked = true;
  CHECK_FALSE(box.GetItem(-1).checked);
}

TEST_CASE_FIXTURE(Menus, "a command may remove its item or refill the box") {
  gg::MenuBase::onCommand = [](int32_t id, uint32_t flags) {
    Note("item", id, flags);
    if (id == 10) return box.RemoveItem(0);
    box.Clear();
    for (int added = 100; added < 110; ++added) box.AddItem(added, L"A longer caption");
  };
  box.SetVisible(true);
  // Item 10 removes itself, which makes item 12 row 1; its command refills the box, where row 9 is
  // item 109.
  for (const int row : {0, 1, 9}) {
    Paint();
    Click(5, RowMiddle(row));
  }
  CHECK(TakeCalls() == Calls{"item 10 click", "item 12 click", "item 109 click"});
}
