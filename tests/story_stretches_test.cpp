// Stretches of the story that neither route walks, each played from the
// record a route has where it passes by, so each runs quickly on its own:
// ペケジ's workshop and ミミィ's family house, entered and left through the
// village square's doors; the bestiary and the treasure book, opened by the
// talks that offer them and closed again; answers other than the first at
// choices that give the hero an epithet; and the egg's fight lost, retried
// from the game-over menu and won.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

class StoryStretchTest : public StoryRouteTest {
protected:
    // One leg, from a dump a leg ended with or, when that is empty, from the
    // runner options `firstStart`; its dump, or "" when its end is wrong.
    std::string Play(const Leg& leg, const std::string& previousDump, const std::string& firstStart = "") {
        return RunLegs(std::span<const Leg>(&leg, 1), previousDump, firstStart);
    }

    int Plays(const char8_t* file) const { return static_cast<int>(LoggedCalls("PlaySoundMem", file).size()); }

    // Whether the run drew this text (UTF-8) on the screen.
    bool Drew(const char8_t* text) const {
        const std::string field = "\"text\":\"" + U8(text) + "\"";
        for (const std::string& line : LoggedCalls("DrawFormatStringToHandle")) {
            if (line.find(field) != std::string::npos) return true;
        }
        return false;
    }

    // The index of the first line of the trace at or after `from` whose
    // field `name` has `value`, or -1.
    int FirstPass(const char* name, double value, int from = 0) const {
        const std::vector<std::string> trace = Trace();
        for (int i = from; i < static_cast<int>(trace.size()); ++i) {
            if (Number(trace[i], name) == value) return i;
        }
        return -1;
    }

    // From `start`, Up again plays the later talk up to its step `step`,
    // where its answer opened a screen: the talk stays open under it, with
    // no message window over it. The run's dump is left in Dump().
    void OpenTheScreen(const std::string& start, int step) {
        ASSERT_EQ(RunReplay(start + Input("1 -\n3 up\n4 -\n") + " --talk 0 --frames 600 --stop-when eventStep=" +
                            std::to_string(step)),
                  0)
            << Read("out.txt");
        const std::string up = Dump();
        ASSERT_EQ(Number(up, "eventStep"), step) << Read("out.txt");
        EXPECT_EQ(Number(up, "sceneId"), 3);
        EXPECT_EQ(Number(up, "eventActive"), 1);
        EXPECT_EQ(Number(up, "talkZone"), 1);
        EXPECT_EQ(Number(up, "messageWindowState"), 0) << "no message window over the screen";
    }

    // The same from `start` with C in pass `closed`, a pass after the
    // screen's first page is drawn; then left from `closed` + 100 to
    // `closed` + `leftUntil` back to the door, and Up at `closed` + `upAt`,
    // until the square loads.
    void CloseAndWalkOut(const std::string& start, int closed, int leftUntil, int upAt) {
        const std::string keys = KeyScript()
                                     .At(3, "up")
                                     .At(4, "-")
                                     .At(closed, "c")
                                     .At(closed + 1, "-")
                                     .Hold(closed + 100, closed + leftUntil, "left")
                                     .At(closed + upAt, "up")
                                     .At(closed + upAt + 1, "-")
                                     .Text();
        ASSERT_EQ(RunReplay(start + Input(keys) + " --talk 0 --frames " + std::to_string(closed + 400) +
                            " --stop-when roomId=2"),
                  0)
            << Read("out.txt");
    }

    // After a screen that a talk opened was closed with C in pass `closed`:
    // the close sound played once, the talk ended through its end step, and
    // the hero stood free again where he stood to talk (at `standX`), with
    // his hit points, and the run ends as `back` says (out in the square).
    void ExpectTalkEndsAfterTheScreen(int closed, int endStep, double standX, const Leg& back) {
        EXPECT_EQ(Plays(u8"メニュー閉じ.wav"), 1);
        const std::vector<std::string> trace = Trace();
        const int end = FirstPass("talkZone", 0, closed);
        ASSERT_GT(end, 0);
        EXPECT_EQ(Number(trace[end - 1], "eventStep"), endStep) << "the talk's end step";
        EXPECT_EQ(Number(trace[end], "sceneId"), 3);
        EXPECT_EQ(Number(trace[end], "eventActive"), 0);
        EXPECT_EQ(Number(trace[end], "messageWindowState"), 0);
        EXPECT_EQ(Number(trace[end], "playerX"), standX);
        EXPECT_EQ(Number(trace[end], "playerHp"), 60);
        ExpectLegEnd(back, Dump(), Read("out.txt"));
    }
};

