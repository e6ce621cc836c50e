// The hero's attacks: firing, the per-frame shot update and the drawing of
// the shots.
//
// The boomerang flies out and homes back to the hero, the sword's hit point
// sweeps forward while the blade stays at the hero, the gun fires straight
// bullets, stones fall under gravity and the tonfa stays close in front of
// the hero. Each form also has a special attack, fired in the frame a full
// gauge is released; while its special phase runs, the update follows the
// special rules of the form.
#include <cmath>
#include <cstring>

#include "action/shots.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"

namespace {

// What each form fires with. Constant data, indexed by PlayerForm.
struct FormWeapon {
    int32_t strips[3];         // ImageId by weapon level; the tonfa has none (drawn with the hero)
    SoundId attackSounds[3];   // by weapon level
    SoundId specialSound;
    int32_t shotsAtOnce;       // a normal attack needs a free slot below this
    float offsetX;             // hit point ahead of the hero (behind when facing left: minus)
    float vxRight[3];          // by weapon level
    float vxLeft[3];           // not always the mirror of vxRight
    float vy;
    int32_t specialShots;      // placed in slots 0, 1, ... by the special
};

constexpr FormWeapon kFormWeapons[kPlayerFormCount] = {
    // Normal: the boomerang.
    {{kImgBoomerang, kImgBladeBoomerang, kImgFireBoomerang},
     {kSndBoomerangAttack, kSndBoomerangAttack, kSndBoomerangAttack},
     kSndSpecialBoomerang, 1, 0.0f, {430.0f, 500.0f, 600.0f}, {-430.0f, -500.0f, -570.0f}, 0.0f, 6},
    // Samurai: the sword.
    {{kImgSlash1, kImgSlash2, kImgSlash3},
     {kSndSamuraiAttack, kSndSamuraiAttack, kSndSamuraiAttack},
     kSndSpecialSamurai, 1, 36.0f, {105.0f, 135.0f, 177.0f}, {-105.0f, -131.0f, -157.0f}, 0.0f, 1},
    // Western: the gun, fired by FireGunRepeat into any of the first 27 slots.
    {{kImgGunShot, kImgBulletSmallBall2, kImgBulletGun3},
     {kSndWesternAttack, kSndGanymedeDash, kSndGanymedeDash},
     kSndSpecialWestern, kGunShotSlots, 0.0f, {550.0f, 550.0f, 550.0f}, {-550.0f, -550.0f, -550.0f}, 0.0f, 1},
    // Primitive: the stone, at most six in flight.
    {{kImgStone, kImgCannonball, kImgBlade},
     {kSndPrimitiveAttack, kSndPrimitiveAttack, kSndPrimitiveAttack},
     kSndSpecialPrimitive, 6, 0.0f, {160.0f, 160.0f, 160.0f}, {-200.0f, -200.0f, -200.0f}, -290.0f, 29},
    // Mafia: the tonfa.
    {{kNoImage, kNoImage, kNoImage},
     {kSndMafiaAttack, kSndMafiaAttack, kSndMafiaAttack},
     kSndSpecialTonfa, 1, 10.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f, 1},
};

// The gun's pictures by weapon level. Constant data.
enum GunAngle : int32_t {
    GunAngleNone = 0,
    GunAngleSpin = 1,      // turns with the clock: GetNowCount() / 200 radians
    GunAngleUpright = 2,   // a quarter turn
};

struct GunLook {
    int32_t frames;
    float fps;
    GunAngle angle;
    bool mirrored;          // follows the shot's facing
    double scaleIdle;       // shotTimer 0
    double scaleSpecial;    // during the special phase
    double scaleAfter;      // normal phase while shotTimer is above 0
};

constexpr GunLook kGunLooks[3] = {
    {1, 1.0f, GunAngleNone, true, 1.0, 3.0, 3.0},
    {2, 6.0f, GunAngleSpin, false, 0.5, 2.0, 2.0},
    {2, 12.0f, GunAngleUpright, false, 0.8, 2.0, 1.5},
};

// Sword: the blade is drawn this far ahead of the hero, by level.
constexpr float kBladeReach[3] = {36.0f, 44.0f, 52.0f};
// Boomerang homing speed in pixels per frame, by level.
constexpr float kHomingStep[3] = {15.0f, 18.0f, 23.0f};

// Ages at which a boomerang turns home (normal and special phase), and how
// close it must come to be caught (squared pixels).
constexpr int32_t kHomingAge = 40;
constexpr int32_t kSpecialHomingAge = 60;
constexpr float kCatchDistanceSq = 64.0f;

constexpr float kStoneGravity = 680.0f;
constexpr float kStoneFallLimit = 300.0f;
constexpr int32_t kSwordLifetime = 15;
constexpr int32_t kTonfaLifetime = 25;

// Frames of the special phase: every form hands back after 15 at most, the
// boomerang and the stone after 10, the tonfa after 5.
constexpr int32_t kSpecialPhaseFrames = 15;
constexpr int32_t kShortSpecialFrames = 10;
constexpr int32_t kTonfaSpecialFrames = 5;

constexpr float kBoomerangSpecialSpeed = 440.0f;
constexpr float kSwordDashSpeed = 500.0f;
constexpr float kSwordSpecialSweepLeft = -300.0f;
constexpr float kTonfaDashSpeed = 400.0f;
constexpr int32_t kTonfaShakeFrames = 15;
constexpr int32_t kTonfaShakeAmplitude = 7;

const FormWeapon& Weapon(int32_t form) {
    return kFormWeapons[form];
}

const int32_t* ShotStrip(int32_t form, int32_t level) {
    return StripHandles(static_cast<ImageId>(Weapon(form).strips[level]));
}

void EndShot(PlayerShot& shot) {
    shot.active = 0;
    shot.age = 0;
}

int32_t FirstFreeSlot(int32_t limit) {
    for (int32_t i = 0; i < limit; ++i) {
        if (field.playerShots[i].active == 0) return i;
    }
    return -1;
}

// The parts every fired shot shares.
void StartShot(PlayerShot& shot, int32_t soundId) {
    PlayFieldSound(soundId);
    shot.active = 1;
    playerStatus.attackPose = 1;
    shot.facing = hero.playerFacing;
}

bool FacingLeft() {
    return hero.playerFacing == 1;
}

float Ahead(float offset) {
    return FacingLeft() ? hero.playerX - offset : hero.playerX + offset;
}

bool OutsideView(const PlayerShot& shot) {
    return shot.x <= cullRect.left || shot.x >= cullRect.right || shot.y <= cullRect.top || shot.y >= cullRect.bottom;
}

// A one-turn spin angle over `period` frames.
double SpinAngle(int32_t period) {
    return (frameCounter % period) * 2.0 * kPi / period;
}

// Every shot picture follows the screen shake.
void DrawShot(float x, float y, int32_t flip, const int32_t* frames, int32_t count, float fps, double scale,
              double angle) {
    DrawAnimAtWorld(x + static_cast<float>(screenShake.shakeOffsetX), y + static_cast<float>(screenShake.shakeOffsetY), flip, frames, count,
                    fps, scale, angle);
}

void DrawBoomerang(const PlayerShot& shot, int32_t level, int32_t spinPeriod) {
    DrawShot(shot.x, shot.y, shot.facing, ShotStrip(PlayerForm::Normal, level), 1, 1.0f, 1.0, SpinAngle(spinPeriod));
}

void DrawBlade(const PlayerShot& shot, int32_t level) {
    // The hit point sweeps ahead while the blade stays at the hero.
    float x = shot.facing == 1 ? hero.playerX - kBladeReach[level] : hero.playerX + kBladeReach[level];
    DrawShot(x, shot.y, shot.facing, ShotStrip(PlayerForm::Samurai, level), 4, 12.0f, 1.0, 0.0);
}

void DrawStone(const PlayerShot& shot, int32_t level) {
    DrawShot(shot.x, shot.y, shot.facing, ShotStrip(PlayerForm::Primitive, level), 1, 1.0f, 1.0, SpinAngle(20));
}

void DrawGunShot(const PlayerShot& shot, int32_t level, bool specialPhase) {
    const GunLook& look = kGunLooks[level];
    double scale = specialPhase ? look.scaleSpecial : (hero.shotTimer > 0 ? look.scaleAfter : look.scaleIdle);
    double angle = 0.0;
    if (look.angle == GunAngleSpin) angle = GetNowCount() / 200.0;
    if (look.angle == GunAngleUpright) angle = kPi / 2.0;
    DrawShot(shot.x, shot.y, look.mirrored ? shot.facing : 0, ShotStrip(PlayerForm::Western, level), look.frames,
             look.fps, scale, angle);
}

void Fly(PlayerShot& shot, float dt) {
    shot.x += shot.vx * dt;
    shot.y += shot.vy * dt;
}

// Homes a boomerang old enough and ends it once it is back at the hero.
void HomeAndCatch(int32_t i) {
    HomeBoomerang(i);
    PlayerShot& shot = field.playerShots[i];
    float dx = hero.playerX - shot.x;
    float dy = hero.playerY - shot.y;
    if (dx * dx + dy * dy < kCatchDistanceSq) EndShot(shot);
}

void UpdateSpecialShot(int32_t i, int32_t form, int32_t level, float dt) {
    PlayerShot& shot = field.playerShots[i];
    switch (form) {
    case PlayerForm::Normal:
        Fly(shot, dt);
        if (hero.shotTimer >= kShortSpecialFrames) {
            hero.shotTimer = 0;
            playerStatus.specialActive = 0;
        }
        if (shot.age >= kSpecialHomingAge) HomeAndCatch(i);
        if (shot.active != 0) DrawBoomerang(shot, level, 10);
        break;
    case PlayerForm::Samurai:
        shot.x += shot.vx * dt;
        shot.y = hero.playerY;
        DrawBlade(shot, level);
        break;
    case PlayerForm::Western:
        Fly(shot, dt);
        DrawGunShot(shot, level, true);
        if (hero.shotTimer >= kSpecialPhaseFrames) playerStatus.specialActive = 0;
        break;
    case PlayerForm::Primitive:
        shot.vy += kStoneGravity * dt;
        Fly(shot, dt);
        DrawStone(shot, level);
        if (hero.shotTimer >= kShortSpecialFrames) {
            // The stone stays in flight and goes on as a normal stone.
            hero.shotTimer = 0;
            shot.age = 0;
            playerStatus.specialActive = 0;
        }
        break;
    case PlayerForm::Mafia:
        shot.x = Ahead(Weapon(PlayerForm::Mafia).offsetX);
        shot.y = hero.playerY;
        if (hero.shotTimer >= kTonfaSpecialFrames) {
            // The tonfa dash stops dead.
            hero.playerSpeedX = 0.0f;
            hero.playerMoveX = 0.0f;
            hero.shotTimer = 0;
            playerStatus.specialActive = 0;
            EndShot(shot);
        }
        break;
    default:
        break;
    }
}

void UpdateNormalShot(int32_t i, int32_t form, int32_t level, float dt) {
    PlayerShot& shot = field.playerShots[i];
    switch (form) {
    case PlayerForm::Normal:
        Fly(shot, dt);
        if (shot.age >= kHomingAge) HomeAndCatch(i);
        if (shot.active != 0) DrawBoomerang(shot, level, 20);
        break;
    case PlayerForm::Samurai:
        shot.x += shot.vx * dt;
        shot.y = hero.playerY;
        if (shot.age >= kSwordLifetime) {
            EndShot(shot);
        } else {
            DrawBlade(shot, level);
        }
        break;
    case PlayerForm::Western:
        Fly(shot, dt);
        DrawGunShot(shot, level, false);
        break;
    case PlayerForm::Primitive:
        shot.vy += kStoneGravity * dt;
        Fly(shot, dt);
        if (shot.vy >= kStoneFallLimit) shot.vy = kStoneFallLimit;
        DrawStone(shot, level);
        break;
    case PlayerForm::Mafia:
        // Not drawn: the tonfa is part of the hero's attack pose.
        shot.x = Ahead(Weapon(PlayerForm::Mafia).offsetX);
        shot.y = hero.playerY;
        if (shot.age >= kTonfaLifetime) EndShot(shot);
        break;
    default:
        break;
    }
}

float SpecialSpread() {
    return static_cast<float>(GetRand(10000) * 300 / 10000.0 - 150.0);
}

void PlaceSpecialShot(int32_t k, int32_t form) {
    PlayerShot& shot = field.playerShots[k];
    shot.x = hero.playerX;
    shot.y = hero.playerY;
    shot.vy = 0.0f;
    switch (form) {
    case PlayerForm::Normal: {
        // Six directions 60 degrees apart from +x, whatever the facing.
        double a = k * kPi / 3.0;
        shot.vx = static_cast<float>(kBoomerangSpecialSpeed * std::cos(a));
        shot.vy = static_cast<float>(kBoomerangSpecialSpeed * std::sin(a));
        break;
    }
    case PlayerForm::Samurai:
        // The hero dashes with the blade and is untouchable meanwhile.
        playerStatus.playerHurt = 1;
        hero.playerSpeedX = FacingLeft() ? -kSwordDashSpeed : kSwordDashSpeed;
        shot.x = Ahead(Weapon(PlayerForm::Samurai).offsetX);
        shot.vx = FacingLeft() ? kSwordSpecialSweepLeft : kSwordDashSpeed;
        break;
    case PlayerForm::Western:
        shot.vx = FacingLeft() ? Weapon(PlayerForm::Western).vxLeft[0] : Weapon(PlayerForm::Western).vxRight[0];
        break;
    case PlayerForm::Primitive: {
        float rx = SpecialSpread();
        shot.vx = FacingLeft() ? -250.0f + rx : 250.0f + rx;
        shot.vy = -270.0f + SpecialSpread();
        break;
    }
    case PlayerForm::Mafia:
        StartScreenShake(kTonfaShakeFrames, kTonfaShakeAmplitude);
        hero.playerSpeedX = FacingLeft() ? -kTonfaDashSpeed : kTonfaDashSpeed;
        shot.x = Ahead(Weapon(PlayerForm::Mafia).offsetX);
        shot.vx = 0.0f;
        break;
    default:
        break;
    }
}

}  // namespace

