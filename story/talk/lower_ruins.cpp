// The talks of the lower ruins: the notice at the lock halls' sealed doors,
// the click after each guardian, and the guard robot of room 86, who waits
// for the party at stage 15 and leaves them the gear at stage 17.
#include "story/talk/shared_talks.h"
#include "story/talk/talks.h"

#include "frame/assets.h"
#include "frame/story_flags.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
// Only the faces used by this file's rows are listed here: kHakaseSerious appears once, at step 15
// of the meeting, and kMimiiGlad appears only in the after talk.
constexpr int8_t kHakase = 4;
constexpr int8_t kHakaseSerious = 6;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;
// Every robot row speaks with this face. Its mood shows through the plate instead, through the
// three plates below and the inline plate at the after talk's Narration row.
constexpr int8_t kGanymede = 22;

// Used only with kNoFace: in the sealed-door notice, in the lock click, and at step 27 of the
// after talk, when the gear is obtained.
const char* const kVoiceOfHeaven = "[ 天の声 ]";
// Every robot row of the meeting uses this plate, from step 13 through 31.
const char* const kBarringRobot = "[ 立ちはだかるガニメデ ]";
// Used in the after talk from step 119 through step 15. At step 16 the robot's rows switch to
// kResolvedRobot.
const char* const kBeatenRobot = "[ 敗北のガニメデ ]";
// Used only at steps 16, 17 and 19 of the after talk, after the robot decides to act on its own
// will.
const char* const kResolvedRobot = "[ 決意のガニメデ ]";

// Step 0 speaks and leads to 1, which ends the talk with kNoFlag.
const TalkStep kSealedHallNoticeSteps[] = {
    Say(0, kNoFace, kVoiceOfHeaven, "厳重にロックされている。", "すべてのロックを解除しよう。", 1),
    EndTalk(1, kNoFlag),
};

// The click and the end with the room's lock flag are the lock scene's
// own.
const TalkStep kLockSteps[] = {
    Say(LockSceneTalk::Message, kNoFace, kVoiceOfHeaven, "ロックが外れる音がした。", LockSceneTalk::End),
};
// The click row leads to End, which has no row in kLockSteps, so it is listed here. No row leads
// to Message, so Message is entered from outside this table.
const int16_t kLockOwnSteps[] = {LockSceneTalk::End};

