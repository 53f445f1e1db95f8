/*
 * Empties the thread's message queue, giving dialogs first claim on their messages. PumpUntil
 * repeats this between looks at its condition, which may thus depend on what window procedures do.
 */
#include "standin/desktop/messages.h"

#include <windows.h>

#include <stdexcept>

namespace standin {

void PumpMessages() {
  constexpr DWORD kDialogClass = 0x8002;
  for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
    // In a dialog's own loop, Enter and Tab would not go to the control either.
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (top && GetClassLongA(top, GCW_ATOM) == kDialogClass && IsDialogMessageA(top, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void PumpUntil(const std::function<bool()>& condition) {
  constexpr DWORD kPatienceMs = 30'000;
  constexpr DWORD kPauseMs = 10;
  const DWORD start = GetTickCount();
  for (PumpMessages(); !condition(); PumpMessages()) {
    // The unsigned difference stays right when the tick count wraps round to zero.
    if (GetTickCount() - start > kPatienceMs) throw std::runtime_error("what was waited for never happened");
    // Wakes early for a message, and after the pause for conditions that no message announces.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPauseMs, QS_ALLINPUT);
  }
}

}
