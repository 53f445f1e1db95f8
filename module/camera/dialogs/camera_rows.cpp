/*
 * Paints cameras in the colour of their type, for an owner-drawn list row with GDI+ and for a
 * static control through the device context's own colours and brush.
 */
#include "module/camera/dialogs/camera_rows.h"

#include "platform/gdiplus.h"
#include "platform/text.h"
#include "shared/camera_editing.h"

namespace camera {

using namespace Gdiplus;

void DrawCameraRow(const DRAWITEMSTRUCT& row, const Camera& camera) {
  const bool selected = row.itemState & ODS_SELECTED;
  const Color typeColour(CameraTypeColour(camera.type->id));
  const Color white(Color::White);
  // A selected row swaps the two colours, giving white text on the type's colour.
  const SolidBrush paper(selected ? typeColour : white);
  const SolidBrush ink(selected ? white : typeColour);
  const RECT& box = row.rcItem;
  const RectF layout(box.left, box.top, box.right - box.left, box.bottom - box.top);

  // Takes the font already selected into the row's context, so that the marked variant differs
  // from it only in style.
  const Font plain(row.hDC);
  FontFamily family;
  plain.GetFamily(&family);
  const Font marked(&family, plain.GetSize(), FontStyleBold | FontStyleUnderline, plain.GetUnit());

  Graphics graphics(row.hDC);
  graphics.FillRectangle(&paper, layout);
  graphics.DrawString(platform::FromCodePage(camera.name).c_str(), -1, camera.global ? &marked : &plain,
                      layout, nullptr, &ink);
}

HBRUSH UseTypeColours(HDC context, const Camera& camera) {
  const COLORREF colour = Color(CameraTypeColour(camera.type->id)).ToCOLORREF();
  SetTextColor(context, RGB(255, 255, 255));
  SetBkColor(context, colour);
  SetDCBrushColor(context, colour);
  // This stock brush takes its colour from the context, so there is no brush to create or delete
  // for each painting.
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}
