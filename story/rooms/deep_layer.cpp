// The hangar under the palace (room 140): the weapon found gone and seen
// rising into the sky, then the talks before the departure by vehicle; the
// way to the deep layer (rooms 141 to 143, with the lock that answers レディ's
// rose), the records room (room 146), the chamber of the guardian レディ
// (room 147), the meeting with ギョクロ and ココア (room 148) and the hall of
// the great door (room 149).
#include <cmath>

#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/late_scene_kit.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/geometry.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"
#include "world/room_coins.h"

namespace {

constexpr float kDegree = kPiF / 180.0f;
constexpr float kStillFps = 1.0f;
constexpr float kWalkFps = 8.0f;
const unsigned int kWhite = 0xFFFFFF;

float ShakeX() {
    return static_cast<float>(screenShake.shakeOffsetX);
}
float ShakeY() {
    return static_cast<float>(screenShake.shakeOffsetY);
}

void SetFacing(int32_t slot, uint8_t facing) {
    eventState.actorFacing[slot] = facing;
}

void DrawRoomPictureAtCentre() {
    DrawAnimAtWorld(worldBounds.width / 2 + ShakeX(), worldBounds.height / 2 + ShakeY(), 0, &field.roomImage, 1, 1.0f,
                    1.0, 0.0);
}

// The landing step that opens the party's conversations: the hero is
// pressed down onto the floor line.
void SettleOnFloor(float floorY, int32_t nextStep) {
    // Each frame lowers the hero by 4 pixels and clamps him to the floor line, then moves on. From
    // y 290 to a floor at 302 this takes three frames (294, 298, then 302 with the step change).
    hero.playerY += 4.0f;
    if (hero.playerY >= floorY) {
        hero.playerY = floorY;
        eventState.eventStep = nextStep;
    }
}

// ---- The party of four (rooms 146, 148, 149) ----------------------------------
//
// ミミィ, ハカセ, ギョクロ and ココア come out of the hero's place, spread out
// to talk and gather into him again when the talk is over. The two pairs
// face each other; the taller pair stands 8 pixels higher.

constexpr int32_t kPartyFirst = 0, kPartyCount = 4;

// A party member's sprite strip and the single frame drawn while it stands.
struct PartyMember {
    ImageId strip;
    int8_t standingFrame;
};
constexpr PartyMember kMimiiMember = {kImgMimii, 2};
constexpr PartyMember kHakaseMember = {kImgHakase, 5};
constexpr PartyMember kGyokuroMember = {kImgGyokuro, 4};
constexpr PartyMember kCocoaMember = {kImgCocoa, 2};
// Slots 0 to 3 as the records room, room 148 and the first talk of room
// 149 fill them.
constexpr PartyMember kPartyBySlot[kPartyCount] = {kMimiiMember, kHakaseMember, kGyokuroMember, kCocoaMember};
// The second talk of room 149 swaps ギョクロ and ココア.
constexpr PartyMember kSwappedPartyBySlot[kPartyCount] = {kMimiiMember, kHakaseMember, kCocoaMember, kGyokuroMember};
// The per-frame steps of the spread and the gathering, by slot.
constexpr float kPartySpread[kPartyCount] = {1.0f, 2.0f, -1.0f, -2.0f};

// Puts all four slots at x. Slots 0 and 1 stand on the floor facing 0. Slots 2 and 3 stand 8
// pixels higher facing 1, so each pair faces the other.
void PlaceParty(float x, float floorY) {
    for (int32_t slot = kPartyFirst; slot < kPartyCount; ++slot) {
        eventState.actorX[slot] = x;
        eventState.actorY[slot] = slot < 2 ? floorY : floorY - 8.0f;
        SetFacing(slot, slot < 2 ? 0 : 1);
    }
}

// Moves every slot by its kPartySpread step each frame, but ends the step only on slot 0's
// position. With x 310 and distance 40, slot 0 needs 40 frames and the slots end at 350, 390, 270
// and 230.
void SpreadParty(float distance, int32_t nextStep) {
    for (int32_t slot = kPartyFirst; slot < kPartyCount; ++slot) eventState.actorX[slot] += kPartySpread[slot];
    if (eventState.actorX[0] >= hero.playerX + distance) eventState.eventStep = nextStep;
}

// Undoes the spread by the same per-frame steps and closes the message window each frame. Only
// slot 0 is tested, so the others come back after the same number of frames as the spread took.
void GatherParty(int32_t nextStep) {
    eventState.messageWindowState = 0;
    for (int32_t slot = kPartyFirst; slot < kPartyCount; ++slot) eventState.actorX[slot] -= kPartySpread[slot];
    if (eventState.actorX[0] <= hero.playerX) eventState.eventStep = nextStep;
}

// One member: walking (frames 0 and 1 at 6 per second) or standing.
void DrawPartyMember(int32_t slot, const PartyMember& member, bool walking) {
    if (walking) {
        DrawActor(slot, member.strip, 0, 2, 6.0f);
    } else {
        DrawActor(slot, member.strip, member.standingFrame, 1, kStillFps);
    }
}

// Draws the slots in the order given, so later slots are drawn over earlier ones. bySlot chooses
// each slot's strip and order chooses the layering.
void DrawPartyInOrder(const PartyMember (&bySlot)[kPartyCount], const int32_t (&order)[kPartyCount], bool walking) {
    for (int32_t slot : order) DrawPartyMember(slot, bySlot[slot], walking);
}

constexpr int32_t kSlotOrder[kPartyCount] = {0, 1, 2, 3};

// The steps shared by the party's conversations: the set-up's place, the
// spread's distance, the gathering and the end.
constexpr int32_t kPartyLands = 0;
// The set-up step is reached from the landing (SettleOnFloor) or, in the records room, directly
// from step 0. It places the hero and party in one frame and then hands over to the spreading
// step.
constexpr int32_t kPartySetUp = 100;
constexpr int32_t kPartySpreads = 1;
constexpr int32_t kPartyTurns = 2;
// The step the gathering hands to; it ends the event with the conversation's seen flag.
constexpr int32_t kPartyEnd = 59;

// The party walks while it spreads out and gathers (and in the frame of the
// set-up, whose step has become the spreading one).
bool PartyWalks(int32_t gatherStep) {
    return eventState.eventStep == kPartySpreads || eventState.eventStep == gatherStep;
}

// ---- Room 140: the hangar ------------------------------------------------------

constexpr int32_t kHangar = 140;
// The hangar's scene and talks run only at this story stage; at any other stage the room runs just
// its door.
constexpr int32_t kHangarStage = 21;
constexpr float kHangarFloorY = 302.0f;

constexpr DoorFixture kHangarDoors[] = {
    {72, 122, 268, 318, kHangar, 139, 1, 0},
};
// The four x spans enclose the x places the talk area draws at (172, 246, 326 and 407) in order,
// one for each of the talk zones 1 to 4 that RunHangarTalk switches on.
constexpr TalkZoneFixture kHangarTalkZones[] = {
    {152, 192, 200, 350, 0, 1},
    {226, 266, 200, 350, 1, 2},
    {306, 346, 200, 350, 2, 3},
    {377, 427, 200, 350, 3, 4},
};

// The scene's cast: the three friends, the two elders and リベロ.
constexpr int32_t kMimiiSlot = 1, kHakaseSlot = 2, kKokoSlot = 3, kJiiyaSlot = 4, kKingSlot = 5, kLiberoSlot = 6;
// The weapon's counters: the sky garden's rise and the foreground's scroll.
constexpr int32_t kRiseCounterSlot = 18, kScrollCounterSlot = 19;

// The scene's own steps; the talk hands back the elders' coming, the look
// out at the weapon and the end (HangarSceneTalk).
constexpr int32_t kHangarSetUp = 0;
constexpr int32_t kWalkIn = 1;
constexpr int32_t kPlaceFriends = 2;
constexpr int32_t kFriendsSpread = 3;
constexpr int32_t kFriendsTurn = 4;
// The gaps between these numbers are rows of the talk table. After the friends turn, the talk runs
// from FirstWords until it hands back EldersCome.
constexpr int32_t kEldersWalk = 8;
constexpr int32_t kAllTurn = 9;
constexpr int32_t kCaptureHangar = 15;
constexpr int32_t kFadeInSky = 16;
constexpr int32_t kWeaponRises = 17;
constexpr int32_t kBackToHangar = 18;

// The x the hero walks to and is held at. The friends also start from this x before spreading.
constexpr int32_t kHeroSceneX = 370;
constexpr int32_t kDoorPictureX = 79, kDoorPictureY = 270;

void DrawOpenPalaceDoor() {
    DrawGraph(kDoorPictureX, kDoorPictureY, ImageHandle(kImgPalaceDoorOpen), 0);
}

// Takes the step after this frame's update, so the friends walk only while spreading and the
// elders only while walking in. リベロ always stands.
void DrawHangarCast(int32_t step) {
    DrawOpenPalaceDoor();
    const bool friendsWalk = step == kFriendsSpread;
    const bool eldersWalk = step == kEldersWalk;
    DrawPartyMember(kMimiiSlot, {kImgMimii, 2}, friendsWalk);
    DrawPartyMember(kHakaseSlot, {kImgHakase, 5}, friendsWalk);
    DrawPartyMember(kKokoSlot, {kImgKoko, 4}, friendsWalk);
    DrawPartyMember(kJiiyaSlot, {kImgJiiya, 2}, eldersWalk);
    DrawPartyMember(kKingSlot, {kImgKing, 2}, eldersWalk);
    DrawActor(kLiberoSlot, kImgLibero, 2, 1, kStillFps);
}

// The hero's own figure where the scene holds him, for the captured frames.
void DrawHeroInScene() {
    // Draws frame 4 of the hero's current form at the fixed x 370 rather than at playerX. That
    // keeps the figure in place after the capture step moves playerX away to 1370.
    DrawAnimAtWorld(static_cast<float>(kHeroSceneX), hero.playerY + ShakeY(), hero.playerFacing,
                    &playerFormFrames[HeroForm()][4], 1, 1.0f, 1.0, 0.0);
}

void DrawHangarStanding() {
    DrawOpenPalaceDoor();
    DrawPartyMember(kMimiiSlot, {kImgMimii, 2}, false);
    DrawPartyMember(kHakaseSlot, {kImgHakase, 5}, false);
    DrawPartyMember(kKokoSlot, {kImgKoko, 4}, false);
    DrawPartyMember(kJiiyaSlot, {kImgJiiya, 2}, false);
    DrawPartyMember(kKingSlot, {kImgKing, 2}, false);
    DrawActor(kLiberoSlot, kImgLibero, 2, 1, kStillFps);
    DrawHeroInScene();
}

// The whole hangar with everyone standing, used as the picture the fade back in reveals.
void DrawHangarReturn() {
    DrawRoomPictureAtCentre();
    DrawHangarStanding();
}

// The weapon in the sky: two foregrounds that scroll at two speeds, the
// pillar coming down and the sky garden rising.
void DrawWeaponPictures(int32_t scroll, int32_t rise) {
    // The far layer scrolls at half the near layer's speed, using integer division. With scroll 20
    // the far foreground is at x −10, the near one at x −20 and the pillar at y −80, while the
    // garden sits at y 180 − rise.
    DrawGraph(-(scroll / 2), 0, ImageHandle(kImgFarForeground2), 1);
    DrawGraph(-scroll, 347, ImageHandle(kImgFarForeground1), 1);
    DrawGraph(0, scroll - 100, ImageHandle(kImgPillar), 1);
    DrawGraph(290, 180 - rise, ImageHandle(kImgSkyGardenView), 1);
}

void DrawWeaponAtRest() {
    DrawWeaponPictures(0, 0);
}

// Turns RandomInt(0, 1) into a facing of 1 when it is non-zero and 0 otherwise.
int32_t RandomFacing() {
    return RandomInt(0, 1) != 0 ? 1 : 0;
}

// Who turns while a line is spoken, and リベロ's comings and goings, by the
// talk's rows.
void TurnForHangarLine(int32_t step) {
    // Runs before the talk step on each frame the step equals a listed row, so the turns are
    // re-applied every such frame. On row 40 the random facing is re-rolled each time.
    float* ax = eventState.actorX;
    float* ay = eventState.actorY;
    switch (step) {
    case 13: SetFacing(kMimiiSlot, 0); break;
    case 22: SetFacing(kMimiiSlot, 1); break;
    case HangarSceneTalk::LiberoStepsIn:
        // リベロ steps in at x 102, the same x the elders later enter from, and faces 0.
        ax[kLiberoSlot] = 102.0f;
        ay[kLiberoSlot] = kHangarFloorY;
        SetFacing(kLiberoSlot, 0);
        break;
    case 25:
        for (int32_t slot = kHakaseSlot; slot <= kKingSlot; ++slot) SetFacing(slot, 1);
        hero.playerFacing = 1;
        break;
    case HangarSceneTalk::LiberoLeaves:
        // On leaving, リベロ is moved to x 802 while じいや takes a random facing.
        ax[kLiberoSlot] = 802.0f;
        SetFacing(kJiiyaSlot, RandomFacing());
        break;
    case 40: SetFacing(kJiiyaSlot, RandomFacing()); break;
    case 41:
        SetFacing(kKokoSlot, 0);
        SetFacing(kJiiyaSlot, 0);
        SetFacing(kKingSlot, 0);
        break;
    default: break;
    }
}

// Handles only the steps the hangar talk table leaves alone. Each case sets the next step itself,
// and some hand control back to the talk at its named rows.
void RunHangarOwnStep(int32_t step) {
    float* ax = eventState.actorX;
    float* ay = eventState.actorY;
    switch (step) {
    case kHangarSetUp:
        hero.playerFacing = 0;
        // Parks the whole cast at y 902, away from the floor line at 302, until their own steps
        // place them.
        for (int32_t slot = kMimiiSlot; slot <= kLiberoSlot; ++slot) ay[slot] = 902.0f;
        eventState.eventStep = kWalkIn;
        break;
    case kWalkIn:
        // On the frame MoveUntil reports arrival, x is snapped back to 370. This keeps a 3-pixel
        // step that overshoots (368 + 3 = 371) from leaving the hero off his place.
        if (MoveUntil(hero.playerX, 3.0f, Reach::AtLeast, static_cast<float>(kHeroSceneX), kPlaceFriends)) {
            hero.playerX = static_cast<float>(kHeroSceneX);
        }
        break;
    case kPlaceFriends:
        for (int32_t slot = kMimiiSlot; slot <= kKokoSlot; ++slot) {
            ax[slot] = static_cast<float>(kHeroSceneX);
            ay[slot] = kHangarFloorY;
        }
        SetFacing(kMimiiSlot, 0);
        SetFacing(kHakaseSlot, 1);
        SetFacing(kKokoSlot, 1);
        eventState.eventStep = kFriendsSpread;
        break;
    // Mimii moves +1, Hakase −1 and Koko −2 per frame until Mimii is 40 ahead of the hero.
    // Starting from 370 that takes 40 frames and leaves them at 410, 330 and 290.
    case kFriendsSpread:
        ax[kMimiiSlot] += 1.0f;
        ax[kHakaseSlot] -= 1.0f;
        ax[kKokoSlot] -= 2.0f;
        if (ax[kMimiiSlot] >= hero.playerX + 40.0f) eventState.eventStep = kFriendsTurn;
        break;
    case kFriendsTurn:
        for (int32_t slot = kMimiiSlot; slot <= kKokoSlot; ++slot) SetFacing(slot, 0);
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = HangarSceneTalk::FirstWords;
        break;
    case HangarSceneTalk::EldersCome:
        for (int32_t slot = kJiiyaSlot; slot <= kKingSlot; ++slot) {
            ax[slot] = 102.0f;
            ay[slot] = kHangarFloorY;
            SetFacing(slot, 0);
        }
        eventState.messageWindowState = 0;
        eventState.eventStep = kEldersWalk;
        break;
    case kEldersWalk:
        // The king leads; じいや sets off once the king is 40 pixels ahead.
        ax[kKingSlot] += 2.0f;
        // The king is at 102 + 2n after n frames, so じいや starts on frame 20 and the king stops at
        // 250 on frame 74. By then じいや has moved 55 frames and stands at 212.
        if (ax[kKingSlot] >= 142.0f) ax[kJiiyaSlot] += 2.0f;
        if (ax[kKingSlot] >= 250.0f) {
            ax[kKingSlot] = 250.0f;
            eventState.eventStep = kAllTurn;
        }
        break;
    case kAllTurn:
        for (int32_t slot = kMimiiSlot; slot <= kKokoSlot; ++slot) SetFacing(slot, 1);
        hero.playerFacing = 1;
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = HangarSceneTalk::KingSpeaks;
        break;
    case HangarSceneTalk::LookOut:
        eventState.messageWindowState = 0;
        SetFacing(kHakaseSlot, 0);
        SetFacing(kKokoSlot, 0);
        hero.playerFacing = 0;
        eventState.eventStep = kCaptureHangar;
        break;
    case kCaptureHangar:
        // The hero's own sprite leaves the view; the capture holds his figure.
        WaitTimer(500);
        hero.playerX = 1370.0f;
        DrawHangarStanding();
        FadeOutCapturedScreen();
        eventState.eventStep = kFadeInSky;
        // The machine sound started here runs until the rise ends, where it is stopped.
        PlaySoundMem(soundHandles[kSndMecha00], 3, 1);
        break;
    case kFadeInSky:
        FadeInScene(DrawWeaponAtRest, true);
        eventState.eventStep = kWeaponRises;
        break;
    case kWeaponRises: {
        // The rise grows by 1 every 10th frame and the scroll every 5th. From zero, reaching a
        // rise of 50 takes about 500 frames, by which time the scroll is near 100.
        float& rise = ax[kRiseCounterSlot];
        float& scroll = ax[kScrollCounterSlot];
        DrawWeaponPictures(static_cast<int32_t>(scroll), static_cast<int32_t>(rise));
        if (frameCounter % 10 == 0) rise += 1.0f;
        if (frameCounter % 5 == 0) scroll += 1.0f;
        if (rise >= 50.0f) {
            FadeOutCapturedScreen();
            eventState.eventStep = kBackToHangar;
            StopSoundMem(soundHandles[kSndMecha00]);
        }
        break;
    }
    case kBackToHangar:
        FadeInScene(DrawHangarReturn, true);
        PlayFieldSound(kSndTalkOn);
        // The hero goes back to his place for the talk in the hangar.
        hero.playerX = static_cast<float>(kHeroSceneX);
        eventState.eventStep = HangarSceneTalk::BackInHangar;
        break;
    case HangarSceneTalk::End:
        // Setting the flag makes the room script switch to the talk area from the next frame on.
        EndEventWithFlag(StoryFlag::HangarSceneSeen);
        RequestRoomChange(kHangar, 139);
        ChangeEventMusic(EventMusicCastle);
        PlayFieldSound(kSndRunningSteps);
        break;
    default: break;
    }
}

void RunHangarScene() {
    // The hero is frozen and held on the floor line every frame of the scene. Line turns run
    // before the talk, so they use this frame's step before the talk advances it.
    FreezeHero();
    MarkEventFrame();
    hero.playerY = kHangarFloorY;
    const int32_t step = eventState.eventStep;
    TurnForHangarLine(step);
    if (!RunTalkStep(kHangarSceneTalk)) RunHangarOwnStep(step);
    // On the end frame the seen flag is already set, so nothing of the cast is drawn.
    if (gameState.eventFlags[StoryFlag::HangarSceneSeen] != 0) return;
    const int32_t after = eventState.eventStep;
    // The sky steps draw the weapon pictures in place of the cast.
    if (after != kFadeInSky && after != kWeaponRises) DrawHangarCast(after);
}

// ---- Room 140 after the scene: the talks ----

constexpr int32_t kHangarKokoX = 172, kHangarJiiyaX = 246, kHangarKingX = 326, kHangarLiberoX = 407;

void DrawAtHangarRow(int32_t slot, ImageId strip, int32_t frame, float x) {
    // Draws one standing figure on the hangar's floor line at x, with the facing stored for its
    // slot.
    DrawStripAtWorld(x + ShakeX(), kHangarFloorY + ShakeY(), eventState.actorFacing[slot], strip, frame, 1, kStillFps);
}

// The vehicle hovers beside リベロ, bobbing 5 pixels over 180 frames.
void DrawHoveringVehicle() {
    // frameCounter % 180 × 2 degrees covers one full sine cycle every 180 frames. On frame 45 the
    // angle is 90° and the vehicle sits 5 pixels lower.
    const float bob = 5.0f * std::sin(static_cast<float>(frameCounter % 180) * 2.0f * kDegree);
    DrawStripAtWorld(466.0f + ShakeX(), 323.0f + bob + ShakeY(), 0, kImgVehicle, 0, 1, kStillFps);
}

// Aboard: to the night sky (room 156), or straight to the fortress's
// approach (room 157) once the night flight has been seen.
void DepartByVehicle() {
    EndEvent();
    RequestRoomChange(kHangar, gameState.eventFlags[StoryFlag::NightFlightSeen] == 1 ? 157 : 156);
    PlayFieldSound(kSndVehicle);
}

// A departure step the talk doesn't handle leads aboard; any other unhandled step just ends the
// event. Because the flag is set only on departure, declining leaves the first talk in place for
// the next time.
void RunLiberoTalk(const TalkTable& talk, int32_t departureStep, int16_t flagOnDeparture) {
    MarkEventFrame();
    if (RunTalkStep(talk)) return;
    if (eventState.eventStep != departureStep) {
        EndEvent();
        return;
    }
    if (flagOnDeparture != kNoFlag) gameState.eventFlags[flagOnDeparture] = 1;
    DepartByVehicle();
}

// Each speaker's first talk runs while their first-talk flag is 0, and the later talk runs once it
// is set.
void RunHangarTalk() {
    const uint8_t* flags = gameState.eventFlags;
    switch (eventState.talkZone) {
    case 1: RunTalk(flags[StoryFlag::KokoFirstTalkHeard] == 0 ? kHangarKokoTalk : kHangarKokoLaterTalk); break;
    case 2: RunTalk(flags[StoryFlag::JiiyaFirstTalkHeard] == 0 ? kHangarJiiyaTalk : kHangarJiiyaLaterTalk); break;
    case 3: RunTalk(flags[StoryFlag::KingFirstTalkHeard] == 0 ? kHangarKingTalk : kHangarKingLaterTalk); break;
    case 4:
        if (flags[StoryFlag::LiberoFirstTalkHeard] == 0) {
            RunLiberoTalk(kHangarLiberoTalk, HangarLiberoTalk::Departure, StoryFlag::LiberoFirstTalkHeard);
        } else {
            RunLiberoTalk(kHangarLiberoLaterTalk, HangarLiberoLaterTalk::Departure, kNoFlag);
        }
        break;
    default: break;
    }
}

void RunHangarTalkArea() {
    float* ax = eventState.actorX;
    // Facings are reset only while no talk has started, so turns made during a talk are kept until
    // it ends. These slots 0 to 3 are reused here for the four speakers, unlike the scene's slots.
    if (eventState.talkStarted == 0) {
        SetFacing(0, 0);
        SetFacing(1, 0);
        SetFacing(2, 0);
        SetFacing(3, 1);
    }
    ax[0] = kHangarKokoX;
    ax[1] = kHangarJiiyaX;
    ax[2] = kHangarKingX;
    ax[3] = kHangarLiberoX;
    DrawAtHangarRow(0, kImgKoko, 4, static_cast<float>(kHangarKokoX));
    DrawAtHangarRow(1, kImgJiiya, 2, ax[1]);
    DrawAtHangarRow(2, kImgKing, 2, ax[2]);
    DrawAtHangarRow(3, kImgLibero, 2, ax[3]);
    DrawHoveringVehicle();
    RunHangarTalk();
    // Talk zones are offered after the running talk has had its frame.
    OfferTalkZones(kHangarTalkZones);
}

// ---- Rooms 141 to 143: the way down ---------------------------------------------

constexpr int32_t kRoseLockRoom = 141;
constexpr int32_t kLowerStair = 142;
constexpr int32_t kJunction = 143;
constexpr int32_t kDeepEntrance = 148;
constexpr int32_t kGreatDoorHall = 149;

// The two doors are kept apart so the room script can run the lower one only once the lock is
// open; the combined list is used for the room's fixtures.
constexpr DoorFixture kRoseLockUpperDoor[] = {
    {517, 567, 135, 185, kRoseLockRoom, kJunction, 1, 0},
};
constexpr DoorFixture kRoseLockLowerDoor[] = {
    {72, 122, 659, 709, kRoseLockRoom, kLowerStair, 5, 0},
};
// The lock's talk zone covers the same rectangle as the lower door, so the talk is offered right
// at the locked door.
constexpr TalkZoneFixture kRoseLockZone[] = {
    {72, 122, 659, 709, kObjectTalkSlotB, 19},
};
constexpr DoorFixture kRoseLockDoors[] = {kRoseLockUpperDoor[0], kRoseLockLowerDoor[0]};
constexpr int32_t kLockTalkZone = 19;

constexpr DoorFixture kLowerStairDoors[] = {
    {72, 122, 135, 185, kLowerStair, kRoseLockRoom, 5, 0},
    {516, 566, 659, 709, kLowerStair, kDeepEntrance, 5, 0},
};
constexpr DoorFixture kJunctionDoors[] = {
    {39, 89, 332, 382, kJunction, kRoseLockRoom, 1, 0},
    {300, 340, 332, 382, kJunction, 138, 5, 0},
    {549, 599, 332, 382, kJunction, 0, 1, 0},
};

void RunRoseLock() {
    // Before the scene with レディ is seen, only the notice runs. After it, the opening talk runs in
    // its place.
    if (gameState.eventFlags[StoryFlag::LadySceneSeen] == 0) {
        RunTalk(kRoseLockTalk);
        // The notice's end puts the room's coin places back, whether or not
        // the room lists coins.
        if (eventState.talkZone == 0) SetupRoomCoins();
        return;
    }
    MarkEventFrame();
    if (RunTalkStep(kRoseLockOpensTalk)) return;
    // Any unhandled step other than Opens ends the event without the flag, so the lock can be
    // spoken to again.
    if (eventState.eventStep != RoseLockOpensTalk::Opens) {
        EndEvent();
        return;
    }
    EndEventWithFlag(StoryFlag::RoseLockOpen);
    // Opening moves the hero straight through to room 142.
    RequestRoomChange(kRoseLockRoom, kLowerStair);
    PlayFieldSound(kSndBigDoor);
}

// ---- Room 146: the records room -------------------------------------------------

constexpr int32_t kRecordsRoom = 146;
// The records scene starts only once the hero reaches this x, and the set-up places him there on
// the floor line.
constexpr float kRecordsFloorY = 303.0f;
constexpr float kRecordsStartX = 310.0f;
constexpr DoorFixture kRecordsDoors[] = {
    {40, 122, 239, 339, kRecordsRoom, 60, 4, 0},
    {518, 600, 239, 339, kRecordsRoom, 147, 4, 0},
};
constexpr EventSpot kRecordsSpots[] = {{310, 302}};
constexpr int32_t kRecordsStart = 0;

void RunRecordsOwnStep(int32_t step) {
    switch (step) {
    // Unlike rooms 147 to 149 there is no landing here: step 0 goes straight to the set-up.
    case kRecordsStart: eventState.eventStep = kPartySetUp; break;
    case kPartySetUp:
        hero.playerX = kRecordsStartX;
        hero.playerY = kRecordsFloorY;
        PlaceParty(kRecordsStartX, kRecordsFloorY);
        eventState.eventStep = kPartySpreads;
        break;
    case kPartySpreads:
        hero.playerFacing = 1;
        SpreadParty(40.0f, kPartyTurns);
        break;
    case kPartyTurns:
        PlayFieldSound(kSndTalkOn);
        SetFacing(0, 1);
        SetFacing(1, 1);
        SetFacing(2, 0);
        SetFacing(3, 0);
        eventState.eventStep = RecordsRoomTalk::FirstWords;
        break;
    case RecordsRoomTalk::Unlock:
        // ギョクロ works the old monitor: three beeps and two chimes.
        PlaySoundToEnd(kSndDecide);
        PlaySoundToEnd(kSndDecide);
        PlaySoundToEnd(kSndDecide);
        PlaySoundToEnd(kSndTitleSelect);
        PlaySoundToEnd(kSndSaveDecide);
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = RecordsRoomTalk::AfterUnlock;
        break;
    case RecordsRoomTalk::Gather: GatherParty(kPartyEnd); break;
    case kPartyEnd: EndEventWithFlag(StoryFlag::RecordsRoomSeen); break;
    default: break;
    }
}

void RunRecordsRoom() {
    // Updating depends on ConversationMayStep, but drawing goes on every frame until the seen flag
    // is set.
    if (ConversationMayStep(kRecordsFloorY)) {
        const int32_t step = eventState.eventStep;
        if (!RunTalkStep(kRecordsRoomTalk)) RunRecordsOwnStep(step);
    }
    if (gameState.eventFlags[StoryFlag::RecordsRoomSeen] != 0) return;
    const int32_t step = eventState.eventStep;
    const bool walking = PartyWalks(RecordsRoomTalk::Gather);
    for (int32_t slot : kSlotOrder) {
        // Over the talk's rows 9 to 42.
        if (slot == 2 && !walking && step >= 9 && step <= 42) {
            DrawActor(slot, kImgGyokuro, 2, 2, kWalkFps);  // at work on the monitor
        } else {
            DrawPartyMember(slot, kPartyBySlot[slot], walking);
        }
    }
}

// ---- Room 147: the chamber of レディ -------------------------------------------

constexpr int32_t kLadyRoom = 147;
constexpr float kLadyFloorY = 425.0f;
constexpr float kLadyX = 456.0f, kLadyY = 278.0f;
constexpr float kBeatenLadyY = 418.0f;
// Slot 0 holds the floating figure before the fight. Slot 6 holds the beaten figure in the scene
// after it, with its own fixed y.
constexpr int32_t kLadySlot = 0, kBeatenLadySlot = 6;
constexpr float kLadyFps = 4.0f;
constexpr DoorFixture kLadyDoors[] = {
    {40, 122, 361, 461, kLadyRoom, kRecordsRoom, 4, 0},
};
constexpr EventSpot kLadySpots[] = {{335, 424}};

// The meeting's own steps: the landing, the hero's place, his turn and the
// talk sound; the talk hands back the end that starts the fight's music.
constexpr int32_t kLadyLands = 0;
constexpr int32_t kLadySetUp = 100;
constexpr int32_t kLadyHeroTurns = 1;
constexpr int32_t kLadyTalkSound = 2;
// The scene after the fight: its start and the wait after her fading; the
// talk hands back her turning white, her fading and the rose's notice.
constexpr int32_t kLadyAfterStart = 0;
constexpr int32_t kLadyGone = 9;

void DrawFloatingLady() {
    // frameCounter % 120 × 3 degrees covers one full sine cycle every 120 frames with a 10-pixel
    // swing. On frame 30 the angle is 90° and she is 10 pixels lower.
    const float bob = 10.0f * std::sin(static_cast<float>(frameCounter % 120) * 3.0f * kDegree);
    DrawStripAtWorld(eventState.actorX[kLadySlot] + ShakeX(), eventState.actorY[kLadySlot] + ShakeY() + bob,
                     eventState.actorFacing[kLadySlot], kImgLady, 0, 2, kLadyFps);
}

void DrawBeatenLady(ImageId strip) {
    DrawStripAtWorld(eventState.actorX[kBeatenLadySlot] + ShakeX(), kBeatenLadyY + ShakeY(),
                     eventState.actorFacing[kBeatenLadySlot], strip, 0, 2, kLadyFps);
}

// Draws the white strip blended at alpha (0 to 255) over whatever is already drawn, then sets the
// blend mode back to 0.
void DrawWhiteLady(int32_t alpha) {
    SetDrawBlendMode(1, alpha);
    DrawBeatenLady(kImgLadyWhite);
    SetDrawBlendMode(0, 0);
}

void RunLadyMeeting() {
    // Returns early while ConversationMayStep refuses. The floating figure is still drawn by the
    // room script.
    if (!ConversationMayStep(kLadyFloorY)) return;
    const int32_t step = eventState.eventStep;
    if (RunTalkStep(kLadyMeetingTalk)) return;
    switch (step) {
    // Landing: 4 pixels per frame down to y 425, then the set-up.
    case kLadyLands: SettleOnFloor(kLadyFloorY, kLadySetUp); break;
    case kLadySetUp:
        hero.playerX = 335.0f;
        hero.playerY = kLadyFloorY;
        eventState.eventStep = kLadyHeroTurns;
        break;
    case kLadyHeroTurns:
        hero.playerFacing = 0;
        eventState.eventStep = kLadyTalkSound;
        break;
    case kLadyTalkSound:
        PlayFieldSound(kSndTalkOn);
        SetFacing(kLadySlot, 1);
        eventState.eventStep = LadyMeetingTalk::FirstWords;
        break;
    case LadyMeetingTalk::End:
        // The flag stops the floating figure and the meeting, and the music change opens the fight
        // that RunBossSetup runs.
        EndEventWithFlag(StoryFlag::LadyMeetingSeen);
        ChangeEventMusic(EventMusicLadyBattle);
        break;
    default: break;
    }
}

// False when the room's frame ends with this step (the last frame of the
// fade, which draws nothing of her).
bool RunLadyAfterOwnStep(int32_t step) {
    // choiceCursor serves here as the white figure's alpha, rising and then falling.
    switch (step) {
    case kLadyAfterStart:
        // The fight's end deleted the fight music already.
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicRuins);
        eventState.eventStep = LadyAfterTalk::FirstWords;
        break;
    case LadyAfterTalk::TurnsWhite:
        eventState.messageWindowState = 0;
        // 2 per frame, clamped at 255. From 0 the clamp comes on the 128th frame (256 becomes
        // 255).
        eventState.choiceCursor += 2;
        if (eventState.choiceCursor >= 255) {
            eventState.choiceCursor = 255;
            eventState.eventStep = LadyAfterTalk::LastWords;
        }
        break;
    case LadyAfterTalk::Fades:
        eventState.messageWindowState = 0;
        // From 255 the count runs 253, 251, … 1, then −1, which clamps to 0 on the 128th frame.
        // Returning false ends the room's frame there, so nothing of her is drawn.
        eventState.choiceCursor -= 2;
        if (eventState.choiceCursor <= 0) {
            eventState.choiceCursor = 0;
            eventState.eventStep = kLadyGone;
            return false;
        }
        break;
    case kLadyGone:
        // After the wait the talk resumes at AfterWait.
        WaitThen(600, LadyAfterTalk::AfterWait);
        PlayFieldSound(kSndTalkOn);
        break;
    case LadyAfterTalk::RoseNotice: {
        // The notice shows for this one frame; the item sound plays once.
        const TalkStep* notice = FindTalkStep(kLadyAfterTalk, LadyAfterTalk::RoseFound);
        ShowMessage(notice->face, notice->plate, notice->lines[0], notice->lines[1], notice->lines[2],
                    LadyAfterTalk::AfterRose);
        eventState.eventStep = LadyAfterTalk::RoseFound;
        PlayFieldSound(kSndItemObtained);
        break;
    }
    default: break;
    }
    return true;
}

