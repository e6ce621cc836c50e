// The village square's own talks (room 2): the two signposts, the great
// noise of stage 1, the greetings of stage 2 and the village meeting after
// ルナ was carried off.
#include "events/talk/talks.h"

namespace {

// Face numbers index the message-face table, where 13 to 20 hold the normal faces of テッケン through
// the elder, and 0 holds no image, so a 0 step shows no face.
constexpr int8_t kNoFace = 0;
constexpr int8_t kTekkenFace = 13;
constexpr int8_t kPekejiFace = 14;
constexpr int8_t kJohnnyFace = 15;
constexpr int8_t kBessFace = 16;
constexpr int8_t kMamaaFace = 17;
constexpr int8_t kMumuuFace = 18;
constexpr int8_t kMomooFace = 19;
constexpr int8_t kElderFace = 20;

// Each nameplate here is shared by every step that speaks as that person, so changing one string
// changes all of that person's lines in this file.
constexpr const char* kTekkenPlate = "[ バトルマニアのテッケン ]";
constexpr const char* kBessPlate = "[ 哀愁漂うベス ]";
constexpr const char* kJohnnyPlate = "[ 拾い食いのジョニー ]";

// ---- The signposts ------------------------------------------------------------------

const TalkStep kWorkshopSignSteps[] = {
    Say(0, kNoFace, "[ 百戦錬磨の立て札 ]", "←ペケジ工房すぐ！", "武器の改造したい奴は", "どんどん持って来な！", 1),
    Say(1, kNoFace, "[ 百戦錬磨の立て札 ]", "ただし、ちゃんと", "素材は持って来いよ！", 2),
    EndTalk(2, kNoFlag),
};

// Like the workshop sign, this table chains step 0 to 1 to 2 and finishes at step 2's EndTalk with
// kNoFlag, so it needs no own-steps list and can be read again at any time.
const TalkStep kLookoutSignSteps[] = {
    Say(0, kNoFace, "[ 道を指し示すモノ ]", "絶景ポイント→", "景色はいいけど足元注意。", 1),
    Say(1, kNoFace, "[ 道を指し示すモノ ]", "特にzudは一度落ちてる", "ので気をつけること。", "　　　　　　　　　　長老", 2),
    EndTalk(2, kNoFlag),
};

// ---- Stage 1: the great noise --------------------------------------------------------

const TalkStep kGreatNoiseSteps[] = {
    Say(5, kNoFace, "", "スゴイ音がした･･･", 6),
};
// The hero's jump at the noise and the end are the room's own.
const int16_t kGreatNoiseOwnSteps[] = {0, 1, 2, 3, 4, 6};

// ---- Stage 2: the greetings --------------------------------------------------------

const TalkStep kTekkenGreetingSteps[] = {
    Authored(Say(0, kTekkenFace, kTekkenPlate, "うおぉ！zud！", "聞いたか、今の音を！！", 1)),
    Say(1, kTekkenFace, kTekkenPlate, "さっきの音は何なんだぁ！", "いよいよオレの肉体が", "試される時が来たのか！？", 2),
    EndTalk(2, kNoFlag),
};

// Only the opening line is wrapped in Authored; the second line is plain, and step 2 ends the talk
// without setting a flag, as in the other two greetings.
const TalkStep kBessGreetingSteps[] = {
    Authored(Say(0, kBessFace, kBessPlate, "やぁ、zud。", "すごい音だったね。", 1)),
    Say(1, kBessFace, kBessPlate, "確かめるのが怖いから、", "僕はここで待っているよ。", "頼んだよ、zud。", 2),
    EndTalk(2, kNoFlag),
};

const TalkStep kJohnnyGreetingSteps[] = {
    Authored(Say(0, kJohnnyFace, kJohnnyPlate, "おはよう、zud。", "今日もいい拾い食い日和だね。", 1)),
    Say(1, kJohnnyFace, kJohnnyPlate, "さっき、ハカセとミミィが", "音のした方へ行ったよ。", "元気だねー。", 2),
    EndTalk(2, kNoFlag),
};

// ---- Stage 15: the village meeting --------------------------------------------------

constexpr const char* kPekejiPlate = "[ 改造中毒のペケジ ]";
// ママァ speaks under two plates, chosen line by line: the worried one when she speaks and the silent
// one for her wordless and hesitant lines.
constexpr const char* kWorriedMamaa = "[ 心配のママァ ]";
constexpr const char* kSilentMamaa = "[ 無言のママァ ]";

// Play order follows each step's last argument, the next step, not the size of the numbers: 15 →
// 161 → 162 → 163 → 165 → 166 → 160 → 16, and 19 → 22 → 168 → 23. Numbers such as 12, 20, 21, 27,
// 164 and 167 never appear. Step 33 hands over to 65, which kMeetingOwnSteps marks as the room's
// own.
const TalkStep kMeetingSteps[] = {
    Say(6, kElderFace, "[ 心配の長老 ]", "うーむ…。", "まさか、zudがのぉ…。", 7),
    Say(7, kMamaaFace, kWorriedMamaa, "こんな危ない事してたなんて", "ねぇ…。どうして長老は", "止めなかったんですか？", 8),
    Say(8, kElderFace, "[ 戦慄の長老 ]", "え！？いや、その……", 9),
    Say(9, kMamaaFace, kSilentMamaa, "………。", 10),
    Say(10, kElderFace, "[ 猛省の長老 ]", "…ごめんなさい。", 11),
    Authored(Say(11, kPekejiFace, kPekejiPlate, "まぁ、無事だったんだから", "いいじゃねぇか。", "長老を責めるのは後にしな。", 13)),
    Say(13, kJohnnyFace, kJohnnyPlate, "でも、ルナちゃんはさらわれ", "ちゃったんだよね…。", 14),
    Say(14, kPekejiFace, kPekejiPlate, "さらわれたっつってもよぉ、", "結局自分家に帰っただけなん", "じゃねぇのか？", 15),
    Say(15, kMumuuFace, "[ 只ならぬフクロウ　ムムゥ ]", "ホウホーホホウゥホ。", "（そんな単純な話ではない。",
        "　捕らわれの身なのだ。）", 161),
    Say(161, kMumuuFace, "[ 只ならぬフクロウ　ムムゥ ]", "ホホゥホホゥ…。", "（立場を考えると、最悪の",
        "　場合処刑もありうる…。）", 162),
    Say(162, kBessFace, kBessPlate, "えぇっ！？", "何とかならないのかなぁ…。", 163),
    Say(163, kElderFace, "[ 悩む長老 ]", "ルナのことも気がかりじゃが、", "地上侵攻の話も深刻じゃのう。", 165),
    Authored(Say(165, kJohnnyFace, kJohnnyPlate, "zudに勝った相手がいる", "ってことは…", "村も危ないのかな？", 166)),
    Authored(Say(166, kMamaaFace, kSilentMamaa, "遠くまで逃げるしかないの", "かしら…。", 160)),
    Say(160, kPekejiFace, kPekejiPlate, "テッケンよぉ、お前の力で", "何とか出来ねぇのか？", "勿論俺も援護はするぜ？", 16),
    Authored(Say(16, kJohnnyFace, kJohnnyPlate, "僕も拾い食いなら…", "誰にも負けないけど…。", 17)),
    Authored(Say(17, kElderFace, "[ 便乗の長老 ]", "わ…ワシも…", "若い頃は…。", 18)),
    Say(18, kPekejiFace, kPekejiPlate, "お前ェらは黙ってろ。", 19),
    Say(19, kTekkenFace, kTekkenPlate, "俺は戦わん！！", 22),
    Say(22, kElderFace, "[ 驚きの長老 ]", "…へ？", 168),
    Say(168, kTekkenFace, kTekkenPlate, "まだzudから諦めたとは", "聞いていないからな！！", 23),
    Authored(Say(23, kMamaaFace, kWorriedMamaa, "でも…もうあの子達を", "危ない目に遭わせるのは…。", 24)),
    Authored(Say(24, kTekkenFace, kTekkenPlate, "あいつが始めた戦いだ！！", "あいつが決着をつける！！", 25)),
    Authored(Say(25, kTekkenFace, kTekkenPlate, "オレ達が横から手を出す", "ものではない！！", "それが男というものだ！！", 26)),
    Say(26, kBessFace, kBessPlate, "…君は変わらないなぁ。", "でも、確かにzudが決める", "ことなのかもしれないね。", 28),
    Say(28, kMamaaFace, kWorriedMamaa, "うぅーん…。", 29),
    Say(29, kJohnnyFace, kJohnnyPlate, "まぁ、ハカセやミミィも", "いるし、とりあえず", "zud達の結論を待とうよ。", 30),
    Say(30, kMamaaFace, kWorriedMamaa, "……はぁ。", 31),
    Say(31, kMomooFace, "[ 心配のモモォ ]", "ママ、ルナおねぇちゃんと", "もうあえないの？", 32),
    Say(32, kMamaaFace, kWorriedMamaa, "…大丈夫。", "きっと大丈夫。", "また会えるわ。", 33),
    Say(33, kElderFace, "[ まとめる長老 ]", "とりあえず解散じゃ。", "あの子らの答えを待とう。", 65),
};
// The fade-in and the fade-out with the way home are the room's own.
const int16_t kMeetingOwnSteps[] = {0, 65};

}  // namespace

