#include "module/core/aids/kneeboard.h"

#include "module/core/ids.h"
#include "module/core/settings.h"
#include "module/core/simconnect_api.h"

namespace kneeboard {
namespace {

using core::kKneeboardPages;

void SendPage() { core::SendPastGroup(core::group::Axes, core::event::KneeboardView, KneeboardPage + 1); }

}

int32_t KneeboardPage = 0;

void Toggle() { SendPage(); }

void Turn(Direction direction) {
  const uint16_t offered = core::ModuleSettings.pageMask;
  if (offered == 0) return;
  do {
    KneeboardPage = (KneeboardPage + static_cast<int>(direction) + kKneeboardPages) % kKneeboardPages;
  } while (!(offered >> KneeboardPage & 1));
  SendPage();
}

}
