#include "standin/pictures.h"

#include <filesystem>

#include "platform/paths.h"
#include "platform/text.h"

namespace standin {

void StartGdiPlus() {
  static ULONG_PTR token = 0;
  const Gdiplus::GdiplusStartupInput input;
  if (!token) Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

void SavePng(Gdiplus::Image& image, const std::string& path) {
  constexpr CLSID kPngEncoder = {
      0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  std::filesystem::create_directories(platform::FolderOf(path));
  if (image.Save(platform::FromCodePage(path).c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
    throw std::runtime_error("cannot write " + path);
  }
}

void SavePicture(Gdiplus::Image& image, const std::string& name) {
  SavePng(image, platform::EnvironmentValue("VANTOREL_PICTURES") + '\\' + name + ".png");
}

}
