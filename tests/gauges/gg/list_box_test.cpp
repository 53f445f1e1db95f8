/*
 * Checks how a list box finds the row under the pointer, when it reports a selection or a hover,
 * how it scrolls and how it places tabbed cells. Most tests send mouse events to twelve rows and
 * compare the callbacks in exact order. The last two work on painted text and measure widths in
 * units of one character.
 */
#include "gauges/gg/list_box.h"

#include "gauges/gg/tab_stops.h"
#include "tests/gauges/gg/canvas.h"

namespace {

// Twelve rows of 20 pixels, five of them in view.
struct List : Canvas {
  // A column inside the scroll bar, at the right of the 200 pixels.
  static constexpr int kBar = 190;

  List() {
    for (int row = 0; row < 12; ++row) list.AddItem(std::to_wstring(row), gg::kWhite);
    // Set by hand, as most of these tests never paint and the row height is zero until then.
    list.rowHeight = 20;
    list.onSelect = [](int32_t row, uint32_t flags) { Note("select", row, flags); };
    list.onHover = [](int32_t row, uint32_t) { Note("hover", row); };
    Add({&list});
  }

  // Static, so that a callback without captures can reach it.
  static inline gg::ListBox list{{0, 0, 200, 100}};
};

}

TEST_CASE_FIXTURE(List, "the current row follows the pointer") {
  // 45 / 20 is row 2, and 65 and 70 are both row 3, so the third move reports nothing. The click
  // does report, although the row is the same.
  for (const int y : {45, 65, 70}) Move(5, y);
  Click(5, 70);
  Click(300, 70);
  CHECK(TakeCalls() ==
        Calls{"select 2 move", "hover 2", "select 3 move", "hover 3", "select 3 click", "hover -1"});

  list.SetEnabled(false);
  Click(5, 5);
  Move(kBar, 5);
  // A disabled list still tells where the pointer is but selects nothing.
  CHECK(list.current == -1);
  CHECK(TakeCalls() == Calls{"hover 0"});
}

TEST_CASE_FIXTURE(List, "or it follows clicks only") {
  list.clickSelect = true;
  // Three rows fit without a scroll bar, so x = 190 now belongs to the row. The move and the click
  // outside change nothing; the click below the last row, at 65, clears the selection.
  list.items.resize(3);
  Move(5, 5);
  Click(5, 25);
  Click(kBar, 25);
  Click(300, 25);
  CHECK(list.current == 1);
  Click(5, 65);
  CHECK(TakeCalls() == Calls{"select 1 click", "hover 1", "select 1 click", "select -1 click", "hover -1"});
}

TEST_CASE_FIXTURE(List, "wheel, arrows, track and drag scroll within the rows") {
  using namespace fsx;
  // The steps build on each other: each starts from the position the one before it left. With five
  // of twelve rows in view the first row is 7 at most. After a wheel step the current row is the
  // one now under the pointer: at y = 25 with the first row at 1, row 2.
  constexpr struct {
    int x, y;
    uint32_t flags;
    int firstVisible, current;
  } kSteps[] = {
      {5, 25, MOUSE_WHEEL_UP, 0, -1},      {5, 25, MOUSE_WHEEL_DOWN, 1, 2},
      {kBar, 20, MOUSE_LEFTSINGLE, 0, -1}, {kBar, 20, MOUSE_LEFTSINGLE, 0, -1},
      {kBar, 80, MOUSE_LEFTSINGLE, 1, -1}, {kBar, 60, MOUSE_RIGHTSINGLE, 1, -1},
      {kBar, 60, MOUSE_LEFTSINGLE, 6, -1}, {kBar, 75, MOUSE_LEFTSINGLE, 7, -1},
      {kBar, 99, MOUSE_LEFTSINGLE, 7, -1}, {5, 25, MOUSE_WHEEL_DOWN, 7, -1},
      {5, 25, MOUSE_WHEEL_UP, 6, 7},       {5, 22, MOUSE_LEFTDRAG, 0, -1},
  };
  for (const auto& step : kSteps) {
    CAPTURE(&step - kSteps);
    const int before = list.firstVisible;
    redraw = false;
    CHECK(root.RouteMouse(step.x, step.y, step.flags));
    CHECK(list.firstVisible == step.firstVisible);
    CHECK(list.current == step.current);
    // A repaint must be asked for whenever the rows have moved; asking without need is allowed.
    CHECK((redraw || before == list.firstVisible));
  }
}

