/*
 * Tests text boxes on three levels: keys passed straight to a box, clicks and paints on a canvas,
 * and real keystrokes on the desktop. The key table compares text, caret and selection as one
 * marked string. The two-box fixture logs each change of focus, so the order in which one box
 * loses it and the other gains it can be checked.
 */
#include "gauges/gg/text_box.h"

#include "shared/input/keyboard_hook.h"
#include "standin/desktop/keyboard.h"
#include "tests/gauges/gg/canvas.h"

namespace {

// Shares one integer with the key and is split off again before OnKey, so it must not overlap a
// character or the virtual-key bit.
constexpr int32_t kShift = 0x10000;
constexpr int32_t kHome = VK_HOME | shared::kVirtualKeyBit;
constexpr int32_t kEnd = VK_END | shared::kVirtualKeyBit;
constexpr int32_t kLeft = VK_LEFT | shared::kVirtualKeyBit;
constexpr int32_t kRight = VK_RIGHT | shared::kVirtualKeyBit;
constexpr int32_t kDelete = VK_DELETE | shared::kVirtualKeyBit;
constexpr int32_t Ctrl(char letter) { return letter | shared::kVirtualKeyBit; }

// The text with its caret as "|" and the other end of a selection as "^".
std::wstring Marked(const gg::TextBox& box) {
  std::wstring text = box.text;
  // The later mark goes in first, so that it does not shift the earlier position. With selStart 1,
  // selLength 2 and the caret at 1, "ABCD" becomes "ABC^D" and then "A|BC^D".
  if (box.selLength > 0) text.insert(box.selStart + box.selLength, box.caret == box.selStart ? L"^" : L"|");
  return text.insert(box.selStart, box.caret == box.selStart ? L"|" : L"^");
}

struct TwoBoxes : Canvas {
  TwoBoxes() {
    first.onFocusChange = [] { Note("first has focus", first.focused); };
    second.onFocusChange = [] { Note("second has focus", second.focused); };
    Add({&first, &second});
  }

  static inline gg::TextBox first{{0, 0, 100, 20}};
  static inline gg::TextBox second{{0, 30, 100, 20}};
};

}

TEST_CASE("keys edit the text and move caret and selection") {
  // Each row starts from "ABCD" with the caret at the end. Left, two Shift+Left and Delete, for
  // example, put the caret at 3, select "BC" and leave "A|D".
  const struct {
    std::vector<int32_t> keys;
    const wchar_t* result;
  } kCases[] = {
      {{'x', VK_TAB, Ctrl('C'), kRight, kDelete}, L"ABCDx|"},
      {{kHome, VK_BACK, kLeft, kLeft | kShift, kDelete}, L"|BCD"},
      {{kLeft, VK_BACK, ' '}, L"AB |D"},
      {{kHome | kShift}, L"|ABCD^"},
      {{kHome | kShift, 'x'}, L"x|"},
      {{kLeft, kLeft | kShift, kLeft | kShift}, L"A|BC^D"},
      {{kLeft, kLeft | kShift, kLeft | kShift, kDelete}, L"A|D"},
      {{kLeft, kLeft | kShift, kLeft | kShift, VK_BACK}, L"A|D"},
      {{kLeft, kLeft | kShift, kRight | kShift, kRight | kShift, kRight | kShift}, L"ABC^D|"},
      {{kLeft, kLeft | kShift, kEnd | kShift}, L"ABC^D|"},
      {{kHome, kRight, kRight | kShift, kEnd | kShift, kLeft | kShift}, L"A^BC|D"},
      {{kHome, kRight, kRight | kShift, kHome | kShift}, L"|AB^CD"},
      {{Ctrl('A'), kRight}, L"A|BCD"},
      {{Ctrl('A'), kEnd}, L"ABCD|"},
      {{Ctrl('A'), VK_BACK, VK_BACK, kDelete, kLeft, kRight | kShift}, L"|"},
  };
  for (const auto& [keys, result] : kCases) {
    for (const bool readOnly : {false, true}) {
      gg::TextBox box;
      box.SetText(L"ABCD");
      box.readOnly = readOnly;
      for (const int32_t key : keys) box.OnKey(key & ~kShift, key & kShift);
      // A read-only box is held to its text alone, because the marks in the table belong to the
      // editable run.
      CHECK((readOnly ? box.text : Marked(box)) == (readOnly ? L"ABCD" : result));
      CHECK(box.modified == (box.text != L"ABCD"));
    }
  }
}

