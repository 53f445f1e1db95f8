// Finds the panel windows of Dialmark's gauges in the simulator's panel configuration.
#pragma once

#include <cstdint>
#include <string>

namespace shared {

inline constexpr char kFolioscopeGauge[] = "Dialmark!Folioscope";
inline constexpr char kCameraDialogGauge[] = "Dialmark!CameraDialog";
inline constexpr int32_t kDefaultFolioscopeIdent = 10193;
inline constexpr int32_t kDefaultCameraDialogIdent = 10194;

// The configuration file, and in it the first window section whose first gauge is the one named.
bool FindGaugeWindowSection(const char* gauge, std::string& file, std::string& section);

// The ident of that window, or the default when there is no such window or it has no positive ident.
int32_t FindPanelWindowIdent(const char* gauge, int32_t defaultIdent);

// The title of that window; empty when there is none.
std::string GetGaugeWindowTitle(const char* gauge);

}
