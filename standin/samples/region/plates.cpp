/*
 * Draws the approach plate of one strip and saves it as a picture. The elevation, the heights of
 * the fixes and the safe altitude are worked out once, when a Plate is made, and the drawing steps
 * take their figures from those fields, so header, plan, profile and minima agree. Write runs the
 * steps on one shared canvas. The plan view has to come first, because its terrain covers the
 * whole sheet and is then painted white around the edges, which would wipe out what was there
 * before.
 */
#include "standin/samples/region/plates.h"

#include <algorithm>

#include "platform/text.h"
#include "standin/samples/region/symbols.h"

namespace samples {
namespace {

using platform::Format;

// The sheet from top to bottom, in pixels.
constexpr int kWidth = 590, kHeight = 880;
constexpr double kLeft = 12, kRight = kWidth - 12;
constexpr double kBriefingTop = 48, kRadiosTop = 104, kPlanTop = 140, kProfileTop = 590, kMinimaTop = 756,
                 kBottom = 856;
constexpr double kSketchLeft = 410;

// At this scale the first fix is 9.5 miles or 181 pixels from the middle of the plan, and the far
// end of the hold 9.1 miles and a turn of 16 pixels, or 189. Both fit into the 225 pixels of half
// the plan's height, whichever way the runway points.
constexpr double kPlanPixelsPerMile = 19;
constexpr double kFinalFixMiles = 5, kFirstFixMiles = 10, kHoldMiles = 6;
// A slope of three degrees, since 6076 feet to the mile times its tangent is about 318.
constexpr int kGlideFeetPerMile = 318;

constexpr Colour kShade = 0xC8C8C8;
constexpr Colour kTints[] = {kWhite, 0xF6EADA, 0xEDD7B8, 0xE2C194, 0xD4A870};
constexpr TerrainColours kPlanColours{.sea = 0xC9DCE8, .coast = 0x9DB4C4, .tints = kTints, .relief = 0};

// Rounds up to a full hundred: 1690 becomes 1700, and 1700 stays.
int HundredsAbove(int feet) { return (feet + 99) / 100 * 100; }

// Holds references to the geography, the airfield and the strip, which must outlive it.
class Plate {
 public:
  Plate(const Geography& geography, const Airfield& airfield, const Strip& strip)
      : geography_(geography), airfield_(airfield), strip_(strip) {}

  void Write(const std::string& path) {
    DrawPlanView();
    DrawHeader();
    DrawProfile();
    DrawMinima();
    DrawSketch();
    canvas_.Save(path);
  }

 private:
  // Measures back from the airfield, so a negative distance gives a place beyond it, as the missed
  // approach and the hold need.
  Point OnCourse(double milesToGo) const { return airfield_.place - Towards(strip_.heading, milesToGo); }
  std::string Course() const { return Format("%03d\xB0", strip_.heading); }

  // Each runway of an airport has its own localizer ident and fixes.
  int StripNumber() const { return &strip_ - airfield_.strips.data(); }
  // Each later strip starts one letter further left in the airport's code: XPAL gives I-AL, I-PA
  // and I-XP, and three strips are the limit. The number is found from the strip's address, so
  // strip_ has to be an element of the airfield's own list and not a copy.
  std::string Ident() const { return Format("I-%.2s", airfield_.icao + 2 - StripNumber()); }
  std::string FixName(const char* ending) const {
    return Format("%c%s", airfield_.name[0] + 2 * StripNumber(), ending);
  }

  // A cell of a table: a small caption over a bold value.
  void Cell(Point corner, Point size, const std::string& caption, const std::string& value) {
    canvas_.Shape(Rectangle(corner, size), kWhite, kBlack);
    const Point middle = corner + size * 0.5;
    if (!caption.empty()) canvas_.Text(middle - Point{0, 8}, caption, {.size = 10});
    canvas_.Text(middle + Point{0, caption.empty() ? 0.0 : 7.0}, value, {.size = 13, .bold = true});
  }

