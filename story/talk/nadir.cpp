// The talks of the nadir: the friends' first look at the kingdom (room 87),
// and the spider's room (room 102), its drop by the hero's reply and the
// celebration after the fight.
#include "story/talk/talks.h"

#include "frame/assets.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
constexpr int8_t kHakase = 4;
constexpr int8_t kHakaseSerious = 6;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;

// The epithets of the reply before the spider drops.
constexpr int8_t kReady = 25;
constexpr int8_t kEnlightened = 26;
constexpr int8_t kDetective = 27;

const char* const kVoiceOfHeaven = "[ 天の声 ]";

const TalkStep kEntranceSteps[] = {
    Authored(Say(KingdomEntranceTalk::FirstWords, kHakase, "[ 困惑のハカセ ]", "ここが王国…？", "思ってたより静かだね。", 3)),
    Authored(Say(3, kMimii, "[ 肩すかしのミミィ ]", "何か急にさっぱりしたわね。", "もっと賑やかだと思ってた。", 6)),
    Authored(Say(6, kHakase, "[ 考察のハカセ ]", "実は思ってたほどニンゲンの", "兵器も残ってないのかも",
                 "しれないね。", 7)),
    Authored(Say(7, kHakase, "[ 慎重なハカセ ]", "いや、安心するのは早いか。", "ガニメデみたいなのが",
                 "まだいるかもしれない。", 8)),
    Authored(Say(8, kMimii, "[ 発見のミミィ ]", "あ、えれべぇたぁ！", "ここにもあるのね。", 9)),
    Authored(Say(9, kMimii, "[ 疑問のミミィ ]", "…ところでルナはどこに", "いるのかしら？", 17)),
    Authored(Say(17, kHakase, "[ 考えるハカセ ]", "うーん、確証はないけど、", "連れ戻されたルナがいるなら",
                 "きっとお城だと思う。", 23)),
    Authored(Say(23, kHakase, "[ 考えるハカセ ]", "王国の偉い人たちが", "集まる場所だからね。", 24)),
    Authored(Say(24, kMimii, "[ 納得のミミィ ]", "…なるほど、つまりお城には", "ルナがいるってことね！", 25)),
    Authored(Say(25, kHakase, "[ 興奮のハカセ ]", "それにしても、お城なんて", "初めて見るなぁ！",
                 "中はどうなってるんだろう！", 26)),
    Authored(Say(26, kMimiiAngry, "[ 激昂のミミィ ]", "コラぁ！！", "観光に来たんじゃないのよ！", 27)),
    Authored(Say(27, kHakase, "[ 焦るハカセ ]", "わ、分かってるって！", "ほら、あっちを見て。", 28)),
    Authored(Say(28, kHakase, "[ 分析のハカセ ]", "ガニメデの言ったとおりだ。", "お城の手前に防衛線が",
                 "敷かれてる。", 29)),
    Authored(Say(29, kMimii, "[ 感心のミミィ ]", "よく見えるわね…。", "ハカセの目って望遠鏡？", 30)),
    Authored(Say(30, kHakase, "[ 満足のハカセ ]", "ふふふ、何ていったって", "僕は研究者だからね。", 31)),
    Authored(Say(31, kMimii, "[ まとめるミミィ ]", "ま、何にしても準備は", "しっかりしておかないとね。", 32)),
    Say(32, kHakase, "[ 賛同のハカセ ]", "そうだね、一旦帰るか", "このまま行くかは、zudに", "任せるよ。", 33),
    Say(33, kMimiiGlad, "[ まとめるミミィ ]", "よーし！", KingdomEntranceTalk::FriendsLeave),
};
// The set-up, the friends' walks and the music before it, and their walk
// away and the end, are the room's own.
const int16_t kEntranceOwnSteps[] = {KingdomEntranceTalk::FriendsLeave};