// Rows run by their next ids, not by their numeric order: FirstWords leads to 11, 13, 14 and 15,
// then 161 to 166, then 160, 16 to 19, 22 and 24, and the dash-sound window at 24 hands on to 2,
// 35 and 25 to 30. The Ask at 30 sends all three replies to 31, so the hero's choice never changes
// the path. Step 31 leads to FriendsLeave, which kMeetingOwnSteps leaves to the room.
const TalkStep kMeetingSteps[] = {
    Say(GuardRobotMeetingTalk::FirstWords, kMimiiAngry, "[ 身構えるミミィ ]", "あんたは！？", 11),
    Say(11, kHakase, "[ 驚きのハカセ ]", "ガニメデ！！", "どうしてここに！？", 13),
    Authored(Say(13, kGanymede, kBarringRobot, "私ハ王国護衛ロボ。", "王国ヘノ道ヲ守ルノガ", "私ノ役目デス。", 14)),
    Authored(Say(14, kGanymede, kBarringRobot, "コノ先ヘハ、アナタ達ヲ", "通スワケニハイキマセン。", 15)),
    Say(15, kHakaseSerious, "[ 焦るハカセ ]", "待ち伏せ…ってことは", "奇襲は失敗…！？", 161),
    Authored(Say(161, kGanymede, kBarringRobot, "イイエ、誰モアナタ達が", "来ル事ヲ知リマセン。", 162)),
    Authored(Say(162, kGanymede, kBarringRobot, "ココデ待ッテイタノハ、", "私ノ独断デス。", 163)),
    Authored(Say(163, kMimiiAngry, "[ 納得いかないミミィ ]", "じゃあ何でアンタは", "ここで待ってたのよ！", 165)),
    Authored(Say(165, kGanymede, kBarringRobot, "私ハ人間ニ作ラレタ兵器デス。", "人間ノ気配ヲ感ジ取ル事ガ",
                 "出来マス。", 166)),
    Authored(Say(166, kGanymede, kBarringRobot, "ソノ少年カラハ、微カニ", "人間ノ気配ガシマス。", 160)),
    Authored(Say(160, kGanymede, kBarringRobot, "ダカラ、アナタガ来ル事ハ", "分カッテイマシタ。", 16)),
    Authored(Say(16, kHakase, "[ 驚きのハカセ ]", "zudにニンゲンの", "気配だって…！？", 17)),
    Authored(Say(17, kMimii, "[ 疑問のミミィ ]", "…アンタ、私達が", "ルナを助けに来たって", "分かってて待ってたの？", 18)),
    Authored(Say(18, kGanymede, kBarringRobot, "…自分デモ分カリマセン。", "タダ、モウ一度アナタト",
                 "戦ワナケレバト…。", 19)),
    Authored(Say(19, kGanymede, kBarringRobot, "前ノ戦イデ、私ハ", "命令以外ノ何カヲ", "感ジタノデス。", 22)),
    Authored(Say(22, kGanymede, kBarringRobot, "ソレガ何ナノカ、", "確カメサセテクダサイ。", 24)),
    CloseWindow(24, kSndGanymedeDash, 2),
    Authored(Say(2, kGanymede, kBarringRobot, "正々堂々アナタヲ倒シ、", "王国ヲ守リマス。", 35)),
    Authored(Say(35, kGanymede, kBarringRobot, "ソレニ、地上侵攻ハ", "ルナ様ノ御意思。", "邪魔ハサセマセン。", 25)),
    Authored(Say(25, kMimiiAngry, "[ 怒りのミミィ ]", "ルナは地上侵攻なんて", "絶対に望んでないわよ！！", 26)),
    Authored(Say(26, kMimiiAngry, "[ 怒りのミミィ ]", "あの子は無理やり", "連れ戻されただけ", "なんだから！", 28)),
    Authored(Say(28, kMimiiAngry, "[ 怒りのミミィ ]", "邪魔するってんなら、", "容赦しないわよ！", 29)),
    Authored(Say(29, kMimiiAngry, "[ 役割分担のミミィ ]", "zud！！", "やっちゃって！！", 30)),
    Ask(30, "まかせろ！！", "いつも通りですね！！", "え！？", 31, 31, 31),
    Say(31, kGanymede, kBarringRobot, "ココハ通シマセン！", "今度ハ全力デ行キマス！！", GuardRobotMeetingTalk::FriendsLeave),
};
// The drop, the friends' walks and the music before it, and their walk
// away and the end, are the room's own.
const int16_t kMeetingOwnSteps[] = {GuardRobotMeetingTalk::FriendsLeave};

