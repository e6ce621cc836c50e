// The boss and guardian registry: one row per family, and the lookups the
// engines use. A kind, behaviour number, room or story stage belongs to at
// most one family, so the first family that names it is the only one.
#include "action/bosses/registry.h"

#include "action/bosses/band_swimmer.h"
#include "action/bosses/bat_boss.h"
#include "action/bosses/crusher.h"
#include "action/bosses/diver.h"
#include "action/bosses/dropping_guardian.h"
#include "action/bosses/egg_boss.h"
#include "action/bosses/final_bosses.h"
#include "action/bosses/grid_runner.h"
#include "action/bosses/guardian_movers.h"
#include "action/bosses/knight.h"
#include "action/bosses/lap_runner.h"
#include "action/bosses/orb_caster.h"
#include "action/bosses/pillar_storm.h"
#include "action/bosses/ring_boss.h"
#include "action/bosses/simple_guardians.h"
#include "action/bosses/staff_guardian.h"
#include "action/bosses/sword_masters.h"
#include "action/bosses/wall_leaper.h"
#include "action/bosses/wall_runner.h"
#include "world/enemy_kinds.h"
#include "world/room_table.h"

namespace {

// Every boss and guardian family, in the order the story meets them.
constexpr const BossFamily* kBossFamilies[] = {
    &kEggBossFamily,           // room 15, stage 4
    &kBatBossFamily,           // room 25, stage 7
    &kWallRunnerFamily,        // room 33, stage 9
    &kDiverFamily,             // room 53, stage 11
    &kSimpleGuardiansFamily,   // rooms 54 to 57, 64, 96 and 163
    &kStaffGuardianFamily,     // room 67
    &kRingBossFamily,          // room 69, stage 13
    &kGuardianMoversFamily,    // rooms 74 to 83, stage 15
    &kDroppingGuardianFamily,  // room 84, stage 15
    &kLapRunnerFamily,         // room 86, stage 15
    &kGridRunnerFamily,        // room 97, stage 17
    &kBandSwimmerFamily,       // room 98, stage 17
    &kCrusherFamily,           // room 102, stage 17
    &kSwordMastersFamily,      // rooms 135 (stage 19) and 10 (stage 21)
    &kOrbCasterFamily,         // room 147
    &kKnightFamily,            // room 150
    &kPillarStormFamily,       // room 153
    &kWallLeaperFamily,        // room 165
    &kFinalBossesFamily,       // rooms 170 and 171
};

}  // namespace

std::span<const BossFamily* const> BossFamilies() {
    return kBossFamilies;
}

namespace {

// The first family's row for every kind, behaviour number and room id in
// range. The families live in files of their own, so the index cannot be a
// constant of this file: it is built once, on the first lookup, and every
// later lookup is one read (the enemy pass and combat ask for every enemy
// and shot in every frame).
struct RegistryIndex {
    const BossKind* byKind[EnemyKind::kCount];
    const BossBehaviour* byBehaviour[EnemyBehaviour::kCount];
    const BossRoom* byRoom[kRoomIdCount];
};

template <typename Row, int32_t N>
void IndexFirst(const Row* (&slots)[N], int32_t key, const Row& row) {
    if (key >= 0 && key < N && slots[key] == nullptr) slots[key] = &row;
}

RegistryIndex BuildRegistryIndex() {
    RegistryIndex index{};
    for (const BossFamily* family : kBossFamilies) {
        for (const BossKind& row : family->kinds) IndexFirst(index.byKind, row.kind, row);
        for (const BossBehaviour& row : family->behaviours) IndexFirst(index.byBehaviour, row.behaviour, row);
        for (const BossRoom& row : family->rooms) IndexFirst(index.byRoom, row.roomId, row);
    }
    return index;
}

const RegistryIndex& Index() {
    static const RegistryIndex index = BuildRegistryIndex();
    return index;
}

// A key outside the index: the families' own lists, in order.
template <typename Row, typename Member>
const Row* SearchFamilies(Member list, int32_t key, int32_t Row::*field) {
    for (const BossFamily* family : kBossFamilies) {
        for (const Row& row : family->*list) {
            if (row.*field == key) return &row;
        }
    }
    return nullptr;
}

}  // namespace

const BossKind* FindBossKind(int32_t kind) {
    if (kind >= 0 && kind < EnemyKind::kCount) return Index().byKind[kind];
    return SearchFamilies<BossKind>(&BossFamily::kinds, kind, &BossKind::kind);
}

const BossBehaviour* FindBossBehaviour(int32_t behaviour) {
    if (behaviour >= 0 && behaviour < EnemyBehaviour::kCount) return Index().byBehaviour[behaviour];
    return SearchFamilies<BossBehaviour>(&BossFamily::behaviours, behaviour, &BossBehaviour::behaviour);
}

const BossRoom* FindBossRoom(int32_t roomId) {
    if (roomId >= 0 && roomId < kRoomIdCount) return Index().byRoom[roomId];
    return SearchFamilies<BossRoom>(&BossFamily::rooms, roomId, &BossRoom::roomId);
}

const StageKillRow* FindStageKill(int32_t stage) {
    for (const BossFamily* family : kBossFamilies) {
        if (family->stageKill != nullptr && family->stageKill->stage == stage) return family->stageKill;
    }
    return nullptr;
}

const StageDefeatRow* FindStageDefeat(int32_t stage) {
    for (const BossFamily* family : kBossFamilies) {
        if (family->stageDefeat != nullptr && family->stageDefeat->stage == stage) return family->stageDefeat;
    }
    return nullptr;
}

bool AlwaysKeepsFacing(const RoomEnemy&) {
    return true;
}
