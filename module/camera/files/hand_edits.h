// The camera sections that a file will hold while its disk lags behind it, and how they take in what was
// changed by hand on that disk meanwhile.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "module/camera/files/ini_document.h"

namespace camera {

// A camera section that a file will hold: with the serial of the camera that holds it, or 0, and its place
// among the camera sections that its disk had when it was last read or written, if it has one there.
struct ClaimedSection {
  uint32_t serial;
  IniSection section;
  std::optional<size_t> written;
};
using ClaimedSections = std::vector<ClaimedSection>;

// The sections that a file will hold, once it takes in what was changed by hand on its disk: the camera
// sections that the disk had when it was last read or written, `before`, have become `now`. Each section
// is changed, moved or taken out as the hand did to the section on the disk that it stands for, and each
// one that the hand put in joins them; what the hand moved or put in follows the section before it on the
// disk. A section that the file holds as the disk had it becomes the hand's; for one that the file holds
// changed, see WithHandEdit. What the file holds but the disk never had stays where it is. The places of
// the sections on the disk come to be those in `now`.
ClaimedSections TakeInHandEdits(ClaimedSections sections, const std::vector<IniSection>& before,
                                const std::vector<IniSection>& now);

}
