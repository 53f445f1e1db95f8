// doctest, and what every test file needs with it.
#pragma once

#include <doctest/doctest.h>

#include <ostream>
#include <string>
#include <vector>

// For a test that sends real keystrokes or depends on the focus, which all programs on a display share:
//   TEST_CASE("..." * NeedsDesktop())
// Nothing else runs beside such a test.
inline doctest::test_suite NeedsDesktop() { return {"desktop"}; }

template <class Item>
struct doctest::StringMaker<std::vector<Item>> {
  static String convert(const std::vector<Item>& items) {
    String text = "{";
    for (const Item& item : items) text += toString(item) + (&item == &items.back() ? "" : ", ");
    return text + "}";
  }
};
