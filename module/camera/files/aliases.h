// Which camera file an aircraft uses: its own, or that of the folder beside it which its alias names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace camera {

// The camera file in the aircraft's folder. Empty while no camera set is loaded, and then nothing here reads
// or writes.
extern std::string OwnCameraFile;

// Empty for none. Anything that is not the plain name of a folder counts as none, here and below.
std::string GetCameraSetAlias();
void WriteCameraSetAlias(std::string_view folder);

// The camera file of that folder beside the aircraft's; the aircraft's own for none.
std::string CameraFilePathForFolder(std::string_view folder);

// The camera file to use with that alias. An alias that leads to a further one is deleted.
std::string FollowAlias(std::string_view folder);

// The folders beside the aircraft's, and that one too, whose file has cameras and no alias.
std::vector<std::string> ListCameraSets();

}