// The signposts and the greetings are built without an own-steps list because their tables hold
// every step through their EndTalk.
const TalkTable kWorkshopSignTalk = MakeTalkTable("room 2: the workshop's signpost", kWorkshopSignSteps);
const TalkTable kLookoutSignTalk = MakeTalkTable("room 2: the lookout's signpost", kLookoutSignSteps);
// kGreatNoiseSteps holds only step 5, and its 6 and the steps 0 to 4 before it are all named in
// kGreatNoiseOwnSteps, so this table is built with that list.
const TalkTable kGreatNoiseTalk = MakeTalkTable("room 2: the great noise", kGreatNoiseSteps, kGreatNoiseOwnSteps);
const TalkTable kTekkenGreetingTalk = MakeTalkTable("room 2: テッケン, stage 2", kTekkenGreetingSteps);
const TalkTable kBessGreetingTalk = MakeTalkTable("room 2: ベス, stage 2", kBessGreetingSteps);
const TalkTable kJohnnyGreetingTalk = MakeTalkTable("room 2: ジョニー, stage 2", kJohnnyGreetingSteps);
// Only steps 0 and 65 are the room's own here, so every step from 6 to 33 that the meeting plays
// must be in kMeetingSteps.
const TalkTable kMeetingTalk = MakeTalkTable("room 2: the village meeting", kMeetingSteps, kMeetingOwnSteps);
