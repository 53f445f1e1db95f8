// GDI+ as the simulator provides it, and pictures for people to look at.
#pragma once

#include <string>

#include "platform/gdiplus.h"

namespace standin {

// Starts GDI+ for the rest of the process, unless that has been done.
void StartGdiPlus();

// Writes a file in the format of its extension (jpg, png, tif, tiff); throws when it cannot.
void SaveImage(Gdiplus::Image& image, const std::string& path);

// Writes build/pictures/NAME.png.
void SavePicture(Gdiplus::Image& image, const std::string& name);

}
