// Drawing a part of a bitmap at a cost that does not depend on the size of the rest.
#pragma once

#include "platform/gdiplus.h"

namespace chart {

// Draws what lies in `source` into `target`, scaling when their sizes differ. False when the pixels cannot be
// had: the file is damaged, or memory is short.
bool DrawCutOut(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& bitmap, const Gdiplus::Rect& source,
                const Gdiplus::Rect& target);

// Whether the format has no way to let the background show through.
bool IsOpaque(Gdiplus::PixelFormat format);

}
