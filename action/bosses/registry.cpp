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

const BossKind* FindBossKind(int32_t kind) {
    for (const BossFamily* family : kBossFamilies) {
        for (const BossKind& row : family->kinds) {
            if (row.kind == kind) return &row;
        }
    }
    return nullptr;
}

const BossBehaviour* FindBossBehaviour(int32_t behaviour) {
    for (const BossFamily* family : kBossFamilies) {
        for (const BossBehaviour& row : family->behaviours) {
            if (row.behaviour == behaviour) return &row;
        }
    }
    return nullptr;
}

const BossRoom* FindBossRoom(int32_t roomId) {
    for (const BossFamily* family : kBossFamilies) {
        for (const BossRoom& row : family->rooms) {
            if (row.roomId == roomId) return &row;
        }
    }
    return nullptr;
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
