/*
 * Saves bitmap resources of a gauge module as JPEG files through GDI+, which must be running by
 * then. The gauges' backgrounds are tried first, and if even one fails, a resource enumeration
 * goes through the module's bitmaps. Both ways end in SaveAsJpeg with the same Destination, and
 * file names pass through PlainName there.
 */
#include "module/commands/dump/gauge_images.h"

#include <algorithm>
#include <optional>

#include "module/commands/dump/gauge_listing.h"
#include "platform/gdiplus.h"
#include "platform/guard.h"
#include "platform/text.h"

namespace wisptap {
namespace {

using platform::EqualsNoCase;
using platform::FromCodePage;

constexpr GUID kJpegFormat = {0xB96B3CAE, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

struct Destination {
  CLSID encoder;
  std::wstring folder;
};

std::optional<CLSID> GetJpegEncoderClsid() {
  using Gdiplus::ImageCodecInfo;
  UINT count = 0;
  UINT bytes = 0;
  // The size in bytes, not the count, sets the length of the buffer, and the extra record makes up
  // for the division rounding down. If a record took 100 bytes and 1050 were needed, 11 records
  // would give 1100.
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok) return std::nullopt;

  // The records are followed by their texts.
  std::vector<ImageCodecInfo> encoders(bytes / sizeof(ImageCodecInfo) + 1);
  if (Gdiplus::GetImageEncoders(count, bytes, encoders.data()) != Gdiplus::Ok) return std::nullopt;
  for (UINT i = 0; i < count; ++i) {
    if (encoders[i].FormatID == kJpegFormat) return encoders[i].Clsid;
  }
  return std::nullopt;
}

// In any folder and with any extension, Windows takes these for devices. And a radio may well be "COM1".
bool IsDeviceName(std::wstring_view name) {
  std::wstring_view stem = name.substr(0, name.find(L'.'));
  // Spaces before the dot do not count: "COM1 .jpg" gives "COM1". For a stem of spaces alone, npos
  // + 1 wraps to 0 and leaves it empty.
  stem = stem.substr(0, stem.find_last_not_of(L' ') + 1);
  const auto isOneOf = [&](std::initializer_list<std::wstring_view> devices) {
    return std::ranges::any_of(devices, [&](std::wstring_view device) { return EqualsNoCase(stem, device); });
  };
  // Only one digit is taken off, so "COM12" leaves "COM1", which matches neither device.
  if (!stem.empty() && stem.back() >= L'1' && stem.back() <= L'9') {
    stem.remove_suffix(1);
    return isOneOf({L"COM", L"LPT"});
  }
  return isOneOf({L"CON", L"PRN", L"AUX", L"NUL"});
}

// The name as one piece of a path, which means nothing but itself.
std::wstring PlainName(std::wstring name) {
  constexpr std::wstring_view kReserved = L"\\/:*?\"<>|";
  const auto isReserved = [&](wchar_t c) { return c < L' ' || kReserved.find(c) != kReserved.npos; };
  std::ranges::replace_if(name, isReserved, L'_');
  // Windows would drop a final dot or space, and ".." would mean the parent folder. It becomes
  // ".._" instead.
  if (name.empty() || name.back() == L'.' || name.back() == L' ') name += L'_';
  return IsDeviceName(name) ? L'_' + name : name;
}

bool SaveAsJpeg(HMODULE module, const wchar_t* resource, const std::wstring& name, const Destination& to) {
  Gdiplus::Bitmap bitmap(module, resource);
  return bitmap.GetLastStatus() == Gdiplus::Ok &&
         bitmap.Save((to.folder + PlainName(name + L".jpg")).c_str(), &to.encoder, nullptr) == Gdiplus::Ok;
}

bool SaveBackground(HMODULE module, const fsx::GAUGEHDR& gauge, const Destination& to) {
  // The first element is taken as the background. A missing list, a null entry or a resource
  // number of 0 counts as a failure and so leads to the enumeration.
  const fsx::Element* background = gauge.elements ? *gauge.elements : nullptr;
  return background && background->resourceId != 0 &&
         SaveAsJpeg(module, MAKEINTRESOURCEW(background->resourceId), FromCodePage(NameOf(gauge)), to);
}

// Windows calls this, so no exception may pass out of it. Returning TRUE keeps the enumeration
// going even when a picture fails. A resource with the number 101 is saved as 101.jpg.
BOOL CALLBACK SaveBitmapResourceAsJpeg(HMODULE module, const wchar_t*, wchar_t* resource, LONG_PTR context) {
  platform::Guarded([&] {
    const std::wstring name =
        IS_INTRESOURCE(resource) ? std::to_wstring(reinterpret_cast<uintptr_t>(resource)) : resource;
    SaveAsJpeg(module, resource, name, *reinterpret_cast<const Destination*>(context));
  });
  return TRUE;
}

}

void SaveGaugeImages(HMODULE module, const std::string& moduleName,
                     const std::vector<const fsx::GAUGEHDR*>& gauges, const std::string& dumpFolder) {
  if (gauges.empty()) return;
  const std::wstring folder = FromCodePage(dumpFolder) + PlainName(FromCodePage(moduleName)) + L'\\';
  CreateDirectoryW(folder.c_str(), nullptr);

  const std::optional<CLSID> encoder = GetJpegEncoderClsid();
  if (!encoder) return;
  const Destination to{*encoder, folder};

  bool allSaved = true;
  // The &= does not short-circuit, so the remaining backgrounds are still tried after one fails.
  for (const fsx::GAUGEHDR* gauge : gauges) allSaved &= SaveBackground(module, *gauge, to);
  if (allSaved) return;
  EnumResourceNamesW(module, reinterpret_cast<const wchar_t*>(RT_BITMAP), SaveBitmapResourceAsJpeg,
                     reinterpret_cast<LONG_PTR>(&to));
}

}
