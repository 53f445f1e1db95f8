/*
 * Makes the ground of the region as a grid of heights and answers questions about it. The
 * constructor samples LargeForms, a sum of smooth hills, on a coarse grid, and each call of Refine
 * halves the spacing and adds noise. Between blends four grid points into one height for Refine,
 * FeetAt and Draw alike. At repeats the edge for places outside the grid.
 */
#include "standin/samples/region/terrain.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace samples {
namespace {

// The large forms are laid out on a coarse grid, which is then halved again and again with ever less noise.
constexpr int kCoarseMiles = 4;
// Each number is both the strength of one pass and the seed of its noise, so two equal ones would
// repeat the same random sequence. Five passes bring the spacing down to an eighth of a mile.
constexpr int kRoughness[] = {330, 210, 115, 55, 18};
constexpr int kCellsPerMile = (1 << std::size(kRoughness)) / kCoarseMiles;
constexpr int kSeaFloor = -900;
constexpr int kFeetPerTint = 1000;

struct Hill {
  Point top;
  double radius;
  double feet;
};

constexpr Hill kHills[] = {
    {{30, 8}, 42, 2000},   {{85, 0}, 42, 1900},   {{140, 25}, 48, 2100},   {{150, 85}, 36, 1900},
    {{108, 62}, 20, 700},  {{58, 8}, 11, 2800},   {{76, 14}, 9, 2000},     {{124, 14}, 12, 4300},
    {{141, 30}, 12, 3700}, {{152, 52}, 10, 2500}, {{12, 14}, 9, 1500},     {{42, 80}, 16, 1900},
    {{33, 76}, 6, 1900},   {{58, 90}, 10, 1200},  {{88, 99}, 7, 1700},     {{14, 97}, 5, 1500},
    {{146, 99}, 9, 1700},  {{76, 50}, 15, -500},  {{100, 22}, 5.5, -2500},
};

// A hill adds its full height at the top and about 37 percent of it one radius away, so the radius
// is no edge. Negative heights dig basins.
double LargeForms(Point place) {
  double feet = kSeaFloor;
  for (const Hill& hill : kHills) {
    const Point away = (place - hill.top) * (1 / hill.radius);
    feet += hill.feet * std::exp(-away.x * away.x - away.y * away.y);
  }
  return feet;
}

int TintOf(int feet) { return feet < 0 ? -1 : feet / kFeetPerTint; }

int InCells256(double miles) { return static_cast<int>(miles * kCellsPerMile * 256); }

}

// The extra point gives both edges one: 41 by 29 points, which the five passes turn into 1281 by
// 897.
Terrain::Terrain() : columns_(kRegionSize.x / kCoarseMiles + 1), rows_(kRegionSize.y / kCoarseMiles + 1) {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      feet_.push_back(LargeForms(Point{1.0 * column, 1.0 * row} * kCoarseMiles));
    }
  }
  for (const int roughness : kRoughness) Refine(roughness);
}

// Mountains are rougher than the plain.
void Terrain::Refine(int roughness) {
  std::mt19937 random(roughness);
  const int columns = 2 * columns_ - 1, rows = 2 * rows_ - 1;
  std::vector<int16_t> finer;
  finer.reserve(columns * rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Half a cell is 128, so even points fall on old ones and odd ones midway. This still reads
      // the old grid, hence feet_, columns_ and rows_ change together after the loop.
      const int feet = Between(column * 128, row * 128);
      const int spread = roughness * (700 + std::max(feet, 0)) / 1500;
      // The remainder gives the same ground with any standard library, which the distributions of
      // the random header do not promise.
      finer.push_back(feet + (static_cast<int>(random() % 257) - 128) * spread / 128);
    }
  }
  feet_ = std::move(finer);
  columns_ = columns;
  rows_ = rows;
}

int Terrain::At(int column, int row) const {
  return feet_[std::clamp(row, 0, rows_ - 1) * columns_ + std::clamp(column, 0, columns_ - 1)];
}

