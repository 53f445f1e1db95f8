#include "gauges/gg/text_box.h"

#include <algorithm>
#include <utility>

#include "platform/fsx/gauges.h"
#include "shared/input/keyboard_hook.h"

namespace gg {
namespace {

using Gdiplus::RectF;

constexpr float kTextMargin = 2;

TextBox* focusOwner = nullptr;

}

TextBox::TextBox(const Rect& rect, std::wstring text) : ControlBase(rect, std::move(text)) {
  framed = true;
  colorText = kWhite;
}

void TextBox::SetText(std::wstring to) {
  ControlBase::SetText(std::move(to));
  SetSelection(Length(), 0);
  firstVisibleChar = 0;
}

void TextBox::SetSelection(int32_t start, int32_t length) {
  caret = selStart = std::clamp(start, 0, Length());
  selLength = std::clamp(length, 0, Length() - selStart);
  Invalidate();
}

bool TextBox::SetFocus(bool focus) {
  focus = focus && enabled;
  const bool changed = std::exchange(focused, focus) != focus;
  if (focus && focusOwner != this) {
    if (focusOwner) focusOwner->SetFocus(false);
    focusOwner = this;
    shared::InstallKeyboardHook(OnHookKey);
  } else if (!focus && focusOwner == this) {
    focusOwner = nullptr;
    shared::RemoveKeyboardHook();
  }
  Invalidate();
  if (changed && onFocusChange) onFocusChange();
  return focus;
}

bool __stdcall TextBox::OnHookKey(int32_t code, bool shift, bool) {
  return focusOwner && focusOwner->OnKey(code, shift);
}

bool TextBox::OnMouse(int32_t, int32_t, uint32_t flags) {
  if (flags == kClickElsewhere) {
    if (focused) SetFocus(false);
    return false;
  }
  const bool clicked = flags & fsx::kAnySingleClick;
  if (clicked || !enabled) SetFocus(!focused);
  if (clicked && onClick) onClick(flags);
  return true;
}

bool TextBox::OnKey(int32_t code, bool shift) {
  if (code & shared::kVirtualKeyBit) {
    OnVirtualKey(code & (shared::kVirtualKeyBit - 1), shift);
  } else {
    OnCharacter(code);
  }
  Invalidate();
  if (modified && onChange) onChange();
  return true;
}

void TextBox::OnCharacter(wchar_t character) {
  if (character == VK_RETURN || character == VK_ESCAPE) {
    SetFocus(false);
  } else if (character >= L' ') {
    Replace(selStart, selLength, {&character, 1});
  } else if (character == VK_BACK && selLength > 0) {
    Replace(selStart, selLength, {});
  } else if (character == VK_BACK && selStart > 0) {
    Replace(selStart - 1, 1, {});
  }
}

void TextBox::OnVirtualKey(int32_t key, bool shift) {
  const auto move = [&](int32_t to, int32_t anchor) { MoveCaret(to, shift ? anchor : to); };
  switch (key) {
    case VK_PRIOR:
    case VK_HOME: move(0, SelectionEnd()); break;
    case VK_NEXT:
    case VK_END: move(Length(), Anchor()); break;
    case VK_LEFT: move(std::max(caret - 1, 0), Anchor()); break;
    case VK_RIGHT: move(std::min(caret + 1, Length()), Anchor()); break;
    case VK_DELETE:
      if (selStart < Length()) Replace(selStart, std::max(selLength, 1), {});
      break;
    case 'A': SetSelection(0, Length()); break;  // a letter comes as a virtual key only with Ctrl
  }
}

void TextBox::MoveCaret(int32_t to, int32_t anchor) {
  caret = to;
  selStart = std::min(to, anchor);
  selLength = std::abs(to - anchor);
}

void TextBox::Replace(int32_t start, int32_t length, std::wstring_view with) {
  if (readOnly) return;
  text.replace(start, length, with);
  SetSelection(start + std::ssize(with), 0);
  modified = true;
}

void TextBox::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
  TextPainter painter(graphics, font, TextPainter::Place::MiddleLeft,
                      Gdiplus::StringFormatFlagsNoClip | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
  const RectF layout(kTextMargin, 0, rect.width - 2 * kTextMargin, rect.height);
  Fill(graphics, colorBackground, Bounds());
  ScrollToCaret(painter, layout);
  if (focused && !layout.IsEmptyArea()) PaintSelection(graphics, painter, layout);
  painter.Draw(text.substr(firstVisibleChar), colorText, layout);
  PaintFrame(graphics, focused ? colorEmphasis : colorFrame);
}

void TextBox::ScrollToCaret(const TextPainter& painter, const RectF& layout) {
  firstVisibleChar = std::min(firstVisibleChar, caret);
  while (firstVisibleChar < caret) {
    const int32_t wanted = caret - firstVisibleChar;
    const int32_t fitting = painter.CountFitting(text.substr(firstVisibleChar, wanted), layout);
    if (fitting >= wanted) return;
    firstVisibleChar = caret - fitting;
  }
}

void TextBox::PaintSelection(Gdiplus::Graphics& graphics, TextPainter& painter, const RectF& layout) const {
  // The caret stands before a character, so at the end of the text one is made up. It may not fit the box.
  const std::wstring shown = text.substr(firstVisibleChar) + L'_';
  const int32_t start = std::max(selStart, firstVisibleChar);
  RectF range = painter.MeasureRange(shown, Unbounded(layout), start - firstVisibleChar,
                                     std::max(SelectionEnd() - start, 1));
  if (selLength == 0) {
    Line(graphics, colorText, range.X - 1, range.Y, range.X - 1, range.GetBottom());
  } else if (SelectionEnd() > start) {
    range.Width = std::min(range.GetRight(), layout.GetRight()) - range.X;
    Fill(graphics, colorHighlight, range);
  }
}

}