// The record the trial's opening has when the princess's arrival in the
// elder's house is over: stage 4, the hero out of the elder's door in the
// square and "クールな" by his answer there, nothing else of the story yet.
const char kSquareAfterTheEldersHouse[] =
    "--set sceneId=2 --set roomId=2 --set previousRoomId=5 --set storyStage=4 --set epithetIndex=1";

// The record the rest of the story starts from (stage 15, the village's
// meeting and the telephone call behind), with the hero come in from the
// square through the door of the room named.
std::string Stage15In(int room) { return LateLowerRuinsStart() + " --set roomId=" + std::to_string(room); }

}  // namespace

// Stage 4, between the elder's house and the gathering by the elevator: from
// the elder's door down the square to ペケジ's door; his first talk (the
// party introduces ルナ) sets its flag, Up again plays the later talk, which
// sets nothing; out through his door and across the square to ミミィ's
// house, where each of the three residents' first talks sets its own flag;
// and out again, to the square by ミミィ's door. The story stage and the
// epithet stay as they were all along.
TEST_F(StoryStretchTest, TheWorkshopAndTheFamilyHouseThroughTheSquaresDoorsAtStage4) {
    // Left from the elder's door, a jump over the step, down the steps to
    // the ledge in front of ペケジ's door, back to rest in it, and Up.
    const Leg toTheWorkshop = {"down the square to the workshop's door",
                               "1 -\n3 left\n40 left,z\n55 left\n104 -\n180 right\n200 -\n280 up\n281 -\n",
                               "--frames 400 --stop-when roomId=6", 6, 2, 4, 1};
    std::string dump = Play(toTheWorkshop, "", kSquareAfterTheEldersHouse);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(Flag(dump, StoryFlag::PekejiStage4TalkHeard), 0);

    // Right from the door to ペケジ, Up, and his first talk.
    const Leg firstTalk = {"ペケジ's first talk", "1 -\n5 right\n63 -\n150 up\n151 -\n",
                           "--talk 0 --frames 1500 --stop-when flag[PekejiStage4TalkHeard]=1", 6, 2, 4, 1,
                           {StoryFlag::PekejiStage4TalkHeard}};
    dump = Play(firstTalk, dump);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(Number(Trace()[0], "playerX"), 158) << "the room places the hero at its door";
    EXPECT_EQ(Number(Trace()[0], "playerY"), 304);
    EXPECT_EQ(TalkStarts(1), 1);
    EXPECT_TRUE(ShowedLine(u8"おぅ！大勢でどうした？"));
    EXPECT_TRUE(ShowedLine(u8"まぁメインは武器の改造だ。"));
    EXPECT_EQ(Number(dump, "talkZone"), 0);

    // Up again: the later talk, one message; then left to the door and Up.
    const Leg laterTalk = {"ペケジ's later talk and out to the square",
                           "1 -\n3 up\n4 -\n100 left\n157 -\n220 up\n221 -\n",
                           "--talk 0 --frames 400 --stop-when roomId=2", 2, 6, 4, 1,
                           {StoryFlag::PekejiStage4TalkHeard}};
    dump = Play(laterTalk, dump);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(TalkStarts(1), 1);
    EXPECT_TRUE(ShowedLine(u8"材料は見つかったか？"));
    EXPECT_FALSE(ShowedLine(u8"おぅ！大勢でどうした？")) << "the first talk plays once";

    // From ペケジ's door left off its ledge, down to the long ledge below,
    // right along it and down to the square's floor, to rest in ミミィ's
    // door, and Up.
    const Leg toTheFamilyHouse = {"across the square to the family's door",
                                  "1 -\n3 left\n30 -\n60 right\n252 -\n330 up\n331 -\n",
                                  "--frames 500 --stop-when roomId=4", 4, 2, 4, 1, {StoryFlag::PekejiStage4TalkHeard}};
    dump = Play(toTheFamilyHouse, dump);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(Number(Trace()[0], "playerX"), 242) << "come out of ペケジ's door";
    EXPECT_EQ(Number(Trace()[0], "playerY"), 387);

    // モモォ first, then up on the perch to ムムゥ, then down to ママァ.
    struct Resident {
        const char* name;
        const char* keys;
        int zone;
        int flag;
        const char8_t* firstLine;
    };
    const Resident residents[] = {
        {"モモォ's first talk", "1 -\n3 right\n22 -\n100 up\n101 -\n", 1, StoryFlag::MomooStage4TalkHeard,
         u8"あ、おねぇちゃん"},
        {"ムムゥ's first talk", "1 -\n3 right\n6 right,z\n18 right\n22 -\n100 up\n101 -\n", 2,
         StoryFlag::MumuuStage4TalkHeard, u8"ホゥホゥ？…ホ。"},
        {"ママァ's first talk", "1 -\n3 right\n22 -\n100 up\n101 -\n", 3, StoryFlag::MamaaStage4TalkHeard,
         u8"あらあら、みんな一緒？"},
    };
    std::vector<int> flags = {StoryFlag::PekejiStage4TalkHeard};
    for (const Resident& r : residents) {
        flags.push_back(r.flag);
        const std::string stop = "--talk 0 --frames 2000 --stop-when " + FlagEntry(r.flag) + "=1";
        const Leg leg = {r.name, r.keys, stop.c_str(), 4, 2, 4, 1, flags};
        dump = Play(leg, dump);
        ASSERT_FALSE(dump.empty()) << r.name;
        if (r.zone == 1) {
            EXPECT_EQ(Number(Trace()[0], "playerX"), 158) << "the room places the hero at its door";
            EXPECT_EQ(Number(Trace()[0], "playerY"), 304);
        }
        EXPECT_EQ(TalkStarts(r.zone), 1) << r.name;
        EXPECT_TRUE(ShowedLine(r.firstLine)) << r.name;
        EXPECT_EQ(Number(dump, "talkZone"), 0) << r.name;
    }

    // Back over the perch to the door, past モモォ without a word, and Up.
    const Leg out = {"out of the family house", "1 -\n3 left\n10 left,z\n22 left\n58 -\n120 up\n121 -\n",
                     "--frames 300 --stop-when roomId=2", 2, 4, 4, 1, flags};
    dump = Play(out, dump);
    ASSERT_FALSE(dump.empty());
    for (int zone : {1, 2, 3}) EXPECT_EQ(TalkStarts(zone), 0) << zone;

    const Leg inTheSquare = {"in the square by ミミィ's door", "1 -\n", "--frames 1", 2, 4, 4, 1, flags, 877, 644};
    ASSERT_FALSE(Play(inTheSquare, dump).empty());
}

