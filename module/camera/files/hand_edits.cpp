#include "module/camera/files/hand_edits.h"

#include <algorithm>

#include "module/camera/files/camera_section.h"

namespace camera {
namespace {

bool SameLines(const IniSection& a, const IniSection& b) {
  return std::ranges::equal(a.lines, b.lines, [](const IniLine& x, const IniLine& y) {
    return x.text == y.text && x.exact == y.exact;
  });
}

// How the sections that a disk had became those that it has now. A section that is the same, line by line,
// however it is numbered, is still there. Of those, the longest run that kept its order stayed, and the
// others were moved. Of the rest, a section taken out and one put in between the same two that stayed are
// one section changed in place: of the same name first, and then in their order.
class Changes {
 public:
  Changes(const std::vector<IniSection>& before, const std::vector<IniSection>& now)
      : placeNow_(before.size()), changed_(before.size()), stayed_(before.size()), cameIn_(now.size(), true) {
    for (size_t was = 0; was < before.size(); ++was) {
      for (size_t is = 0; is < now.size(); ++is) {
        if (!cameIn_[is] || !SameLines(before[was], now[is])) continue;
        placeNow_[was] = is;
        cameIn_[is] = false;
        break;
      }
    }
    FindThoseThatStayed();
    PairThoseChangedInPlace(before, now);
  }

  // Where the section is now; none when it was taken out.
  std::optional<size_t> PlaceNow(size_t was) const { return placeNow_[was]; }
  bool Changed(size_t was) const { return changed_[was]; }
  bool Moved(size_t was) const { return placeNow_[was] && !changed_[was] && !stayed_[was]; }
  bool CameIn(size_t is) const { return cameIn_[is]; }

 private:
  // The longest run of sections, in the order that they had, whose places now rise.
  void FindThoseThatStayed() {
    std::vector<size_t> run(placeNow_.size(), 0), previous(placeNow_.size(), placeNow_.size());
    size_t last = placeNow_.size();
    for (size_t was = 0; was < placeNow_.size(); ++was) {
      if (!placeNow_[was]) continue;
      run[was] = 1;
      for (size_t earlier = 0; earlier < was; ++earlier) {
        if (placeNow_[earlier] && *placeNow_[earlier] < *placeNow_[was] && run[earlier] + 1 > run[was]) {
          run[was] = run[earlier] + 1;
          previous[was] = earlier;
        }
      }
      if (last == placeNow_.size() || run[was] > run[last]) last = was;
    }
    for (size_t was = last; was < placeNow_.size(); was = previous[was]) stayed_[was] = true;
  }

  // Between two sections that stayed: how many stayed before it, counted among those that it had or has.
  size_t GapBefore(size_t was) const { return std::count(stayed_.begin(), stayed_.begin() + was, true); }
  size_t GapNowBefore(size_t is) const {
    size_t gap = 0;
    for (size_t was = 0; was < stayed_.size(); ++was) gap += stayed_[was] && *placeNow_[was] < is;
    return gap;
  }

  void PairThoseChangedInPlace(const std::vector<IniSection>& before, const std::vector<IniSection>& now) {
    for (const bool byName : {true, false}) {
      for (size_t was = 0; was < before.size(); ++was) {
        if (placeNow_[was]) continue;
        for (size_t is = 0; is < now.size(); ++is) {
          const bool pairs = cameIn_[is] && GapNowBefore(is) == GapBefore(was) &&
                             (!byName || before[was].Text(kNameKey) == now[is].Text(kNameKey));
          if (!pairs) continue;
          placeNow_[was] = is;
          changed_[was] = true;
          cameIn_[is] = false;
          break;
        }
      }
    }
  }

  std::vector<std::optional<size_t>> placeNow_;
  std::vector<bool> changed_, stayed_, cameIn_;
};

}

ClaimedSections TakeInHandEdits(ClaimedSections sections, const std::vector<IniSection>& before,
                                const std::vector<IniSection>& now) {
  const Changes changes(before, now);
  ClaimedSections inPlace, moving;
  for (ClaimedSection& claimed : sections) {
    if (!claimed.written) {
      inPlace.push_back(std::move(claimed));
      continue;
    }
    const size_t was = *claimed.written;
    claimed.written = changes.PlaceNow(was);
    if (!claimed.written) continue;
    if (changes.Changed(was))
      claimed.section = WithHandEdit(claimed.section, before[was], now[*claimed.written]);
    (changes.Moved(was) ? moving : inPlace).push_back(std::move(claimed));
  }
  for (size_t is = 0; is < now.size(); ++is) {
    if (changes.CameIn(is)) moving.push_back({0, now[is], is});
  }

  std::ranges::sort(moving, {}, [](const ClaimedSection& claimed) { return *claimed.written; });
  for (ClaimedSection& claimed : moving) {
    // After the one that stands nearest before it on the disk, or first.
    auto after = inPlace.begin();
    for (auto other = inPlace.begin(); other != inPlace.end(); ++other) {
      const bool nearer = other->written && *other->written < *claimed.written &&
                          (after == inPlace.begin() || *other->written > *std::prev(after)->written);
      if (nearer) after = std::next(other);
    }
    inPlace.insert(after, std::move(claimed));
  }
  return inPlace;
}

}
