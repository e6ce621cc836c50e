// The talks of the elevator hall (room 7): the girl the friends find by the
// elevator, and the gathering before the first ride.
#include "events/talk/talks.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kLuna = 1;
// These are faceImages numbers as in the other talk files. kLunaTired (32) is used only with the
// weak princess label, and kHakaseReading (5) only with the reading label.
constexpr int8_t kHakase = 4;
constexpr int8_t kHakaseReading = 5;
constexpr int8_t kHakaseSerious = 6;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;
constexpr int8_t kLunaTired = 32;

// The hero's first answer in the story: every line makes him "平凡な".
constexpr int8_t kPlainEpithet = 0;

// A step's label is its third argument. Steps that share a speaker in the same mood point at one
// of these strings instead of repeating the text.
const char* const kCheerfulMimii = "[ いつも元気なミミィ ]";
const char* const kKnowingHakase = "[ 物知りなハカセ ]";
const char* const kCrossMimii = "[ ご立腹のミミィ ]";
const char* const kObedientHakase = "[ 従順なハカセ ]";
const char* const kWeakPrincess = "[ 衰弱の姫様 ]";

// The steps run 1 → 11 in order. The Ask at step 11 takes three answers, three epithets and three
// next steps. It sends the first answer to 12, the second to 13 and the third to 14, and all three
// replies rejoin at 15. Step 17 points to 18, which is the room's fade to the elder's house. Steps
// 5 and 7 are Says without Authored.
const TalkStep kGirlByElevatorSteps[] = {
    Authored(Say(1, kMimii, kCheerfulMimii, "あ、zud！", "遅いわよ、こっちこっち！", 2)),
    Authored(Say(2, kHakase, kKnowingHakase, "さっきの音が気になって", "来てみたら、この子が", "倒れていたんだ。", 3)),
    Authored(Say(3, kHakase, kKnowingHakase, "どうやら、あの筒みたいな", "ものから出てきたみたい", "なんだけど…。", 4)),
    Authored(Say(4, kHakase, kKnowingHakase, "見たことない服だし、", "村の子じゃないね。", 5)),
    Say(5, kLunaTired, kWeakPrincess, "うう…", 6),
    Authored(Say(6, kMimii, kCheerfulMimii, "あ、この子気が付いたわ！", "大丈夫？しっかりして！", 7)),
    Say(7, kLunaTired, kWeakPrincess, "ま……まぶしい…。", 8),
    Authored(Say(8, kHakase, kKnowingHakase, "無事みたいだね、とりあえず", "長老のところへ運ぼう。", 9)),
    Authored(Say(9, kMimii, kCheerfulMimii, "そうね。", "長老なら何か知ってる", "かもしれないし。", 10)),
    Authored(Say(10, kMimii, kCheerfulMimii, "というわけで、zud！", "この子運ぶの手伝って！", 11)),
    Ask(11, "よし！まかせろ！", "えー。", "箸より重いものはちょっと…", kPlainEpithet, kPlainEpithet, kPlainEpithet, 12,
        13, 14),
    Authored(Say(12, kMimiiGlad, kCheerfulMimii, "おぉ、いい返事！", "さすがzudね！", 15)),
    Authored(Say(13, kMimiiAngry, kCrossMimii, "えー、じゃない！！", "男の子でしょ！", 15)),
    Authored(Say(14, kMimiiAngry, kCrossMimii, "なめとんのかーー！！", "さっさと運ぶ！！", 15)),
    Authored(Say(15, kHakase, kObedientHakase, "…ミミィは怒ると怖いから、", "素直に手伝おう、zud。", 16)),
    Authored(Say(16, kHakase, kObedientHakase, "僕は荷物を持つから、", "zudはこの子を頼むよ。", 17)),
    Authored(Say(17, kMimiiGlad, kCheerfulMimii, "よーし、じゃあ行くわよ！", "長老の家まで、ダッシュ！", 18)),
};
// The start and the fade to the elder's house are the room's own.
const int16_t kGirlByElevatorOwnSteps[] = {0, 18};

// These are the labels of the gathering talk, and each is used by two of its steps.
const char* const kExplainingLuna = "[ 説明のルナ ]";
const char* const kReadingHakase = "[ 読書のハカセ ]";
const char* const kExcitedHakase = "[ 興奮のハカセ ]";
const char* const kExplainingMimii = "[ 説明のミミィ ]";

// The talk starts at step 2, after own steps 0, 100 and 1. Step 9 jumps to 12, since there are no
// steps 10 and 11. Step 17 hands 18 to the room, and 19 is the room's end.
const TalkStep kGatheringSteps[] = {
    Say(2, kLuna, kExplainingLuna, "さぁ、準備はいい？", "このえれべぇたぁで", "一気に行くわよ！", 3),
    Authored(Say(3, kHakase, "[ 興味津々のハカセ ]", "えれべぇたぁ？", "それがこの筒の名前？", 4)),
    Authored(Say(4, kLuna, kExplainingLuna, "えぇ、じいやが言ってたわ。", "地下の国と地上を結ぶ", "乗り物なんだって。", 5)),
    Authored(Say(5, kHakaseReading, kReadingHakase, "ニンゲンの遺産…", "この本に載ってるかな…。", 6)),
    Authored(Say(6, kHakaseReading, kReadingHakase, "あった！“えれべぇたぁ”、", "人や物を上下に運ぶ", "ニンゲンの乗り物…！", 7)),
    Authored(Say(7, kHakase, kExcitedHakase, "すごいや！", "ニンゲンの遺産に乗れる", "なんて！", 8)),
    Authored(Say(8, kHakase, kExcitedHakase, "一体どういう仕組みで", "動いてるんだろう…！", 9)),
    Authored(Say(9, kMimii, "[ 呆れのミミィ ]", "あー…、ハカセの", "悪いクセが始まったわ。", 12)),
    Authored(Say(12, kLuna, "[ 疑問のルナ ]", "さっきの本は？", "ずいぶん古そうだけど…。", 13)),
    Authored(Say(13, kMimii, kExplainingMimii, "昔長老が拾ってきた本で", "ニンゲンのことが書いて", "あるんだって。", 14)),
    Authored(Say(14, kMimiiGlad, kExplainingMimii, "ハカセはそれを丸暗記する", "くらい読んでる変人なの。", 15)),
    Authored(Say(15, kHakaseSerious, "[ 怒りのハカセ ]", "せめて変わり者と", "言ってよ！", 16)),
    Authored(Say(16, kMimiiGlad, "[ 元気なミミィ ]", "よーし！", "それじゃ、出発よ！", 17)),
    Authored(Say(17, kLuna, "[ 納得のルナ ]", "（ハカセはそういう扱いで", "いいのね…。）", 18)),
};
// The set-up, the friends' walks, the talk sound and the end are the
// room's own.
const int16_t kGatheringOwnSteps[] = {0, 100, 1, 18, 19};

}  // namespace

// This binds a descriptive label to the step array and its own-step list.
const TalkTable kGirlByElevatorTalk =
    MakeTalkTable("room 7: the girl by the elevator", kGirlByElevatorSteps, kGirlByElevatorOwnSteps);
// The gathering is paired the same way, and its own list also holds the end step 19.
const TalkTable kGatheringTalk = MakeTalkTable("room 7: the gathering", kGatheringSteps, kGatheringOwnSteps);