  void DrawHeader() {
    canvas_.Text({kLeft, 14}, "ALDER COAST", {.size = 10, .align = Align::Left});
    canvas_.Text({kLeft, 34}, Capitals(airfield_.name) + " (" + airfield_.icao + ')',
                 {.size = 15, .align = Align::Left});
    canvas_.Text({kRight, 28}, ApproachName(strip_), {.size = 24, .align = Align::Right, .bold = true});

    const Point cell{78, kRadiosTop - kBriefingTop};
    // The localizer is stored in tens of kilohertz, as 110300 would not fit into 16 bits: 11030
    // times ten prints as 110.3.
    const std::pair<std::string, std::string> briefing[] = {
        {"LOC " + Ident(), Megahertz(strip_.localizer * 10)},
        {"APP CRS", Course()},
        {"Rwy ldg", Format("%d", strip_.length)},
        {"Apt elev", Format("%d", elevation_)}};
    Point corner{kLeft, kBriefingTop};
    for (const auto& [caption, value] : briefing) {
      Cell(corner, cell, caption, value);
      corner.x += cell.x;
    }
    canvas_.Stroke(Rectangle(corner, {kRight - corner.x, cell.y}), kBlack);
    // safeFeet_ is never below firstFixFeet_, so the hold cannot ask for a descent.
    canvas_.Text(
        corner + Point{8, 15},
        Format(
            "MISSED APPROACH: Climb on course %s\nto %d, direct %s and hold. Continue\nclimb-in-hold to %d.",
            Course().c_str(), firstFixFeet_, FixName("UMAR").c_str(), safeFeet_),
        {.align = Align::Left});

    const Point third{(kRight - kLeft) / 3, kPlanTop - kRadiosTop};
    Cell({kLeft, kRadiosTop}, third, airfield_.weatherKind, Megahertz(airfield_.weather));
    Cell({kLeft + third.x, kRadiosTop}, third, "ALDER APP CON", "125.35");
    Cell({kLeft + 2 * third.x, kRadiosTop}, third, airfield_.control == Control::None ? "UNICOM" : "TOWER",
         Megahertz(airfield_.radio));
    canvas_.Text({kWidth / 2.0, kBottom + 12}, "FICTIONAL - NOT FOR NAVIGATION", {.size = 10});
  }

  // Drawn over the whole sheet, which is then wiped around it.
  void DrawPlanView() {
    const Point middle{kWidth / 2.0, (kPlanTop + kProfileTop) / 2};
    // The corner is set so that the place half a mile before the airfield lands in the middle of
    // the plan: the projection multiplies by the scale what is divided by it here.
    const Projection to{OnCourse(0.5) - middle * (1 / kPlanPixelsPerMile), kPlanPixelsPerMile};
    geography_.terrain.Draw(canvas_, to, kPlanColours);
    for (const Path& river : geography_.rivers) canvas_.Stroke(to(river), kPlanColours.coast);
    for (const Beacon& beacon : geography_.beacons) {
      const Point at = to(beacon.place);
      // A frequency box reaches 48 pixels above its beacon, hence the wide margin at the top; at
      // the sides 58 pixels are left for half its width.
      if (beacon.type == "DME" || at.y < kPlanTop + 50 || at.y > kProfileTop - 10 ||
          std::abs(at.x - middle.x) > 225)
        continue;
      DrawBeacon(canvas_, at, beacon, kBlack);
      DrawFrequencyBox(canvas_, at - Point{0, 32}, beacon.name, beacon.Frequency(), beacon.ident, kBlack);
    }
    DrawProcedure(to);
    DrawSafeAltitude();

    canvas_.Fill(Rectangle({0, 0}, {kWidth, kPlanTop}), kWhite);
    canvas_.Fill(Rectangle({0, kProfileTop}, {kWidth, kHeight - kProfileTop}), kWhite);
    for (const double x : {0.0, kRight}) canvas_.Fill(Rectangle({x, 0}, {kLeft, kHeight}), kWhite);
    // Comes after the white, which would cover the outer half of this line.
    canvas_.Stroke(Rectangle({kLeft, kBriefingTop}, {kRight - kLeft, kBottom - kBriefingTop}), kBlack, 1.5);
  }

  void DrawProcedure(const Projection& to) {
    const double heading = strip_.heading, turn = ReadableAlong(heading);
    const Point runway = to(airfield_.place), tail = to(OnCourse(8.5)), notch = to(OnCourse(8));
    const Point right = Towards(heading + 90, 1);
    canvas_.Shape({runway, tail + right * 11, notch, runway}, kShade, kBlack, 0.5);
    canvas_.Shape({runway, tail - right * 11, notch, runway}, kWhite, kBlack, 0.5);
    DrawStrips(canvas_, runway, airfield_, kPlanPixelsPerMile / 6076, 3.5, kBlack);
    canvas_.Arrow({to(OnCourse(kFirstFixMiles)), to(OnCourse(1.4))}, kBlack, 2.5);
    canvas_.Text(to(OnCourse(7.3)) + Towards(turn, 19), Course(), {.size = 14, .bold = true, .turn = turn});
    DrawFix(to(OnCourse(kFirstFixMiles)), right, "(IF)\n" + FixName("ELKO"));
    DrawFix(to(OnCourse(kFinalFixMiles)), right, "(FAF)\n" + FixName("ADIX"));
    DrawFrequencyBox(canvas_, to(OnCourse(1.5)) - right * 78, "Localizer", Megahertz(strip_.localizer * 10),
                     Ident(), kBlack);

    const Point hold = to(OnCourse(-kHoldMiles)), outbound = to(OnCourse(-kHoldMiles - 2.6));
    canvas_.Arrow({to(OnCourse(-1.3)), to(OnCourse(0.7 - kHoldMiles))}, kBlack, 2, 4);
    // The near turn starts at the fix, swings round on the side of the airfield and ends 32 pixels
    // left of the course. The far turn starts on that left side, so the line joining the two arcs
    // is the outbound leg, and adding the hold again draws the inbound one.
    Path racetrack = Arc(hold - right * 16, 16, heading + 90, heading + 270);
    for (const Point point : Arc(outbound - right * 16, 16, heading + 270, heading + 450))
      racetrack.push_back(point);
    racetrack.push_back(hold);
    canvas_.Stroke(racetrack, kBlack, 1.5, 4);
    DrawFix(hold, right, FixName("UMAR"));
  }

