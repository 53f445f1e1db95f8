// A one-line text field. A gauge gets no keyboard messages, so the box that has the focus hooks the keyboard,
// and for that long no key reaches the simulator. At most one box in the DLL has the focus.
#pragma once

#include "gauges/gg/drawing.h"
#include "gauges/gg/widget.h"

namespace gg {

class TextBox : public ControlBase {
 public:
  explicit TextBox(const Rect& rect = {}, std::wstring text = {});

  // A click on the box gives it the focus or takes it away; a click elsewhere takes it away.
  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  // The only way for the owner to change the text. Puts the caret at its end and leaves "modified" alone.
  void SetText(std::wstring to) override;

  // Tells whether the box has the focus now; a disabled one does not get it.
  bool SetFocus(bool focus);

  // Cut to fit the text. The caret goes to the start.
  void SetSelection(int32_t start, int32_t length);

  // One key, coded as the keyboard hook codes it. The box need not have the focus.
  bool OnKey(int32_t code, bool shift);

  bool focused = false;
  int32_t selStart = 0;  // also where typing inserts
  int32_t selLength = 0;
  int32_t caret = 0;  // at one end of the selection
  int32_t firstVisibleChar = 0;
  bool readOnly = false;
  void (*onChange)() = nullptr;  // after every key while "modified" is set
  void (*onFocusChange)() = nullptr;
  void (*onClick)(uint32_t flags) = nullptr;  // after the click has changed the focus
  bool modified = false;                      // set when a key changes the text, cleared by the owner

 private:
  static bool __stdcall OnHookKey(int32_t code, bool shift, bool ctrl);

  int32_t Length() const { return std::ssize(text); }
  int32_t SelectionEnd() const { return selStart + selLength; }
  int32_t Anchor() const { return caret == selStart ? SelectionEnd() : selStart; }

  void OnCharacter(wchar_t character);
  void OnVirtualKey(int32_t key, bool shift);
  void MoveCaret(int32_t to, int32_t anchor);
  void Replace(int32_t start, int32_t length, std::wstring_view with);

  void ScrollToCaret(const TextPainter& painter, const Gdiplus::RectF& layout);
  void PaintSelection(Gdiplus::Graphics& graphics, TextPainter& painter, const Gdiplus::RectF& layout) const;
};

}
