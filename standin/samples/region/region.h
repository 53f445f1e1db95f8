// The Alder Coast, a fictional region to fly in: charts, an index map, approach plates and a navaid database
// that agree with one another.
#pragma once

#include <string>

namespace samples {

struct Region {
  std::string chartFolder;  // for Start in the sections ChartFolder and PlateFolder of Folioscope.cfg
  std::string plateFolder;
  std::string homeChart;  // the paths of a chart and a plate that show the home airport, XPAL
  std::string homePlate;

  // Eight miles out on the final approach of that plate, in degrees.
  double latitude;
  double longitude;
  double heading;
};

// Writes Charts\ and Plates\ into the first folder and the navaid database into the second. Each folder ends
// in its backslash. GDI+ must have been started.
Region WriteRegion(const std::string& folder, const std::string& settingsFolder);

}
