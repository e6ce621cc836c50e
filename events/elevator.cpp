#include "events/elevator.h"

#include "dxlib.h"
#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"

int32_t elevatorMenu = 0;
int32_t elevatorDestination = 0;

const ElevatorStop kElevatorStops[kElevatorStopCount] = {
    {11, "忘却ゾルネ:上層"},
    {19, "忘却ゾルネ:中層"},
    {26, "忘却ゾルネ:下層"},
    {44, "遺跡ゾルネ:上層"},
    {58, "遺跡ゾルネ:中層･研究所前"},
    {71, "遺跡ゾルネ:下層"},
    {87, "天底ゾルネ:入り口"},
    {106, "天底ゾルネ:王宮前"},
    {0, "天底ゾルネ:王宮内"},
};

namespace {

// The menu's other two lines.
const char* const kOtherStopsLine = "これ以外";
const char* const kNotGoingLine = "やっぱり行かない";

// The hero is parked this far down, off every map, while the doors play.
constexpr float kParkedY = 20000.0f;
// The door sound by door-sound index.
constexpr int32_t kDoorHiss = 4;
constexpr int32_t kHeroStandingFrame = 4;

// The hall's panel zone and the menus it opens.
constexpr int32_t kPanelRight = 629, kPanelTop = 160, kPanelBottom = 210;
constexpr int32_t kFirstMenuStage = 7;
constexpr int32_t kLastMenu = 8;
// The room whose second layer lies over the hero by its elevator.
constexpr int32_t kKingdomEntrance = 87;

// The menu's step numbers: the pages, and per stop the step that rides
// there (index 9, one past the last stop, closes the last menu).
constexpr int32_t kMenuFirstStep = 0;
constexpr int32_t kMenuRideStep = 5;
constexpr int32_t kPageSteps[5] = {1, 4, 8, 11, 14};
constexpr int32_t kStopSteps[kElevatorStopCount + 1] = {2, 3, 6, 7, 9, 10, 12, 13, 15, 16};
// C held for exactly this many frames closes the menu.
constexpr int32_t kCloseHoldFrames = 2;

void DrawElevatorForeground() {
    int32_t layer = 0;
    if (gameState.roomId == kElevatorHall) layer = field.roomLayerFront;
    if (gameState.roomId == kKingdomEntrance) layer = field.roomLayerB;
    if (layer == 0) return;
    DrawAnimAtWorld(worldBounds.width * 0.5f + static_cast<float>(screenShake.shakeOffsetX),
                    worldBounds.height * 0.5f + static_cast<float>(screenShake.shakeOffsetY) + 2.0f, 0, &layer, 1, 1.0f,
                    1.0, 0.0);
}

// The door sequence of a departure: the room without the hero, then the
// open door with him standing in front of it, each held for 45 passes.
// Leaves the hero parked and eventActive 0.
void PlayDoorSequence(int32_t doorX, int32_t doorY) {
    const float heroX = hero.playerX;
    const float heroY = hero.playerY;
    hero.playerY = kParkedY;
    DrawElevatorForeground();
    const int32_t roomPicture = MakeGraph(640, 480);
    GetDrawScreenGraph(0, 0, 640, 480, roomPicture);
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    DrawGraph(doorX, doorY, ImageHandle(kImgElevatorOpen), 0);
    DrawHeroFigure(heroX, heroY, hero.playerFacing, kHeroStandingFrame);
    PlayDoorSoundInBackground(kDoorHiss);
    CaptureAndHold();
    PlayDoorSoundInBackground(kDoorHiss);
    HoldPicture(roomPicture, kHoldPasses);
    eventState.eventActive = 0;
    eventState.arrivedByElevator = 1;
    DeleteGraph(sceneSnapshot);
    DeleteGraph(roomPicture);
}

void CloseMenu() {
    elevatorMenu = 0;
    ClearEventState();
}

// The pages of menu n offer its n + 1 stops, two a page; the third line
// turns the page (back to the first from the last), or closes a menu of one
// page. An odd count leaves the last page's second line to close.
void ShowMenuPage(int32_t page, int32_t stops, int32_t pages) {
    const int32_t first = page * 2;
    const bool secondIsStop = first + 1 < stops;
    const char* line2 = secondIsStop ? kElevatorStops[first + 1].label : kNotGoingLine;
    const char* line3 = pages == 1 ? kNotGoingLine : kOtherStopsLine;
    const int32_t next3 = pages == 1 ? kPageSteps[1] : kPageSteps[(page + 1) % pages];
    ShowEpithetChoice(kElevatorStops[first].label, line2, line3, -1, -1, -1, kStopSteps[first], kStopSteps[first + 1],
                      next3);
}

// One step of menu n; false once the ride has been taken.
bool RunMenuStep(int32_t menu) {
    const int32_t stops = menu + 1;
    const int32_t pages = (stops + 1) / 2;
    const int32_t step = eventState.eventStep;
    if (step == kMenuFirstStep) {
        eventState.eventStep = kPageSteps[0];
        return true;
    }
    if (step == kMenuRideStep) {
        CloseMenu();
        RideElevator();
        return false;
    }
    for (int32_t page = 0; page < pages; ++page) {
        if (step == kPageSteps[page]) {
            ShowMenuPage(page, stops, pages);
            return true;
        }
    }
    for (int32_t stop = 0; stop < stops; ++stop) {
        if (step == kStopSteps[stop]) {
            elevatorDestination = kElevatorStops[stop].roomId;
            eventState.eventStep = kMenuRideStep;
            return true;
        }
    }
    // The "not going" line of a menu of one page, or of an odd count.
    const int32_t closeStep = pages == 1 ? kPageSteps[1] : kStopSteps[stops];
    if (step == closeStep) CloseMenu();
    return true;
}

}  // namespace