void EndShotsForFormSwitch() {
    for (PlayerShot& shot : field.playerShots) EndShot(shot);
}

int32_t CountActivePlayerShots() {
    int32_t n = 0;
    for (const PlayerShot& shot : field.playerShots) n += shot.active == 1 ? 1 : 0;
    return n;
}

void FireAttack() {
    const int32_t form = HeroForm();
    const FormWeapon& weapon = Weapon(form);
    int32_t slot = FirstFreeSlot(kPlayerShotSlots);
    // The form's limit: the boomerang, sword and tonfa only ever use slot 0,
    // so one is out at a time; at most six stones fly.
    if (slot < 0 || slot >= weapon.shotsAtOnce) return;
    const int32_t level = WeaponLevel(form);
    PlayerShot& shot = field.playerShots[slot];
    StartShot(shot, weapon.attackSounds[level]);
    shot.x = Ahead(weapon.offsetX);
    shot.y = hero.playerY;
    shot.vx = FacingLeft() ? weapon.vxLeft[level] : weapon.vxRight[level];
    shot.vy = weapon.vy;
}

void FireGunRepeat() {
    const FormWeapon& weapon = Weapon(PlayerForm::Western);
    int32_t slot = FirstFreeSlot(kGunShotSlots);
    if (slot < 0) return;
    // While the special bullet's power lasts, only slot 0 may fire.
    if (hero.shotTimer > 0 && slot != 0) return;
    const int32_t level = WeaponLevel(PlayerForm::Western);
    PlayerShot& shot = field.playerShots[slot];
    StartShot(shot, weapon.attackSounds[level]);
    shot.x = hero.playerX;
    shot.y = hero.playerY;
    shot.vx = FacingLeft() ? weapon.vxLeft[level] : weapon.vxRight[level];
    shot.vy = 0.0f;
}

