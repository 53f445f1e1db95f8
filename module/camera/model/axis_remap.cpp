/*
 * Translates between the remapping text and the table that says what each axis function becomes
 * under each modifier state. Apply reads a text into a table, and TextOf writes a table out. The
 * default table is built at compile time by the same Apply.
 */
#include "module/camera/model/axis_remap.h"

#include <algorithm>

#include "module/camera/model/event_ids.h"

namespace camera {
namespace {

using Table = decltype(AxisRemapTable);

// In the order of the events, from event::NoAxis.
constexpr std::string_view kLetters = "-xyzpbh*";
constexpr std::string_view kCapitals = "-XYZPBH*";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kDefaultText = "Xh** Y Zpyy Pzyy B Hx** *";

constexpr bool IsWhiteSpace(char c) { return kWhiteSpace.find(c) != kWhiteSpace.npos; }

constexpr int32_t FunctionOf(char letter) {
  // A letter missing from one string gives npos, the largest value, so the smaller index is the
  // one found.
  const size_t index = std::min(kLetters.find(letter), kCapitals.find(letter));
  return index == kLetters.npos ? event::None : event::NoAxis + static_cast<int32_t>(index);
}

constexpr void Apply(std::string_view text, Table& table) {
  int row = 0;
  int column = 0;
  for (const char c : text) {
    if (IsWhiteSpace(c)) column = 0;
    const int32_t function = FunctionOf(c);
    // Unknown characters take up no column, and letters after the fourth are ignored.
    if (function == event::None || column == kModifierStates) continue;
    if (column > 0) {
      // Column 0, the state without modifiers, is never written. A short word leaves its remaining
      // columns as they were.
      table[row][column++] = function;
    } else if (function != event::NoAxis) {
      // In "Xh**" the X selects row 0, and h, * and * fill columns 1 to 3.
      row = function - event::LeftRightAxis;
      column = 1;
    }
  }
}

constexpr Table DefaultTable() {
  Table table;
  for (int row = 0; row < kAxisFunctionCount; ++row) table[row].fill(event::LeftRightAxis + row);
  Apply(kDefaultText, table);
  return table;
}

std::string TextOf(const Table& table) {
  std::string text;
  for (const auto& row : table) {
    text += kCapitals[row[0] - event::NoAxis];
    // A row that is the same in all states is written as its capital alone.
    if (std::ranges::count(row, row[0]) < kModifierStates) {
      for (int column = 1; column < kModifierStates; ++column) text += kLetters[row[column] - event::NoAxis];
    }
    text += ' ';
  }
  return text;
}

}

constinit Table AxisRemapTable = DefaultTable();

std::string ParseAxisRemap(std::string_view text) {
  Apply(text, AxisRemapTable);
  return TextOf(AxisRemapTable);
}

std::string NormalizeAxisRemapText(std::string_view text) {
  std::string normal;
  int room = kModifierStates;  // for letters in this word
  for (const char c : text) {
    if (IsWhiteSpace(c)) {
      normal += ' ';
      room = kModifierStates;
    } else if (FunctionOf(c) == event::NoAxis && room == kModifierStates) {
      // A word that begins with "-" names no function and is dropped up to the next white space.
      room = 0;
    } else if (FunctionOf(c) != event::None && room > 0) {
      normal += c;
      --room;
    }
  }
  return normal;
}

std::string DefaultAxisRemapText() { return NormalizeAxisRemapText(kDefaultText); }

}