int Terrain::Between(int column256, int row256) const {
  const int column = column256 >> 8, row = row256 >> 8, east = column256 & 255, south = row256 & 255;
  const int upper = At(column, row) * (256 - east) + At(column + 1, row) * east;
  const int lower = At(column, row + 1) * (256 - east) + At(column + 1, row + 1) * east;
  // The weights add up to 65536, which the shift removes, and with heights of 16 bits the sum
  // cannot overflow.
  return (upper * (256 - south) + lower * south) >> 16;
}

int Terrain::FeetAt(Point place) const { return Between(InCells256(place.x), InCells256(place.y)); }

Summit Terrain::HighestIn(Point corner, Point size) const {
  const int left = corner.x * kCellsPerMile, right = (corner.x + size.x) * kCellsPerMile;
  const int top = corner.y * kCellsPerMile, bottom = (corner.y + size.y) * kCellsPerMile;
  // Where nothing rises above the sea, the answer is the corner and 0.
  Summit highest{corner, 0};
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      if (At(column, row) <= highest.feet) continue;
      highest = {Point{1.0 * column, 1.0 * row} * (1.0 / kCellsPerMile), At(column, row)};
    }
  }
  return highest;
}

Path Terrain::RiverFrom(Point source) const {
  constexpr size_t kMostSteps = 200;
  constexpr double kStepMiles = 0.45;
  Path river{source};
  while (FeetAt(river.back()) > 0 && river.size() < kMostSteps) {
    const Point at = river.back();
    // The course follows the smooth LargeForms and not the noise, while the refined ground decides
    // where the sea begins. The meander stays within 70 degrees to either side, so a step still
    // heads partly downhill, and source.x lets the bends differ from river to river.
    const double here = LargeForms(at), step = river.size() + source.x;
    const double downhill =
        BearingOf({here - LargeForms(at + Point{1, 0}), here - LargeForms(at + Point{0, 1})});
    const double meander = 40 * std::sin(step * 0.8) * std::sin(step * 0.13) + 30 * std::sin(step * 0.31);
    river.push_back(at + Towards(downhill + meander, kStepMiles));
  }
  return river;
}

// In whole numbers throughout, since an emulator is slow at all others. The light is from the north-west.
void Terrain::Draw(Canvas& canvas, const Projection& projection, const TerrainColours& colours) const {
  constexpr int kSlopeCells = 2, kDeepestShade = 90, kContourShare = 36;
  constexpr Colour kShadow = 0x484030, kContour = 0x806040;
  const int width = canvas.Size().x, height = canvas.Size().y;
  const int left = InCells256(projection.corner.x), top = InCells256(projection.corner.y);
  // Measured across 16 pixels to keep the fraction: at 19 pixels to the mile it is 1724, or 107.75
  // a pixel. Using 107 would shift the far side of a plate by 1.7 cells.
  const int step4096 = InCells256(16 / projection.pixelsPerMile);

  std::vector<Colour> row(width);
  std::vector<int> tints(width);  // as far as they are known in this row, and then of the row above
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int east = left + x * step4096 / 16, south = top + y * step4096 / 16;
      const int feet = Between(east, south), tint = TintOf(feet);
      const int above = y > 0 ? tints[x] : tint, before = x > 0 ? tints[x - 1] : tint;
      tints[x] = tint;

      if ((tint < 0) != (above < 0) || (tint < 0) != (before < 0)) {
        row[x] = colours.coast;
      } else if (tint < 0) {
        row[x] = Mix(colours.sea, kWhite, std::max(0, 100 + feet / 3));
      } else {
        // Ground that rises from the north-west faces the light. With a relief of 100, a rise of
        // 50 feet gives a light of 50 from 2100 feet upwards but 10 at 100 feet.
        const int rise = feet - Between(east - kSlopeCells * 256, south - kSlopeCells * 256);
        const int light = std::clamp(rise * colours.relief * std::min(feet + 400, 2500) / 250000,
                                     -kDeepestShade, kDeepestShade);
        const Colour flat = colours.tints[std::min<size_t>(tint, colours.tints.size() - 1)];
        row[x] = light > 0 ? Mix(flat, kWhite, light) : Mix(flat, kShadow, -light);
        if (tint != above || tint != before) row[x] = Mix(row[x], kContour, kContourShare);
      }
    }
    canvas.PutRow(y, row);
  }
}

}