void FireSpecialAttack() {
    const int32_t form = HeroForm();
    const FormWeapon& weapon = Weapon(form);
    playerStatus.specialActive = 1;
    // Every shot in flight vanishes; ages stay.
    for (PlayerShot& shot : field.playerShots) shot.active = 0;
    for (int32_t k = 0; k < weapon.specialShots; ++k) {
        PlayerShot& shot = field.playerShots[k];
        StartShot(shot, weapon.specialSound);
        PlaceSpecialShot(k, form);
    }
}

void HomeBoomerang(int32_t i) {
    PlayerShot& shot = field.playerShots[i];
    float step = shot.age >= kHomingAge ? kHomingStep[WeaponLevel(PlayerForm::Normal)] : 0.0f;
    // The velocity stays: the boomerang also drifts outward by it, so its
    // return speed is the homing step less that drift.
    float a = std::atan2(hero.playerY - shot.y, hero.playerX - shot.x);
    shot.x += step * std::cos(a);
    shot.y += step * std::sin(a);
}

void UpdatePlayerShots() {
    // The phase is chosen once, at entry, even if a shot ends it midway.
    const bool specialPhase = playerStatus.specialActive != 0;
    const int32_t form = HeroForm();
    const int32_t level = WeaponLevel(form);
    const float dt = frameDelta;
    for (int32_t i = 0; i < kPlayerShotSlots; ++i) {
        PlayerShot& shot = field.playerShots[i];
        if (shot.active == 0) continue;
        if (specialPhase) {
            UpdateSpecialShot(i, form, level, dt);
        } else {
            UpdateNormalShot(i, form, level, dt);
        }
        // Boomerangs never end at the view's edge; they come back.
        if (form != PlayerForm::Normal && shot.active != 0 && OutsideView(shot)) {
            EndShot(shot);
            // A gun bullet leaving the view ends the special's after-power.
            if (!specialPhase && form == PlayerForm::Western) hero.shotTimer = 0;
        }
        // Counted also in the frame that ended the shot.
        shot.age += 1;
    }
    if (specialPhase) {
        hero.shotTimer += 1;
        if (hero.shotTimer >= kSpecialPhaseFrames) {
            playerStatus.specialActive = 0;
            // The gun's special keeps its count until its bullet leaves.
            if (form != PlayerForm::Western) hero.shotTimer = 0;
        }
    } else if (hero.shotTimer >= kSpecialPhaseFrames && form != PlayerForm::Western) {
        // A gun special's count left over after a form change from the
        // status menu returns to 0 for the new form.
        hero.shotTimer = 0;
    }
}