  void DrawFix(Point at, Point side, const std::string& name) {
    canvas_.Shape({at + Towards(0, 7), at + Towards(120, 7), at + Towards(240, 7), at + Towards(0, 7)},
                  kWhite, kBlack, 1.5);
    canvas_.Text(at + side * 36 - Point{0, 6}, name, {.size = 12});
  }

  // In a corner that the procedure does not run through.
  void DrawSafeAltitude() {
    // Headings from 0 to 89 and their opposites run straight up or from lower left to upper right,
    // which leaves the upper left corner free. The others leave the upper right: 270 % 180 is 90,
    // so that heading goes there.
    const Point at{strip_.heading % 180 < 90 ? kLeft + 58 : kRight - 58, kPlanTop + 66};
    canvas_.Shape(Arc(at, 42), kWhite, kBlack);
    canvas_.Text(at - Point{0, 51}, Format("MSA %s 25 NM", airfield_.icao), {.size = 10});
    canvas_.Fill(Arc(at, 2), kBlack);
    Cell(at + Point{-22, 8}, {44, 18}, "", Format("%d", safeFeet_));
  }

  void DrawProfile() {
    constexpr double kGround = kMinimaTop - 26, kThreshold = kSketchLeft - 80, kPixelsPerMile = 27;
    // The threshold is at x = 330 and ten miles out at 60. The first fix is 85 pixels above the
    // ground line at any elevation. The divisor cannot be zero, as that fix is at least 5 * 318 +
    // 900 = 2490 feet above the airfield.
    const auto at = [&](double miles, int feet) {
      return Point{kThreshold - miles * kPixelsPerMile,
                   kGround - 85.0 * (feet - elevation_) / (firstFixFeet_ - elevation_)};
    };
    canvas_.Stroke(Rectangle({kLeft, kProfileTop}, {kSketchLeft - kLeft, kMinimaTop - kProfileTop}), kBlack);
    const Point first = at(kFirstFixMiles, firstFixFeet_), finalFix = at(kFinalFixMiles, finalFixFeet_);
    const Point decision = at(0.7, elevation_ + 250), threshold = at(0, elevation_);
    if (strip_.glideSlope) {
      const Point tail = threshold + (finalFix - threshold) * 1.25;
      canvas_.Shape({threshold, tail - Point{0, 7}, tail + Point{0, 7}, threshold}, kShade, kBlack, 0.5);
      canvas_.Text({kLeft + 75, kGround - 22}, "GS 3.00\xB0\nTCH 52", {.size = 10});
    }
    canvas_.Stroke({{kLeft, kGround}, {kSketchLeft, kGround}}, kBlack);
    canvas_.Stroke({threshold, threshold + Point{50, 0}}, kBlack, 5);
    // The descent from the first fix ends 1.5 miles before the final fix, so the path is level
    // when the glide begins.
    canvas_.Stroke({first, at(kFinalFixMiles + 1.5, finalFixFeet_), finalFix, decision}, kBlack, 2.5);
    canvas_.Arrow({decision, decision + Point{25, 2}, decision + Point{48, -8}, decision + Point{72, -38}},
                  kBlack, 2, 4);
    canvas_.Text(at(8, finalFixFeet_) - Point{-12, 26}, Course(), {.size = 13, .bold = true});
    DrawProfileFix(first, kGround, FixName("ELKO"), firstFixFeet_, kFirstFixMiles - kFinalFixMiles);
    DrawProfileFix(finalFix, kGround, FixName("ADIX"), finalFixFeet_, kFinalFixMiles);
  }

  void DrawProfileFix(Point at, double ground, const std::string& name, int feet, double milesToNext) {
    canvas_.Stroke({{at.x, kProfileTop + 28}, {at.x, ground + 18}}, kBlack, 0.5);
    canvas_.Text({at.x, kProfileTop + 18}, name, {.size = 12});
    canvas_.Text(at + Point{-4, 14}, Format("%d", feet), {.size = 13, .align = Align::Right, .bold = true});
    canvas_.Stroke({at + Point{-34, 22}, at + Point{-4, 22}}, kBlack);
    // A leg of five miles is 135 pixels long in the profile, so 68 puts the distance halfway to
    // the next fix. Legs of another length need another offset.
    canvas_.Text({at.x + 68, ground + 13}, Format("%.0f NM", milesToNext), {});
  }

