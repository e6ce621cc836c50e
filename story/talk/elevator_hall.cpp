// The talks of the elevator hall (room 7): the girl the friends find by the
// elevator, and the gathering before the first ride.
#include "story/talk/faces.h"
#include "story/talk/talks.h"

namespace {

// The hero's first answer in the story: every line makes him "平凡な".
constexpr int8_t kPlainEpithet = 0;

// Name plates reused in the girl's talk. In each Say the plate follows the face number, and one
// face can take different plates: Face::Hakase has kKnowingHakase early on and kObedientHakase at
// steps 15 and 16.
const char* const kCheerfulMimii = "[ いつも元気なミミィ ]";
const char* const kKnowingHakase = "[ 物知りなハカセ ]";
// Paired with Face::MimiiAngry on steps 13 and 14, the replies to the hero's two reluctant
// answers.
const char* const kCrossMimii = "[ ご立腹のミミィ ]";
const char* const kObedientHakase = "[ 従順なハカセ ]";
// Used only on steps 5 and 7, with Face::LunaTired. These are the only Say steps in this table not
// wrapped in Authored.
const char* const kWeakPrincess = "[ 衰弱の姫様 ]";

// Each step carries its own number, and each Say ends with the number of the step after it. Named
// GirlByElevatorTalk values and plain numbers share one numbering. The Ask at step 11 gives three
// answers, each with kPlainEpithet, and sends them to 12, 13 or 14. All three meet again at 15, so
// the choice changes only the next line. The last step hands off to GirlByElevatorTalk::Fade,
// which no entry here defines.
const TalkStep kGirlByElevatorSteps[] = {
    Authored(Say(GirlByElevatorTalk::FirstWords, Face::Mimii, kCheerfulMimii, "あ、zud！", "遅いわよ、こっちこっち！", 2)),
    Authored(Say(2, Face::Hakase, kKnowingHakase, "さっきの音が気になって", "来てみたら、この子が", "倒れていたんだ。",
                 GirlByElevatorTalk::HakaseTells)),
    Authored(Say(GirlByElevatorTalk::HakaseTells, Face::Hakase, kKnowingHakase, "どうやら、あの筒みたいな",
                 "ものから出てきたみたい", "なんだけど…。", 4)),
    Authored(Say(4, Face::Hakase, kKnowingHakase, "見たことない服だし、", "村の子じゃないね。", 5)),
    Say(5, Face::LunaTired, kWeakPrincess, "うう…", 6),
    Authored(Say(6, Face::Mimii, kCheerfulMimii, "あ、この子気が付いたわ！", "大丈夫？しっかりして！", 7)),
    Say(7, Face::LunaTired, kWeakPrincess, "ま……まぶしい…。", 8),
    Authored(Say(8, Face::Hakase, kKnowingHakase, "無事みたいだね、とりあえず", "長老のところへ運ぼう。", 9)),
    Authored(Say(9, Face::Mimii, kCheerfulMimii, "そうね。", "長老なら何か知ってる", "かもしれないし。", GirlByElevatorTalk::MimiiAsksHelp)),
    Authored(Say(GirlByElevatorTalk::MimiiAsksHelp, Face::Mimii, kCheerfulMimii, "というわけで、zud！", "この子運ぶの手伝って！", 11)),
    Ask(11, "よし！まかせろ！", "えー。", "箸より重いものはちょっと…", kPlainEpithet, kPlainEpithet, kPlainEpithet, 12,
        13, 14),
    Authored(Say(12, Face::MimiiGlad, kCheerfulMimii, "おぉ、いい返事！", "さすがzudね！", 15)),
    Authored(Say(13, Face::MimiiAngry, kCrossMimii, "えー、じゃない！！", "男の子でしょ！", 15)),
    Authored(Say(14, Face::MimiiAngry, kCrossMimii, "なめとんのかーー！！", "さっさと運ぶ！！", 15)),
    Authored(Say(15, Face::Hakase, kObedientHakase, "…ミミィは怒ると怖いから、", "素直に手伝おう、zud。", 16)),
    Authored(Say(16, Face::Hakase, kObedientHakase, "僕は荷物を持つから、", "zudはこの子を頼むよ。", GirlByElevatorTalk::LastWords)),
    Authored(Say(GirlByElevatorTalk::LastWords, Face::MimiiGlad, kCheerfulMimii, "よーし、じゃあ行くわよ！",
                 "長老の家まで、ダッシュ！", GirlByElevatorTalk::Fade)),
};
// The start before it and the fade to the elder's house are the room's
// own.
const int16_t kGirlByElevatorOwnSteps[] = {GirlByElevatorTalk::Fade};

// Plates reused in the gathering. Plates spoken only once are written in place instead.
const char* const kExplainingLuna = "[ 説明のルナ ]";
const char* const kReadingHakase = "[ 読書のハカセ ]";
const char* const kExcitedHakase = "[ 興奮のハカセ ]";
const char* const kExplainingMimii = "[ 説明のミミィ ]";

// One straight run with no Ask. Each Say names exactly one next step, from
// GatheringTalk::FirstWords through LastWords to GatheringTalk::Close, which no entry here
// defines. Only the opening step is left unwrapped by Authored.
const TalkStep kGatheringSteps[] = {
    Say(GatheringTalk::FirstWords, Face::Luna, kExplainingLuna, "さぁ、準備はいい？", "このえれべぇたぁで", "一気に行くわよ！", 3),
    Authored(Say(3, Face::Hakase, "[ 興味津々のハカセ ]", "えれべぇたぁ？", "それがこの筒の名前？", 4)),
    Authored(Say(4, Face::Luna, kExplainingLuna, "えぇ、じいやが言ってたわ。", "地下の国と地上を結ぶ", "乗り物なんだって。",
                 GatheringTalk::BookMentioned)),
    Authored(Say(GatheringTalk::BookMentioned, Face::HakaseReading, kReadingHakase, "ニンゲンの遺産…",
                 "この本に載ってるかな…。", GatheringTalk::BookFound)),
    Authored(Say(GatheringTalk::BookFound, Face::HakaseReading, kReadingHakase, "あった！“えれべぇたぁ”、",
                 "人や物を上下に運ぶ", "ニンゲンの乗り物…！", 7)),
    Authored(Say(7, Face::Hakase, kExcitedHakase, "すごいや！", "ニンゲンの遺産に乗れる", "なんて！", 8)),
    Authored(Say(8, Face::Hakase, kExcitedHakase, "一体どういう仕組みで", "動いてるんだろう…！", 9)),
    Authored(Say(9, Face::Mimii, "[ 呆れのミミィ ]", "あー…、ハカセの", "悪いクセが始まったわ。", GatheringTalk::BookAsked)),
    Authored(Say(GatheringTalk::BookAsked, Face::Luna, "[ 疑問のルナ ]", "さっきの本は？", "ずいぶん古そうだけど…。", 13)),
    Authored(Say(13, Face::Mimii, kExplainingMimii, "昔長老が拾ってきた本で", "ニンゲンのことが書いて", "あるんだって。", 14)),
    Authored(Say(14, Face::MimiiGlad, kExplainingMimii, "ハカセはそれを丸暗記する", "くらい読んでる変人なの。", GatheringTalk::HakaseProtests)),
    Authored(Say(GatheringTalk::HakaseProtests, Face::HakaseSerious, "[ 怒りのハカセ ]", "せめて変わり者と", "言ってよ！", 16)),
    Authored(Say(16, Face::MimiiGlad, "[ 元気なミミィ ]", "よーし！", "それじゃ、出発よ！", GatheringTalk::LastWords)),
    Authored(Say(GatheringTalk::LastWords, Face::Luna, "[ 納得のルナ ]", "（ハカセはそういう扱いで", "いいのね…。）",
                 GatheringTalk::Close)),
};
// The set-up, the friends' walks and the talk sound before it, and the
// walk back and the end after it, are the room's own.
const int16_t kGatheringOwnSteps[] = {GatheringTalk::Close};

}  // namespace

// Each table takes a label, its step array and the list of steps the room runs itself. Here that
// list holds just the one target the array leaves undefined.
const TalkTable kGirlByElevatorTalk =
    MakeTalkTable("room 7: the girl by the elevator", kGirlByElevatorSteps, kGirlByElevatorOwnSteps);
// Built like the table above, with GatheringTalk::Close as the one step kept outside the array.
const TalkTable kGatheringTalk = MakeTalkTable("room 7: the gathering", kGatheringSteps, kGatheringOwnSteps);
