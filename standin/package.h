// The fragments and samples of package/, which the stand-in uses as a pilot would have merged them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace standin {

// Of a file under package/; throws when there is none.
std::string PackagePath(const std::string& name);

// What the entry for dll.xml has the simulator load, from the simulator's folder. Throws when it is nothing.
std::string PackagedModulePath();

std::vector<GUID> PackagedCameraDefinitions();

}
