// The sample region's aeronautical charts, and the index map that leads to them.
#pragma once

#include "standin/samples/region/geography.h"

namespace samples {

struct Sheet {
  std::string FileName() const { return std::string(name) + ".png"; }

  const char* name;
  Projection projection;
  Point miles;
};

inline constexpr Sheet kSheets[] = {
    {"Port Alder Terminal", {{66, 26}, 20}, {56, 40}},
    {"Brackwater", {{0, 0}, 13}, {84, 58}},
    {"Highcombe", {{76, 0}, 13}, {84, 58}},
    {"Kestle", {{0, 54}, 13}, {84, 58}},
    {"Selwick", {{76, 54}, 13}, {84, 58}},
};

inline constexpr const Sheet& kTerminalSheet = kSheets[0];

void WriteChart(const Geography& geography, const Sheet& sheet, const std::string& path);

// Writes the image and the chart index file: the path with ".png", and with ".cfg".
void WriteIndexMap(const Geography& geography, const std::string& pathWithoutExtension);

}
