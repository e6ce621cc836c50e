// Room backdrops.
//
// Each room's arrangement is a list of layer copies. A copy's point is
// computed afresh every frame from constant parts, the camera (a term cx/k
// makes the layer follow 1/k of the camera's motion), the room's size (W/2,
// H/2 centre a layer on the room) and the frame counter t (a drifting copy
// moves by m·(t%N) and jumps back once every N frames). The copy is drawn
// centred there plus the screen shake. After the layers the room picture is
// drawn centred on the room, so it covers them wherever it is opaque.
//
// Rooms 146 (the archive monitor), 153 (a turning layer) and 171 (by story
// state) have rules of their own; a room without an arrangement draws only
// its room picture.
#include "world/backdrops.h"

#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"
#include "world/room_loader.h"

// Index into the archive monitor's image strip. DrawMonitor re-rolls it once every kMonitorPeriod
// frames and keeps it in between, so the monitor holds one picture for the whole period.
int32_t monitorFrame = 0;

namespace {

// The values double as the layer stored in each BackdropCopy, and LayerHandle turns them into room
// layer handles. Any value other than LayerA or LayerB selects layer C.
enum BackdropLayer : uint8_t {
    LayerA = 0,
    LayerB = 1,
    LayerC = 2,
};

// One coordinate of a copy: base (from 0, or from the room's centre), a
// camera term camNum/camDen of the camera coordinate, and a drift
// driftNum·(t % driftModulus)/driftDen (whole-number division when
// wholeDivision is set; signed by driftNum). Constant data.
struct Axis {
    float base;
    uint8_t fromCentre;
    int8_t camNum;
    int8_t camDen;
    // With driftModulus at 0, Coordinate skips the drift, so driftNum, driftDen and wholeDivision
    // are not read.
    int16_t driftModulus;  // 0: no drift
    int8_t driftNum;
    int8_t driftDen;
    uint8_t wholeDivision;

