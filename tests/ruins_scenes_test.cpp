// The ruins' events played through the replay runner on the stand-in data,
// each from its guard to its end: the elevator stops' scenes (rooms 44 and
// 58), the scientist at the laboratory's door and the first visit inside
// (59, 60), the laboratory's tea machine, talks and orb hand-over, the
// first ruins boss's intro and lesson (53), the guardian rooms' fights and
// lock scenes, the ruins boss's talk and lesson (69), the locked doors, and
// the capture in room 70 that ends in the trial's end.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class RuinsSceneTest : public ReplaySceneTest {
protected:
    // Runs the runner from the load of `room`, entered from `from`, at a
    // story stage.
    int Run(int room, int from, int stage, const std::string& args) { return RunInRoom(room, from, stage, args); }
    // An input script that presses Up once in pass `pass` (and holds
    // nothing else).
    std::string UpAt(int pass) {
        return Input("1 -\n" + std::to_string(pass) + " up\n" + std::to_string(pass + 1) + " -\n");
    }
    // The room's enemy records as the dump lists them.
    static std::string Enemies(const std::string& json) {
        size_t at = json.find("\"enemyRecords\":[");
        if (at == std::string::npos) return "<none>";
        at += 16;
        return json.substr(at, json.find("]]", at) == std::string::npos ? 0 : json.find("]]", at) + 1 - at);
    }
    static int Owned(const std::string& dump, int item) { return State(dump).itemOwned[item]; }
    // How many times the log plays a file.
    int Plays(const char8_t* file) const { return static_cast<int>(LoggedCalls("PlaySoundMem", file).size()); }
    // Whether any pass of the trace ran the event at a step.
    bool PassedStep(int step) const {
        for (const std::string& line : Trace()) {
            if (Number(line, "eventActive") == 1 && Number(line, "eventStep") == step) return true;
        }
        return false;
    }
};

}  // namespace

// ---- The elevator stops -------------------------------------------------------------

// Room 44 at stage 11, entered from room 47: the friends gather, tell of
// the land in the sky, and walk back into the hero, who stands where the
// scene put him.
TEST_F(RuinsSceneTest, TheLandInTheSkyPlaysOnce) {
    ASSERT_EQ(Run(44, 47, 11, "--talk 0 --frames 8000 --stop-when flag[SkySceneSeen]=1"), 0) << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::SkySceneSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 44);
    EXPECT_EQ(Number(dump, "playerX"), 250);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    EXPECT_TRUE(PassedStep(58)) << "the friends walk back";
    EXPECT_TRUE(ShowedLine(u8"私達の住んでるこの大地は"));
}

// Arriving by elevator at stage 11 the door sequence plays first, whole
// (its picture held for 44 flips), and ends with previousRoomId 26; the
// scene starts only after it.
TEST_F(RuinsSceneTest, TheElevatorArrivalPlaysBeforeTheScene) {
    ASSERT_EQ(Run(44, 7, 11, "--set arrivedByElevator=1 --talk 0 --frames 8000 --stop-when flag[SkySceneSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::SkySceneSeen), 1);
    EXPECT_EQ(Number(dump, "previousRoomId"), 26);
    const std::vector<std::string> trace = Trace();
    size_t sceneStart = trace.size(), hold = trace.size();
    for (size_t i = 1; i < trace.size(); i++) {
        if (hold == trace.size() && Number(trace[i], "flips") - Number(trace[i - 1], "flips") >= 44) hold = i;
        if (sceneStart == trace.size() && Number(trace[i], "eventStep") == 100) sceneStart = i;
    }
    ASSERT_LT(hold, trace.size()) << "the door picture is held";
    EXPECT_LT(hold, sceneStart) << "before the scene begins";
    EXPECT_EQ(Number(trace[hold], "playerY"), 304) << "the hero set down at the door";
}

// Room 58 at stage 13: the first answer gives its epithet ("口説き落としの",
// 18, for the third line), the second keeps it; ルナ's telephone is handed
// over with the item sound, but no item is recorded; the scene brings its
// own music, looping at 5850 ms.
TEST_F(RuinsSceneTest, TheTelephoneIsLeftWithTheHero) {
    ASSERT_EQ(Run(58, 59, 13, "--talk 2,0 --frames 9000 --stop-when flag[PhoneEntrustedSeen]=1"), 0) << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::PhoneEntrustedSeen), 1);
    EXPECT_EQ(Number(dump, "epithetIndex"), 18);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/子供達のテーマ.ogg"));
    EXPECT_EQ(LoopPoint(u8"./dat/music/子供達のテーマ.ogg"), 5850);
    EXPECT_EQ(Plays(u8"./dat/se/アイテム入手.wav"), 1);
    for (int item = 0; item < kItemKindCount; item++) EXPECT_EQ(Owned(dump, item), 0) << item;
    EXPECT_TRUE(PassedStep(27)) << "the third answer's branch";
    EXPECT_FALSE(PassedStep(9));
}

