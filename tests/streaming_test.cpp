// Enemy streaming around the view: activation near the view, clearing out
// of it, and the restore from the spawn copy once the home point has left
// the box and come back.
//
// The box is the view grown by 80 pixels: with the camera at (cx, cy),
// cx - 80 <= x <= cx + 720 and cy - 80 <= y <= cy + 560, edges inside.
#include "field_fixture.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/enemy_streaming.h"
#include "world/field.h"

namespace {

class StreamingTest : public FieldTest {
protected:
    // One placed enemy in slot 0, inactive, with its template. It stands
    // still (behaviour 0), so a restored record shows its placed position.
    static void Place(float x, float y, int32_t kind = 1) {
        RoomEnemy e{};
        e.kind = kind;
        e.behaviour = 0;
        e.x = x;
        e.y = y;
        e.radius = 16.0f;
        e.hp = 30;
        e.dropKind = 2;
        e.dropCount = 3;
        e.facing = 1;
        field.roomEnemies[0] = e;
        field.roomEnemyTemplates[0] = e;
        field.roomEnemyCount = 1;
    }
    static bool Cleared(const RoomEnemy& e) {
        RoomEnemy zero{};
        return memcmp(&e, &zero, sizeof e) == 0;
    }
};

}  // namespace

TEST_F(StreamingTest, BoxEdgesCountAsInside) {
    cameraX = 1000.0f;
    cameraY = 500.0f;
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {920.0f, 600.0f, true},   {1720.0f, 600.0f, true}, {1200.0f, 420.0f, true}, {1200.0f, 1060.0f, true},
        {919.5f, 600.0f, false},  {1720.5f, 600.0f, false}, {1200.0f, 419.5f, false}, {1200.0f, 1060.5f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsInsideStreamingBox(c.x, c.y), c.inside) << c.x << "," << c.y;
}

