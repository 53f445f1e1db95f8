/*
 * Finds a gauge's drawing surface through its element tables and makes fonts that are checked
 * before they are handed out.
 */
#include "gauges/frame/surface.h"

namespace frame {
namespace {

std::unique_ptr<Gdiplus::Font> FontOf(const Gdiplus::FontFamily* family, int pixels) {
  if (!family || family->GetLastStatus() != Gdiplus::Ok) return nullptr;
  auto font = std::make_unique<Gdiplus::Font>(family, pixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  return font->GetLastStatus() == Gdiplus::Ok ? std::move(font) : nullptr;
}

}

fsx::Element* GaugeSurfaceElement(const fsx::GAUGEHDR& gauge) {
  // The surface is the first child of the first root element.
  const fsx::Element* root = gauge.elements ? *gauge.elements : nullptr;
  return root && root->next ? root->next[0] : nullptr;
}

std::optional<fsx::PixelPair> SurfaceSize(const fsx::GAUGEHDR& gauge) {
  const fsx::Element* surface = GaugeSurfaceElement(gauge);
  if (!surface || !surface->image) return std::nullopt;
  return fsx::PixelPair{surface->image->width, surface->image->height};
}

std::unique_ptr<Gdiplus::Font> CreateGaugeFont(const std::wstring& family, int pixels) {
  const Gdiplus::FontFamily named(family.c_str());
  auto font = FontOf(&named, pixels);
  // FontOf gives null for a family that is missing and for a font that GDI+ could not make, so
  // both lead to the generic one.
  return font ? std::move(font) : FontOf(Gdiplus::FontFamily::GenericSansSerif(), pixels);
}

}