// ---- The laboratory -----------------------------------------------------------------

// Room 59 at stage 13 leads into the laboratory, whose first visit plays at
// once and leads back out to room 59.
TEST_F(RuinsSceneTest, TheManInTheWhiteCoatLeadsInsideAndBackOut) {
    ASSERT_EQ(Run(59, 61, 13, "--talk 1 --frames 20000 --stop-when flag[LaboratoryFirstVisitSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::WhiteCoatSeen), 1);
    EXPECT_EQ(Flag(dump, StoryFlag::LaboratoryFirstVisitSeen), 1);
    EXPECT_EQ(Number(dump, "sceneId"), 2);
    EXPECT_EQ(Number(dump, "roomId"), 59);
    EXPECT_EQ(Number(dump, "previousRoomId"), 60);
    EXPECT_EQ(Number(dump, "epithetIndex"), 0) << "the answer keeps the epithet";
    bool inside = false;
    for (const std::string& line : Trace()) inside = inside || Number(line, "roomId") == 60;
    EXPECT_TRUE(inside);
    EXPECT_TRUE(ShowedLine(u8"いいぃぃいい～～月夜だ！！")) << "the second answer's reply";
    EXPECT_TRUE(ShowedLine(u8"多分扉に描かれてる３つの"));
}

// The tea machine: whatever the drink, the hero is healed once, with the
// heal sound once, and the talk ends after the narrator's message.
TEST_F(RuinsSceneTest, TheTeaMachineHealsOnce) {
    ASSERT_EQ(Run(60, 60, 13,
                  "--set flag[LaboratoryFirstVisitSeen]=1 --set playerX=253 --set playerY=304 --set playerHp=7 "
                  "--talk 1 --frames 700" +
                      UpAt(5)),
              0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "playerHp"), 60);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Plays(u8"./dat/se/回復.wav"), 1);
    EXPECT_TRUE(PassedStep(4)) << "the cocoa";
    EXPECT_TRUE(ShowedLine(u8"体力が全快した。"));
}

// At stage 21 the scientist reads the three orbs, the lock's sounds play to
// their ends and the sealed door opens; without them he only tells where
// they are.
TEST_F(RuinsSceneTest, TheScientistOpensTheSealedDoorWithTheThreeOrbs) {
    const std::string start =
        "--set flag[LaboratoryFirstVisitSeen]=1 --set playerX=380 --set playerY=304 --talk 0 --frames 3000";
    ASSERT_EQ(Run(60, 60, 21,
                  start +
                      " --set itemOwned[2]=1 --set itemOwned[3]=1 --set itemOwned[4]=1 --stop-when "
                      "flag[LaboratorySealedDoorOpened]=1" +
                      UpAt(5)),
              0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::LaboratorySealedDoorOpened), 1);
    EXPECT_EQ(Plays(u8"./dat/se/タイトル選択.wav"), 3);
    EXPECT_EQ(Plays(u8"./dat/se/セーブ決定.wav"), 1);
    EXPECT_TRUE(ShowedLine(u8"すんばらスィー！！"));
    EXPECT_EQ(Owned(dump, 2) + Owned(dump, 3) + Owned(dump, 4), 3) << "the orbs are kept";

    ASSERT_EQ(Run(60, 60, 21, start + " --set itemOwned[3]=1 --set itemOwned[4]=1" + UpAt(5)), 0) << Read("out.txt");
    dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::LaboratorySealedDoorOpened), 0);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_TRUE(ShowedLine(u8"忘却の宝玉だけは、誰かが"));
    EXPECT_FALSE(PassedStep(12));
}

