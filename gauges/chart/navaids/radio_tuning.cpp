/*
 * Tunes the radios from clicks on the nearest lists. Both click handlers choose a hint and a
 * tuning function and leave the rest to OnLine, which shows the hint, closes the list or tunes.
 * Tuning keeps no state of its own: it compares the line's code with what the radio holds now and
 * sends the one key event that comes next. Repeated clicks on a line thus carry its frequency from
 * standby into use.
 */
#include "gauges/chart/navaids/radio_tuning.h"

#include "gauges/chart/navaids/lines.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/widgets.h"
#include "gauges/frame/services.h"

namespace chart {
namespace {

// The simulator's tokens for a radio's two frequencies, and its key events for that radio.
struct Radio {
  uint32_t activeToken;
  uint32_t standbyToken;
  uint32_t setStandby;
  uint32_t swap;
  uint32_t putToUse;  // sets the course of a NAV radio, selects a COM radio
};

// The left button works on kFirstRadios and the right on kSecondRadios, so both must fill the same
// fields.
struct RadioStack {
  Radio nav;
  Radio com;
  uint32_t setAdf;
};

constexpr RadioStack kFirstRadios{.nav = {24, 872, 0x1038F, 0x10390, 0x100B4},
                                  .com = {23, 617, 0x10343, 0x10344, 0x1039F},
                                  .setAdf = 0x103AF};
constexpr RadioStack kSecondRadios{.nav = {27, 873, 0x10393, 0x10394, 0x100B5},
                                   .com = {870, 871, 0x1038B, 0x1038C, 0x103A0},
                                   .setAdf = 0x103FC};

constexpr wchar_t kRunwayHint[] = L"L(R)click - SetStbyNAV1(2)->SwapFreq->OBS1(2); Mclick - Close";
constexpr wchar_t kAirportHint[] = L"L(R)click - SetStbyCOM1(2)->SwapFreq->SelectCOM1(2); Mclick - Close";
constexpr wchar_t kNdbHint[] = L"L(R)click - SetADF1(2); Mclick - Close";
constexpr wchar_t kStationHint[] = L"L(R)click - SetStbyNAV1(2)->SwapFreq; Mclick - Close";

uint32_t Frequency(uint32_t token) {
  fsx::MODULE_VAR variable{};
  variable.token = token;
  frame::PanelServices().lookup_var(&variable);
  // Compared directly with the codes from the lines, so both have to be decimal digits of four
  // bits without the leading 1.
  return variable.value.word;
}

void Send(uint32_t event, uint32_t value = 0) { frame::PanelServices().trigger_key_event(event, value); }

// Into standby, then active, then to use.
void StepToUse(const Radio& radio, std::optional<uint32_t> code, uint32_t useValue = 0) {
  // A line without a code leaves the radio as it is.
  if (!code) return;
  // For 110.30 the first click puts 0x1030 into standby, the second swaps and the third sets the
  // course. The active frequency is tested first, so with the same one in both places a click goes
  // on to use instead of swapping for nothing.
  if (code == Frequency(radio.activeToken)) return Send(radio.putToUse, useValue);
  if (code == Frequency(radio.standbyToken)) return Send(radio.swap);
  Send(radio.setStandby, *code);
}

// Into standby, then active.
void StepToActive(const Radio& radio, std::optional<uint32_t> code) {
  if (!code) return;
  if (code == Frequency(radio.standbyToken)) return Send(radio.swap);
  // Once the frequency is active and not in standby as well, further clicks send nothing.
  if (code != Frequency(radio.activeToken)) Send(radio.setStandby, *code);
}

void TuneAirport(const gg::ListItem& line, const RadioStack& radios) {
  // Plain airport lines and the message line match neither kind, so a click on them tunes nothing.
  if (line.kind == kRunwayLine) StepToUse(radios.nav, NavCodeOf(line), CourseOf(line));
  if (line.kind == kWeatherLine) StepToUse(radios.com, ComCodeOf(line));
}

void TuneStation(const gg::ListItem& line, const RadioStack& radios) {
  switch (StationKindOf(line)) {
    case kVorLine:
    case kOtherVorLine:
    case kDmeLine: return StepToActive(radios.nav, NavCodeOf(line));
    case kNdbLine:
      // There is no standby step for an ADF: one click sets it.
      if (const auto code = AdfCodeOf(line)) Send(radios.setAdf, *code);
  }
}

void CloseList() {
  Gui.mainList.Clear();
  Pages.GoBack();
}

void OnLine(int32_t row, uint32_t flags, const wchar_t* hint,
            void (*tune)(const gg::ListItem&, const RadioStack&)) {
  // Moves are dealt with first, and they change the hint alone.
  if (flags & fsx::MOUSE_MOVE) return Gui.hintLine.SetText(row < 0 ? kNearestListHint : hint);
  if (!(flags & fsx::kAnySingleClick)) return;
  // A click below or beside the lines closes the list as the middle button does, which also keeps
  // negative rows from the GetItem that follows.
  if ((flags & fsx::MOUSE_MIDDLESINGLE) || row < 0) return CloseList();
  tune(Gui.mainList.GetItem(row), flags & fsx::MOUSE_LEFTSINGLE ? kFirstRadios : kSecondRadios);
}

}

void IlsListClick(int32_t row, uint32_t flags) {
  const bool onRunway = Gui.mainList.GetItem(row).kind == kRunwayLine;
  OnLine(row, flags, onRunway ? kRunwayHint : kAirportHint, TuneAirport);
}

void NavaidListClick(int32_t row, uint32_t flags) {
  // Asks StationKindOf, so that an NDB out of range, whose kind is 'n', gets the ADF hint too.
  const bool onNdb = StationKindOf(Gui.mainList.GetItem(row)) == kNdbLine;
  OnLine(row, flags, onNdb ? kNdbHint : kStationHint, TuneStation);
}

}
