#include "module/commands/gauge_modules.h"

#include "platform/modules.h"

namespace wisptap {

std::optional<GaugeTable> GaugesOf(HMODULE module) {
  const auto* linkage = platform::FindExport<const fsx::GaugeLinkage<>*>(module, "Linkage");
  if (!linkage || linkage->moduleId != fsx::kGaugeModuleId) return std::nullopt;
  size_t count = 0;
  while (linkage->Gauges()[count]) ++count;
  return GaugeTable(linkage->Gauges(), count);
}

std::span<fsx::MOUSERECT> MouseRectsOf(const fsx::GAUGEHDR& gauge) {
  if (!gauge.mouseRects) return {};
  size_t count = 0;
  while (gauge.mouseRects[count].type != fsx::MouseRectType::EndOfList) ++count;
  return {gauge.mouseRects, count};
}

bool HasMouseFunction(const fsx::MOUSERECT& rect) {
  return rect.type == fsx::MouseRectType::Child && rect.function;
}

std::optional<ClickTarget> FindClickTarget(const std::string& module, uint32_t gaugeIndex,
                                           uint32_t rectIndex) {
  const std::optional<GaugeTable> gauges = GaugesOf(GetModuleHandleA(module.c_str()));
  if (!gauges || gaugeIndex >= gauges->size()) return std::nullopt;

  fsx::GAUGEHDR* gauge = (*gauges)[gaugeIndex];
  if (!gauge->simulatorsOwn) return std::nullopt;

  const std::span<fsx::MOUSERECT> rects = MouseRectsOf(*gauge);
  if (rectIndex >= rects.size() || !HasMouseFunction(rects[rectIndex])) return std::nullopt;
  return ClickTarget{gauge, &rects[rectIndex]};
}

}