// The scientist's and the assistant's talks follow the story stage, and at
// stage 21 the end-game flags; the long talks and the farewells are heard
// once and leave their flags.
TEST_F(RuinsSceneTest, TheLaboratoryTalksFollowTheStory) {
    const struct {
        int stage;
        const char* flags;
        int heroX;
        const char8_t* line;
        int heardFlag;
    } talks[] = {
        {13, "", 380, u8"やぁやぁ若人達！！", -1},
        {15, "", 380, u8"やぁやぁ人外諸君！！", -1},
        {17, "", 380, u8"遺跡ゾルネ、天底ゾルネの宝玉は", -1},
        {19, "", 380, u8"この間警備ロボを一体捕えて", StoryFlag::ScientistLongTalkHeard},
        {19, " --set flag[ScientistLongTalkHeard]=1", 380, u8"マザーと轟音に関係が…", -1},
        {21, " --set flag[LaboratorySealedDoorOpened]=1", 380, u8"ささっ、遠慮せずに", -1},
        {21,
         " --set flag[LaboratorySealedDoorOpened]=1 --set flag[LadySceneSeen]=1",
         380, u8"むむむーん！", -1},
        {21,
         " --set flag[LaboratorySealedDoorOpened]=1 --set flag[LadySceneSeen]=1"
         " --set flag[MotherAfterSeen]=1",
         380, u8"やぁやぁ、いらっしゃい！", StoryFlag::ScientistFarewellHeard},
        {21,
         " --set flag[LaboratorySealedDoorOpened]=1 --set flag[LadySceneSeen]=1"
         " --set flag[MotherAfterSeen]=1 --set flag[ScientistFarewellHeard]=1",
         380, u8"研究のお手伝い、感謝", -1},
        {13, "", 312, u8"昔の人はこう言いました、", -1},
        {15, "", 312, u8"ココアは疲れた時に飲むと", -1},
        {17, "", 312, u8"最近博士は宝玉がないとかで", -1},
        {19, "", 312, u8"最近博士はマザーがどうとか", -1},
        {21, "", 312, u8"あの扉が開くと、博士の", -1},
        {21, " --set flag[LaboratorySealedDoorOpened]=1", 312, u8"…開いちゃいましたね。", -1},
        {21,
         " --set flag[LaboratorySealedDoorOpened]=1 --set flag[LadySceneSeen]=1",
         312, u8"何かマザーを止めなきゃ", -1},
        {21,
         " --set flag[LaboratorySealedDoorOpened]=1 --set flag[LadySceneSeen]=1"
         " --set flag[MotherAfterSeen]=1",
         312, u8"私と博士はもうすぐ", StoryFlag::AssistantFarewellHeard},
        {21,
         " --set flag[LaboratorySealedDoorOpened]=1 --set flag[LadySceneSeen]=1"
         " --set flag[MotherAfterSeen]=1 --set flag[AssistantFarewellHeard]=1",
         312, u8"皆さんは、まだやる事が", -1},
    };
    for (const auto& t : talks) {
        const std::string what = "stage " + std::to_string(t.stage) + t.flags + " at x " + std::to_string(t.heroX);
        ASSERT_EQ(Run(60, 60, t.stage,
                      "--set flag[LaboratoryFirstVisitSeen]=1 --set playerY=304 --talk 0 --frames 1200 --set playerX=" +
                          std::to_string(t.heroX) + t.flags + UpAt(5)),
                  0)
            << Read("out.txt");
        const std::string dump = Read("d.json");
        EXPECT_TRUE(ShowedLine(t.line)) << what;
        EXPECT_EQ(Number(dump, "talkZone"), 0) << what << ": the talk has ended";
        if (t.heardFlag >= 0) {
            EXPECT_EQ(Flag(dump, t.heardFlag), 1) << what;
        }
    }
}