TEST_CASE_FIXTURE(TwoBoxes, "the owner hears of every key until it has taken note of the change") {
  first.onChange = [] { Note("length", first.text.size()); };
  // The first Left changes nothing and is not reported. Once "a" has set modified, even the Left
  // after it is, until the owner clears the flag.
  for (const int32_t key : {kLeft, int32_t{'a'}, kLeft}) first.OnKey(key, false);
  first.modified = false;
  first.OnKey(kRight, false);
  CHECK(TakeCalls() == Calls{"length 1", "length 1"});
}

TEST_CASE_FIXTURE(TwoBoxes, "clicks toggle the focus, and one box at a time has it") {
  first.onClick = [](uint32_t) { Note("clicked with focus", first.focused); };
  Click(5, 5);
  Click(5, 5);
  CHECK(TakeCalls() ==
        Calls{"first has focus 1", "clicked with focus 1", "first has focus 0", "clicked with focus 0"});

  first.SetFocus(true);
  // The first box must report its loss before the second reports its gain. The steps after this
  // may cost the second box its focus once, and the click on it while disabled must not give it
  // back.
  second.SetFocus(true);
  Move(200, 200);
  Click(200, 200);
  second.SetEnabled(false);
  Click(5, 35);
  CHECK(TakeCalls() ==
        Calls{"first has focus 1", "first has focus 0", "second has focus 1", "second has focus 0"});
}

TEST_CASE_FIXTURE(TwoBoxes, "a long text scrolls to keep the caret in the box") {
  // The 27 spaces push the letters out of view, so the caret is the one white thing left to
  // measure.
  first.SetText(L"abc" + std::wstring(27, L' '));
  first.SetFocus(true);
  Paint();
  CHECK(first.firstVisibleChar == doctest::Approx(20).epsilon(0.06));
  const gg::Rect caret = Extent(gg::kWhite, {0, 0, 150, 20});
  CHECK(caret.width == 1);
  CHECK(caret.x == std::clamp(caret.x, 80, 99));

  first.OnKey(kHome, true);
  Paint();
  CHECK(first.firstVisibleChar == 0);
  // All 30 characters are selected, yet the blue must stop at x 98, inside the box's width of 100.
  const gg::Rect selection = Extent(gg::kBlue, {0, 0, 150, 20});
  CHECK(selection.x + selection.width == 98);
}

TEST_CASE_FIXTURE(TwoBoxes,
                  "real keys go to the focused box, and to the host when none is" * NeedsDesktop()) {
  standin::Keyboard keyboard;
  Click(5, 5);
  keyboard.Type("Ab!");
  keyboard.Tap({VK_BACK});
  Click(5, 35);
  keyboard.Type("old");
  keyboard.Tap({VK_CONTROL, 'A'});
  keyboard.Type("new");
  CHECK(first.text == L"Ab");
  CHECK(second.text == L"new");
  CHECK(keyboard.TakeHostKeys().empty());

  // Enter and Escape give up the focus without reaching the host, which gets just the G that
  // follows.
  for (const int leave : {VK_RETURN, VK_ESCAPE}) {
    second.SetFocus(true);
    keyboard.Tap({leave});
    keyboard.Tap({'G'});
    CHECK(keyboard.TakeHostKeys() == std::vector<int>{'G'});
  }
  CHECK(second.text == L"new");
}