// False when the room's frame ends here.
bool RunLadyAfter() {
    // While the hero is jumping the scene doesn't step. In jump state 1 the beaten figure is still
    // drawn.
    if (hero.playerJumping != 0) {
        if (hero.playerJumping == 1) DrawBeatenLady(kImgLady);
        return false;
    }
    // She and the hero face each other. With her at x 400 and the hero at 300 she faces 1 and he
    // faces 0.
    const bool ladyRight = eventState.actorX[kBeatenLadySlot] > hero.playerX;
    SetFacing(kBeatenLadySlot, ladyRight ? 1 : 0);
    hero.playerFacing = ladyRight ? 0 : 1;
    FreezeHero();
    MarkEventFrame();
    const int32_t step = eventState.eventStep;
    // The frame ends only when the talk didn't handle the step and the own step reported the
    // fade's last frame.
    if (!RunTalkStep(kLadyAfterTalk) && !RunLadyAfterOwnStep(step)) return false;
    if (gameState.eventFlags[StoryFlag::LadySceneSeen] != 0) return true;
    const int32_t after = eventState.eventStep;
    // These ranges rely on the talk's rows keeping TurnsWhite before LastWords. Before TurnsWhite
    // she is drawn plainly; up to LastWords the white figure is blended over her; during Fades
    // only the white figure is drawn; at any other step she isn't drawn.
    if (after < LadyAfterTalk::TurnsWhite) {
        DrawBeatenLady(kImgLady);
    } else if (after <= LadyAfterTalk::LastWords) {
        DrawBeatenLady(kImgLady);
        DrawWhiteLady(eventState.choiceCursor);
    } else if (after == LadyAfterTalk::Fades) {
        DrawWhiteLady(eventState.choiceCursor);
    }
    return true;
}

