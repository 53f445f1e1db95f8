#include "gauges/chart/folders/index_charts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "gauges/chart/folders/find_files.h"
#include "gauges/chart/folders/index_entries.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/workers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace chart {
namespace {

struct Findings {
  SlotList maps;
  uint32_t hash = 0;  // of the index files' write times, in order
};

std::optional<Findings> findings;  // the worker's, until it has ended
bool hashChanged = false;

Findings FindIndexMaps(const std::wstring& root) {
  std::vector<std::wstring> paths = FindFiles(root, Listing::ImagesInTree, L"@*.*");
  std::ranges::sort(paths);

  Findings found;
  for (const std::wstring& path : paths) {
    const std::wstring map = WithBackslash(root) + path;
    // Read without opening the file: one that another program holds open has not changed, and must not cost
    // the recent charts their links.
    const auto written = platform::LastWriteTime(ChartIndexFileOf(map));
    if (!written) continue;
    found.hash = static_cast<uint32_t>(*written >> 32) * found.hash + static_cast<uint32_t>(*written);
    found.maps.emplace_back().File = map;
  }
  return found;
}

DWORD WINAPI ChartFolderIndexerThread(void*) {
  findings = FindIndexMaps(ViewerSettings.chartFolder.root);
  return 0;
}

void TakeOver(Findings found) {
  hashChanged = std::exchange(ViewerSettings.indexHash, found.hash) != found.hash;
  if (hashChanged) {
    for (ChartSlot& slot : MapSlots) slot.Index = kNoIndexLink;
  }

  IndexCharts = std::move(found.maps);
  for (int32_t i = 0; i < std::ssize(IndexCharts); ++i) {
    if (platform::EqualsNoCase(IndexCharts[i].File, ViewerSettings.indexMap)) IndexChartPos = i;
  }
}

}

SlotList IndexCharts;
int32_t IndexChartPos = 0;

void StartChartIndexer() { ChartIndexer.Start(ChartFolderIndexerThread); }

bool IndexChartsReady() {
  if (ChartIndexer.IsRunning()) return false;
  if (findings) TakeOver(*std::exchange(findings, std::nullopt));
  return true;
}

void SaveIndexSettings(const platform::WideProfile& file) {
  if (!IndexCharts.empty()) file.WriteText(L"ChartFolder", L"Index", IndexCharts[IndexChartPos].File);

  // Not before the recent charts are saved: the new hash would vouch for the old links.
  if (hashChanged) file.WriteInt(L"Viewer", L"IndexHash", static_cast<int32_t>(ViewerSettings.indexHash));
}

}
