// The village square's own talks (room 2): the two signposts, the great
// noise of stage 1, the greetings of stage 2 and the village meeting after
// ルナ was carried off.
#include "story/talk/talks.h"
#include "story/talk/villagers.h"

namespace {

// ---- The signposts ------------------------------------------------------------------

const TalkStep kWorkshopSignSteps[] = {
    Say(0, Face::None, "[ 百戦錬磨の立て札 ]", "←ペケジ工房すぐ！", "武器の改造したい奴は", "どんどん持って来な！", 1),
    Say(1, Face::None, "[ 百戦錬磨の立て札 ]", "ただし、ちゃんと", "素材は持って来いよ！", 2),
    EndTalk(2, kNoFlag),
};

// Two pages under one plate. The second page pads its last line with full-width spaces so the 長老
// signature sits far along the line.
const TalkStep kLookoutSignSteps[] = {
    Say(0, Face::None, "[ 道を指し示すモノ ]", "絶景ポイント→", "景色はいいけど足元注意。", 1),
    Say(1, Face::None, "[ 道を指し示すモノ ]", "特にzudは一度落ちてる", "ので気をつけること。", "　　　　　　　　　　長老", 2),
    EndTalk(2, kNoFlag),
};

// ---- Stage 1: the great noise --------------------------------------------------------

const TalkStep kGreatNoiseSteps[] = {
    Say(GreatNoiseTalk::Noise, Face::None, "", "スゴイ音がした･･･", GreatNoiseTalk::End),
};
// The hero's jump at the noise, before it, and the end are the room's own.
const int16_t kGreatNoiseOwnSteps[] = {GreatNoiseTalk::End};

// ---- Stage 2: the greetings --------------------------------------------------------

const TalkStep kTekkenGreetingSteps[] = {
    Authored(Say(0, Face::Tekken, kTekkenPlate, "うおぉ！zud！", "聞いたか、今の音を！！", 1)),
    Say(1, Face::Tekken, kTekkenPlate, "さっきの音は何なんだぁ！", "いよいよオレの肉体が", "試される時が来たのか！？", 2),
    EndTalk(2, kNoFlag),
};

// Like the other two stage 2 greetings, it runs 0→1→2 and ends on kNoFlag, so none of them records
// a flag.
const TalkStep kBessGreetingSteps[] = {
    Authored(Say(0, Face::Bess, kBessPlate, "やぁ、zud。", "すごい音だったね。", 1)),
    Say(1, Face::Bess, kBessPlate, "確かめるのが怖いから、", "僕はここで待っているよ。", "頼んだよ、zud。", 2),
    EndTalk(2, kNoFlag),
};

// Johnny's stage 2 greeting is built from plain Say rows with Face::Johnny and kJohnnyPlate,
// rather than the Johnny row helper used in his own talks.
const TalkStep kJohnnyGreetingSteps[] = {
    Authored(Say(0, Face::Johnny, kJohnnyPlate, "おはよう、zud。", "今日もいい拾い食い日和だね。", 1)),
    Say(1, Face::Johnny, kJohnnyPlate, "さっき、ハカセとミミィが", "音のした方へ行ったよ。", "元気だねー。", 2),
    EndTalk(2, kNoFlag),
};

// ---- Stage 15: the village meeting --------------------------------------------------

constexpr const char* kPekejiPlate = "[ 改造中毒のペケジ ]";
// Mamaa keeps Face::Mamaa throughout the meeting. Only her plate switches between this one and
// kSilentMamaa.
constexpr const char* kWorriedMamaa = "[ 心配のママァ ]";
// Used at steps 9 and 166.
constexpr const char* kSilentMamaa = "[ 無言のママァ ]";

// Rows are listed in play order, but the ids jump: 11→13, then 15→161→162→163→165→166→160→16. Some
// ids are MeetingTalk names. Play follows each row's next id, so an inserted line needs an id not
// yet used here and a relinked predecessor.
const TalkStep kMeetingSteps[] = {
    Say(MeetingTalk::FirstWords, Face::Elder, "[ 心配の長老 ]", "うーむ…。", "まさか、zudがのぉ…。", 7),
    Say(7, Face::Mamaa, kWorriedMamaa, "こんな危ない事してたなんて", "ねぇ…。どうして長老は", "止めなかったんですか？", 8),
    Say(8, Face::Elder, "[ 戦慄の長老 ]", "え！？いや、その……", 9),
    Say(9, Face::Mamaa, kSilentMamaa, "………。", 10),
    Say(10, Face::Elder, "[ 猛省の長老 ]", "…ごめんなさい。", 11),
    Authored(Say(11, Face::Pekeji, kPekejiPlate, "まぁ、無事だったんだから", "いいじゃねぇか。", "長老を責めるのは後にしな。", 13)),
    Say(13, Face::Johnny, kJohnnyPlate, "でも、ルナちゃんはさらわれ", "ちゃったんだよね…。", 14),
    Say(14, Face::Pekeji, kPekejiPlate, "さらわれたっつってもよぉ、", "結局自分家に帰っただけなん", "じゃねぇのか？", 15),
    Say(15, Face::Mumuu, "[ 只ならぬフクロウ　ムムゥ ]", "ホウホーホホウゥホ。", "（そんな単純な話ではない。",
        "　捕らわれの身なのだ。）", 161),
    Say(161, Face::Mumuu, "[ 只ならぬフクロウ　ムムゥ ]", "ホホゥホホゥ…。", "（立場を考えると、最悪の",
        "　場合処刑もありうる…。）", 162),
    Say(162, Face::Bess, kBessPlate, "えぇっ！？", "何とかならないのかなぁ…。", 163),
    Say(163, Face::Elder, "[ 悩む長老 ]", "ルナのことも気がかりじゃが、", "地上侵攻の話も深刻じゃのう。", 165),
    Authored(Say(165, Face::Johnny, kJohnnyPlate, "zudに勝った相手がいる", "ってことは…", "村も危ないのかな？", 166)),
    Authored(Say(166, Face::Mamaa, kSilentMamaa, "遠くまで逃げるしかないの", "かしら…。", 160)),
    Say(160, Face::Pekeji, kPekejiPlate, "テッケンよぉ、お前の力で", "何とか出来ねぇのか？", "勿論俺も援護はするぜ？", 16),
    Authored(Say(16, Face::Johnny, kJohnnyPlate, "僕も拾い食いなら…", "誰にも負けないけど…。", 17)),
    Authored(Say(17, Face::Elder, "[ 便乗の長老 ]", "わ…ワシも…", "若い頃は…。", 18)),
    Say(18, Face::Pekeji, kPekejiPlate, "お前ェらは黙ってろ。", 19),
    Say(19, Face::Tekken, kTekkenPlate, "俺は戦わん！！", MeetingTalk::TekkenSurprises),
    Say(MeetingTalk::TekkenSurprises, Face::Elder, "[ 驚きの長老 ]", "…へ？", 168),
    Say(168, Face::Tekken, kTekkenPlate, "まだzudから諦めたとは", "聞いていないからな！！", 23),
    Authored(Say(23, Face::Mamaa, kWorriedMamaa, "でも…もうあの子達を", "危ない目に遭わせるのは…。", 24)),
    Authored(Say(24, Face::Tekken, kTekkenPlate, "あいつが始めた戦いだ！！", "あいつが決着をつける！！", 25)),
    Authored(Say(25, Face::Tekken, kTekkenPlate, "オレ達が横から手を出す", "ものではない！！", "それが男というものだ！！",
                 MeetingTalk::BessAnswers)),
    Say(MeetingTalk::BessAnswers, Face::Bess, kBessPlate, "…君は変わらないなぁ。", "でも、確かにzudが決める", "ことなのかもしれないね。", 28),
    Say(28, Face::Mamaa, kWorriedMamaa, "うぅーん…。", 29),
    Say(29, Face::Johnny, kJohnnyPlate, "まぁ、ハカセやミミィも", "いるし、とりあえず", "zud達の結論を待とうよ。", 30),
    Say(30, Face::Mamaa, kWorriedMamaa, "……はぁ。", 31),
    Say(31, Face::Momoo, "[ 心配のモモォ ]", "ママ、ルナおねぇちゃんと", "もうあえないの？", MeetingTalk::MamaaComforts),
    Say(MeetingTalk::MamaaComforts, Face::Mamaa, kWorriedMamaa, "…大丈夫。", "きっと大丈夫。", "また会えるわ。", 33),
    Say(33, Face::Elder, "[ まとめる長老 ]", "とりあえず解散じゃ。", "あの子らの答えを待とう。", MeetingTalk::Fade),
};
// The fade-in before it and the fade-out with the way home are the room's
// own.
const int16_t kMeetingOwnSteps[] = {MeetingTalk::Fade};

}  // namespace

const TalkTable kWorkshopSignTalk = MakeTalkTable("room 2: the workshop's signpost", kWorkshopSignSteps);
const TalkTable kLookoutSignTalk = MakeTalkTable("room 2: the lookout's signpost", kLookoutSignSteps);
// Only this table and the meeting pass a third list of step ids. Here the single Say row hands off
// to GreatNoiseTalk::End, which that list names and which has no row in this table.
const TalkTable kGreatNoiseTalk = MakeTalkTable("room 2: the great noise", kGreatNoiseSteps, kGreatNoiseOwnSteps);
const TalkTable kTekkenGreetingTalk = MakeTalkTable("room 2: テッケン, stage 2", kTekkenGreetingSteps);
const TalkTable kBessGreetingTalk = MakeTalkTable("room 2: ベス, stage 2", kBessGreetingSteps);
const TalkTable kJohnnyGreetingTalk = MakeTalkTable("room 2: ジョニー, stage 2", kJohnnyGreetingSteps);
// Built with kMeetingOwnSteps, so MeetingTalk::Fade, the last row's target, has no row of its own
// in kMeetingSteps.
const TalkTable kMeetingTalk = MakeTalkTable("room 2: the village meeting", kMeetingSteps, kMeetingOwnSteps);