// ---- Room 148: ギョクロ and ココア join --------------------------------------------

constexpr float kDeepFloorY = 524.0f;
constexpr DoorFixture kDeepEntranceDoors[] = {
    {10, 62, 492, 550, kDeepEntrance, kLowerStair, 5, 0},
    {937, 990, 492, 550, kDeepEntrance, kGreatDoorHall, 5, 0},
};
constexpr EventSpot kDeepEntranceSpots[] = {{500, 524}};

// The landing, the set-up at x, the spread by `distance` with the hero
// facing `heroFacing`, the gathering and the end with `seenFlag`: the steps
// the party's conversations in rooms 148 and 149 share.
struct PartyTalkShape {
    float x;
    float distance;
    int32_t heroFacing;
    int16_t seenFlag;
};

// Handles the landing, set-up, spread, gathering and end for rooms 148 and 149. Each caller
// handles kPartyTurns and its own rows before this.
void RunSharedPartyStep(int32_t step, const PartyTalkShape& shape) {
    switch (step) {
    case kPartyLands: SettleOnFloor(kDeepFloorY, kPartySetUp); break;
    case kPartySetUp:
        hero.playerX = shape.x;
        hero.playerY = kDeepFloorY;
        PlaceParty(shape.x, kDeepFloorY);
        eventState.eventStep = kPartySpreads;
        break;
    case kPartySpreads:
        hero.playerFacing = shape.heroFacing;
        SpreadParty(shape.distance, kPartyTurns);
        break;
    case DeepPartyTalk::Gather: GatherParty(kPartyEnd); break;
    case kPartyEnd: EndEventWithFlag(shape.seenFlag); break;
    default: break;
    }
}