// Stage 15: the elder's first talk sets its flag; Up again plays the later
// talk, whose first answer ("俺も全力で見させてもらおう。") opens the
// bestiary on its first page inside the talk; C closes it, the elder has his
// last word ("ふぅ…。"), the talk ends with the epithet kept, and the hero,
// free again where he stood, walks out to the square by the elder's door.
TEST_F(StoryStretchTest, TheEldersOfferOpensTheBestiaryAndClosingItEndsTheTalk) {
    const Leg firstTalk = {"the elder's first talk at stage 15", "1 -\n5 right\n63 -\n150 up\n151 -\n",
                           "--talk 0 --frames 2000 --stop-when flag[ElderStage15TalkHeard]=1", 5, 2, 15, 22,
                           {StoryFlag::ElderStage15TalkHeard}};
    const std::string dump = Play(firstTalk, "", Stage15In(5));
    ASSERT_FALSE(dump.empty());
    EXPECT_TRUE(ShowedLine(u8"おぉ、zud！"));
    const double standX = Number(dump, "playerX");

    // The later talk up to the book: it stays open, the talk with it.
    const std::string start = StartFrom(dump);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreen(start, 7));
    EXPECT_TRUE(ShowedLine(u8"よぉっしゃぁあああ！！")) << "the answer to the first line";
    EXPECT_EQ(Plays(u8"めくる.wav"), 1);
    const int opened = static_cast<int>(Number(Dump(), "passes"));

    // The same, with C a pass after the book's first page is drawn; then
    // left to the door and Up.
    const int closed = opened + 2;
    ASSERT_NO_FATAL_FAILURE(CloseAndWalkOut(start, closed, 157, 220));
    EXPECT_TRUE(Drew(u8"ＮＯ.０１　　　　　ザコタマゴ")) << "the book opens on its first page";
    EXPECT_TRUE(WentThrough(8));
    EXPECT_TRUE(ShowedLine(u8"ふぅ…。"));
    ExpectTalkEndsAfterTheScreen(closed, 11, standX,
                                 {"the elder's later talk and out", "", "", 2, 5, 15, 22,
                                  {StoryFlag::ElderStage15TalkHeard}});
}

