// The panel windows that the simulator's panel configuration declares.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace standin {

struct WindowDeclaration {
  std::string title;
  std::string gauge;  // "File!Gauge"
  uint32_t ident;
  bool visible;
  POINT place;  // in pixels of the view
  SIZE size;
};

// Where the simulator has no panel configuration, the package's fragment becomes Gauges\missionpanels.cfg.
// Gives the path of the file that counts.
std::string InstallPanelConfiguration();

// A window without a stored size has one pixel to the millimetre.
std::vector<WindowDeclaration> ReadPanelConfiguration(const std::string& path, SIZE view);

}