    // Returns a changed copy and leaves the receiver alone, so calls can be chained inside
    // constant table initialisers such as At(500).Cam(1, 4).
    constexpr Axis Cam(int8_t num, int8_t den) const {
        Axis a = *this;
        a.camNum = num;
        a.camDen = den;
        return a;
    }
    // Example: with Drift(2500, -1, 2) at frame 1001, r is 1001 and the offset is -1001/2 =
    // -500.5. At frame 2500, r falls back to 0 and the copy jumps back to its base.
    constexpr Axis Drift(int16_t modulus, int8_t num, int8_t den = 1) const {
        Axis a = *this;
        a.driftModulus = modulus;
        a.driftNum = num;
        a.driftDen = den;
        return a;
    }
    // With whole-number division, C++ truncates toward zero. WholeDrift(715, -7, 2) at r = 3 gives
    // -21/2 = -10, where Drift would give -10.5. The copy then moves in whole steps that alternate
    // 3 and 4.
    constexpr Axis WholeDrift(int16_t modulus, int8_t num, int8_t den) const {
        Axis a = Drift(modulus, num, den);
        a.wholeDivision = 1;
        return a;
    }
};

// A fixed world coordinate, and one measured from the room's centre.
constexpr Axis At(float base) {
    // Fields in declaration order: no camera term, camDen 1, no drift, driftDen 1, real division.
    return Axis{base, 0, 0, 1, 0, 0, 1, 0};
}
constexpr Axis Mid(float base) {
    return Axis{base, 1, 0, 1, 0, 0, 1, 0};
}

// One drawn instance of a room layer. Its x and y axes are evaluated against cameraX with the room
// width and cameraY with the room height. The angle is passed unchanged to the draw call.
struct LayerCopy {
    BackdropLayer layer;
    Axis x;
    Axis y;
    double angle;
};

constexpr LayerCopy A(Axis x, Axis y) {
    return LayerCopy{LayerA, x, y, 0.0};
}
constexpr LayerCopy B(Axis x, Axis y) {
    return LayerCopy{LayerB, x, y, 0.0};
}
constexpr LayerCopy C(Axis x, Axis y) {
    return LayerCopy{LayerC, x, y, 0.0};
}
// Upside down.
constexpr LayerCopy BTurned(Axis x, Axis y) {
    return LayerCopy{LayerB, x, y, kPi13};
}

// ---- The arrangements, by room ---------------------------------------------

constexpr LayerCopy kRoom0[] = {A(At(500).Cam(1, 4), At(140).Cam(1, 3))};
// Mid axes depend on the room's size. With a room 1280 wide and the camera at x 600, the A copy
// sits at 640 - 192 + 600/6 = 548.
constexpr LayerCopy kRoom2[] = {
    A(Mid(-192).Cam(1, 6), Mid(-160).Cam(1, 4)),
    B(Mid(-192).Cam(1, 4), Mid(-160).Cam(1, 3)),
    C(Mid(-192).Cam(1, 3), Mid(-160).Cam(1, 3)),
};
// The three B copies cover the same span at different speeds. Drift(2500, -1, 2) reaches -1249.5,
// Drift(1250, -1) reaches -1249 and Drift(1875, -2, 3) reaches about -1249.3, each before jumping
// back to 1050 + cx/3.
constexpr LayerCopy kRoom7[] = {
    A(Mid(0).Cam(1, 1), Mid(0).Cam(1, 1)),
    B(At(1050).Cam(1, 3).Drift(2500, -1, 2), At(60)),
    B(At(1050).Cam(1, 3).Drift(1250, -1), At(0)),
    B(At(1050).Cam(1, 3).Drift(1875, -2, 3), At(140)),
    C(At(400).Cam(1, 2), Mid(0).Cam(1, 1)),
};
constexpr LayerCopy kRoom11[] = {
    A(Mid(-150).Cam(1, 2), Mid(-160).Cam(1, 4)),
    B(Mid(-150).Cam(1, 5), Mid(-160).Cam(1, 3)),
};
// The A copies repeat every 960 units across the room and the B copies every 1100. Each row
// follows a different camera fraction.
constexpr LayerCopy kRoom12[] = {
    A(At(480).Cam(1, 5), Mid(-100).Cam(1, 5)),  A(At(1440).Cam(1, 5), Mid(-100).Cam(1, 5)),
    A(At(2400).Cam(1, 5), Mid(-100).Cam(1, 5)), A(At(3360).Cam(1, 5), Mid(-100).Cam(1, 5)),
    B(At(550).Cam(1, 4), Mid(-100).Cam(1, 4)),  B(At(1650).Cam(1, 4), Mid(-100).Cam(1, 4)),
    B(At(2750).Cam(1, 4), Mid(-100).Cam(1, 4)),
};
// Rooms 13 and 14; room 19 shows the first ten copies (the A layer) only.
constexpr LayerCopy kRoom13[] = {
    A(At(480).Cam(1, 4), At(-100).Cam(1, 4)),  A(At(480).Cam(1, 4), At(317).Cam(1, 4)),
    A(At(480).Cam(1, 4), At(734).Cam(1, 4)),   A(At(480).Cam(1, 4), At(1151).Cam(1, 4)),
    A(At(480).Cam(1, 4), At(1568).Cam(1, 4)),  A(At(1440).Cam(1, 4), At(-100).Cam(1, 4)),
    A(At(1440).Cam(1, 4), At(317).Cam(1, 4)),  A(At(1440).Cam(1, 4), At(734).Cam(1, 4)),
    A(At(1440).Cam(1, 4), At(1151).Cam(1, 4)), A(At(1440).Cam(1, 4), At(1568).Cam(1, 4)),
    B(At(330).Cam(1, 3), At(350).Cam(1, 3)),   B(At(330).Cam(1, 3), At(1050).Cam(1, 3)),
    B(At(330).Cam(1, 3), At(1750).Cam(1, 3)),  B(At(1130).Cam(1, 3), At(350).Cam(1, 3)),
    B(At(1130).Cam(1, 3), At(1050).Cam(1, 3)), B(At(1130).Cam(1, 3), At(1750).Cam(1, 3)),
};
// Room 19's entry takes this many copies from the start of kRoom13. Reordering kRoom13 so the A
// copies are no longer first would change what room 19 shows.
constexpr int32_t kRoom19Copies = 10;
// The same placement as kRoom27, except that each layer here follows a smaller share of the
// camera: A takes 1/6 instead of 1/5 across, and B takes 1/5 instead of 1/4 across.
constexpr LayerCopy kRoom20[] = {
    A(At(480).Cam(1, 6), Mid(-50).Cam(1, 5)),  A(At(1440).Cam(1, 6), Mid(-50).Cam(1, 5)),
    A(At(2400).Cam(1, 6), Mid(-50).Cam(1, 5)), B(At(500).Cam(1, 5), Mid(-50).Cam(1, 4)),
    B(At(1500).Cam(1, 5), Mid(-50).Cam(1, 4)), B(At(2500).Cam(1, 5), Mid(-50).Cam(1, 4)),
};
// A two-column grid, 960 apart across and 417 apart down, that moves a quarter of the camera's
// motion across and a third of it down.
constexpr LayerCopy kRoom21[] = {
    A(At(480).Cam(1, 4), At(0).Cam(1, 3)),     A(At(480).Cam(1, 4), At(417).Cam(1, 3)),
    A(At(480).Cam(1, 4), At(834).Cam(1, 3)),   A(At(480).Cam(1, 4), At(1251).Cam(1, 3)),
    A(At(480).Cam(1, 4), At(1668).Cam(1, 3)),  A(At(1440).Cam(1, 4), At(0).Cam(1, 3)),
    A(At(1440).Cam(1, 4), At(417).Cam(1, 3)),  A(At(1440).Cam(1, 4), At(834).Cam(1, 3)),
    A(At(1440).Cam(1, 4), At(1251).Cam(1, 3)), A(At(1440).Cam(1, 4), At(1668).Cam(1, 3)),
};
// The second copy sits 417 below the first, stacking the layer vertically.
constexpr LayerCopy kRoom24[] = {
    A(Mid(0).Cam(1, 2), Mid(0).Cam(1, 4)),
    A(Mid(0).Cam(1, 2), Mid(417).Cam(1, 4)),
};
constexpr LayerCopy kRoom25[] = {
    A(Mid(0).Cam(1, 5), Mid(0).Cam(1, 5)),
    B(Mid(0).Cam(1, 4), Mid(0).Cam(1, 4)),
};
constexpr LayerCopy kRoom26[] = {A(Mid(0).Cam(1, 5), At(200).Cam(1, 4))};
constexpr LayerCopy kRoom27[] = {
    A(At(480).Cam(1, 5), Mid(-50).Cam(1, 5)),  A(At(1440).Cam(1, 5), Mid(-50).Cam(1, 5)),
    A(At(2400).Cam(1, 5), Mid(-50).Cam(1, 5)), B(At(500).Cam(1, 4), Mid(-50).Cam(1, 4)),
    B(At(1500).Cam(1, 4), Mid(-50).Cam(1, 4)), B(At(2500).Cam(1, 4), Mid(-50).Cam(1, 4)),
};
// The first B row is drawn turned at y 200, and a second, unturned B row follows at y 700.
constexpr LayerCopy kRoom28[] = {
    A(At(480).Cam(1, 5), At(200).Cam(1, 5)),       A(At(1440).Cam(1, 5), At(200).Cam(1, 5)),
    A(At(2400).Cam(1, 5), At(200).Cam(1, 5)),      A(At(480).Cam(1, 5), At(617).Cam(1, 5)),
    A(At(1440).Cam(1, 5), At(617).Cam(1, 5)),      A(At(2400).Cam(1, 5), At(617).Cam(1, 5)),
    BTurned(At(500).Cam(1, 4), At(200).Cam(1, 4)), BTurned(At(1500).Cam(1, 4), At(200).Cam(1, 4)),
    BTurned(At(2500).Cam(1, 4), At(200).Cam(1, 4)), B(At(500).Cam(1, 4), At(700).Cam(1, 4)),
    B(At(1500).Cam(1, 4), At(700).Cam(1, 4)),      B(At(2500).Cam(1, 4), At(700).Cam(1, 4)),
};
constexpr LayerCopy kRoom30[] = {
    A(At(480).Cam(1, 5), At(0).Cam(1, 5)),     A(At(1440).Cam(1, 5), At(0).Cam(1, 5)),
    A(At(480).Cam(1, 5), At(417).Cam(1, 5)),   A(At(1440).Cam(1, 5), At(417).Cam(1, 5)),
    A(At(480).Cam(1, 5), At(834).Cam(1, 5)),   A(At(1440).Cam(1, 5), At(834).Cam(1, 5)),
    A(At(480).Cam(1, 5), At(1251).Cam(1, 5)),  A(At(1440).Cam(1, 5), At(1251).Cam(1, 5)),
    A(At(480).Cam(1, 5), At(1668).Cam(1, 5)),  A(At(1440).Cam(1, 5), At(1668).Cam(1, 5)),
    B(At(500).Cam(1, 4), At(1400).Cam(1, 4)),  B(At(1500).Cam(1, 4), At(1400).Cam(1, 4)),
};
constexpr LayerCopy kRoom31[] = {A(Mid(0).Cam(1, 5), Mid(0).Cam(1, 4))};
constexpr LayerCopy kRoom32[] = {
    A(Mid(0).Cam(1, 5), At(200).Cam(1, 4)),
    A(Mid(0).Cam(1, 5), At(617).Cam(1, 4)),
    A(Mid(0).Cam(1, 5), At(1034).Cam(1, 4)),
};
// Room 33's two A copies follow different fractions of the camera.
constexpr LayerCopy kRoom33[] = {
    A(Mid(0).Cam(1, 5), Mid(0).Cam(1, 5)),
    A(Mid(0).Cam(1, 5), Mid(417).Cam(1, 4)),
    B(At(360).Cam(1, 6), Mid(-75).Cam(1, 5)),
};
// The B copies have no camera term, so they stay fixed in the world apart from their drift. Each
// travels about 840 units per cycle (-839, -836, -838, -838 and -837 at the end) at speeds of 1 to
// 4 units a frame.
constexpr LayerCopy kRoom44[] = {
    A(Mid(0).Cam(1, 5), Mid(0).Cam(1, 5)),
    B(At(720).Drift(840, -1), Mid(0)),
    B(At(720).Drift(210, -4), Mid(-60)),
    B(At(720).Drift(420, -2), Mid(0)),
    B(At(720).Drift(420, -2), Mid(-150)),
    B(At(720).Drift(280, -3), Mid(60)),
};
constexpr LayerCopy kRoom47[] = {
    A(At(500).Cam(1, 3), At(300).Cam(1, 2)),
    A(At(1500).Cam(1, 3), At(300).Cam(1, 2)),
    A(At(2500).Cam(1, 3), At(300).Cam(1, 2)),
};
// Cam(2, 3) makes the copies follow two thirds of the camera's horizontal motion. For example, a
// camera at x 300 gives 500 + 200 = 700.
constexpr LayerCopy kRoom48[] = {
    A(At(500).Cam(2, 3), At(2100).Cam(1, 2)), A(At(500).Cam(2, 3), At(1500).Cam(1, 2)),
    A(At(500).Cam(2, 3), At(900).Cam(1, 2)),  A(At(500).Cam(2, 3), At(300).Cam(1, 2)),
};
constexpr LayerCopy kRoom49[] = {
    A(At(500).Cam(2, 3), At(300).Cam(1, 2)), A(At(500).Cam(2, 3), At(900).Cam(1, 2)),
    B(At(500).Cam(2, 3), At(300).Cam(1, 2)), B(At(500).Cam(2, 3), At(900).Cam(1, 2)),
};
constexpr LayerCopy kRoom50[] = {
    A(At(500).Cam(2, 3), At(300).Cam(1, 3)), A(At(500).Cam(2, 3), At(900).Cam(1, 3)),
    B(At(500).Cam(2, 3), At(300).Cam(1, 3)), B(At(500).Cam(2, 3), At(900).Cam(1, 3)),
};
constexpr LayerCopy kRoom51[] = {
    A(At(500).Cam(1, 3), At(360).Cam(1, 4)),  A(At(1500).Cam(1, 3), At(360).Cam(1, 4)),
    A(At(500).Cam(1, 3), At(960).Cam(1, 4)),  A(At(1500).Cam(1, 3), At(960).Cam(1, 4)),
    B(At(500).Cam(1, 3), At(360).Cam(1, 4)),  B(At(1500).Cam(1, 3), At(360).Cam(1, 4)),
    B(At(500).Cam(1, 3), At(960).Cam(1, 4)),  B(At(1500).Cam(1, 3), At(960).Cam(1, 4)),
};
constexpr LayerCopy kRoom52[] = {A(At(500).Cam(1, 3), At(300).Cam(1, 2))};
constexpr LayerCopy kRoom57[] = {A(Mid(0).Cam(1, 3), Mid(0).Cam(1, 2))};
constexpr LayerCopy kRoom61[] = {
    A(At(500).Cam(1, 4), At(300).Cam(1, 3)),
    A(At(1500).Cam(1, 4), At(300).Cam(1, 3)),
    A(At(2500).Cam(1, 4), At(300).Cam(1, 3)),
};
constexpr LayerCopy kRoom62[] = {
    A(At(500).Cam(1, 5), At(300).Cam(1, 5)),  A(At(1500).Cam(1, 5), At(300).Cam(1, 5)),
    A(At(2500).Cam(1, 5), At(300).Cam(1, 5)), A(At(500).Cam(1, 5), At(900).Cam(1, 5)),
    A(At(1500).Cam(1, 5), At(900).Cam(1, 5)), A(At(2500).Cam(1, 5), At(900).Cam(1, 5)),
    B(At(500).Cam(1, 4), At(300).Cam(1, 5)),  B(At(1500).Cam(1, 4), At(300).Cam(1, 5)),
    B(At(2500).Cam(1, 4), At(300).Cam(1, 5)), B(At(500).Cam(1, 4), At(900).Cam(1, 5)),
    B(At(1500).Cam(1, 4), At(900).Cam(1, 5)), B(At(2500).Cam(1, 4), At(900).Cam(1, 5)),
};
constexpr LayerCopy kRoom64[] = {A(At(500).Cam(1, 4), At(300).Cam(1, 3))};
constexpr LayerCopy kRoom66[] = {
    A(At(500).Cam(1, 5), At(300).Cam(1, 4)), A(At(500).Cam(1, 5), At(900).Cam(1, 4)),
    B(At(500).Cam(1, 4), At(300).Cam(1, 4)), B(At(500).Cam(1, 4), At(900).Cam(1, 4)),
};
constexpr LayerCopy kRoom87[] = {
    A(At(320).Cam(1, 3), At(295).Cam(1, 2)),  A(At(960).Cam(1, 3), At(295).Cam(1, 2)),
    A(At(1600).Cam(1, 3), At(295).Cam(1, 2)), A(At(2240).Cam(1, 3), At(295).Cam(1, 2)),
};
constexpr LayerCopy kRoom102[] = {A(At(320).Cam(1, 3), At(170).Cam(1, 2))};
constexpr LayerCopy kRoom110[] = {A(At(500).Cam(1, 4), At(260).Cam(1, 3))};
// The B copy follows three quarters of the camera across, more than the A copy's two thirds.
constexpr LayerCopy kRoom115[] = {
    A(At(400).Cam(2, 3), At(233).Cam(1, 4)),
    B(At(400).Cam(3, 4), At(533).Cam(1, 4)),
};
constexpr LayerCopy kRoom139[] = {A(At(500).Cam(1, 4), At(350).Cam(1, 3))};
// The drifting clouds of rooms 147, 156, 157 and 175.
constexpr LayerCopy kRoom147[] = {
    A(At(400).Cam(1, 3), At(208).Cam(1, 5)),
    B(At(400).Cam(1, 3), At(404).Cam(1, 5)),
    C(At(1050).Drift(2500, -2), At(340)),
    C(At(1050).Drift(2500, -3, 2), At(290)),
    C(At(1050).Drift(1250, -1), At(70)),
    C(At(1050).Drift(1875, -4, 3), At(240)),
    C(At(1050).Drift(1875, -1), At(150)),
};
constexpr LayerCopy kRoom148[] = {A(At(400).Cam(1, 4), At(350).Cam(1, 3))};
// The A pair drifts one unit a frame for 640 frames with its copies 640 apart. At the wrap, the
// second copy has reached 960 - 639 = 321, one unit from where the first copy starts.
constexpr LayerCopy kRoom156[] = {
    A(At(320).Drift(640, -1), At(240)),     A(At(960).Drift(640, -1), At(240)),
    B(At(890).Drift(2280, -2), At(340)),    B(At(890).Drift(2280, -3, 2), At(290)),
    B(At(890).Drift(570, -2), At(70)),      B(At(890).Drift(1520, -4, 3), At(240)),
    B(At(890).Drift(1520, -3, 2), At(150)),
};
// The A copy has neither a camera nor a drift term, so it stays at the world point (320, 350).
constexpr LayerCopy kRoom157[] = {
    A(At(320), At(350)),
    B(At(890).Drift(2280, -2), At(400)),    B(At(890).Drift(2280, -3, 2), At(520)),
    B(At(890).Drift(570, -2), At(620)),     B(At(890).Drift(1520, -4, 3), At(240)),
    B(At(890).Drift(1520, -3, 2), At(150)),
};
constexpr LayerCopy kRoom159[] = {
    A(At(500).Cam(1, 4), At(1500).Cam(1, 3)), A(At(500).Cam(1, 4), At(500).Cam(1, 3)),
    A(At(1500).Cam(1, 4), At(500).Cam(1, 3)), A(At(1500).Cam(1, 4), At(1500).Cam(1, 3)),
};
// Six drifting A copies, then 21 B copies at x = 2250 + cx/4 - d; the copy
// at y 1000 of the last group drifts faster than its neighbours.
constexpr LayerCopy kRoom161[] = {
    A(At(500).Cam(1, 4).Drift(1000, -1), At(500).Cam(1, 3)),
    A(At(1500).Cam(1, 4).Drift(1000, -1), At(500).Cam(1, 3)),
    A(At(500).Cam(1, 4).Drift(1000, -1), At(1500).Cam(1, 3)),
    A(At(1500).Cam(1, 4).Drift(1000, -1), At(1500).Cam(1, 3)),
    A(At(2500).Cam(1, 4).Drift(1000, -1), At(500).Cam(1, 3)),
    A(At(2500).Cam(1, 4).Drift(1000, -1), At(1500).Cam(1, 3)),
    B(At(2250).Cam(1, 4).Drift(840, -3), At(1750)),
    B(At(2250).Cam(1, 4).Drift(1250, -2), At(1500)),
    B(At(2250).Cam(1, 4).Drift(840, -3), At(1250)),
    B(At(2250).Cam(1, 4).Drift(1250, -2), At(1000)),
    B(At(2250).Cam(1, 4).Drift(840, -3), At(750)),
    B(At(2250).Cam(1, 4).Drift(625, -4), At(500)),
    B(At(2250).Cam(1, 4).Drift(1250, -2), At(250)),
    B(At(2250).Cam(1, 4).Drift(625, -4), At(1750)),
    B(At(2250).Cam(1, 4).Drift(840, -3), At(1500)),
    B(At(2250).Cam(1, 4).Drift(625, -4), At(1250)),
    B(At(2250).Cam(1, 4).Drift(840, -3), At(1000)),
    B(At(2250).Cam(1, 4).Drift(500, -5), At(750)),
    B(At(2250).Cam(1, 4).Drift(1250, -2), At(500)),
    B(At(2250).Cam(1, 4).Drift(1250, -2), At(250)),
    B(At(2250).Cam(1, 4).WholeDrift(715, -7, 2), At(1750)),
    B(At(2250).Cam(1, 4).WholeDrift(1670, -3, 2), At(1500)),
    B(At(2250).Cam(1, 4).WholeDrift(1000, -5, 2), At(1250)),
    B(At(2250).Cam(1, 4).Drift(840, -4), At(1000)),
    B(At(2250).Cam(1, 4).WholeDrift(1670, -3, 2), At(750)),
    B(At(2250).Cam(1, 4).WholeDrift(1000, -5, 2), At(500)),
    B(At(2250).Cam(1, 4).WholeDrift(715, -7, 2), At(250)),
};
constexpr LayerCopy kRoom170[] = {A(At(400), At(350))};
// Room 171 before LastBattleBegun: eight clouds drift; y 3500 stands apart.
constexpr LayerCopy kRoom171Waiting[] = {
    A(At(600), At(430)),
    B(At(1450).Cam(1, 4).Drift(567, -3), At(500)),
    B(At(1450).Cam(1, 4).Drift(850, -2), At(3500)),
    B(At(1450).Cam(1, 4).Drift(567, -3), At(400)),
    B(At(1450).Cam(1, 4).Drift(850, -2), At(600)),
    B(At(1450).Cam(1, 4).Drift(567, -3), At(750)),
    B(At(1450).Cam(1, 4).Drift(425, -4), At(500)),
    B(At(1450).Cam(1, 4).Drift(850, -2), At(250)),
    B(At(1450).Cam(1, 4).Drift(567, -3), At(150)),
};
// Room 171 while the last stage opens: eight clouds rise and wrap.
constexpr LayerCopy kRoom171Rising[] = {
    A(At(600), At(430)),
    B(At(564), At(1110).Drift(454, -3)),  B(At(600), At(1110).Drift(227, -6)),
    B(At(750), At(1100).Drift(272, -5)),  B(At(850), At(1100).Drift(195, -7)),
    B(At(950), At(1100).Drift(454, -3)),  B(At(1050), At(1100).Drift(340, -4)),
    B(At(1100), At(1100).Drift(227, -6)), B(At(800), At(1100).Drift(170, -8)),
};
// Positive driftNum moves these copies rightward from negative bases. For example, the A copy at
// -320 reaches 319 just before it jumps back.
constexpr LayerCopy kRoom175[] = {
    A(At(320).Drift(640, 1), At(240)),      A(At(-320).Drift(640, 1), At(240)),
    B(At(-250).Drift(2280, 2), At(340)),    B(At(-250).Drift(2280, 3, 2), At(290)),
    B(At(-250).Drift(570, 2), At(70)),      B(At(-250).Drift(1520, 4, 3), At(240)),
    B(At(-250).Drift(1520, 3, 2), At(150)),
};

// A view of a constant copy array. A null pointer with count 0 means there are no copies; every
// loop is bounded by count, so the pointer is then never read.
struct CopyList {
    const LayerCopy* copies;
    int32_t count;
};

// N is deduced from the array's type, so the count always matches the array's length.
template <int32_t N>
constexpr CopyList List(const LayerCopy (&copies)[N]) {
    return CopyList{copies, N};
}

// The rooms that share one arrangement. Constant data.
struct Arrangement {
    // Only the first roomCount entries are searched. The unused slots are zero, so a roomCount
    // larger than the list would make the entry match room 0.
    int16_t rooms[30];
    int32_t roomCount;
    CopyList copies;
};

// CopiesOfRoom scans this table in order and returns the first entry listing the room, so a room
// listed twice takes its earlier arrangement. Rooms 146, 153 and 171 are not listed here; they are
// handled by their own code.
constexpr Arrangement kArrangements[] = {
    {{0, 143}, 2, List(kRoom0)},
    {{2, 10}, 2, List(kRoom2)},
    {{7}, 1, List(kRoom7)},
    {{11, 15}, 2, List(kRoom11)},
    {{12}, 1, List(kRoom12)},
    {{13, 14}, 2, List(kRoom13)},
    {{19}, 1, CopyList{kRoom13, kRoom19Copies}},
    {{20, 22}, 2, List(kRoom20)},
    {{21, 23}, 2, List(kRoom21)},
    {{24, 54}, 2, List(kRoom24)},
    {{25}, 1, List(kRoom25)},
    {{26}, 1, List(kRoom26)},
    {{27}, 1, List(kRoom27)},
    {{28, 29}, 2, List(kRoom28)},
    {{30}, 1, List(kRoom30)},
    {{31, 55, 56}, 3, List(kRoom31)},
    {{32}, 1, List(kRoom32)},
    {{33}, 1, List(kRoom33)},
    {{44}, 1, List(kRoom44)},
    {{47}, 1, List(kRoom47)},
    {{48}, 1, List(kRoom48)},
    {{49}, 1, List(kRoom49)},
    {{50, 53}, 2, List(kRoom50)},
    {{51}, 1, List(kRoom51)},
    {{52, 70, 74, 80, 81, 84, 86}, 7, List(kRoom52)},
    {{57}, 1, List(kRoom57)},
    {{61, 65}, 2, List(kRoom61)},
    {{62, 63}, 2, List(kRoom62)},
    {{64, 67, 68, 71, 72, 73, 75, 76, 77, 78, 79, 82, 83, 85}, 14, List(kRoom64)},
    {{66, 69}, 2, List(kRoom66)},
    {{87, 93, 94, 95, 96, 97, 98, 99, 100, 101}, 10, List(kRoom87)},
    {{102, 106, 108}, 3, List(kRoom102)},
    {{110, 111, 112, 113, 114, 116, 117, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 131, 132, 133, 134,
      135, 136, 138},
     25,
     List(kRoom110)},
    {{115, 118, 130}, 3, List(kRoom115)},
    {{139, 141}, 2, List(kRoom139)},
    {{147}, 1, List(kRoom147)},
    {{148, 150}, 2, List(kRoom148)},
    {{156}, 1, List(kRoom156)},
    {{157}, 1, List(kRoom157)},
    {{159, 160, 162, 163, 164, 165, 167}, 7, List(kRoom159)},
    {{161, 166}, 2, List(kRoom161)},
    {{170}, 1, List(kRoom170)},
    {{175}, 1, List(kRoom175)},
};

constexpr int32_t kRoom146 = 146;
constexpr int32_t kRoom153 = 153;
constexpr int32_t kRoom171 = 171;
// The monitor picture is re-chosen on frames whose counter is a multiple of 120.
constexpr int32_t kMonitorPeriod = 120;
constexpr int32_t kMonitorX = 145;
constexpr int32_t kMonitorY = 67;

// Room 171's copies by story state: waiting for the last battle to begin,
// rising while it opens (event steps below 5), none after that.
CopyList Room171Copies() {
    if (gameState.eventFlags[StoryFlag::LastBattleBegun] == 0) return List(kRoom171Waiting);
    // Once the last battle has begun, the rising clouds are shown only while eventStep is below 5.
    if (eventState.eventStep < 5) return List(kRoom171Rising);
    // After the opening, room 171 draws only its room picture.
    return CopyList{nullptr, 0};
}

// Room 171 is answered before the table search because its copies depend on story state rather
// than on a fixed list.
CopyList CopiesOfRoom(int32_t roomId) {
    if (roomId == kRoom171) return Room171Copies();
    for (const Arrangement& arrangement : kArrangements) {
        for (int32_t i = 0; i < arrangement.roomCount; ++i) {
            if (arrangement.rooms[i] == roomId) return arrangement.copies;
        }
    }
    // Rooms with no arrangement get an empty list. FindBackdropCopy then returns false for every
    // index, and DrawRoomBackdrop draws no layers.
    return CopyList{nullptr, 0};
}

// Worked example for Mid(-160).Cam(1, 4) with size 960 and camera 400: 480 - 160 + 400/4 = 420. A
// drift would then be added according to the frame counter.
float Coordinate(const Axis& axis, float camera, float size) {
    float value = axis.fromCentre != 0 ? size / 2 + axis.base : axis.base;
    // The division is done in float, so Cam(1, 3) with camera 100 adds 33.33 rather than 33.
    if (axis.camNum != 0) value += camera * static_cast<float>(axis.camNum) / static_cast<float>(axis.camDen);
    if (axis.driftModulus != 0) {
        // frameCounter is never negative, so t % N counts 0 .. N - 1.
        int32_t r = frameCounter % axis.driftModulus;
        // driftNum·r is formed in int before dividing. For example, Drift(1875, -4, 3) at r = 1874
        // gives -7496/3, about -2498.7.
        float drift = axis.wholeDivision != 0
                          ? static_cast<float>(axis.driftNum * r / axis.driftDen)
                          : static_cast<float>(axis.driftNum * r) / static_cast<float>(axis.driftDen);
        value += drift;
    }
    return value;
}

// The x axis uses cameraX and the room width; the y axis uses cameraY and the room height. The
// screen shake is not included here; it is added only when drawing, so FindBackdropCopy reports
// unshaken points.
BackdropCopy Place(const LayerCopy& copy) {
    return BackdropCopy{copy.layer, Coordinate(copy.x, cameraX, worldBounds.width),
                        Coordinate(copy.y, cameraY, worldBounds.height), copy.angle};
}

// Returns the field's current handle for the layer, which may be 0 when the room has no such
// picture.
int32_t LayerHandle(int32_t layer) {
    if (layer == LayerA) return field.roomLayerA;
    if (layer == LayerB) return field.roomLayerB;
    return field.roomLayerC;
}

// Every backdrop picture is centred on its point plus the shake; a handle of
// 0 (no picture for this room) draws nothing.
void DrawCentred(int32_t handle, float x, float y, double angle) {
    if (handle == 0) return;
    // The handle is passed as a one-element array with its count of 1. The angle is handed on
    // unchanged.
    DrawAnimAtWorld(x + static_cast<float>(screenShake.shakeOffsetX), y + static_cast<float>(screenShake.shakeOffsetY), 0, &handle, 1, 1.0f,
                    1.0, angle);
}

// The archive's monitor, at a fixed screen point before the room picture.
void DrawMonitor() {
    // The random choice is made only on the period's first frame. In between, the stored
    // monitorFrame keeps the picture steady.
    if (frameCounter % kMonitorPeriod == 0) monitorFrame = RandomInt(0, 1);
    // Drawn at fixed screen coordinates without the shake. Because it is drawn first, the layers
    // and the room picture cover it wherever they are opaque.
    DrawGraph(kMonitorX, kMonitorY, StripHandles(kImgArchiveMonitor)[monitorFrame], 1);
}

// Room 153's layer turns once in about 50 seconds until the fight's end.
void DrawTurningLayer() {
    // The layer disappears once MotherAfterSeen is set, or once MotherDefeatShown is set and the
    // event has reached step 24.
    bool hidden = gameState.eventFlags[StoryFlag::MotherAfterSeen] == 1 ||
                  (gameState.eventFlags[StoryFlag::MotherDefeatShown] == 1 && eventState.eventStep >= 24);
    if (hidden) return;
    // The angle comes from GetNowCount's millisecond clock rather than from frameCounter. A full
    // turn of 2π radians takes about 2π·8000 ≈ 50265 ms.
    DrawCentred(field.roomLayerA, 400.0f, 300.0f, GetNowCount() / 8000.0);
}

}  // namespace