// One pass over a single record in each situation.
TEST_F(StreamingTest, OnePassByState) {
    struct Case {
        const char* name;
        int32_t state;
        uint8_t armed;
        float x;        // own point (y 300)
        float homeX;    // home point (y 300)
        int32_t room;
        int32_t kind;
        int32_t expectState;
        uint8_t expectArmed;
        bool expectCleared;
        bool expectRestored;
    };
    const Case cases[] = {
        {"active on the edge stays", 1, 0, -80.0f, 400.0f, 20, 1, 1, 0, false, false},
        {"active half a pixel out is cleared", 1, 0, -80.5f, 400.0f, 20, 1, 0, 0, true, false},
        {"inactive on the edge is activated", 0, 0, 720.0f, 720.0f, 20, 1, 1, 0, false, false},
        {"home outside arms", 0, 0, 900.0f, 900.0f, 20, 1, 0, 1, false, false},
        {"armed with home inside is restored", 0, 1, 900.0f, 400.0f, 20, 1, 1, 0, false, true},
        {"room without streaming", 1, 0, 5000.0f, 400.0f, 10, 1, 1, 0, false, false},
        {"kind 7 is left alone", 1, 0, 5000.0f, 400.0f, 20, 7, 1, 0, false, false},
        {"kind 8 is left alone", 0, 1, 400.0f, 400.0f, 20, 8, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetField();
        gameState.roomId = c.room;
        Place(c.homeX, 300.0f, c.kind);
        field.roomEnemies[0].state = c.state;
        field.roomEnemies[0].respawnArmed = c.armed;
        field.roomEnemies[0].x = c.x;
        field.roomEnemies[0].hp = 5;  // wounded, unlike its template
        UpdateEnemyRespawn();
        const RoomEnemy& e = field.roomEnemies[0];
        EXPECT_EQ(Cleared(e), c.expectCleared);
        EXPECT_EQ(e.state, c.expectState);
        EXPECT_EQ(e.respawnArmed, c.expectArmed);
        EXPECT_EQ(e.hp, c.expectRestored ? 30 : (c.expectCleared ? 0 : 5));
        if (c.expectRestored) {
            EXPECT_EQ(e.x, c.homeX);
        }
        EXPECT_EQ(field.roomEnemyCount, 1);
    }
}

// A cleared record lies at (0, 0), kind 0. With the view at the room's
// top-left corner (0, 0) is inside the box, yet the record is not brought
// to life there; only its template restores it, once its home point has
// left the box and come back. A slot whose template is cleared too (the
// slots a boss set-up wrote) brings back nothing.
TEST_F(StreamingTest, ClearedRecordIsNeverRevivedWhereItLies) {
    Place(300.0f, 300.0f);
    field.roomEnemies[0] = RoomEnemy{};  // killed
    for (int k = 0; k < 5; ++k) UpdateEnemyRespawn();
    EXPECT_TRUE(Cleared(field.roomEnemies[0]));
    field.roomEnemyTemplates[0] = RoomEnemy{};
    cameraX = 3000.0f;
    UpdateEnemyRespawn();
    cameraX = 0.0f;
    UpdateEnemyRespawn();
    EXPECT_TRUE(Cleared(field.roomEnemies[0]));
}

// Through whole frames: an enemy placed near the start is active; the hero
// runs far away (the view follows one frame behind), the enemy is cleared
// and then armed; back near its home, it returns fresh, as placed.
TEST_F(StreamingTest, EnemyLeavesAndReentersTheBox) {
    StandHeroOnFloor(300.0f, 300);
    Place(600.0f, 284.0f);
    field.roomEnemies[0].ignoresTerrain = 1;
    field.roomEnemyTemplates[0].ignoresTerrain = 1;
    Step();
    EXPECT_EQ(field.roomEnemies[0].state, EnemyActive);
    field.roomEnemies[0].hp = 4;
    hero.playerX = 3000.0f;
    Step();  // streaming saw the old view; then the camera follows to 2600
    EXPECT_EQ(field.roomEnemies[0].state, EnemyActive);
    EXPECT_EQ(cameraX, 2600.0f);
    Step();  // own point 600 < 2520: cleared
    EXPECT_TRUE(Cleared(field.roomEnemies[0]));
    Step();  // home point outside: armed
    EXPECT_EQ(field.roomEnemies[0].respawnArmed, 1);
    EXPECT_EQ(field.roomEnemies[0].state, EnemyInactive);
    hero.playerX = 300.0f;
    Step();  // the camera comes back at the end of this frame
    EXPECT_EQ(field.roomEnemies[0].state, EnemyInactive);
    Step();
    EXPECT_EQ(field.roomEnemies[0].state, EnemyActive);
    EXPECT_EQ(field.roomEnemies[0].hp, 30);
    EXPECT_EQ(field.roomEnemies[0].x, 600.0f);
    EXPECT_EQ(field.roomEnemies[0].respawnArmed, 0);
}

// A kill while the home point stays in the box keeps the enemy away however
// long the hero waits.
TEST_F(StreamingTest, KilledEnemyStaysAwayWhileItsHomeIsNear) {
    StandHeroOnFloor(300.0f, 300);
    Place(600.0f, 284.0f);
    Step();
    field.roomEnemies[0] = RoomEnemy{};
    StepFor(100);
    EXPECT_TRUE(Cleared(field.roomEnemies[0]));
}

// Placed outside the first view: armed after the first frame, and shown,
// as placed, in the first frame whose box holds its home point.
TEST_F(StreamingTest, PlacedOutsideTheFirstView) {
    StandHeroOnFloor(300.0f, 300);
    Place(1000.0f, 284.0f);
    Step();
    EXPECT_EQ(field.roomEnemies[0].state, EnemyInactive);
    EXPECT_EQ(field.roomEnemies[0].respawnArmed, 1);
    cameraX = 200.0f;  // box up to 920: still outside
    UpdateEnemyRespawn();
    EXPECT_EQ(field.roomEnemies[0].state, EnemyInactive);
    cameraX = 280.0f;  // box up to 1000: the edge
    UpdateEnemyRespawn();
    EXPECT_EQ(field.roomEnemies[0].state, EnemyActive);
    EXPECT_EQ(field.roomEnemies[0].hp, 30);
}