void TryEnterElevator(int32_t right, int32_t top, int32_t bottom, int32_t doorX, int32_t doorY, int32_t fromRoom,
                      int32_t toRoom) {
    if (!HeroLeftOf(right, top, bottom) || !HeroPressesUpStanding() || !SceneMayChange()) return;
    StopSoundMem(soundHandles[kSndSky]);
    PlayDoorSequence(doorX, doorY);
    RequestRoomChange(fromRoom, toRoom);
    PlayFieldSound(kSndElevatorMove);
}

void CheckElevatorPanel() {
    if (!HeroLeftOf(kPanelRight, kPanelTop, kPanelBottom) || !HeroPressesUpStanding() || !SceneMayChange()) return;
    hero.playerSpeedX = 0.0f;
    PlayFieldSound(kSndTalkOn);
    const int32_t stage = gameState.storyStage;
    if (stage >= kFirstMenuStage && stage % 2 == 1 && (stage - kFirstMenuStage) / 2 + 1 <= kLastMenu) {
        elevatorMenu = (stage - kFirstMenuStage) / 2 + 1;
    }
}

void RideElevator() {
    PlayDoorSequence(kHallDoorX, kHallDoorY);
    RequestRoomChange(kElevatorHall, elevatorDestination);
    elevatorDestination = 0;
    PlayFieldSound(kSndElevatorMove);
}

void RunElevatorMenu() {
    if (elevatorMenu < 1 || elevatorMenu > kLastMenu) return;
    MarkEventFrame();
    if (!RunMenuStep(elevatorMenu)) return;
    if (CheckStatePad(padMap[LogicalButton::C]) == kCloseHoldFrames) {
        PlayFieldSound(kSndMenuClose);
        CloseMenu();
    }
}

bool ArrivedByElevator() {
    if (eventState.arrivedByElevator != 1) return false;
    const int32_t from = gameState.previousRoomId;
    if (gameState.roomId == kElevatorHall) return from == 0 || from >= 11;
    return from == kElevatorHall;
}

void RunElevatorArrival(const ElevatorArrival& arrival) {
    switch (eventState.eventStep) {
    case 0:
        MarkEventFrame();
        eventState.eventStep = 1;
        break;
    case 1:
        DrawGraph(arrival.doorX, arrival.doorY, ImageHandle(kImgElevatorOpen), 0);
        PlayDoorSoundInBackground(kDoorHiss);
        hero.playerY = static_cast<float>(arrival.floorY);
        DrawHeroFigure(hero.playerX, hero.playerY, hero.playerFacing, kHeroStandingFrame);
        DrawElevatorForeground();
        CaptureAndHold();
        PlayDoorSoundInBackground(kDoorHiss);
        eventState.eventStep += 1;
        break;
    case 2:
        DeleteGraph(sceneSnapshot);
        ClearEventState();
        gameState.previousRoomId = arrival.previousRoomAfter;
        break;
    default:
        break;
    }
}
