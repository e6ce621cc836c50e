// The ruins boss room's friends drawn in the room's own order: walking,
// ミミィ (slot 1) first, then ルナ (slot 0) and ハカセ (slot 2); standing,
// slot by slot. Where they overlap, the last drawn shows in front.
#include <vector>

#include "event_fixture.h"

#include "story/rooms/room_scripts.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"

namespace {

class RuinsPartyTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        for (ImageId id : {kImgLuna, kImgHakase, kImgMimii}) GiveImage(id);
        HeadlessSetRecordMask(kRecordImage);
        gameState.storyStage = 13;
        hero.playerX = 560.0f;
        hero.playerY = 824.0f;
    }

    // The friends drawn in one frame of the room's talk at `step`, by name.
    static std::vector<char> FriendsDrawnAt(int32_t step) {
        eventState.eventStep = step;
        HeadlessClearCalls();
        EventFrame(RunRoom69Script);
        std::vector<char> drawn;
        for (const HeadlessCall& c : Calls("DrawRotaGraph")) {
            if (IsFrameOf(kImgLuna, c.handle)) drawn.push_back('L');
            if (IsFrameOf(kImgMimii, c.handle)) drawn.push_back('M');
            if (IsFrameOf(kImgHakase, c.handle)) drawn.push_back('H');
        }
        return drawn;
    }
    static bool IsFrameOf(ImageId id, int32_t handle) {
        const int32_t* frames = StripHandles(id);
        for (int32_t k = 0; k < StripFrameCount(id); ++k) {
            if (frames[k] == handle) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(RuinsPartyTest, TheBossRoomDrawsWalkingFriendsInItsOwnOrder) {
    // The friends come in (walking), then the talk's first sound (standing).
    EXPECT_EQ(FriendsDrawnAt(7), (std::vector<char>{'M', 'L', 'H'}));
    EXPECT_EQ(FriendsDrawnAt(9), (std::vector<char>{'L', 'M', 'H'}));
}
