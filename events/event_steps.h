// The kinds of step the room events are made of, as one small vocabulary
// that the room scripts call: the frame's preamble and the landing wait,
// moves, waits, sounds, music, pictures, flashes, gifts, bullet clears, room
// and scene changes, and the end of an event.
//
// An event is a guarded block of a room's script that runs one step per
// frame on eventState.eventStep; a step's code runs in every frame until it
// changes the step. Messages and choices are the dialogue's (dialogue.h),
// the blocking pictures the fades' (fades.h), the fights' set-ups the boss
// set-ups' (boss_setups.h).
#pragma once

#include <cstdint>

#include "frame/assets.h"
#include "world/room_arrival.h"

// ---- The frame of an event ----------------------------------------------------

// An event runs in this frame: the field takes no input and hides the HUD.
void MarkEventFrame();
// The hero stands still: no run, no fall.
void FreezeHero();
// The landing wait of events that may start in the air: while the hero is
// in a jump he is moved down 4 pixels a frame, and once he has reached the
// room's floor line his jump ends. True when he stood on the ground at the
// start of this frame, so the steps may run.
bool HeroHasLanded(float floorY);

// ---- Moves and counters ------------------------------------------------------

// How a moved coordinate is compared with its threshold.
enum class Reach : uint8_t {
    AtLeast,  // >=
    Above,    // >
    AtMost,   // <=
    Below,    // <
};

bool Reached(float value, Reach comparison, float threshold);
// Adds delta (pixels per frame, not scaled by the frame time) to the
// coordinate, then moves the event to nextStep once the coordinate compares
// with the threshold as asked. True in the frame it arrived.
bool MoveUntil(float& coordinate, float delta, Reach comparison, float threshold, int32_t nextStep);

// ---- Waits and sounds --------------------------------------------------------

// Holds the whole game for `ms` milliseconds, then moves to nextStep.
void WaitThen(int32_t ms, int32_t nextStep);
// A catalogue sound played from its start, holding the game until it ends.
void PlaySoundToEnd(int32_t soundId);
// The door and exit sounds by index (0..5), in the background.
void PlayDoorSoundInBackground(int32_t doorSound);

// ---- Music ----------------------------------------------------------------------

// The music the events start, each with its loop point.
enum EventMusicId : int32_t {
    EventMusicChildren,          // 子供達のテーマ
    EventMusicBossBattle,        // ボス戦
    EventMusicBigBossBattle,     // 大ボス戦
    EventMusicTension,           // 緊迫
    EventMusicKnightBattle,      // ナイト戦
    EventMusicCastle,            // 城
    EventMusicLadyBattle,        // レディ戦
    EventMusicRuins,             // 遺跡
    EventMusicMotherBattle,      // マザー戦
    EventMusicDeepLayer,         // 深層、資料室
    EventMusicLastBossFirst,     // ラスボス１･２
    EventMusicLastBossThird,     // ラスボス3
    EventMusicNadir,             // 天底
    EventMusicEnding,            // ED
    EventMusicVillage,           // 村
    EventMusicVillageWithoutLuna,// ルナのいない村
    EventMusicTekken,            // テッケン
    EventMusicTekkenBattle,      // テッケン戦
    kEventMusicCount
};

extern const MusicFile kEventMusic[kEventMusicCount];

// Deletes the music that plays (if any), then streams the file and loops it
// from its loop point.
void ChangeEventMusic(EventMusicId music);
// Stops the music where it is; the next change or room load decides what
// plays next.
void StopEventMusic();
// Deletes the music; nothing plays.
void SilenceEventMusic();

// ---- Pictures ---------------------------------------------------------------

// Frames firstFrame .. firstFrame + frameCount - 1 of a strip at a world
// position, chosen by the clock at fps, mirrored when flip is 1.
void DrawStripAtWorld(float x, float y, int32_t flip, ImageId strip, int32_t firstFrame, int32_t frameCount,
                      float fps);
// An actor slot's figure at its position plus the screen shake, mirrored by
// its facing.
void DrawActor(int32_t slot, ImageId strip, int32_t firstFrame, int32_t frameCount, float fps);
// The hero's figure (his current form's strip) at a world position plus the
// shake, one frame.
void DrawHeroFigure(float x, float y, int32_t flip, int32_t frame);
// A full-screen box over the scene in a colour: `alpha` 0..255 blends it
// (the platform clamps values outside), a negative alpha draws it opaque.
void DrawFullScreenFlash(unsigned int colour, int32_t alpha);
// A filled yellow circle of the charge scenes at a world position.
void DrawChargeCircle(float x, float y, int32_t radius);
constexpr int32_t kOpaque = -1;

// ---- Gifts and the field ---------------------------------------------------

// count more of an item kind, which is owned from now on.
void GiveItems(int32_t itemKind, int32_t count);
// The maximum hit points and the hit points both raised.
void RaiseMaxHp(int32_t amount);
// The hit points back to the maximum.
void RefillHp();
// The first `count` enemy bullets (at most all 500) stop; the hero's shots
// stay.
void ClearEnemyBulletsUpTo(int32_t count);

// ---- Room and scene changes, the end ---------------------------------------

// A room change that leaves previousRoomId as the last door left it, so the
// room loader places the hero by that.
void RequestRoomKeepingPrevious(int32_t toRoom);

// The staff roll's pages: the ending event loads them just before the staff
// roll starts, which shows and releases them page by page.
constexpr int32_t kStaffRollPageCount = 17;
extern const char* const kStaffRollPageFiles[kStaffRollPageCount];  // code page 932
extern int32_t staffRollPages[kStaffRollPageCount];
void LoadStaffRollPages();

// The end of an event: the event record cleared whole, and in a room with
// coins the coins put back in their places, since the clear erased them.
void EndEvent();
// The end of an event that is seen once: its flag set, then the end.
void EndEventWithFlag(int32_t flag);