// The sealed door tells it is shut until the hand-over; afterwards the same
// place is the door to room 146.
TEST_F(RuinsSceneTest, TheSealedDoorTalksUntilItOpens) {
    const std::string at =
        "--set flag[LaboratoryFirstVisitSeen]=1 --set playerX=131 --set playerY=320 --talk 0 --frames 400";
    ASSERT_EQ(Run(60, 60, 19, at + UpAt(5)), 0) << Read("out.txt");
    EXPECT_TRUE(ShowedLine(u8"扉は堅く閉ざされている…。"));
    EXPECT_EQ(Number(Read("d.json"), "roomId"), 60);
    ASSERT_EQ(Run(60, 60, 21, at + " --set flag[LaboratorySealedDoorOpened]=1 --stop-when sceneId=2" + UpAt(5)), 0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 146);
    EXPECT_EQ(Number(dump, "previousRoomId"), 60);
}

// A talk the story has no lines for (the scientist or the assistant at an
// even stage, or at stage 21 with flags the story never sets together), or
// the sealed door's notice once the door is open, ends at once with the
// record cleared, so its talk zone starts nothing else.
TEST_F(RuinsSceneTest, ATalkWithoutLinesEndsAtOnce) {
    const struct {
        int stage, zone;
        const char* flags;
    } cases[] = {
        {14, 1, ""}, {16, 2, ""}, {20, 1, ""}, {21, 1, " --set flag[LadySceneSeen]=1"},
         {21, 2, " --set flag[LadySceneSeen]=1"},
        {21, 4, " --set flag[LaboratorySealedDoorOpened]=1"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(60, 60, c.stage,
                      std::string("--set flag[LaboratoryFirstVisitSeen]=1 --frames 3 --set talkZone=") +
                          std::to_string(c.zone) + c.flags),
                  0)
            << Read("out.txt");
        const std::string dump = Read("d.json");
        EXPECT_EQ(Number(dump, "talkZone"), 0) << "stage " << c.stage << " zone " << c.zone;
        EXPECT_EQ(Number(dump, "eventStep"), 0) << "stage " << c.stage << " zone " << c.zone;
        EXPECT_EQ(Number(dump, "messageWindowState"), 0) << "stage " << c.stage << " zone " << c.zone;
    }
}

// ---- The fights ---------------------------------------------------------------------

// Room 53 at stage 11: dropped in from room 52, the hero is lowered to y 826
// and the boss is set up in the same pass as the intro's end, with the
// fight's music at its loop point; at stage 13 the lesson arms the door.
TEST_F(RuinsSceneTest, TheFirstRuinsBossFollowsItsIntroAndItsLessonOpensTheDoor) {
    ASSERT_EQ(Run(53, 52, 11, "--frames 600 --stop-when flag[RuinsBossIntroSeen]=1"), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "playerY"), 826);
    EXPECT_EQ(Number(dump, "bossFightActive"), 1);
    EXPECT_EQ(Enemies(dump), "[21,21,600,600,1100,500]");
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ボス戦.ogg"));
    EXPECT_EQ(LoopPoint(u8"./dat/music/ボス戦.ogg"), 2060);

    ASSERT_EQ(Run(53, 58, 13, "--talk 0 --frames 600 --stop-when flag[SpecialAttackLessonSeen]=1"), 0)
        << Read("out.txt");
    EXPECT_TRUE(ShowedLine(u8"度重なる死線を越え、"));
    ASSERT_EQ(Run(53, 58, 13, "--set flag[SpecialAttackLessonSeen]=1 --frames 100 --stop-when sceneId=2" + UpAt(10)), 0)
        << Read("out.txt");
    EXPECT_EQ(Number(Read("d.json"), "roomId"), 58);
}