void RunDeepMeeting() {
    if (ConversationMayStep(kDeepFloorY)) {
        const int32_t step = eventState.eventStep;
        // On the Surprise row, slots 0 and 1 and the hero all turn to face 1 before the talk runs.
        if (step == DeepMeetingTalk::Surprise) {
            SetFacing(0, 1);
            SetFacing(1, 1);
            hero.playerFacing = 1;
        }
        if (!RunTalkStep(kDeepMeetingTalk)) {
            // At the turn, only slots 2 and 3 face 0 here, and the talk begins at
            // DeepPartyTalk::FirstWords.
            if (step == kPartyTurns) {
                PlayFieldSound(kSndTalkOn);
                SetFacing(2, 0);
                SetFacing(3, 0);
                eventState.eventStep = DeepPartyTalk::FirstWords;
            } else {
                // The spread goes 50 from x 500, so the slots end at 550, 600, 450 and 400.
                RunSharedPartyStep(step, {500.0f, 50.0f, 0, StoryFlag::DeepMeetingSeen});
            }
        }
    }
}

// ---- Room 149: the hall of the great door -----------------------------------------

constexpr SavePointFixture kHallSavePoint = {690, 525, kSavePointSlot};
constexpr SavePointFixture kHallSavePoints[] = {kHallSavePoint};
constexpr DoorFixture kHallSideDoors[] = {
    {10, 62, 492, 550, kGreatDoorHall, kDeepEntrance, 5, 0},
    {737, 790, 492, 550, kGreatDoorHall, 150, 5, 0},
};
// The great door is kept apart so the room script runs it only once GreatDoorOpen is set; the
// combined list is used for the fixtures.
constexpr DoorFixture kHallGreatDoor[] = {
    {350, 450, 492, 550, kGreatDoorHall, 152, 5, 0},
};
constexpr DoorFixture kHallDoors[] = {kHallSideDoors[0], kHallSideDoors[1], kHallGreatDoor[0]};
// The two spots are at the x values where the first talk (300) and the second talk (500) begin.
constexpr EventSpot kHallSpots[] = {{300, 524}, {500, 524}};
// The unlocking after the flash the second talk hands back
// (GreatDoorOpensTalk::Flash).
constexpr int32_t kGreatDoorUnlock = 9;

