// What the ninja of room 84, the guard robot of room 86 and the spider of
// room 102 fire in the first part of their fights, and in which passes:
// their shots are triggered by the states and counters their machines set,
// so the passes follow from the machines' moves and the shots' rules.
//
// A fight pass is 20 ms of the clock; a shot paced by an interval of I ms
// fires again in the first pass whose clock is past the last shot's by
// more than I, every ceil((I + 1) / 20) passes. The firing step runs after
// the machine in the same pass, so it sees the state the machine has just
// set.
#include <vector>

#include "action/enemy_bullets.h"
#include "boss_fight_fixture.h"
#include "dxlib.h"

namespace {

class BossFightShotsTest : public BossFightTest {};

// A bullet a pass placed, and its kind.
struct NewShot {
    int pass;
    int32_t kind;
};

struct ShotsCase {
    const char* what;
    int32_t roomId;
    int passes;                  // passes run from the set-up
    std::vector<int> firing;     // the passes in which bullets appear
    int bulletsEach;             // bullets a firing pass places
    int32_t bulletKind;
    SoundId sound;               // played in every firing pass
};

}  // namespace

// The ninja rises from (560, 208) above the view in 27 passes, falls at the
// left end in 35 and throws its fan of three in its 15th pass on the floor
// (pass 77); after 40 on the floor it rises (35), falls at the right end
// (35) and throws again on its 15th floor pass (187).
//
// The guard robot waits 30 passes, runs left along the floor from x 500 to
// 41 (58 passes) and up the wall to y 213 (31): from pass 119, along the
// ceiling, it fires one aimed shot every 150 ms (8 passes) until it
// reaches x 599 in pass 189.
//
// The spider climbs to its ceiling in 248 passes; from that pass, its
// patrol's count at most 540 (to pass 788), it throws one bomb every
// 1500 ms (76 passes).
TEST_F(BossFightShotsTest, ShotsComeInThePassesTheMachinesGive) {
    const ShotsCase cases[] = {
        {"ninja", 84, 200, {77, 187}, 3, 13, kSndSamuraiAttack},
        {"guard robot", 86, 200, {119, 127, 135, 143, 151, 159, 167, 175, 183}, 1, 1, kSndGanymedeDash},
        {"spider", 102, 788, {248, 324, 400, 476, 552, 628, 704, 780}, 1, 10, kSndLaser},
    };
    HeadlessSetRecordMask(kRecordSound);
    for (const ShotsCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetField();
        ResetBossFight();
        GiveSound(c.sound);
        StartFight(c.roomId);
        std::vector<NewShot> shots;
        std::vector<int> silentFiringPasses;
        for (int pass = 1; pass <= c.passes; ++pass) {
            uint8_t before[kEnemyBulletSlots];
            for (int32_t i = 0; i < kEnemyBulletSlots; ++i) before[i] = field.enemyBullets[i].active;
            HeadlessClearCalls();
            FightPass();
            bool fired = false;
            for (int32_t i = 0; i < kEnemyBulletSlots; ++i) {
                if (before[i] == 0 && field.enemyBullets[i].active == 1) {
                    shots.push_back(NewShot{pass, field.enemyBullets[i].kind});
                    fired = true;
                }
            }
            if (fired && CountPlays(c.sound) == 0) silentFiringPasses.push_back(pass);
        }
        std::vector<int> firing;
        for (const NewShot& s : shots) {
            if (firing.empty() || firing.back() != s.pass) firing.push_back(s.pass);
        }
        EXPECT_EQ(firing, c.firing);
        EXPECT_EQ(shots.size(), c.firing.size() * static_cast<size_t>(c.bulletsEach));
        for (const NewShot& s : shots) {
            EXPECT_EQ(s.kind, c.bulletKind) << "pass " << s.pass;
        }
        EXPECT_EQ(silentFiringPasses, std::vector<int>{}) << "firing passes without the sound";
    }
}
