/*
 * Starts GDI+ and writes images to disk. SavePicture turns a bare name into the path of a PNG file
 * and leaves the rest to SaveImage, which chooses the encoder by extension, makes the folder and
 * throws if the image cannot be written.
 */
#include "standin/pictures.h"

#include <filesystem>

#include "platform/paths.h"
#include "platform/text.h"

namespace standin {
namespace {

CLSID EncoderFor(std::string_view path) {
  // The path must contain a dot; without one substr throws std::out_of_range.
  const std::string_view extension = path.substr(path.rfind('.'));
  // Comparing only the start lets ".tif" cover ".tiff" as well. Any other extension is written as
  // PNG.
  const DWORD format = platform::EqualsNoCase(extension, ".jpg")       ? 0x557CF401
                       : platform::StartsWithNoCase(extension, ".tif") ? 0x557CF405
                                                                       : 0x557CF406;
  return {format, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

}

void StartGdiPlus() {
  // A token other than zero marks GDI+ as started, so repeated calls do nothing.
  static ULONG_PTR token = 0;
  const Gdiplus::GdiplusStartupInput input;
  if (!token) Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

void SaveImage(Gdiplus::Image& image, const std::string& path) {
  const CLSID encoder = EncoderFor(path);
  // GDI+ does not make missing folders; saving into one would fail.
  std::filesystem::create_directories(platform::FolderOf(path));
  if (image.Save(platform::FromCodePage(path).c_str(), &encoder, nullptr) != Gdiplus::Ok) {
    throw std::runtime_error("cannot write " + path);
  }
}

void SavePicture(Gdiplus::Image& image, const std::string& name) {
  SaveImage(image, platform::EnvironmentPath(L"VANTOREL_PICTURES") + '\\' + name + ".png");
}

}