  void DrawMinima() {
    const Point label{98, (kBottom - kMinimaTop) / 4}, category{(kSketchLeft - kLeft - label.x) / 4, label.y};
    for (int column = 0; column < 4; ++column) {
      Cell({kLeft + label.x + column * category.x, kMinimaTop}, category, "", std::string(1, 'A' + column));
    }
    Cell({kLeft, kMinimaTop}, label, "", "CATEGORY");

    const auto minimum = [&](int height, const char* visibility) {
      return Format("%d-%s  (%d)", elevation_ + height, visibility, height);
    };
    // The slow value spans categories A and B, the fast one C and D. Without a glide slope the
    // first row stays and reads NA, so the table keeps its four rows.
    const std::string rows[][3] = {
        {"S-ILS " + strip_.Designator(), strip_.glideSlope ? minimum(200, "\xBD") : "NA",
         strip_.glideSlope ? minimum(200, "\xBE") : "NA"},
        {"S-LOC " + strip_.Designator(), minimum(420, "\xBE"), minimum(420, "1")},
        {"CIRCLING", minimum(540, "1"), minimum(680, "2")}};
    double y = kMinimaTop;
    for (const auto& [name, slow, fast] : rows) {
      y += label.y;
      Cell({kLeft, y}, label, "", name);
      Cell({kLeft + label.x, y}, {2 * category.x, label.y}, "", slow);
      Cell({kLeft + label.x + 2 * category.x, y}, {2 * category.x, label.y}, "", fast);
    }
  }

  void DrawSketch() {
    const Point size{kRight - kSketchLeft, kBottom - kProfileTop},
        middle = Point{kSketchLeft, kProfileTop + 12} + size * 0.5;
    // The longest strip comes first and is drawn 116 pixels long, and the others keep their
    // proportion to it. The list must not be empty.
    const double pixelsPerFoot = 116.0 / airfield_.strips.front().length;
    canvas_.Stroke(Rectangle({kSketchLeft, kProfileTop}, size), kBlack);
    Cell({kSketchLeft, kProfileTop}, {size.x, 22}, "", Format("ELEV %d", elevation_));
    DrawStrips(canvas_, middle, airfield_, pixelsPerFoot, 6, kBlack);
    for (const Strip& strip : airfield_.strips) {
      const double half = strip.length * pixelsPerFoot / 2, turn = ReadableAlong(strip.heading);
      canvas_.Text(middle + Towards(strip.heading, half * 0.55) + Towards(turn, 11),
                   Format("%d", strip.length), {.size = 9, .turn = turn});
      for (const int16_t heading : {strip.heading, static_cast<int16_t>((strip.heading + 180) % 360)}) {
        // The number goes to the end where a landing on that heading begins and is turned to be
        // read from there: heading 90 has it at the west end.
        canvas_.Text(middle - Towards(heading, half + 11), Strip{heading, 0}.Designator(),
                     {.turn = 1.0 * heading});
      }
    }
    canvas_.Text({middle.x, kBottom - 14}, "HIRL all runways", {.size = 10});
  }

  const Geography& geography_;
  const Airfield& airfield_;
  const Strip& strip_;
  // These fields build on one another and are initialised in the order of declaration, so they
  // must stay in this order. At an elevation of 100 the final fix is at 100 + 1590 = 1690, rounded
  // up to 1700, and the first at 2600.
  const int elevation_ = geography_.ElevationOf(airfield_);
  const int finalFixFeet_ = HundredsAbove(elevation_ + static_cast<int>(kFinalFixMiles) * kGlideFeetPerMile);
  const int firstFixFeet_ = finalFixFeet_ + 900;
  // Clears the highest ground in a square of 50 miles around the airfield by a thousand feet, then
  // rounds up: a summit of 4230 gives 5300.
  const int safeFeet_ = std::max(
      firstFixFeet_,
      HundredsAbove(geography_.terrain.HighestIn(airfield_.place - Point{25, 25}, {50, 50}).feet + 1000));
  Canvas canvas_{kWidth, kHeight};
};

}

// The result heads the plate and also names its file, so it has to stay valid as a file name.
std::string ApproachName(const Strip& strip) {
  return (strip.glideSlope ? "ILS RWY " : "LOC RWY ") + strip.Designator();
}

void WritePlate(const Geography& geography, const Airfield& airfield, const Strip& strip,
                const std::string& path) {
  Plate(geography, airfield, strip).Write(path);
}

}