// Narration runs through 119, 100, 101, 2, 3, 6 and 70 to Silence, which hands Music to the room.
// AfterSilence and RobotGone have no row leading to them, so the room re-enters the table there.
// AfterSilence leads through 9, 12, 130 and 13 to 19 to the dash window, whose RobotFlies is also
// the room's. RobotGone leads through 23 to 26, the item-sound window, and then 27 to 34, which
// ends with StoryFlag::GuardRobotAfterSeen. Ids need only be unique within one table: 2 is a row
// both here and in the meeting.
const TalkStep kAfterSteps[] = {
    Say(GuardRobotAfterTalk::Narration, kGanymede, "[ 驚愕のガニメデ ]", "ヌゥ…ヲヲ…ッ！！", 119),
    Authored(Say(119, kGanymede, kBeatenRobot, "…所詮プログラムデハ", "アナタ達ニハ", "敵ワナイノデスネ…。", 100)),
    Authored(Say(100, kMimii, "[ 迷わないミミィ ]", "…悪いけど、私達は", "ルナを助けるまで", "止まれないの。", 101)),
    Authored(Say(101, kHakase, "[ 考えるハカセ ]", "…ガニメデ。", "君はさっき、自分でも", "分からないって言ったよね。",
                 2)),
    Authored(Say(2, kHakase, "[ 語るハカセ ]", "悩んで、考えて、気持ちを", "確かめようとするのは、",
                 "プログラムじゃないよ。", 3)),
    Authored(Say(3, kGanymede, kBeatenRobot, "…作リモノノ思考回路カラ", "生マレタ気持チデモ、", "デスカ？", 6)),
    Authored(Say(6, kHakase, "[ 語るハカセ ]", "僕達の思考回路だって、", "誰かに作られたものかも", "しれないさ。", 70)),
    Authored(Say(70, kHakase, "[ 語るハカセ ]", "大事なのは、その気持ちで", "何を選ぶかだと思うんだ。", GuardRobotAfterTalk::Silence)),
    Say(GuardRobotAfterTalk::Silence, kGanymede, kBeatenRobot, "……。", GuardRobotAfterTalk::Music),
    Authored(Say(GuardRobotAfterTalk::AfterSilence, kHakase, "[ 約束のハカセ ]", "僕達は君とは違う方法で", "ルナを守ってみせるよ。", 9)),
    Authored(Say(9, kHakase, "[ 約束のハカセ ]", "だから、ここは", "通してくれないかな。", 12)),
    Authored(Say(12, kGanymede, kBeatenRobot, "…ソノ方法ナラバ、人間ヤ", "地上ト争ワズニ", "済ムノデスカ？", 130)),
    Authored(Say(130, kGanymede, kBeatenRobot, "ルナ様ガ涙ヲ流サズニ", "済ムノデスカ？", 13)),
    Authored(Say(13, kMimii, "[ 迷わないミミィ ]", "そんなの分かんないよ。", "でも、やってみなきゃ",
                 "何も変わらないでしょ？", 14)),
    Authored(Say(14, kMimiiGlad, "[ 迷わないミミィ ]", "悪い結果を知ってるって", "わけでもないんだし！", 15)),
    Authored(Say(15, kGanymede, kBeatenRobot, "…私ハ、ルナ様ガ無事ナラ", "ソレデ良イノデス。", 16)),
    Authored(Say(16, kGanymede, kResolvedRobot, "戦イニ敗レタ今、ニニマノ", "命令ニ従ウ理由モ", "アリマセン。", 17)),
    Authored(Say(17, kGanymede, kResolvedRobot, "コレカラハ、私ノ意思デ", "動ク事ニシマス。", 18)),
    Say(18, kHakase, "[ 疑問のハカセ ]", "？？", 19),
    Say(19, kGanymede, kResolvedRobot, "私ハ…ヤルベキ事ヲシマス。", GuardRobotAfterTalk::RobotDashes),
    CloseWindow(GuardRobotAfterTalk::RobotDashes, kSndGanymedeDash, GuardRobotAfterTalk::RobotFlies),
    Say(GuardRobotAfterTalk::RobotGone, kHakase, "[ 驚きのハカセ ]", "あ、ガニメデ！！", 23),
    Say(23, kMimii, "[ 呆然のミミィ ]", "…行っちゃったね。", 24),
    Authored(Say(24, kHakase, "[ 惜しむハカセ ]", "うん、もう少し話したかった", "なぁ…。", 25)),
    Say(25, kMimii, "[ 発見のミミィ ]", "よっしゃ！気合入れて…", "ん？", 26),
    CloseWindow(26, kSndItemObtained, 27),
    Say(27, kNoFace, kVoiceOfHeaven, "「歯車」を手に入れた！", 28),
    Say(28, kHakase, "[ 驚きのハカセ ]", "あ、これは歯車！", "さっきガニメデから", "落ちたんだ！", 29),
    Say(29, kMimiiGlad, "[ 笑顔のミミィ ]", "これで武器がパワーアップ", "出来るかもね！", "ペケジの所に持って行こ！", 30),
    Authored(Say(30, kHakase, "[ 心配のハカセ ]", "２つも歯車落ちて、ガニメデ", "大丈夫なのかなぁ…。", 31)),
    Authored(Say(31, kMimiiGlad, "[ 笑顔のミミィ ]", "まま、ルナを助けるための", "尊い犠牲ってことで！", 32)),
    Say(32, kHakase, "[ 納得のハカセ ]", "ま…いっか。", 33),
    Say(33, kMimiiGlad, "[ 笑顔のミミィ ]", "よーし！！", 34),
    EndTalk(34, StoryFlag::GuardRobotAfterSeen),
};
// The facing before it, the music after the silence and the robot's
// flight are the room's own.
const int16_t kAfterOwnSteps[] = {GuardRobotAfterTalk::Music, GuardRobotAfterTalk::RobotFlies};

}  // namespace

// Made from the steps alone, with no own-step list: every id in kSealedHallNoticeSteps leads to a
// row of the same table.
const TalkTable kSealedHallNoticeTalk = MakeTalkTable("lower ruins: the sealed hall door", kSealedHallNoticeSteps);
// The one row leads to LockSceneTalk::End, so the lock table needs its own-step list.
const TalkTable kLowerRuinsLockTalk = MakeTalkTable("lower ruins: a lock opens", kLockSteps, kLockOwnSteps);
const TalkTable kGuardRobotMeetingTalk =
    MakeTalkTable("room 86: the guard robot waits", kMeetingSteps, kMeetingOwnSteps);
const TalkTable kGuardRobotAfterTalk = MakeTalkTable("room 86: the gear", kAfterSteps, kAfterOwnSteps);