// Stage 15: モモォ's first talk sets its flag; Up again plays her later
// talk, whose first answer ("見せてもらおうか！") opens the treasure book
// inside the talk; C closes it, she says goodbye ("またきてねー。"), the talk
// ends without a flag, and the hero walks out to the square.
TEST_F(StoryStretchTest, MomoosOfferOpensTheTreasureBookAndClosingItEndsTheTalk) {
    const Leg firstTalk = {"モモォ's first talk at stage 15", "1 -\n3 right\n22 -\n100 up\n101 -\n",
                           "--talk 0 --frames 2000 --stop-when flag[MomooStage15TalkHeard]=1", 4, 2, 15, 22,
                           {StoryFlag::MomooStage15TalkHeard}};
    const std::string dump = Play(firstTalk, "", Stage15In(4));
    ASSERT_FALSE(dump.empty());
    EXPECT_TRUE(ShowedLine(u8"あ、zudにーちゃんだ！"));
    const double standX = Number(dump, "playerX");

    const std::string start = StartFrom(dump);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreen(start, 2));
    EXPECT_TRUE(ShowedLine(u8"みせてあげるのです！")) << "the answer to the first line";
    EXPECT_TRUE(WentThrough(112));
    const std::vector<std::string> sounds = LoggedCalls("PlaySoundMem");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(Text(sounds.back(), "file"), U8(u8"./dat/se/会話ON.wav")) << "the book opens with its sound";
    const int opened = static_cast<int>(Number(Dump(), "passes"));

    const int closed = opened + 2;
    ASSERT_NO_FATAL_FAILURE(CloseAndWalkOut(start, closed, 119, 180));
    EXPECT_TRUE(ShowedLine(u8"またきてねー。"));
    ExpectTalkEndsAfterTheScreen(closed, 4, standX,
                                 {"モモォ's later talk and out", "", "", 2, 4, 15, 22,
                                  {StoryFlag::MomooStage15TalkHeard}});
}

// Three choices on the trial's way that give the hero an epithet, each
// answered with every row from the record the route has there: each row
// gives its own epithet (the route takes the first) and leads to its own
// reply, and the event still ends with its flag.
TEST_F(StoryStretchTest, EachAnswerOfAnEpithetChoiceGivesItsOwnEpithet) {
    struct Case {
        const char* where;
        const char* start;
        const char* keys;
        int flag;             // set by the event's end
        int epithets[3];      // by row
        int replySteps[3];    // the step each row leads to
    };
    const Case cases[] = {
        // The first arrival at the upper stop, after the gathering:
        // "俺にまかせておけ。", "え！？いや、その…ぁ…", "身代金を用意しておけ。".
        {"the upper stop",
         "--set sceneId=2 --set roomId=11 --set previousRoomId=7 --set storyStage=4 --set epithetIndex=1"
         " --set flag[GatheringSeen]=1",
         "1 -\n", StoryFlag::FirstArrivalSeen, {4, 5, 6}, {50, 51, 52}},
        // The egg woken in room 15: "下がっていろ。", "いや、ボスとかちょっと無理。",
        // "ハカセをおとりにしよう！".
        {"the egg's room",
         "--set sceneId=2 --set roomId=15 --set previousRoomId=14 --set storyStage=4 --set epithetIndex=4"
         " --set flag[GatheringSeen]=1 --set flag[FirstArrivalSeen]=1",
         "1 -\n", StoryFlag::EggIntroSeen, {7, 8, 9}, {26, 29, 32}},
        // The ruins' middle stop after the climb out of the first ruins
        // boss's room: "いやぁ、最近大活躍だなー。", "気にするな、俺の役目だ。",
        // "惚れるなよ？（甘い声で）"; the talk's second choice keeps the epithet.
        {"the ruins' middle stop",
         "--set sceneId=2 --set roomId=58 --set previousRoomId=53 --set storyStage=13 --set epithetIndex=14",
         "1 right\n", StoryFlag::PhoneEntrustedSeen, {16, 17, 18}, {9, 24, 27}},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(std::string(c.where) + ", row " + std::to_string(row));
            const std::string stop = " --stop-when " + FlagEntry(c.flag) + "=1";
            const std::string talk = " --talk " + std::to_string(row) + ",0 --frames 3000";
            ASSERT_EQ(RunReplay(std::string(c.start) + Input(c.keys) + talk + stop), 0)
                << Read("out.txt");
            const std::string dump = Dump();
            EXPECT_EQ(Flag(dump, c.flag), 1) << Read("out.txt");
            EXPECT_EQ(Number(dump, "epithetIndex"), c.epithets[row]);
            EXPECT_EQ(Number(dump, "eventActive"), 0);
            for (int other = 0; other < 3; ++other) {
                EXPECT_EQ(WentThrough(c.replySteps[other]), other == row) << "reply step " << c.replySteps[other];
            }
        }
    }
}

