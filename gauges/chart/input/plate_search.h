// The page on which the pilot finds an airport by its name and picks one of its plates.
#pragma once

#include <cstdint>

namespace chart {

// Lists the plates of the selected airport or, with none selected, the airports that match the filter.
void OpenPlateSearch();

void PlateListClick(int32_t row, uint32_t flags);
void OnFilterChanged();

void ToggleKeyPanel(uint32_t flags);
void OnKeyPanelKey(wchar_t key, uint32_t flags);

// On the plate page: puts the next plate of the same folder in the place of the one shown. After the last
// comes the first.
void NextPlate(bool backward);

}