// Places one copy of the room's arrangement with the current camera, room size and frame counter.
// For a negative index, an index past the end, or a room without copies, it returns false and
// leaves *copy untouched, so callers can step the index from 0 until it fails.
bool FindBackdropCopy(int32_t roomId, int32_t index, BackdropCopy* copy) {
    CopyList list = CopiesOfRoom(roomId);
    if (index < 0 || index >= list.count) return false;
    *copy = Place(list.copies[index]);
    return true;
}

// The drawing order sets the layering: monitor, turning layer, arrangement copies in table order,
// then the room picture on top. Later copies in a list cover earlier ones.
void DrawRoomBackdrop() {
    const int32_t room = gameState.roomId;
    if (room == kRoom146) DrawMonitor();
    if (room == kRoom153) DrawTurningLayer();
    CopyList list = CopiesOfRoom(room);
    for (int32_t i = 0; i < list.count; ++i) {
        // Placed afresh every frame, so camera movement and drift take effect immediately.
        BackdropCopy placed = Place(list.copies[i]);
        DrawCentred(LayerHandle(placed.layer), placed.x, placed.y, placed.angle);
    }
    // The room picture is centred on the room with no angle and goes through DrawCentred, so it
    // shakes with the layers and is skipped when the room has no picture.
    DrawCentred(field.roomImage, worldBounds.width / 2, worldBounds.height / 2, 0.0);
}