// The egg's fight on the trial's way, lost: with one hit point left the hero
// stands where the egg's bounce left him and its first roll kills him. Five
// seconds after, the retry menu opens on Retry with its chime, and X takes
// it: the hero stands at the room's restart point (320, 374) with his full
// hit points, the fight's music starts over with its loop point, and the
// egg's set-up runs again with the egg at full strength. Then the fight is
// won (the egg left with one hit point) and the trial goes on as on the
// route: the fall, the costume set's chest where the egg fell, its screen and
// the costume talk.
TEST_F(StoryStretchTest, TheEggsFightLostRetriedFromTheMenuAndWon) {
    // The record after the egg woke, the hero where its bounce put him.
    const std::string start =
        "--set sceneId=2 --set roomId=15 --set previousRoomId=14 --set storyStage=4 --set epithetIndex=7"
        " --set flag[GatheringSeen]=1 --set flag[FirstArrivalSeen]=1 --set flag[EggIntroSeen]=1"
        " --set-at 1:playerX=103 --set-at 1:playerY=374 --set-at 1:playerHp=1";
    // Nothing until the menu is up (the death comes near pass 370, the menu
    // 5 s later); X at 700 takes Retry. Then the boomerang thrown at the
    // egg (left with one hit point from pass 705), a few steps right to the
    // chest where it fell, Up at the chest and Z to close its screen.
    const int retry = 700;
    const std::string keys = KeyScript()
                                 .At(retry, "x")
                                 .At(retry + 1, "-")
                                 .Tap(710, 901, 10)
                                 .Hold(980, 997, "right")
                                 .At(1060, "up")
                                 .At(1061, "-")
                                 .At(1140, "z")
                                 .At(1141, "-")
                                 .Text();
    const Leg fight = {"the egg's fight lost, retried and won", keys.c_str(),
                       "--talk 0 --frames 3000 --set-at 705:enemy[0].hp=1 --stop-when flag[FormSwitchEnabled]=1", 15,
                       14, 7, 7,
                       {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen, StoryFlag::EggIntroSeen,
                        StoryFlag::FormSwitchEnabled}};
    ASSERT_FALSE(Play(fight, "", start).empty());

    const std::vector<std::string> trace = Trace();
    const int death = FirstPass("sceneId", 4);
    ASSERT_GT(death, 0);
    ASSERT_LT(death, retry - 300) << "the menu opens 5 s after the death";
    EXPECT_EQ(Number(trace[death], "playerHp"), 0);
    EXPECT_EQ(Number(trace[death], "bossFightActive"), 1);
    EXPECT_EQ(Number(trace[death], "roomId"), 15);
    EXPECT_EQ(Plays(u8"チーン.wav"), 1);
    EXPECT_EQ(Plays(u8"セーブ決定.wav"), 1);

    const int back = FirstPass("sceneId", 3, death);
    ASSERT_EQ(back, retry - 1) << "Retry in the pass of X";
    EXPECT_EQ(Number(trace[back], "roomId"), 15);
    EXPECT_EQ(Number(trace[back], "playerX"), 320);
    EXPECT_EQ(Number(trace[back], "playerY"), 374);
    EXPECT_EQ(Number(trace[back], "playerHp"), 60);
    EXPECT_EQ(Number(trace[back], "bossFightActive"), 0);
    EXPECT_EQ(Text(trace[back], "music"), U8(u8"./dat/music/ボス戦.ogg"));
    EXPECT_EQ(Number(trace[back], "musicPlaying"), 1);
    EXPECT_EQ(LoopPoint(u8"./dat/music/ボス戦.ogg"), 2060);
    // The set-up in the next in-game pass: the fight again, the egg whole.
    EXPECT_EQ(Number(trace[back + 1], "bossFightActive"), 1);
    EXPECT_EQ(Number(trace[back + 1], "hp"), 200) << "the egg's first record";
    EXPECT_EQ(Number(trace[back + 1], "maxHp"), 200);
    // The egg's fall and the chest: stage 5, 6, then the screen's 7.
    const int five = FirstPass("storyStage", 5, back);
    const int six = FirstPass("storyStage", 6, back);
    const int seven = FirstPass("storyStage", 7, back);
    EXPECT_TRUE(five > back && six > five && seven > six) << five << " " << six << " " << seven;
    EXPECT_EQ(Number(Dump(), "playerHp"), 60);
}