TEST_CASE_FIXTURE(List, "before its first paint a list has no row under the pointer") {
  // Rows without a height cannot be counted by dividing, so no row is found and nothing scrolls.
  list.rowHeight = 0;
  root.RouteMouse(5, 5, fsx::MOUSE_WHEEL_DOWN);
  Click(kBar, 50);
  CHECK(list.firstVisible == 0);
  CHECK(TakeCalls() == Calls{"select -1 click"});
}

TEST_CASE_FIXTURE(List, "a callback may refill the list while it holds the clicked row") {
  list.onSelect = [](int32_t row, uint32_t) {
    // This refers into the list's own items and is used after Clear(), so the list must keep the
    // old items alive until the callback returns.
    const gg::ListItem& clicked = list.GetItem(row);
    list.Clear();
    list.AddItem(L"Inside", gg::kWhite);
    list.AddItem(clicked.text, gg::kWhite);
  };
  list.firstVisible = 7;
  // 85 / 20 is the fifth row in view, 7 + 4 = 11. The refilled list has only two rows, so the
  // paint has to cope with a first row past the end and the hover falls to -1.
  Click(5, 85);
  Paint();
  CHECK(list.GetItem(1).text == L"11");
  // A row that does not exist gives an empty item, not an access past the end.
  CHECK(list.GetItem(11).text == L"");
  CHECK(TakeCalls() == Calls{"hover -1"});
}

TEST_CASE_FIXTURE(Canvas, "a cell starts at the first tab stop that the cell before it has not passed") {
  Paint();
  Gdiplus::Graphics graphics(picture.get());
  const gg::TextPainter painter(graphics, font.get());
  const auto places = [&](std::wstring_view text, const int32_t* tabs, float unit) {
    std::vector<float> places;
    for (const gg::Cell& cell : gg::PlaceCells(painter, text, tabs, unit)) places.push_back(cell.x);
    return places;
  };
  // Widths of the columns, not places, and -1 ends them.
  constexpr int32_t kTabs[] = {5, 16, 6, 8, -1};
  // Each width is rounded up: 5 * 7.5 = 37.5 gives 38, then 120, 45 and 60 are added. The last
  // width repeats for the cell after it, so f is at 263 + 60 = 323. The empty cell between two
  // tabs takes up a column too.
  CHECK(places(L"a\tb\t\td\te\tf", kTabs, 7.5) == std::vector<float>{0, 38, 158, 203, 263, 323});

  const float unit = gg::CharacterWidth(painter);
  REQUIRE(unit == doctest::Approx(9).epsilon(0.05));
  // Five characters end just at the first stop and have not passed it. The space in the next line
  // goes beyond, so b moves on to the second stop.
  CHECK(places(L"12345\tb", kTabs, unit)[1] == std::ceil(5 * unit));
  CHECK(places(L"12345 \tb", kTabs, unit)[1] == std::ceil(5 * unit) + std::ceil(16 * unit));
  // Without tab stops the cell follows directly on the text before it.
  CHECK(places(L"12\tb", nullptr, unit)[1] == doctest::Approx(2 * unit));
}

TEST_CASE_FIXTURE(List, "the highlight covers the current row's cells and no more") {
  static constexpr int32_t kTabs[] = {10, -1};
  list.Clear();
  list.AddItem(L"First", gg::kWhite);
  list.AddItem(L"A\tBB", gg::kWhite, 0, kTabs);
  list.current = 1;
  Paint();
  const gg::Rect highlight = Extent(gg::kBlue, list.rect);
  CHECK(highlight.y >= list.rowHeight);
  CHECK(highlight.y + highlight.height <= 2 * list.rowHeight);
  // The second cell starts at 10 units and BB takes two more; the remaining half is the margin of
  // the text. A highlight over the whole row would be 200 pixels wide.
  CHECK(highlight.width == doctest::Approx(12.5 * list.tabUnit).epsilon(0.04));
}