// Each guardian room entered at its stage starts its fight in its first
// frame; once the guardian's flag is set, the lock scene clicks, tells of
// the lock and sets the flag that opens the way.
TEST_F(RuinsSceneTest, GuardianRoomsFightThenUnlock) {
    const struct {
        int room, from, stage, guardianFlag, wayFlag, records, kind, hp;
        const char8_t* lockLine;
    } rooms[] = {
        {54, 22, 7, StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked,
         1, 16, 160, u8"ロックが外れる音がした。"},
        {55, 30, 9, StoryFlag::Guardian55Beaten, StoryFlag::Room55Unlocked,
         2, 17, 120, u8"右の扉のロックが外れる音が"},
        {56, 55, 9, StoryFlag::Guardian56Beaten, StoryFlag::Room56Unlocked,
         2, 18, 100, u8"ロックが外れる音がした。"},
        {57, 48, 11, StoryFlag::Guardian57Beaten, StoryFlag::Room57Unlocked,
         2, 20, 250, u8"ロックが外れる音がした。"},
        {64, 63, 13, StoryFlag::Guardian64Beaten, StoryFlag::Room64Unlocked,
         2, 16, 250, u8"ロックが外れる音がした。"},
        {67, 66, 13, StoryFlag::Guardian67Beaten, StoryFlag::Room67Unlocked,
         2, 23, 350, u8"ロックが外れる音がした。"},
    };
    for (const auto& r : rooms) {
        const std::string room = "room " + std::to_string(r.room);
        ASSERT_EQ(Run(r.room, r.from, r.stage, "--frames 2"), 0) << Read("out.txt");
        std::string dump = Read("d.json");
        EXPECT_EQ(Number(dump, "bossFightActive"), 1) << room;
        EXPECT_EQ(Number(dump, "enemyCount"), r.records) << room;
        const std::string first = "[" + std::to_string(r.kind) + ",";
        EXPECT_EQ(Enemies(dump).rfind(first, 0), 0u) << room << ": " << Enemies(dump);
        EXPECT_NE(Enemies(dump).find("," + std::to_string(r.hp) + "," + std::to_string(r.hp) + ","), std::string::npos)
            << room << ": " << Enemies(dump);

        ASSERT_EQ(Run(r.room, r.from, r.stage,
                      "--set " + FlagEntry(r.guardianFlag) + "=1 --talk 0 --frames 600 --stop-when " +
                          FlagEntry(r.wayFlag) + "=1"),
                  0)
            << Read("out.txt");
        dump = Read("d.json");
        EXPECT_EQ(Flag(dump, r.wayFlag), 1) << room;
        EXPECT_EQ(Number(dump, "bossFightActive"), 0) << room;
        EXPECT_TRUE(ShowedLine(r.lockLine)) << room;
    }
}

// Room 69 at stage 13: dropped in from room 68, the hero is lowered to y
// 824; the friends' talk is cut short by the spinning figure, the second
// answer gives "空気を読まない" (20), and the boss is set up where the
// figure stood in the pass the talk ends, with the fight's music.
TEST_F(RuinsSceneTest, TheRuinsBossFollowsTheFriendsTalk) {
    ASSERT_EQ(Run(69, 68, 13, "--talk 1 --frames 8000 --stop-when flag[PekoTalkSeen]=1"), 0) << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "playerY"), 824);
    EXPECT_EQ(Number(dump, "epithetIndex"), 20);
    EXPECT_EQ(Number(dump, "bossFightActive"), 1);
    EXPECT_EQ(Number(dump, "enemyCount"), 9);
    EXPECT_EQ(Enemies(dump).rfind("[25,23,1000,1000,727,722],[26,0,-310,0,2000,456]", 0), 0u) << Enemies(dump);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ボス戦.ogg"));
    EXPECT_EQ(LoopPoint(u8"./dat/music/ボス戦.ogg"), 2060);
    EXPECT_EQ(LoopPoint(u8"./dat/music/子供達のテーマ.ogg"), 5850) << "the talk's own music before";
    EXPECT_EQ(Plays(u8"./dat/se/ワープ.wav"), 1);
    EXPECT_TRUE(PassedStep(35));
    EXPECT_FALSE(PassedStep(29));
}