void RunGreatDoorFirst() {
    if (!ConversationMayStep(kDeepFloorY)) return;
    const int32_t step = eventState.eventStep;
    // On the HakaseAsks row, slots 0 and 1 and the hero turn to face 1.
    if (step == GreatDoorFirstTalk::HakaseAsks) {
        SetFacing(0, 1);
        SetFacing(1, 1);
        hero.playerFacing = 1;
    }
    if (RunTalkStep(kGreatDoorFirstTalk)) return;
    if (step == kPartyTurns) {
        PlayFieldSound(kSndTalkOn);
        SetFacing(2, 0);
        SetFacing(3, 0);
        eventState.eventStep = DeepPartyTalk::FirstWords;
        return;
    }
    // The first talk places the party at 300, spreads it 50 and has the hero face 0.
    RunSharedPartyStep(step, {300.0f, 50.0f, 0, StoryFlag::GreatDoorFirstSeen});
}

void RunGreatDoorOpens() {
    if (!ConversationMayStep(kDeepFloorY)) return;
    const int32_t step = eventState.eventStep;
    // In the swapped order slot 3 is ギョクロ and slot 2 is ココア, so each of them turns on their own
    // row.
    if (step == GreatDoorOpensTalk::GyokuroCheers) SetFacing(3, 0);
    if (step == GreatDoorOpensTalk::HakaseHopes) SetFacing(2, 0);
    if (RunTalkStep(kGreatDoorOpensTalk)) return;
    switch (step) {
    case kPartyTurns:
        PlayFieldSound(kSndTalkOn);
        // In the second talk it is slots 0 and 1 that turn at the start, while slots 2 and 3 turn
        // on their rows.
        SetFacing(0, 1);
        SetFacing(1, 1);
        eventState.eventStep = DeepPartyTalk::FirstWords;
        break;
    case GreatDoorOpensTalk::Flash:
        eventState.messageWindowState = 0;
        // The window is closed and the screen filled with opaque white for this one step before
        // the unlock.
        DrawFullScreenFlash(kWhite, kOpaque);
        eventState.eventStep = kGreatDoorUnlock;
        break;
    case kGreatDoorUnlock:
        PlaySoundToEnd(kSndUnlock);
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = GreatDoorOpensTalk::AfterUnlock;
        break;
    // Every other unhandled step goes to the shared steps, with the party at 500 and the hero
    // facing 1.
    default: RunSharedPartyStep(step, {500.0f, 50.0f, 1, StoryFlag::GreatDoorOpen}); break;
    }
}

