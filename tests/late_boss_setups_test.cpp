// The late fights' fixture against the rooms' own set-ups: every fight the
// boss tests start by hand must be the fight the room's set-up block writes,
// record for record, so the tests keep fighting the bosses the player meets.
#include <span>

#include "late_boss_fixture.h"

#include "action/bosses/final_bosses.h"
#include "action/bosses/knight.h"
#include "action/bosses/orb_caster.h"
#include "action/bosses/sword_masters.h"
#include "action/bosses/wall_leaper.h"
#include "events/boss_setups.h"
#include "frame/event_state.h"
#include "frame/game_state.h"

namespace {

// Pairs one fixture fight with the set-up block that must write it, and with the room that block
// has to belong to.
struct SetupCase {
    BossSetupId id;
    int32_t room;
    std::span<const FightRecord> records;
};

// The knight room appears three times, once per phase, and the last boss room twice; each case
// runs the real set-up and then the fixture's StartFight on the same records.
const SetupCase kSetupCases[] = {
    {SetupWarrior, kHoroRoom, kHoroFight},
    {SetupTrainerRematch, kTekkenRoom, kTekkenFight},
    {SetupLady, kOrbCasterRoom, kLadyFight},
    {SetupKnightFirst, kKnightRoom, kKnightFirstFight},
    {SetupKnightSecond, kKnightRoom, kKnightSecondFight},
    {SetupKnightFinal, kKnightRoom, kKnightFinalFight},
    {SetupMother, kPillarStormRoom, kMotherFight},
    {SetupGuardian165, kWallLeaperRoom, kGoldEggFight},
    {SetupLastBossFirst, kLastBossRoom, kLastBossFirstFight},
    {SetupLastBossSecond, kLastBossRoom, kLastBossSecondFight},
    {SetupLastBossThird, kLastBossFinalRoom, kLastBossFinalFight},
};

class LateBossSetupsTest : public LateBossTest {};

}  // namespace

TEST_F(LateBossSetupsTest, FixtureFightsAreTheRoomsOwn) {
    for (const SetupCase& c : kSetupCases) {
        // Combines room and set-up id into one number, so a failure names the case that broke.
        SCOPED_TRACE(c.room * 100 + c.id);
        // The room's set-up, its guard made to hold (the second phase of
        // room 170 is put where the first one's scene left actor 6: 0, 0).
        ResetBossFight();
        const BossSetup& setup = kBossSetups[c.id];
        ASSERT_EQ(setup.roomId, c.room);
        gameState.roomId = c.room;
        // A set-up with no stage guard runs at 21, the same stage StartFight defaults to, so both
        // sides run under one story stage.
        gameState.storyStage = setup.stage != kNoTest ? setup.stage : 21;
        // The set-up's flag guards are forced to the values it checks, so its guard holds without
        // the room's events.
        if (setup.flagSet != kNoTest) gameState.eventFlags[setup.flagSet] = 1;
        if (setup.flagClear != kNoTest) gameState.eventFlags[setup.flagClear] = 0;
        // Zeroing actor 6 puts the last boss's second phase at (0, 0), which is what
        // kLastBossSecondFight's x and y say.
        eventState.actorX[6] = eventState.actorY[6] = 0.0f;
        eventState.choiceCursor = 0;
        BossSetupResult result = BossSetupResult::NotDue;
        // A set-up may report NotDue while its pause runs, so it is called once a frame up to
        // kPhasePauseFrames + 1 times, stopping at the first Ran.
        for (int32_t frame = 0; frame <= kPhasePauseFrames && result != BossSetupResult::Ran; ++frame) {
            result = RunBossSetup(c.id);
        }
        ASSERT_EQ(result, BossSetupResult::Ran);
        // The written records are copied out before the second ResetBossFight, which the
        // StartFight comparison needs as its clean start.
        RoomEnemy written[kRoomEnemySlots];
        const int32_t writtenCount = field.roomEnemyCount;
        for (int32_t slot = 0; slot < writtenCount; ++slot) written[slot] = field.roomEnemies[slot];

        ResetBossFight();
        StartFight(c.room, c.records);
        ASSERT_EQ(field.roomEnemyCount, writtenCount);
        for (int32_t slot = 0; slot < writtenCount; ++slot) {
            SCOPED_TRACE(slot);
            const RoomEnemy& want = written[slot];
            const RoomEnemy& got = field.roomEnemies[slot];
            EXPECT_EQ(got.state, want.state);
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.behaviour, want.behaviour);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.radius, want.radius);
            EXPECT_EQ(got.innerRadius, want.innerRadius);
            EXPECT_EQ(got.facing, want.facing);
            EXPECT_EQ(got.hp, want.hp);
            // StartFight writes maxHp only on slot 0 and leaves the companions' at 0 from
            // RoomEnemy{}, so the set-up must leave theirs at 0 too.
            EXPECT_EQ(got.maxHp, want.maxHp);
            EXPECT_EQ(got.ignoresTerrain, want.ignoresTerrain);
            EXPECT_EQ(got.knockbackOnHit, want.knockbackOnHit);
            // Both sides must leave the AI untouched: state and timer 0, not just equal to each
            // other.
            EXPECT_EQ(got.aiState, 0);
            EXPECT_EQ(got.aiTimer, 0);
        }
        EXPECT_EQ(bossFight.bossFightActive, 1);
    }
}
