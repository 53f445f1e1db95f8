// The lie of the land in the sample region, which is the same on every run.
#pragma once

#include <span>

#include "standin/samples/region/canvas.h"

namespace samples {

inline constexpr Point kRegionSize{160, 112};  // nautical miles

// Which piece of the ground a picture shows.
struct Projection {
  Point operator()(Point ground) const { return (ground - corner) * pixelsPerMile; }
  Path operator()(Path ground) const {
    for (Point& point : ground) point = (*this)(point);
    return ground;
  }

  Point corner;
  double pixelsPerMile;
};

struct TerrainColours {
  Colour sea;
  Colour coast;
  std::span<const Colour> tints;  // one for each thousand feet
  int relief;                     // how deep the slopes are shaded; 0 for not at all
};

struct Summit {
  Point place;
  int feet;
};

class Terrain {
 public:
  Terrain();

  // Negative at sea.
  int FeetAt(Point place) const;
  Summit HighestIn(Point corner, Point size) const;

  // The way that water takes from there to the sea.
  Path RiverFrom(Point source) const;

  // Covers the whole canvas.
  void Draw(Canvas& canvas, const Projection& projection, const TerrainColours& colours) const;

 private:
  void Refine(int roughness);
  int At(int column, int row) const;
  int Between(int column256, int row256) const;

  int columns_, rows_;
  std::vector<int16_t> feet_;
};

}