// Draws slot 3 before slot 2. With the swapped strips, ギョクロ is drawn first and ココア last, the same
// layering as the first talk.
constexpr int32_t kSecondTalkOrder[kPartyCount] = {0, 1, 3, 2};

}  // namespace

const RoomFixtures kRoom140Fixtures = {
    .roomId = kHangar,
    .doors = kHangarDoors,
    .talkZones = kHangarTalkZones,
};
const RoomFixtures kRoom141Fixtures = {
    .roomId = kRoseLockRoom,
    .doors = kRoseLockDoors,
    .talkZones = kRoseLockZone,
};
const RoomFixtures kRoom142Fixtures = {
    .roomId = kLowerStair,
    .doors = kLowerStairDoors,
};
const RoomFixtures kRoom143Fixtures = {
    .roomId = kJunction,
    .doors = kJunctionDoors,
};
const RoomFixtures kRoom146Fixtures = {
    .roomId = kRecordsRoom,
    .doors = kRecordsDoors,
    .eventSpots = kRecordsSpots,
};
const RoomFixtures kRoom147Fixtures = {
    .roomId = kLadyRoom,
    .doors = kLadyDoors,
    .eventSpots = kLadySpots,
};
const RoomFixtures kRoom148Fixtures = {
    .roomId = kDeepEntrance,
    .doors = kDeepEntranceDoors,
    .eventSpots = kDeepEntranceSpots,
};
const RoomFixtures kRoom149Fixtures = {
    .roomId = kGreatDoorHall,
    .savePoints = kHallSavePoints,
    .doors = kHallDoors,
    .eventSpots = kHallSpots,
};