// Room 69 at stage 15: the air dash is learned, the friends' music comes
// back, and the door to room 70 works from then on.
TEST_F(RuinsSceneTest, TheAirDashLessonOpensTheWayDown) {
    ASSERT_EQ(Run(69, 70, 15, "--talk 0 --frames 3000 --stop-when flag[AirDashLessonSeen]=1"), 0) << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::AirDashLessonSeen), 1);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/子供達のテーマ.ogg"));
    EXPECT_EQ(LoopPoint(u8"./dat/music/子供達のテーマ.ogg"), 5850);
    EXPECT_TRUE(ShowedLine(u8"ジャンプ中に素早く"));
    ASSERT_EQ(Run(69, 70, 15, "--set flag[AirDashLessonSeen]=1 --frames 100 --stop-when sceneId=2" + UpAt(10)), 0)
        << Read("out.txt");
    EXPECT_EQ(Number(Read("d.json"), "roomId"), 70);
}

// ---- The capture and the trial's end ---------------------------------------------------

// Room 70 at stage 15: ホロ and リベロ take ルナ away; whatever the hero
// answers his epithet stays; ホロ's blow sounds once; the last confirm fades
// the picture out, deletes the music, clears the event record, sets the
// capture's flag and hands over to the trial's end without a room change.
TEST_F(RuinsSceneTest, TheCaptureEndsInTheTrialEnd) {
    ASSERT_EQ(Run(70, 71, 15, "--set epithetIndex=5 --talk 2 --frames 20000 --stop-when sceneId=12"), 0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "sceneId"), 12);
    EXPECT_EQ(Number(dump, "roomId"), 70);
    EXPECT_EQ(Flag(dump, StoryFlag::TrialEndSeen), 1);
    EXPECT_EQ(Field(dump, "music", "musicHandle"), "null");
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    EXPECT_EQ(Number(dump, "epithetIndex"), 5);
    EXPECT_EQ(Number(dump, "playerX"), 380) << "where the hero stepped up to ホロ";
    EXPECT_EQ(LoopPoint(u8"./dat/music/緊迫.ogg"), 44586);
    const std::string log = Read("l.jsonl");
    EXPECT_NE(log.find("{\"call\":\"DeleteSoundMem\",\"file\":\"" + U8(u8"./dat/music/緊迫.ogg") + "\""),
              std::string::npos);
    EXPECT_EQ(Plays(u8"./dat/se/やられた.wav"), 1);
    EXPECT_TRUE(ShowedLine(u8"…と、とりあえず"));
}

// ---- The locked doors ------------------------------------------------------------------

// Room 63's door to room 65 tells it is locked until room 64's guardian
// has been beaten; then it is a door.
TEST_F(RuinsSceneTest, ALockedDoorTellsItIsLockedUntilItsGuardianFalls) {
    ASSERT_EQ(Run(63, 65, 13, "--talk 0 --frames 300" + UpAt(5)), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_TRUE(ShowedLine(u8"ロックされている。"));
    EXPECT_EQ(Number(dump, "roomId"), 63);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    ASSERT_EQ(Run(63, 65, 13, "--set flag[Room64Unlocked]=1 --frames 100 --stop-when sceneId=2" + UpAt(5)), 0)
        << Read("out.txt");
    dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 65);
    EXPECT_EQ(Number(dump, "previousRoomId"), 63);
}

// Room 48's locked door reads Up held: the notice comes again as soon as it
// ends while Up stays held at the door.
TEST_F(RuinsSceneTest, Room48sLockedNoticeRepeatsWhileUpIsHeld) {
    Write("held.txt", "1 -\n5 up\n");
    ASSERT_EQ(Run(48, 49, 11, "--talk 0 --frames 400 --input " + dir_ + "/held.txt"), 0) << Read("out.txt");
    int ends = 0;
    const std::vector<std::string> trace = Trace();
    for (size_t i = 1; i < trace.size(); i++) {
        if (Number(trace[i - 1], "eventStep") == 1 && Number(trace[i], "eventStep") == 0) ends++;
    }
    EXPECT_GE(ends, 2);
    EXPECT_EQ(Number(trace.back(), "roomId"), 48);
}
