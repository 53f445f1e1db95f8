// One camera as a section of a camera file.
#pragma once

#include "module/camera/files/ini_document.h"
#include "shared/camera_records.h"

namespace camera {

inline constexpr char kCameraFileName[] = "Orvcameras.cfg";
inline constexpr char kCommonSection[] = "Common";
inline constexpr std::string_view kCameraSectionPrefix = "Camera.";
inline constexpr char kNameKey[] = "Name";
// A file whose first camera has a name here offers its cameras as a set.
inline constexpr char kFirstCameraSection[] = "Camera.000";

bool IsCameraSection(const IniSection& section);

// None for a section without a whole pose, and for a roaming camera far from the aircraft.
std::optional<Camera> ParseCameraSection(const IniSection& section);

// The section of a camera, without its name. A roaming camera is stored where it is, any other in its saved
// pose. Whatever else its former section held, such as comments, is kept.
IniSection SerializeCamera(const Camera& camera, const IniSection& former = {});

// All that a section says of its camera, however it is numbered and laid out.
std::string ContentOf(const IniSection& section);

// What `ours`, written from the section `before`, becomes where `before` was changed by hand into `byHand`:
// the hand's section, but for each key of the camera that the hand left as it was and that ours says
// otherwise, which is as in ours. So where ours is `before`, it is `byHand`.
IniSection WithHandEdit(const IniSection& ours, const IniSection& before, const IniSection& byHand);

}