void RunRoom140Script() {
    // The scene runs while its flag is 0, and the talk area from then on. The door runs in every
    // case.
    if (gameState.storyStage == kHangarStage) {
        if (gameState.eventFlags[StoryFlag::HangarSceneSeen] == 0) {
            RunHangarScene();
        } else {
            RunHangarTalkArea();
        }
    }
    RunDoors(kHangarDoors);
}

void RunRoom141Script() {
    RunDoors(kRoseLockUpperDoor);
    // The lower door leads on only while the lock is open, and the lock's talk is offered only
    // while it is closed.
    if (gameState.eventFlags[StoryFlag::RoseLockOpen] == 1) RunDoors(kRoseLockLowerDoor);
    if (eventState.talkZone == kLockTalkZone) RunRoseLock();
    if (gameState.eventFlags[StoryFlag::RoseLockOpen] == 0) OfferTalkZones(kRoseLockZone);
}

void RunRoom142Script() {
    RunDoors(kLowerStairDoors);
}

void RunRoom143Script() {
    RunDoors(kJunctionDoors);
}

void RunRoom146Script() {
    // The scene runs while its flag is 0 and the hero is at or past x 310.
    if (gameState.eventFlags[StoryFlag::RecordsRoomSeen] == 0 && hero.playerX >= kRecordsStartX) RunRecordsRoom();
    RunDoors(kRecordsDoors);
}

