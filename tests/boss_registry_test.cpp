// The boss and guardian registry: every kind, behaviour number, room and
// story stage belongs to one family at most, so the lookups' first match is
// the only one, and the behaviour numbers the families and the simple
// routines own together are exactly those with a routine.
#include <gtest/gtest.h>

#include <set>

#include "action/bosses/registry.h"
#include "world/enemy_kinds.h"

namespace {

// The behaviour numbers of the simple routines of the enemy pass.
const std::set<int32_t> kSimpleBehaviours = {
    EnemyBehaviour::Still,       EnemyBehaviour::SlowChaser,        EnemyBehaviour::HomingFlier,
    EnemyBehaviour::Jumper,      EnemyBehaviour::FastChaser,        EnemyBehaviour::TimedPacer,
    EnemyBehaviour::Dropper,     EnemyBehaviour::StrongHomingFlier, EnemyBehaviour::AimedMinion,
    EnemyBehaviour::Hopper,      EnemyBehaviour::Swimmer,           EnemyBehaviour::Runner,
    EnemyBehaviour::NearPursuer, EnemyBehaviour::LedgeWalker,       EnemyBehaviour::VerticalPatroller,
    EnemyBehaviour::GuardianShuttle, EnemyBehaviour::BoxBouncer,    EnemyBehaviour::Pursuer,
};

}  // namespace

TEST(BossRegistry, EveryKindBehaviourRoomAndStageHasOneFamilyAtMost) {
    std::set<int32_t> kinds, behaviours, rooms, killStages, defeatStages;
    for (const BossFamily* family : BossFamilies()) {
        SCOPED_TRACE(family->name);
        EXPECT_FALSE(family->rooms.empty());
        for (const BossKind& row : family->kinds) {
            EXPECT_TRUE(kinds.insert(row.kind).second) << "kind " << row.kind;
            EXPECT_GE(row.kind, 1);
            EXPECT_LT(row.kind, EnemyKind::kCount);
            EXPECT_EQ(FindBossKind(row.kind), &row);
        }
        for (const BossBehaviour& row : family->behaviours) {
            EXPECT_TRUE(behaviours.insert(row.behaviour).second) << "behaviour " << row.behaviour;
            EXPECT_EQ(FindBossBehaviour(row.behaviour), &row);
        }
        for (const BossRoom& row : family->rooms) {
            EXPECT_TRUE(rooms.insert(row.roomId).second) << "room " << row.roomId;
            EXPECT_EQ(FindBossRoom(row.roomId), &row);
        }
        if (family->stageKill != nullptr) {
            EXPECT_TRUE(killStages.insert(family->stageKill->stage).second);
            EXPECT_EQ(FindStageKill(family->stageKill->stage), family->stageKill);
        }
        if (family->stageDefeat != nullptr) {
            EXPECT_TRUE(defeatStages.insert(family->stageDefeat->stage).second);
            EXPECT_EQ(FindStageDefeat(family->stageDefeat->stage), family->stageDefeat);
        }
    }
    // A stage's death leads to the next stage's fall.
    for (int32_t stage : killStages) EXPECT_EQ(defeatStages.count(stage + 1), 1u) << "stage " << stage;
    EXPECT_EQ(killStages.size(), defeatStages.size());
}

TEST(BossRegistry, BehaviourNumbersAreSimpleOrBossButNeverBoth) {
    for (int32_t behaviour = 0; behaviour < EnemyBehaviour::kCount; ++behaviour) {
        const bool simple = kSimpleBehaviours.count(behaviour) == 1;
        const bool boss = FindBossBehaviour(behaviour) != nullptr;
        if (behaviour == EnemyBehaviour::NoRoutine) {
            EXPECT_FALSE(simple || boss);
        } else {
            EXPECT_NE(simple, boss) << "behaviour " << behaviour;
        }
    }
    EXPECT_EQ(FindBossBehaviour(-1), nullptr);
    EXPECT_EQ(FindBossBehaviour(EnemyBehaviour::kCount), nullptr);
}

TEST(BossRegistry, LookupsOfUnknownNumbersFindNothing) {
    EXPECT_EQ(FindBossKind(EnemyKind::None), nullptr);
    EXPECT_EQ(FindBossKind(EnemyKind::MinorEgg), nullptr);
    EXPECT_EQ(FindBossRoom(20), nullptr);
    EXPECT_EQ(FindStageKill(0), nullptr);
    EXPECT_EQ(FindStageDefeat(21), nullptr);
}