const TalkStep kSpiderSceneSteps[] = {
    Say(SpiderSceneTalk::FirstWords, kMimii, "[ 疲労のミミィ ]", "はー…、大変だったわね。", 11),
    Authored(Say(11, kHakase, "[ 思考のハカセ ]", "普段外敵の侵入なんてない", "はずなのに、警備が",
                 "ずいぶん厳重だったね。", 13)),
    Authored(Say(13, kHakase, "[ 思考のハカセ ]", "まるで、誰かが来るのを", "分かってたみたいだ…。", SpiderSceneTalk::MimiiTurns)),
    Say(SpiderSceneTalk::MimiiTurns, kMimii, "[ ツッコミのミミィ ]", "はいはーい。", "考えるのは後ねー。", 15),
    Say(15, kHakase, "[ 了解のハカセ ]", "分かってるよ。", SpiderSceneTalk::MimiiTurnsBack),
    Say(SpiderSceneTalk::MimiiTurnsBack, kMimii, "[ 前進のミミィ ]", "よぉし、それじゃ…", "って、どうしたのzud？", "前ばっかり見て。", 162),
    Ask(162, "…来るぞ！", "この流れは絶対ボス戦だ。", "若さとは、振り向かない事だ。", kReady, kEnlightened,
        kDetective, 163, 18, 28),
    // The first reply: the spider drops from above.
    Say(163, kMimiiAngry, "[ 身構えるミミィ ]", "え、どこから！？", 165),
    Say(165, kHakaseSerious, "[ 反応のハカセ ]", "前から来るよ！！", SpiderSceneTalk::ReadyDrop),
    Say(SpiderSceneTalk::ReadyLanded, kHakase, "[ 謝罪のハカセ ]", "上からでした！", "ごめんなさい！", 16),
    Say(16, kMimiiAngry, "[ 怒りのミミィ ]", "バカ！役立たず！変態！", "zud、お願い！", 17),
    Say(17, kHakase, "[ 疑問のハカセ ]", "（変態は余計だよ。）", SpiderSceneTalk::FriendsLeave),
    // The second reply: the flag is raised and taken down at once.
    Authored(Say(18, kMimiiAngry, "[ 失態のミミィ ]", "あぁっ！気がつけば", "ボス戦の前フリみたいな",
                 "流れになってる！", 19)),
    Say(19, kHakase, "[ 慣れたハカセ ]", "お約束ってヤツだね。", SpiderSceneTalk::FlagDrop),
    Say(SpiderSceneTalk::FlagLanded, kHakase, "[ 慣れたハカセ ]", "うわぁあああッ！！", "高速のフラグ回収でした！", 2),
    Say(2, kMimiiAngry, "[ 身構えるミミィ ]", "出たわね大ボス！！", 25),
    Say(25, kHakase, "[ 冷静なハカセ ]", "（無茶言うなぁ）", 26),
    Say(26, kMimiiGlad, "[ お願いミミィ ]", "お願いね、zud！", SpiderSceneTalk::FriendsLeave),
    // The third reply: the hero looks ahead, and so does the spider.
    Say(28, kMimii, "[ 心配のミミィ ]", "何言ってるの？", SpiderSceneTalk::AheadDrop),
    Say(SpiderSceneTalk::AheadLanded, kHakase, "[ びっくりハカセ ]", "うわぁああ！！", "何か出てきた！！", 31),
    Say(31, kMimiiAngry, "[ 気合のミミィ ]", "情けない声出さない！！", "zud、頼んだわよ！", 310),
    Say(310, kHakase, "[ こっそりハカセ ]", "（…よく他力本願なのに", "　強気でいられるよなぁ。）", SpiderSceneTalk::FriendsLeave),
};
// The set-up, the hero's drop, the friends and the music before it, the
// spider's drops, and the friends' walk away and the end are the room's
// own.
const int16_t kSpiderSceneOwnSteps[] = {SpiderSceneTalk::ReadyDrop, SpiderSceneTalk::FlagDrop,
                                        SpiderSceneTalk::AheadDrop, SpiderSceneTalk::FriendsLeave};

const TalkStep kSpiderAfterSteps[] = {
    Say(SpiderAfterTalk::Narration, kNoFace, kVoiceOfHeaven, "度重なる死線を越え、", "zudは必殺技の", "秘訣を得た！", 119),
    Say(119, kNoFace, kVoiceOfHeaven, "要するに必殺技の", "発動が早くなったぞ！", "最高だな！", SpiderAfterTalk::TalkSound),
    Say(SpiderAfterTalk::Cheer, kMimiiAngry, "[ 叫びのミミィ ]", "よっしゃぁああ！！", "大勝利！！", 102),
    Authored(Say(102, kHakase, "[ 焦るハカセ ]", "勝てたのはいいけど、", "こんなに騒いだら王国中に",
                 "バレちゃうよ…。", 1)),
    Authored(Say(1, kMimiiGlad, "[ 勢いのミミィ ]", "ここまできたら、そんなの", "気にしても仕方ないわよ！", 2)),
    Authored(Say(2, kHakase, "[ 慎重なハカセ ]", "奇襲はタイミングが命だよ。", "もう少し静かに…。", 3)),
    Say(3, kMimiiAngry, "[ 大声のミミィ ]", "ルナーー！！", "今行くわよーー！！", 4),
    Say(4, kHakase, "[ 諦めるハカセ ]", "…もういいです。", SpiderAfterTalk::End),
};
// The parry and the bullets' end before it, the music and the end are the
// room's own.
const int16_t kSpiderAfterOwnSteps[] = {SpiderAfterTalk::TalkSound, SpiderAfterTalk::End};

}  // namespace

const TalkTable kKingdomEntranceTalk = MakeTalkTable("room 87: the kingdom", kEntranceSteps, kEntranceOwnSteps);
const TalkTable kSpiderSceneTalk = MakeTalkTable("room 102: the spider drops", kSpiderSceneSteps, kSpiderSceneOwnSteps);
const TalkTable kSpiderAfterTalk = MakeTalkTable("room 102: after the spider", kSpiderAfterSteps, kSpiderAfterOwnSteps);