void RunRoom147Script() {
    const uint8_t* flags = gameState.eventFlags;
    if (flags[StoryFlag::LadyMeetingSeen] == 0) {
        // While the meeting is unseen, her place and facing are set anew every frame.
        eventState.actorFacing[kLadySlot] = 1;
        eventState.actorX[kLadySlot] = kLadyX;
        eventState.actorY[kLadySlot] = kLadyY;
        if (hero.playerX >= 335.0f) RunLadyMeeting();
        if (flags[StoryFlag::LadyMeetingSeen] == 0) DrawFloatingLady();
    }
    if (RunBossSetup(SetupLady) == BossSetupResult::Ran) {
        const RoomEnemy& lady = field.roomEnemies[0];
        DrawStripAtWorld(lady.x + ShakeX(), lady.y + ShakeY(), lady.facing, kImgLady, 0, 2, kLadyFps);
    }
    // The after-fight scene runs between LadyFallShown and LadySceneSeen. A false return ends the
    // frame before the doors.
    if (flags[StoryFlag::LadyFallShown] == 1 && flags[StoryFlag::LadySceneSeen] == 0) {
        if (!RunLadyAfter()) return;
    }
    // The door out is active only once the scene after the fight has been seen.
    if (flags[StoryFlag::LadySceneSeen] == 1) RunDoors(kLadyDoors);
}

void RunRoom148Script() {
    if (gameState.eventFlags[StoryFlag::DeepMeetingSeen] == 0) {
        // The meeting steps only once the hero reaches x 500, but the party is drawn every frame
        // until the flag is set.
        if (hero.playerX >= 500.0f) RunDeepMeeting();
        if (gameState.eventFlags[StoryFlag::DeepMeetingSeen] == 0) {
            DrawPartyInOrder(kPartyBySlot, kSlotOrder, PartyWalks(DeepPartyTalk::Gather));
        }
    }
    RunDoors(kDeepEntranceDoors);
}

void RunRoom149Script() {
    const uint8_t* flags = gameState.eventFlags;
    RunSavePoint(kHallSavePoint);
    if (flags[StoryFlag::GreatDoorFirstSeen] == 0) {
        if (hero.playerX >= 300.0f) RunGreatDoorFirst();
        if (flags[StoryFlag::GreatDoorFirstSeen] == 0) {
            DrawPartyInOrder(kPartyBySlot, kSlotOrder, PartyWalks(DeepPartyTalk::Gather));
        }
    } else if (flags[StoryFlag::KnightSceneSeen] == 1 && flags[StoryFlag::GreatDoorOpen] == 0) {
        if (hero.playerX <= 500.0f) RunGreatDoorOpens();
        if (flags[StoryFlag::GreatDoorOpen] == 0) {
            DrawPartyInOrder(kSwappedPartyBySlot, kSecondTalkOrder, PartyWalks(DeepPartyTalk::Gather));
        }
    }
    RunDoors(kHallSideDoors);
    // The great door leads on only after the second talk has set GreatDoorOpen.
    if (flags[StoryFlag::GreatDoorOpen] == 1) RunDoors(kHallGreatDoor);
}
