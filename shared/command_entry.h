// The numbered command entry that both DLLs export, and that any other add-on may export too.
#pragma once

#include <cstdint>

namespace shared {

inline constexpr char kCommandEntryName[] = "OrvIMC";
inline constexpr char kVentrixName[] = "Ventrix";

using CommandEntry = void __stdcall(int32_t command, int32_t argument);

}
