/*
 * Paints the caption controls and turns clicks into callbacks. An autosized control learns its
 * size in Paint, where there is a graphics object and a font to measure with; until then it keeps
 * the rectangle it was made with. Backgrounds are filled before text and mark, and the frame comes
 * last.
 */
#include "gauges/gg/controls.h"

#include "gauges/gg/drawing.h"
#include "platform/fsx/gauges.h"
#include "platform/numbers.h"

namespace gg {

using Gdiplus::RectF;
using platform::Truncate;

// One side below 1 is enough: a label made 100 wide and 0 high takes both sides from its text.
Label::Label(const Rect& rect, std::wstring text)
    : ControlBase(rect, std::move(text)), autosize(rect.width < 1 || rect.height < 1) {}

void Label::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  const TextPainter painter(graphics, font, TextPainter::Place::MiddleLeft, Gdiplus::StringFormatFlagsNoClip);
  RectF layout = Bounds();
  if (autosize) {
    layout = painter.Measure(text);
    // The added 1 makes up for the fraction that is cut off: a text 40.3 wide gives 41.
    rect.width = Truncate(layout.Width + 1);
    rect.height = Truncate(layout.Height + 1);
  }
  Fill(graphics, colorBackground, layout);
  // Without a right edge GDI+ does not trim the text to a measured or given width that is slightly
  // too small.
  painter.Draw(text, colorText, Unbounded(layout));
  PaintFrame(graphics, colorFrame);
}

Button::Button(const Rect& rect, std::wstring text) : ControlBase(rect, std::move(text)) {
  framed = true;
  colorBackground = kDarkGrey;
  colorFrame = kLightGrey;
  colorText = kBlack;
}

bool Button::OnMouse(int32_t, int32_t, uint32_t flags) {
  if (enabled && onClick && (flags & fsx::kAnySingleClick)) onClick(flags);
  return true;
}

void Button::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  // A disabled button is filled with its text colour, so the caption has to take another one.
  Fill(graphics, enabled ? colorBackground : colorText, Bounds());
  TextPainter(graphics, font, TextPainter::Place::Centre)
      .Draw(text, enabled ? colorText : colorDisabled, Bounds());
  PaintFrame(graphics, colorFrame);
}

bool CheckBox::OnMouse(int32_t, int32_t, uint32_t flags) {
  if (enabled && (flags & fsx::kAnySingleClick)) {
    // The new state is in place before onChange runs, so the callback can read it from the
    // control.
    SetChecked(!checked);
    if (onChange) onChange(checked);
  }
  return true;
}

void CheckBox::SetChecked(bool check) {
  if (checked == check) return;
  checked = check;
  Invalidate();
}

void CheckBox::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  const TextPainter painter(graphics, font, TextPainter::Place::MiddleLeft, Gdiplus::StringFormatFlagsNoClip);
  // The mark takes two thirds of the font height: 15 gives a mark of 10 and text that starts at
  // 12.
  const int32_t markSize = Truncate(painter.FontHeight() * 2 / 3);
  const int32_t indent = markSize + 2;
  RectF layout = Bounds();
  if (autosize) {
    layout = painter.Measure(text);
    rect.width = Truncate(layout.Width + 1 + indent);
    rect.height = Truncate(layout.Height + 1);
  }
  Fill(graphics, colorBackground, layout);

  const Argb ink = enabled ? colorText : colorDisabled;
  painter.Draw(text, ink, Unbounded(RectF(indent, 0, 0, layout.Height)));
  PaintMark(graphics, ink, RectF(0, (layout.Height - markSize) / 2, markSize, markSize));
  PaintFrame(graphics, colorFrame);
}

void CheckBox::PaintMark(Gdiplus::Graphics& graphics, Argb ink, const RectF& mark) const {
  if (radio) {
    const Gdiplus::Pen pen(ink);
    const Gdiplus::SolidBrush brush(ink);
    graphics.DrawEllipse(&pen, mark);
    if (checked) graphics.FillEllipse(&brush, mark);
  } else {
    Outline(graphics, ink, mark);
    if (checked) Fill(graphics, ink, mark);
  }
}

}
