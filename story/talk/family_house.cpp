// The talks of ミミィ's family house (room 4): モモォ, ムムゥ and ママァ at
// every story stage they are home, and モモォ's offer to show the treasure
// book, which at the last stage ends in the collection reward.
//
// ムムゥ speaks owl. Where someone translates for him, only his calls are
// shown; where he talks to the hero alone, his meaning follows the call in
// brackets, as in the square.
#include "story/talk/faces.h"
#include "story/talk/talks.h"

#include "frame/assets.h"
#include "frame/story_flags.h"

namespace {

// Plates that come back from stage to stage.
constexpr const char* kMamaaPlate = "[ 溢れる母性 ママァ ]";
// ムムゥ's default plate. Some talks keep Face::Mumuu but switch plates, as most of his lines in the
// stage 15 and stage 17 first talks do.
constexpr const char* kMumuuPlate = "[ 只ならぬフクロウ ムムゥ ]";
// Mimii's plate when she speaks to Momoo. It is paired with either Face::Mimii or Face::MimiiGlad,
// so the face and the plate vary independently from step to step.
constexpr const char* kDotingMimii = "[ 溺愛のミミィ ]";
// Appears only with Face::HakaseSerious, on Hakase's bracketed asides in stages 4 and 9.
constexpr const char* kSilentHakase = "[ 口には出せないハカセ ]";
// Besides being Momoo's own plate, this is the plate passed to Goodbye in the stage 9 and stage 11
// offers.
constexpr const char* kThinkingMomoo = "[ 考えるモモォ ]";
// Goodbye plate for the offers in stages 13, 15, 17 and 19, and the plate of the stage 21 goodbye,
// which is written out in full.
constexpr const char* kWaitingMomoo = "[ 待つモモォ ]";
// Only paired with Face::None, on the three stage 21 reward lines: step 14,
// kCollectionRewardShownStep and step 17.
constexpr const char* kVoiceOfHeaven = "[ 天の声 ]";

// モモォ's offer of the treasure book: her offer, the hero's answer, and on
// a yes the book, opened with the talk sound and shown until it is closed,
// then her goodbye and the end. Nothing is set.
constexpr int16_t kOfferStep = 110;
// The Ask that follows the offer. Every offer table sends its three answers to steps 5, 6 and 7;
// in stage 9 the third answer loops back here.
constexpr int16_t kAnswerStep = 111;
// Target of the answers that lead to the book. The numbers 110 to 112 stay clear of the small
// numbers the offer tables use for their own lines: 0, 1, 5 to 7 and, in stage 21, 13, 14 and 17.
constexpr int16_t kOpenBookStep = 112;
// Numbers 2 to 4 are free in every offer table, since their own lines jump from 1 to 5 through the
// offer steps; the book and the farewell fill that gap. Stage 21 uses OpenBook and ShowBook but
// not Goodbye or OfferEnd.
constexpr int16_t kBookStep = 2;
// The second answer in stages 9 to 15 goes past this step straight to kOfferEndStep. In those
// stages only the paths through the book reach her goodbye.
constexpr int16_t kGoodbyeStep = 3;
// One end step shared by the goodbye and by those direct refusals.
constexpr int16_t kOfferEndStep = 4;

// Builds the kOpenBookStep entry. It closes the message window with kSndTalkOn and then moves on
// to kBookStep, so the window is gone before ShowBook's screen step runs.
constexpr TalkStep OpenBook() {
    return CloseWindow(kOpenBookStep, kSndTalkOn, kBookStep);
}
// OpenScreen takes no next-step number, unlike Say and CloseWindow. The entry holds only its step
// number and TalkScreenTreasureBook.
constexpr TalkStep ShowBook() {
    return OpenScreen(kBookStep, TalkScreenTreasureBook);
}
// The plate is a parameter so each stage's goodbye can match the Momoo lines around it. The face,
// the text and the link to kOfferEndStep stay fixed.
constexpr TalkStep Goodbye(const char* plate) {
    return Say(kGoodbyeStep, Face::Momoo, plate, "またきてねー。", kOfferEndStep);
}
// Every offer table that uses OfferEnd reaches this one entry from any path that targets
// kOfferEndStep, whether through the goodbye or a direct refusal.
constexpr TalkStep OfferEnd() {
    return EndTalk(kOfferEndStep, kNoFlag);
}

// ---- Stage 2: the morning of the great noise ------------------------------------

const TalkStep kMomooSteps2[] = {
    Authored(Say(0, Face::Momoo, "[ 村の最年少モモォ ]", "あ、zudにーちゃん", "おはよーございます。", 1)),
    Authored(Say(1, Face::Momoo, "[ 村の最年少モモォ ]", "さっきのおっきな音、", "おねぇちゃんとハカセが", "みにいったよ。", 2)),
    EndTalk(2, kNoFlag),
};
// Stage 2 has one table per speaker, not a first and later pair. All three run straight from 0
// through 1 and end with kNoFlag at step 2, so hearing them records nothing.
const TalkStep kMumuuSteps2[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホー、ホーホホー。", "（朝っぱらから騒がしいな、", "　若造。）", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホー。", "（あの音の主を確かめてこい。", "　ワシは寝る。）", 2)),
    EndTalk(2, kNoFlag),
};
// Its opening step is a plain Say, while step 1 is wrapped in Authored. Both lead straight to the
// end at step 2.
const TalkStep kMamaaSteps2[] = {
    Say(0, Face::Mamaa, kMamaaPlate, "あら、zud君おはよう。", "ミミィは出かけてるのよ、", "ごめんね。", 1),
    Authored(Say(1, Face::Mamaa, kMamaaPlate, "さっきのスゴイ音を聞いて、", "ハカセ君と飛び出して", "いっちゃったわ。", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 4: ルナ meets the family -----------------------------------------------

const TalkStep kMomooFirstSteps4[] = {
    Authored(Say(0, Face::Momoo, "[ 村の最年少モモォ ]", "あ、おねぇちゃん", "おかえりなさーい。", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "はい、ただいまー。", "モモォ、いい子にしてた？", 2)),
    Authored(Say(2, Face::MimiiGlad, kDotingMimii, "あぁ…今日もモモォは", "世界一かわいいわ…！", 3)),
    Authored(Say(3, Face::HakaseSerious, kSilentHakase, "（君は違う意味でヤバいよ）", "（…とは言えない）", 4)),
    Authored(Say(4, Face::Momoo, "[ 愛されるモモォ ]", "あ、しらないおねぇちゃんだ。", "こんにちは。", 5)),
    Authored(Say(5, Face::Luna, "[ 笑顔のルナ ]", "はい、はじめまして。", "私はルナ。よろしくね。", 6)),
    Authored(Say(6, Face::MimiiGlad, "[ ヤバいミミィ ]", "はい、カンペキ！！", "ちゃんとご挨拶できるなんて、", "モモォは天才ね！", 7)),
    Authored(Say(7, Face::HakaseSerious, kSilentHakase, "（家でもハイテンション", "なんだな、ミミィは…）", 8)),
    Authored(Say(8, Face::MimiiGlad, kDotingMimii, "おねーちゃんは、ちょっと", "ルナ達とお出かけするから、", "お留守番お願いね。", 9)),
    Authored(Say(9, Face::Momoo, "[ 愛されるモモォ ]", "うん。", "いってらっしゃーい。", 10)),
    EndTalk(10, StoryFlag::MomooStage4TalkHeard),
};
// From stage 4 on, each speaker has a first table that ends by setting a StoryFlag, and a later
// one that ends with kNoFlag. Momoo's first runs 0 to 9 and sets MomooStage4TalkHeard at 10. This
// later one ends at 2 and has no book offer yet.
const TalkStep kMomooLaterSteps4[] = {
    Authored(Say(0, Face::Momoo, "[ いい子のモモォ ]", "あ、おねぇちゃん。", "モモォ、おるすばんしてるよ。", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "うんうん、いい子ねぇ。", "帰ったらいっぱい遊ぼうね！", 2)),
    EndTalk(2, kNoFlag),
};
// Steps 0 to 9 run in order, passing between Mumuu, Mimii and Luna. Step 10 sets
// MumuuStage4TalkHeard.
const TalkStep kMumuuFirstSteps4[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホゥホゥ？…ホ。", "ホホーゥ。", 1)),
    Authored(Say(1, Face::Mimii, "[ 説明のミミィ ]", "このフクロウは", "うちのムムゥ。", "モモォの面倒を見てくれてるの。", 2)),
    Authored(Say(2, Face::MimiiGlad, "[ 説明のミミィ ]", "いつからいるのかは", "誰も知らないんだけど、", "家族みたいなもんよ！", 3)),
    Authored(Say(3, Face::Luna, "[ 驚きのルナ ]", "言葉が分かるの？", "今のお返事みたいだったけど。", 4)),
    Authored(Say(4, Face::MimiiGlad, "[ 説明のミミィ ]", "分かんないよ！", "でも、だいたいは", "ノリで通じるのよね。", 5)),
    Authored(Say(5, Face::Mumuu, "[ 不敵なムムゥ ]", "ホーホゥホ。", "ホゥ。", 6)),
    Authored(Say(6, Face::Luna, "[ 感心のルナ ]", "（世の中広いなぁ…。）", "よろしくね、ムムゥさん。", 7)),
    Authored(Say(7, Face::Mumuu, "[ 快諾のムムゥ ]", "ホッホッホゥ。", "ホーゥ。", 8)),
    Authored(Say(8, Face::MimiiGlad, "[ 通訳のミミィ ]", "快諾してくれたみたい。", "よろしくってさ！", 9)),
    Authored(Say(9, Face::Luna, "[ 感心のルナ ]", "（言葉分かってるんじゃ", "ないかしら…。）", 10)),
    EndTalk(10, StoryFlag::MumuuStage4TalkHeard),
};
// Two bracketed lines, then an unflagged end at step 2.
const TalkStep kMumuuLaterSteps4[] = {
    Authored(Say(0, Face::Mumuu, "[ 不敵なムムゥ ]", "ホウホー。", "（姫さんを泣かせるなよ、", "　若造。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 不敵なムムゥ ]", "ホッホー。", "（…ワシは見ているぞ。）", 2)),
    EndTalk(2, kNoFlag),
};
// The longest stage 4 talk: fourteen lines, 0 to 13 in order, then MamaaStage4TalkHeard at 14.
const TalkStep kMamaaFirstSteps4[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "あらあら、みんな一緒？", "そちらのお嬢さんは？", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ 紹介のミミィ ]", "お母さん、紹介するわ！", "この子はルナ。", "私の新しいお友達よ！", 2)),
    Authored(Say(2, Face::LunaTimid, "[ 緊張のルナ ]", "は、はじめまして…。", "ルナと申します。", 3)),
    Authored(Say(3, Face::Mamaa, kMamaaPlate, "はい、はじめまして。", "ミミィの母です。", 4)),
    Authored(Say(4, Face::Mamaa, kMamaaPlate, "ミミィと仲良くしてあげてね。", "うちを自分の家だと思って、", "いつでも来ていいのよ。", 5)),
    Authored(Say(5, Face::Luna, "[ 緊張のルナ ]", "は、はい！", "ありがとうございます。", 6)),
    Authored(Say(6, Face::Hakase, "[ 疑問のハカセ ]", "ん？どうしたのルナ？", "なんだか元気ないけど。", 7)),
    Authored(Say(7, Face::Luna, "[ 回想のルナ ]", "え？あ…うん。", "お母様のこと、", "ちょっと思い出しちゃって。", 8)),
    Authored(Say(8, Face::MimiiAngry, "[ 怒りのミミィ ]", "この地雷男ーー！！", "デリカシーってものが", "ないの！？", 9)),
    Authored(Say(9, Face::HakaseSerious, "[ 謝罪のハカセ ]", "ご、ごめん！", "そんなつもりじゃ…！", 10)),
    Authored(Say(10, Face::Luna, "[ 笑顔のルナ ]", "ううん、大丈夫。", "気にしないで、ハカセ。", 11)),
    Authored(Say(11, Face::MimiiAngry, "[ 怒りのミミィ ]", "ろくでなしーー！！", "甲斐性なしーー！！", 12)),
    Authored(Say(12, Face::HakaseSerious, "[ 謝罪のハカセ ]", "ごめんなさい！", "本当にごめんなさい！", 13)),
    Authored(Say(13, Face::LunaTired, "[ 放置のルナ ]", "…聞いてる？", "だから、大丈夫だってば…。", 14)),
    EndTalk(14, StoryFlag::MamaaStage4TalkHeard),
};
// Two lines and an unflagged end at step 2.
const TalkStep kMamaaLaterSteps4[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "ルナちゃん、", "お腹がすいたらいつでも", "うちにいらっしゃいね。", 1)),
    Authored(Say(1, Face::Luna, "[ 笑顔のルナ ]", "はい！", "ありがとうございます。", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 7: back from the first dungeon; ママァ alone ---------------------------

const TalkStep kMamaaFirstSteps7[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "あら、おかえりミミィ。", "地下の探検はどうだった？", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ ただいまのミミィ ]", "ただいま！", "すっごく楽しかったよ！", "でっかいタマゴと戦ったの！", 2)),
    Authored(Say(2, Face::HakaseSerious, "[ ミミィの感性を恐れるハカセ ]", "（キミにとってはあれが", "楽しい思い出なのか…）", 3)),
    Authored(Say(3, Face::Mamaa, kMamaaPlate, "あらあら、よかったわねぇ。", "お友達と一緒だと、", "何でも楽しいものね。", 4)),
    Authored(Say(4, Face::Mamaa, kMamaaPlate, "でも、ケガだけは", "しないようにね。", 14)),
    EndTalk(14, StoryFlag::MamaaStage7TalkHeard),
};
// Stage 7 has only Mamaa's pair. Its first talk jumps from step 4 straight to the end at 14, so no
// steps 5 to 13 are defined there. This later one runs 0, 1, 2, and step 1 is a plain Say.
const TalkStep kMamaaLaterSteps7[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "元気なのはいいけど、", "あんまり無茶しちゃダメよ？", 1)),
    Say(1, Face::MimiiGlad, "[ 笑顔のミミィ ]", "うん、大丈夫！(私は)", 2),
    EndTalk(2, kNoFlag),
};

// ---- Stage 9 -------------------------------------------------------------------

const TalkStep kMomooFirstSteps9[] = {
    Say(0, Face::Momoo, "[ 悩むモモォ ]", "うーーん…。", 1),
    Authored(Say(1, Face::Mimii, kDotingMimii, "どうしたの？", "何か悩みごと？", 2)),
    Authored(Say(2, Face::Momoo, "[ 悩むモモォ ]", "うん、このあいだベスさんが", "おうちにごはんを", "たべにきたの。", 3)),
    Authored(Say(3, Face::Momoo, "[ 悩むモモォ ]", "ママのごはんをたべたら、", "ベスさん、ないちゃったの。", 4)),
    Authored(Say(4, Face::Momoo, "[ 悩むモモォ ]", "どうしてないたのかな？", "おいしくなかったのかな？", 6)),
    Authored(Say(6, Face::Luna, "[ 答えるルナ ]", "きっとベスさんは", "感動して泣いちゃったのよ。", 8)),
    Authored(Say(8, Face::Momoo, kThinkingMomoo, "はずかしかったの？", "ないたあと、すぐ", "かえっちゃったから。", 9)),
    Authored(Say(9, Face::MimiiGlad, kDotingMimii, "あぁ！考えるモモォも素敵！", "悩む顔も困った顔も", "ぜーんぶ素敵！", 10)),
    Say(10, Face::HakaseSerious, kSilentHakase, "（最後のは違うだろ）", 11),
    Authored(Say(11, Face::Luna, "[ 胸に秘めるルナ ]", "（ミミィには関係ない悩み", "なんでしょうね、きっと。）", 12)),
    EndTalk(12, StoryFlag::MomooStage9TalkHeard),
};
// The first offer table. Its path runs 0, 1, kOfferStep, then the Ask at kAnswerStep. The first
// answer goes to 5, kOpenBookStep, then the book and the goodbye. The second goes to 6 and
// straight to kOfferEndStep. The third goes to 7, which leads back to kAnswerStep, so the question
// repeats until one of the first two answers is picked. The first talk above skips steps 5 and 7
// and ends at 12.
const TalkStep kMomooLaterSteps9[] = {
    Authored(Say(0, Face::Momoo, kThinkingMomoo, "きもちってムズかしいね。", "モモォ、もっとかんがえる。", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "うんうん、エライエライ！", "モモォは考える子ね！", kOfferStep)),
    Say(kOfferStep, Face::Momoo, "[ 成長のモモォ ]", "うん。", "あ、そうだ。あつめた", "イサンをみてく？", kAnswerStep),
    Ask(kAnswerStep, "見せて見せて！", "また今度ね。", "（どうしようかな…）", 5, 6, 7),
    Say(5, Face::Momoo, "[ 嬉しいモモォ ]", "りょーかいです。", kOpenBookStep),
    Authored(Say(6, Face::Momoo, "[ 残念なモモォ ]", "またのきかいを", "おまちしてます。", kOfferEndStep)),
    // Silence is no answer: she asks again.
    Say(7, Face::Momoo, kThinkingMomoo, "？？だまってたら", "わかんないです。", "どうするですか？", kAnswerStep),
    OpenBook(),
    ShowBook(),
    Goodbye(kThinkingMomoo),
    OfferEnd(),
};
// Calls only at 0 to 2, Luna's question at 3, Mimii's translation at 4 and Hakase's aside at 5,
// then MumuuStage9TalkHeard at 6.
const TalkStep kMumuuFirstSteps9[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホゥホゥ…ホホホゥホゥ。", "ホーホゥ。", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホホゥ、ホゥ。", "ホーホッホゥ。", 2)),
    Authored(Say(2, Face::Mumuu, kMumuuPlate, "…ホゥ。", 3)),
    Say(3, Face::Luna, "[ 分からないルナ ]", "何て言ってるの？", 4),
    Authored(Say(4, Face::MimiiGlad, "[ 通訳のミミィ ]", "やることは自分で決めろ", "ってさ。自分の道は", "自分で選べってことね！", 5)),
    Authored(Say(5, Face::HakaseSerious, "[ 声に出せないハカセ ]", "（君の場合、周りも巻き込む", "から困るんだけどね…）", 6)),
    EndTalk(6, StoryFlag::MumuuStage9TalkHeard),
};
// Four bracketed lines at 0 to 3, then an unflagged end at 4.
const TalkStep kMumuuLaterSteps9[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホウホーホ。", "（迷ったら空を見ろ。", "　答えはだいたい書いてない。）", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホゥ。", "（だが、見上げた分だけ", "　首は鍛えられる。）", 2)),
    Authored(Say(2, Face::Mumuu, kMumuuPlate, "ホーホゥ。", "（ワシの首がよく回るのは", "　そのせいだ。）", 3)),
    Authored(Say(3, Face::Mumuu, kMumuuPlate, "ホゥ。", "（…冗談だ。行け、若造。）", 4)),
    EndTalk(4, kNoFlag),
};
// Steps 0 to 6 run in order, with step 3 a plain Say, ending at 7 with MamaaStage9TalkHeard.
const TalkStep kMamaaFirstSteps9[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "あら、おかえりなさい。", "ルナちゃんとは仲良く", "やってる？", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ 誇らしげなミミィ ]", "うん！もうマヴよマヴ！", "ね、ルナ！", 2)),
    Authored(Say(2, Face::Luna, "[ 感謝のルナ ]", "えぇ、ミミィにはよくして", "もらってます。", 3)),
    Say(3, Face::Hakase, "[ 黙するハカセ ]", "（温度差すごいな）", 4),
    Authored(Say(4, Face::Mamaa, kMamaaPlate, "仲がいいのはいいことだわ。", "でも、ミミィがルナちゃんを", "振り回してないか心配ね。", 5)),
    Authored(Say(5, Face::Mimii, "[ 誇らしげなミミィ ]", "大丈夫大丈夫！", "みんな私についてくれば", "問題なしよ！", 6)),
    Authored(Say(6, Face::Hakase, "[ 黙するハカセ ]", "（今、主に頑張ってるのは", "zudなんだけどな…）", 7)),
    EndTalk(7, StoryFlag::MamaaStage9TalkHeard),
};
// Three lines, the last a plain Say, then an unflagged end at 3.
const TalkStep kMamaaLaterSteps9[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "ミミィが迷惑かけると", "思うけど、よろしくね。", 1)),
    Authored(Say(1, Face::Luna, "[ 笑顔のルナ ]", "はい！", "こちらこそ、よろしく", "お願いします。", 2)),
    Say(2, Face::MimiiGlad, "[ 照れるミミィ ]", "もー、照れるわねー！", 3),
    EndTalk(3, kNoFlag),
};

// ---- Stage 11: ママァ is out in the square -------------------------------------------

const TalkStep kMomooFirstSteps11[] = {
    Authored(Say(0, Face::Momoo, "[ 留守番のモモォ ]", "あ、おねぇちゃん。", "モモォ、おるすばんちゅう", "なのです。", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "留守番？スゴイスゴイ！", "どこかの頼りない誰かより", "ずーっと偉いわ！", 2)),
    Say(2, Face::HakaseSerious, "[ 疑問のハカセ ]", "（それは僕のことか？）", 3),
    Authored(Say(3, Face::Momoo, "[ 喜びモモォ ]", "ほめられた？", "えへへー。", 4)),
    Authored(Say(4, Face::MimiiGlad, "[ 溺愛ミミィ ]", "ああぁぁ！たまらない！！", "その笑顔だけで", "ご飯三杯いけるわ！", 5)),
    Authored(Say(5, Face::Luna, "[ 暖かい目のルナ ]", "弟や妹がいるってどんな", "感じなのかしら…。", 6)),
    Authored(Say(6, Face::Hakase, "[ 冷静なハカセ ]", "多分、目の前の光景は", "参考にならないと思うよ。", 7)),
    EndTalk(7, StoryFlag::MomooStage11TalkHeard),
};
// Same offer layout as stage 9, but the third answer goes through step 7 to kOpenBookStep, so
// staying silent shows the book instead of repeating the question. The second answer still skips
// the goodbye.
const TalkStep kMomooLaterSteps11[] = {
    Authored(Say(0, Face::Momoo, kThinkingMomoo, "ママはやんちゃしにいった", "のです。", 1)),
    Authored(Say(1, Face::Momoo, kThinkingMomoo, "ベスさんたちといっしょに", "ひろばにいるのです。", kOfferStep)),
    Say(kOfferStep, Face::Momoo, "[ 切り替えるモモォ ]", "それはそうと…", "あつめたイサンをみてく？", kAnswerStep),
    Ask(kAnswerStep, "もちろんさ！！", "すまない、今はちょっと…。", "（どうするかな…）", 5, 6, 7),
    Authored(Say(5, Face::Momoo, "[ 嬉しいモモォ ]", "げんきがよくて、モモォも", "うれしいのです。", kOpenBookStep)),
    Authored(Say(6, Face::Momoo, "[ 残念なモモォ ]", "ダメなの？", "じゃあ、またこんど。", kOfferEndStep)),
    Authored(Say(7, Face::Momoo, "[ テッケン仕込のモモォ ]", "ちんもくはこうていだ、と", "テッケンさんがいってた", "のです。", kOpenBookStep)),
    OpenBook(),
    ShowBook(),
    Goodbye(kThinkingMomoo),
    OfferEnd(),
};
// Runs 0 to 11 and sets MumuuStage11TalkHeard at 12. Steps 0 to 2 and 5 to 9 are his calls alone,
// with no bracketed meaning line; Luna and Mimii speak at 3, 4, 10 and 11.
const TalkStep kMumuuFirstSteps11[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホゥホゥホゥ。", "ホーホゥ、ホホ。", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホゥ、ホーゥ。", 2)),
    Authored(Say(2, Face::Mumuu, kMumuuPlate, "ホゥ…ホホーゥ。", 3)),
    Say(3, Face::Luna, "[ 迷いのルナ ]", "何て言ってるの？", 4),
    Authored(Say(4, Face::Mimii, "[ 通訳のミミィ ]", "迷ってるなら、知らない", "ものを見に行けってさ。", 5)),
    Authored(Say(5, Face::Mumuu, kMumuuPlate, "ホウホーホホ。", "ホゥホゥ、ホッホー。", 6)),
    Authored(Say(6, Face::Mumuu, kMumuuPlate, "ホーホゥ、ホゥホゥホ。", "ホッホ、ホーゥ。", 7)),
    Authored(Say(7, Face::Mumuu, kMumuuPlate, "ホゥ、ホホホゥ。", "ホーホゥホ…ホッ。", 8)),
    Authored(Say(8, Face::Mumuu, kMumuuPlate, "ホゥホゥ！ホーゥ！", 9)),
    Authored(Say(9, Face::Mumuu, kMumuuPlate, "……ホゥ。", 10)),
    Authored(Say(10, Face::Mimii, "[ 通訳のミミィ ]", "……だってさ。", "要するに、がんばれって！", 11)),
    Authored(Say(11, Face::Luna, "[ 迷いのルナ ]", "ええ…。", "（絶対もっと長い話だった", "　わよね…？）", 12)),
    EndTalk(12, StoryFlag::MumuuStage11TalkHeard),
};
// Four bracketed lines, then an unflagged end at 4.
const TalkStep kMumuuLaterSteps11[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホウホーホ。", "（母親は出かけておる。", "　留守はワシが預かった。）", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホー。", "（モモォのことは心配するな。）", 2)),
    Authored(Say(2, Face::Mumuu, kMumuuPlate, "ホーゥ。", "（お前達は、お前達の", "　やるべきことをやれ。）", 3)),
    Authored(Say(3, Face::Mumuu, kMumuuPlate, "ホゥ。", "（…腹は減ったがな。）", 4)),
    EndTalk(4, kNoFlag),
};

// ---- Stage 13 ------------------------------------------------------------------

const TalkStep kMomooFirstSteps13[] = {
    Say(0, Face::Momoo, "[ 唸るモモォ ]", "むー…。", 1),
    Authored(Say(1, Face::Mimii, kDotingMimii, "どうしたの？", "ご機嫌ななめね。", 2)),
    Authored(Say(2, Face::Momoo, "[ 悩むモモォ ]", "さいきん、おねぇちゃんたち", "ずっとおでかけしてる。", 3)),
    Authored(Say(3, Face::Momoo, "[ 悩むモモォ ]", "モモォ、ずっとまってるのに", "ちっともあそんでくれない。", 4)),
    Authored(Say(4, Face::MimiiAngry, "[ 焦りのミミィ ]", "ご、ごめんね！", "お姉ちゃん、今ちょっと", "忙しくって…！", 6)),
    Authored(Say(6, Face::LunaTimid, "[ 謝るルナ ]", "ごめんなさい、私がみんなに", "無理をお願いしてるから…。", 8)),
    Authored(Say(8, Face::LunaTimid, "[ 謝るルナ ]", "お姉ちゃんを借りちゃって", "本当にごめんね。", 9)),
    Authored(Say(9, Face::Luna, "[ 謝るルナ ]", "全部終わったら、", "必ず返すからね。", 10)),
    Authored(Say(10, Face::Momoo, "[ 頷くモモォ ]", "……うん。", "じゃあ、ルナおねぇちゃん。", 11)),
    Say(11, Face::Luna, "[ 言葉を待つルナ ]", "ん？何？", 12),
    Authored(Say(12, Face::Momoo, "[ 約束のモモォ ]", "こんどいっしょにあそんで", "くれる？", 14)),
    Authored(Say(14, Face::Momoo, "[ 約束のモモォ ]", "ルナおねぇちゃんと、", "おねぇちゃんと、", "zudにーちゃんと、ハカセと。", 15)),
    Authored(Say(15, Face::Momoo, "[ 約束のモモォ ]", "みんなでいっしょに。", "やくそく。", 16)),
    Authored(Say(16, Face::Luna, "[ 約束のルナ ]", "…ええ、約束する。", "みんなで一緒に遊ぼうね。", 17)),
    Authored(Say(17, Face::Momoo, "[ 喜びのモモォ ]", "うん！", "ゆびきりげんまん！", 18)),
    EndTalk(18, StoryFlag::MomooStage13TalkHeard),
};
// Routed as in stage 11: the first and third answers reach the book through 5 or 7, and the second
// takes 6 straight to kOfferEndStep. The first talk above skips steps 5, 7 and 13 and ends at 18.
const TalkStep kMomooLaterSteps13[] = {
    Authored(Say(0, Face::Momoo, kWaitingMomoo, "モモォはまつのです。", "やくそくしたから。", 1)),
    Authored(Say(1, Face::Mimii, kDotingMimii, "エライわモモォ！私達も", "早く帰ってこられるように", "頑張るからね！", kOfferStep)),
    Say(kOfferStep, Face::Momoo, kWaitingMomoo, "うん、リョーカイなのです！", "あ、そうだ。あつめた", "イサンをみてく？", kAnswerStep),
    Ask(kAnswerStep, "見ていくに決まってる！", "ごめん、今はちょっと…", "（モモォは健気だな…）", 5, 6, 7),
    Authored(Say(5, Face::Momoo, "[ 嬉しいモモォ ]", "りょーかいです！", "どうぞどうぞ。", kOpenBookStep)),
    Authored(Say(6, Face::Momoo, "[ 残念なモモォ ]", "むぅ…、そうですか。", "じゃあ、またこんどです。", kOfferEndStep)),
    Authored(Say(7, Face::Momoo, "[ 誘うモモォ ]", "まよったときは、みていく", "のがいいのです。", kOpenBookStep)),
    OpenBook(),
    ShowBook(),
    Goodbye(kWaitingMomoo),
    OfferEnd(),
};
// Calls at 0 to 5, Luna's question at 6 and Mimii's translation at 7, then MumuuStage13TalkHeard
// at 8.
const TalkStep kMumuuFirstSteps13[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホゥホゥ、ホゥホゥ。", "ホーホゥ。", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホゥ…ホーゥ。", 2)),
    Authored(Say(2, Face::Mumuu, kMumuuPlate, "ホゥホゥ、ホホッ。", "ホーホゥホ。", 3)),
    Authored(Say(3, Face::Mumuu, kMumuuPlate, "ホゥ！", 4)),
    Authored(Say(4, Face::Mumuu, kMumuuPlate, "ホーゥ、ホゥホゥホ。", "ホッホー。", 5)),
    Authored(Say(5, Face::Mumuu, kMumuuPlate, "…ホゥ。", 6)),
    Say(6, Face::Luna, "[ 知りたいルナ ]", "ムムゥさんは何て？", 7),
    Authored(Say(7, Face::Mimii, "[ 通訳のミミィ ]", "同じ失敗を繰り返すなってさ。", "…なんか耳が痛いわね。", 8)),
    EndTalk(8, StoryFlag::MumuuStage13TalkHeard),
};
// Five bracketed lines, then an unflagged end at 5.
const TalkStep kMumuuLaterSteps13[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホウホーホ。", "（失敗は恥ではない。", "　二度目からが恥だ。）", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホゥ。", "（だが三度目ともなれば、", "　それはもう芸だ。）", 2)),
    Authored(Say(2, Face::Mumuu, kMumuuPlate, "ホーホー。", "（芸は身を助ける。", "　覚えておけ。）", 3)),
    Authored(Say(3, Face::Mumuu, kMumuuPlate, "ホゥ…。", "（…いや、今のは忘れろ。）", 4)),
    Authored(Say(4, Face::Mumuu, kMumuuPlate, "ホッホー。", "（とにかく気をつけて行け。）", 5)),
    EndTalk(5, kNoFlag),
};
// Steps 0 to 6 in order, then MamaaStage13TalkHeard at 7.
const TalkStep kMamaaFirstSteps13[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "あら、おかえりなさい。", "最近、忙しそうね。", 1)),
    Authored(Say(1, Face::Mamaa, kMamaaPlate, "モモォが寂しがってたわよ？", "たまには遊んであげてね。", 2)),
    Authored(Say(2, Face::MimiiAngry, "[ 動揺のミミィ ]", "うー！最近構ってあげられて", "ないのは分かってるけど…！", 3)),
    Authored(Say(3, Face::Mamaa, kMamaaPlate, "でも、今やってることが", "大事なことなのも、", "ちゃんと分かってるわ。", 4)),
    Authored(Say(4, Face::Mamaa, kMamaaPlate, "モモォのことは任せて、", "あなたはあなたのやるべき", "ことをやりなさい。", 5)),
    Authored(Say(5, Face::MimiiGlad, "[ 感謝のミミィ ]", "…うん、ありがと！", "お母さん大好き！", 6)),
    Authored(Say(6, Face::Mimii, "[ 感謝のミミィ ]", "全部終わったら、", "モモォといっぱい遊ぶね。", 7)),
    EndTalk(7, StoryFlag::MamaaStage13TalkHeard),
};
// Two lines and an unflagged end at 2.
const TalkStep kMamaaLaterSteps13[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "ルナちゃん、一度落ち着い", "たら、みんなでご飯でも", "食べにいらっしゃい。", 1)),
    Authored(Say(1, Face::Luna, "[ 感謝のルナ ]", "はい、是非！", "楽しみにしています。", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 15: ルナ has been carried off -------------------------------------------

const TalkStep kMomooFirstSteps15[] = {
    Authored(Say(0, Face::Momoo, "[ 心配のモモォ ]", "あ、zudにーちゃんだ！", "もうケガはだいじょうぶ？", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "zudは頑丈だからね！", "もうピンピンしてるわよ。", 2)),
    Authored(Say(2, Face::Momoo, "[ 安心のモモォ ]", "ホント？よかったー。", "…あれ？ルナおねぇちゃんは？", 3)),
    Authored(Say(3, Face::Momoo, "[ 残念なモモォ ]", "いっしょにあそびたかった", "のになー…。", 4)),
    Authored(Say(4, Face::MimiiGlad, kDotingMimii, "うん、大丈夫！", "ルナはね、ちょっと", "おうちに帰ってるだけ。", 5)),
    Authored(Say(5, Face::Mimii, kDotingMimii, "お姉ちゃん達がすぐに", "迎えに行ってくるから、", "もう少しだけ待っててね。", 6)),
    Authored(Say(6, Face::Momoo, "[ 楽しみのモモォ ]", "うん、まってる！", "やくそく、まもってね。", 10)),
    EndTalk(10, StoryFlag::MomooStage15TalkHeard),
};
// Answers are routed exactly as in stage 13; only the texts and the plates of steps 5, 6 and 7
// differ. The first talk above jumps from step 6 straight to its end at 10.
const TalkStep kMomooLaterSteps15[] = {
    Authored(Say(0, Face::Momoo, kWaitingMomoo, "ルナおねぇちゃんとあうのが", "たのしみなのです。", 1)),
    Authored(Say(1, Face::Mimii, kDotingMimii, "あと少しだけ待っててね？", "すぐに連れて帰るから！", kOfferStep)),
    Say(kOfferStep, Face::Momoo, kWaitingMomoo, "りょーかいなのです！", "あ、そうだ。あつめた", "イサンをみてく？", kAnswerStep),
    Ask(kAnswerStep, "見せてもらおうか！", "見るわけにはいかない！", "見たい…だが、しかし…！", 5, 6, 7),
    Authored(Say(5, Face::Momoo, "[ 嬉しいモモォ ]", "みせてあげるのです！", "じっくりどうぞ。", kOpenBookStep)),
    Authored(Say(6, Face::Momoo, "[ 残念なモモォ ]", "そうですか…。", "じゃあ、またこんどなのです。", kOfferEndStep)),
    Authored(Say(7, Face::Momoo, "[ 誘うモモォ ]", "なにをまよってるのか", "わからないけど、", "とりあえずみるのです。", kOpenBookStep)),
    OpenBook(),
    ShowBook(),
    Goodbye(kWaitingMomoo),
    OfferEnd(),
};
// Ten lines, 0 to 9, each after the first on a plate other than kMumuuPlate, then
// MumuuStage15TalkHeard at 10.
const TalkStep kMumuuFirstSteps15[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホゥホゥ？…ホ。", "（…負けたそうだな、若造。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 回想のムムゥ ]", "ホホホゥホ。", "（ワシも若い頃、", "　一度だけ負けたことがある。）", 2)),
    Authored(Say(2, Face::Mumuu, "[ 回想のムムゥ ]", "ホゥホー。", "（相手は山向こうの大鷹だ。", "　羽も誇りもむしられた。）", 3)),
    Authored(Say(3, Face::Mumuu, "[ 回想のムムゥ ]", "ホーホゥ…。", "（三日三晩、木のうろで", "　ふて寝したものだ。）", 4)),
    Authored(Say(4, Face::Mumuu, "[ 回想のムムゥ ]", "ホゥホゥ。", "（そんなワシを叩き起こした", "　のが、若き日のママァだ。）", 5)),
    Authored(Say(5, Face::Mumuu, "[ 回想のムムゥ ]", "ホッホー！", "（…あれは大鷹より怖かった。）", 6)),
    Authored(Say(6, Face::Mumuu, "[ 回想のムムゥ ]", "ホゥ、ホホゥ。", "（それで分かったのだ。", "　負けて終わる者などおらん。）", 7)),
    Authored(Say(7, Face::Mumuu, "[ 回想のムムゥ ]", "ホーゥ。", "（終わるのは、立ち上がるのを", "　やめた者だけだ。）", 8)),
    Authored(Say(8, Face::Mumuu, "[ 回想のムムゥ ]", "ホゥホゥ。", "（お前はもう立っている。", "　なら、あとは行くだけだ。）", 9)),
    Authored(Say(9, Face::Mumuu, "[ 回想のムムゥ ]", "ホッホゥ。", "（…姫さんを待たせるなよ。）", 10)),
    EndTalk(10, StoryFlag::MumuuStage15TalkHeard),
};
// Two lines, then an unflagged end at 2.
const TalkStep kMumuuLaterSteps15[] = {
    Authored(Say(0, Face::Mumuu, "[ 回想のムムゥ ]", "ホウホー。", "（大鷹の話か？", "　二度はせんぞ。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 回想のムムゥ ]", "ホッホー。", "（…ママァの話もな。）", 2)),
    EndTalk(2, kNoFlag),
};
// Steps 0 to 12, with step 6 a plain Say, then a jump to MamaaStage15TalkHeard at 14; no step 13
// is defined.
const TalkStep kMamaaFirstSteps15[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "zud君、もう大丈夫なの？", "丸一日眠ってたって", "聞いたわよ。", 1)),
    Authored(Say(1, Face::Mimii, "[ 心苦しいミミィ ]", "お母さん、心配かけて", "ごめんね。", "私達、また行かなきゃ…。", 2)),
    Authored(Say(2, Face::Mamaa, kMamaaPlate, "うん、分かってる。", "ルナちゃんを", "迎えに行くんでしょう？", 3)),
    Authored(Say(3, Face::Mimii, "[ 心苦しいミミィ ]", "…うん。", "止めないの？", 4)),
    Authored(Say(4, Face::Mamaa, kMamaaPlate, "ミミィが行きたいのなら", "止めないわ。", 5)),
    Authored(Say(5, Face::Mamaa, kMamaaPlate, "危ないのは分かってる。", "でもね、お母さんも", "昔は同じだったの。", 6)),
    Say(6, Face::Mimii, "[ 話を聞くミミィ ]", "お母さん…。", 7),
    Authored(Say(7, Face::Mamaa, kMamaaPlate, "大事なのは、今あなたが", "どうしたいか。", 8)),
    Authored(Say(8, Face::Mamaa, kMamaaPlate, "後で後悔しない方を", "選びなさい。", 9)),
    Authored(Say(9, Face::Mimii, "[ 感謝のミミィ ]", "…お母さん、ありがと。", "私、ルナを助けたい。", 10)),
    Authored(Say(10, Face::Mamaa, kMamaaPlate, "うん。ちょっとくらい無茶", "してもいいわ。", 11)),
    Authored(Say(11, Face::Mamaa, kMamaaPlate, "その代わり、必ずみんなで", "帰ってくること。", "いいわね？", 12)),
    Authored(Say(12, Face::MimiiGlad, "[ いつも元気なミミィ ]", "うん！", "約束する！", 14)),
    EndTalk(14, StoryFlag::MamaaStage15TalkHeard),
};
// Two lines and an unflagged end at 2.
const TalkStep kMamaaLaterSteps15[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "いつも元気なのは、", "ミミィのいいところね。", "ルナちゃんにも分けてあげて。", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ いつも元気なミミィ ]", "うん！", "まかせといて！", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 17: the way into the kingdom -------------------------------------------

const TalkStep kMomooFirstSteps17[] = {
    Authored(Say(0, Face::Momoo, kThinkingMomoo, "あ、おねぇちゃん。", "ちょっときいてもいい？", 1)),
    Say(1, Face::Mimii, kDotingMimii, "？？いきなりどうしたの？", 2),
    Authored(Say(2, Face::Momoo, kThinkingMomoo, "このまえ、ベスさんが", "いってたの。", 3)),
    Authored(Say(3, Face::Momoo, kThinkingMomoo, "「ほんきをだすのは、", "カッコわるい」って。", "それってホント？", 4)),
    Authored(Say(4, Face::MimiiGlad, kDotingMimii, "ベスの言葉は信じなくて", "いいのよ、モモォ。", 5)),
    Authored(Say(5, Face::Momoo, kThinkingMomoo, "うん、いってることも", "よくわかんなかった。", 6)),
    Authored(Say(6, Face::Momoo, kThinkingMomoo, "でも、ほんきってなに？", "モモォ、まだわかんない。", 7)),
    Authored(Say(7, Face::Mimii, "[ 戸惑いのミミィ ]", "む、難しいことを言う様に", "なったわね…。", 8)),
    Authored(Say(8, Face::MimiiGlad, kDotingMimii, "私にとっての本気はね、", "大事なもののために", "全力を出すことよ！", 9)),
    Authored(Say(9, Face::Momoo, kThinkingMomoo, "なるほど…、とっても", "おねぇちゃんらしいです。", 10)),
    EndTalk(10, StoryFlag::MomooStage17TalkHeard),
};
// From stage 17 on, all three answers lead to kOpenBookStep, even the second, whose reply still
// shows the book. No path here skips the goodbye, and kOfferEndStep is reached only through it.
const TalkStep kMomooLaterSteps17[] = {
    Authored(Say(0, Face::Momoo, kThinkingMomoo, "かんがえるだけじゃ", "ダメなのです。", "モモォもほんきでまつのです。", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "うんうん、健康美人が", "一番の本気よ！", "よく食べてよく寝なさい。", kOfferStep)),
    Say(kOfferStep, Face::Momoo, kWaitingMomoo, "たのしみにしてるのです！", "あ、そうだ。あつめた", "イサンをみてく？", kAnswerStep),
    Ask(kAnswerStep, "すべてを見せてくれ！", "俺には見る権利なんて…", "それで君が喜んでくれるなら。", 5, 6, 7),
    Authored(Say(5, Face::Momoo, "[ 嬉しいモモォ ]", "りょーかいなのです！", "ぜんぶみせるのです。", kOpenBookStep)),
    Authored(Say(6, Face::Momoo, "[ 疑問のモモォ ]", "けんり？よくわかんない", "けど、みていいのです。", kOpenBookStep)),
    Authored(Say(7, Face::Momoo, "[ 素直なモモォ ]", "よろこぶよ、だから", "みていってね。", kOpenBookStep)),
    OpenBook(),
    ShowBook(),
    Goodbye(kWaitingMomoo),
    OfferEnd(),
};
// Eight lines, 0 to 7, then a jump to MumuuStage17TalkHeard at 10.
const TalkStep kMumuuFirstSteps17[] = {
    Authored(Say(0, Face::Mumuu, "[ 語りだすムムゥ ]", "ホゥホ、ホゥホ。", "（昔々、この村に一羽の", "　若いフクロウがおった。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 語りだすムムゥ ]", "ホゥホー。", "（そやつは夜ごと、", "　地の底の光を見ておった。）", 2)),
    Authored(Say(2, Face::Mumuu, "[ 語りだすムムゥ ]", "ホッホゥ。", "（ある夜、そやつは意を決し", "　穴の底へと飛び込んだ。）", 3)),
    Authored(Say(3, Face::Mumuu, "[ 語りだすムムゥ ]", "ホーホゥ…。", "（底には、もう一つの空が", "　広がっておったそうな。）", 4)),
    Authored(Say(4, Face::Mumuu, "[ 語りだすムムゥ ]", "ホゥ、ホゥ。", "（そやつは誓った。いつか", "　あの空を皆に見せると。）", 5)),
    Authored(Say(5, Face::Mumuu, "[ 語り終えたムムゥ ]", "ホーホゥホ。", "（…まぁ、ワシの話だがな。）", 6)),
    Authored(Say(6, Face::Mumuu, "[ 語り終えたムムゥ ]", "ホッホー。", "（結局、誰にも見せられずに", "　このザマだ。）", 7)),
    Authored(Say(7, Face::Mumuu, "[ 語り終えたムムゥ ]", "ホゥ。", "（若造、お前は見てこい。", "　そして帰ってきて話せ。）", 10)),
    EndTalk(10, StoryFlag::MumuuStage17TalkHeard),
};
// Two lines, then an unflagged end at 2.
const TalkStep kMumuuLaterSteps17[] = {
    Authored(Say(0, Face::Mumuu, kMumuuPlate, "ホウホー。", "（土産話を待っておるぞ。）", 1)),
    Authored(Say(1, Face::Mumuu, kMumuuPlate, "ホッホゥ。", "（土産そのものでも構わん。", "　ネズミとかな。）", 2)),
    EndTalk(2, kNoFlag),
};
// Steps 0 to 7 in order, then MamaaStage17TalkHeard at 14.
const TalkStep kMamaaFirstSteps17[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "あら、おかえりなさい。", "地下の方はどう？", "うまくいってる？", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ 笑顔のミミィ ]", "うん、ばっちり！", "王国の入り口まで", "来たんだから！", 2)),
    Authored(Say(2, Face::Mamaa, kMamaaPlate, "そう、よかった。", "でも油断は禁物よ？", 3)),
    Authored(Say(3, Face::MimiiGlad, "[ 笑顔のミミィ ]", "うん！でも", "向こうには兵隊さんとかも", "いっぱいいるのよね…。", 4)),
    Authored(Say(4, Face::Mamaa, "[ 血が騒ぐママァ ]", "分かってるなら大丈夫ね。", "邪魔する奴は、", "正面から叩き潰しなさい。", 5)),
    Authored(Say(5, Face::Mimii, "[ 違和感ミミィ ]", "今日のお母さん、何だか", "目が怖いよ…？", 6)),
    Authored(Say(6, Face::Mamaa, "[ 血が騒ぐママァ ]", "あら？", "気のせいよ、うふふ。", 7)),
    Authored(Say(7, Face::Mimii, "[ 恐れるミミィ ]", "（お母さんって、怒ると怖い", "タイプなのかしら…）", 14)),
    EndTalk(14, StoryFlag::MamaaStage17TalkHeard),
};
// Two lines and an unflagged end at 2.
const TalkStep kMamaaLaterSteps17[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "ミミィが本気なら、", "お母さんは応援するわ。", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ いつも元気なミミィ ]", "大丈夫！", "本気も本気、大本気よ！", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 19: on to the palace ---------------------------------------------------

const TalkStep kMomooFirstSteps19[] = {
    Authored(Say(0, Face::Momoo, "[ 期待のモモォ ]", "あ、おねぇちゃん。", "ルナおねぇちゃん、", "もうすぐかえってくる？", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "勿論！今からお城に突撃して", "ルナを取り返してくるわ！", 2)),
    Authored(Say(2, Face::Momoo, "[ 憧れのモモォ ]", "おぉ、なんかカッコイイね。", "ゆうしゃさまみたい。", 3)),
    Authored(Say(3, Face::MimiiGlad, kDotingMimii, "でしょ？さすがモモォは", "見る目があるわね！", 4)),
    Authored(Say(4, Face::Momoo, "[ 心配のモモォ ]", "おねぇちゃんたちなら", "だいじょうぶだよね？", 5)),
    Authored(Say(5, Face::MimiiGlad, kDotingMimii, "むぁーかせて！", "お姉ちゃんに不可能は", "ないのよ！", 6)),
    EndTalk(6, StoryFlag::MomooStage19TalkHeard),
};
// As in stage 17, all three answers open the book. The first talk above ends at step 6.
const TalkStep kMomooLaterSteps19[] = {
    Authored(Say(0, Face::Momoo, "[ 楽しみなモモォ ]", "ルナおねぇちゃんと", "あそぶやくそく、", "わすれてないよ。", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "あぁっ！天使の笑顔！！", "守りたい、この笑顔！", kOfferStep)),
    Say(kOfferStep, Face::Momoo, "[ 笑顔のモモォ ]", "だいじなのです。", "あ、そうだ。あつめた", "イサンをみてく？", kAnswerStep),
    Ask(kAnswerStep, "見せるんだぁッ！！", "俺は過去を振り返らない。", "みてく。", 5, 6, 7),
    Authored(Say(5, Face::Momoo, "[ 聖母のモモォ ]", "コワイふりしてもダメなの", "です。はい、どうぞ。", kOpenBookStep)),
    Authored(Say(6, Face::Momoo, "[ 毒舌のモモォ ]", "むずかしいこといっても", "みせるのです。", kOpenBookStep)),
    Authored(Say(7, Face::Momoo, "[ 素直なモモォ ]", "かわいくいってもダメなの", "です。…でも、みせてあげる。", kOpenBookStep)),
    OpenBook(),
    ShowBook(),
    Goodbye(kWaitingMomoo),
    OfferEnd(),
};
// Seven lines at 0 to 6, then MumuuStage19TalkHeard at 10.
const TalkStep kMumuuFirstSteps19[] = {
    Authored(Say(0, Face::Mumuu, "[ 悟りのムムゥ ]", "…ホゥ、ホホ。", "（城か。いよいよだな。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 悟りのムムゥ ]", "ホーホゥ。", "（城の主が何者であれ、", "　恐れることはない。）", 2)),
    Authored(Say(2, Face::Mumuu, "[ 悟りのムムゥ ]", "ホゥホゥ。", "（強さとは、何かを", "　壊す力ではない。）", 3)),
    Authored(Say(3, Face::Mumuu, "[ 悟りのムムゥ ]", "ホッホゥ…。", "（何かを守り抜こうとする", "　心のことだ。）", 4)),
    Authored(Say(4, Face::Mumuu, "[ 悟りのムムゥ ]", "ホーゥ。", "（お前達はもう、", "　それを持っておる。）", 5)),
    Authored(Say(5, Face::Mumuu, "[ 悟りのムムゥ ]", "ホゥ。", "（ワシが教えることは", "　もう何もない。）", 6)),
    Authored(Say(6, Face::Mumuu, "[ 信頼のムムゥ ]", "ホゥホ…ホゥッヘ。", "（…行ってこい、若造。", "　ヘッ、似合わんことを言った。）", 10)),
    EndTalk(10, StoryFlag::MumuuStage19TalkHeard),
};
// Two lines, then an unflagged end at 2.
const TalkStep kMumuuLaterSteps19[] = {
    Authored(Say(0, Face::Mumuu, "[ 激励のムムゥ ]", "ホウホーホハ。", "（胸を張って行け。", "　ワシの弟子なのだからな。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 激励のムムゥ ]", "ホッホー。", "（…弟子にした覚えはないがな。）", 2)),
    EndTalk(2, kNoFlag),
};
// Steps 0 to 7, with step 6 a plain Say, then MamaaStage19TalkHeard at 14.
const TalkStep kMamaaFirstSteps19[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "あら、おかえりなさい。", "ルナちゃんは", "見つかった？", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ 笑顔のミミィ ]", "ううん、でも今から", "お城に乗り込むところ！", 2)),
    Authored(Say(2, Face::Mamaa, kMamaaPlate, "そう、正念場ね。", "準備はできてる？", 3)),
    Authored(Say(3, Face::MimiiGlad, "[ 笑顔のミミィ ]", "うん！", "絶対にルナを連れて帰るわ！", 4)),
    Authored(Say(4, Face::Mamaa, kMamaaPlate, "そうね。あなたの望む", "結末を、自分の手で", "つかみ取ってきなさい。", 5)),
    Authored(Say(5, Face::MimiiGlad, "[ 笑顔のミミィ ]", "大丈夫！", "お母さんの娘だもん！", 6)),
    Say(6, Face::Mamaa, kMamaaPlate, "ふふ、そうね。", 7),
    Authored(Say(7, Face::Hakase, "[ 恐れるハカセ ]", "（この母娘の考えが", "一番怖い気がする…）", 14)),
    EndTalk(14, StoryFlag::MamaaStage19TalkHeard),
};
// Two lines and an unflagged end at 2.
const TalkStep kMamaaLaterSteps19[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "ケガしても、無茶しても、", "必ず帰ってきなさい。", "それだけは約束よ。", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ いつも元気なミミィ ]", "もちろん！", "みんな一緒にね！", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 21: the last journey -----------------------------------------------------

const TalkStep kMomooFirstSteps21[] = {
    Authored(Say(0, Face::Momoo, "[ 心配のモモォ ]", "あ、おねぇちゃん。", "ルナおねぇちゃんは？", "いっしょじゃないの？", 1)),
    Authored(Say(1, Face::MimiiGlad, kDotingMimii, "大丈夫、みんな元気よ！", "ルナはちょっと寄り道中。", 2)),
    Authored(Say(2, Face::MimiiAngry, "[ 気合のミミィ ]", "今からお姉ちゃん達、", "最後の大仕事に", "行ってくるからね！", 3)),
    Authored(Say(3, Face::MimiiGlad, kDotingMimii, "次帰ってくる時は、", "ルナも一緒よ。", "約束したもんね！", 4)),
    Authored(Say(4, Face::Momoo, "[ 心配のモモォ ]", "ホント？", "こんどこそ、ホント？", 5)),
    Authored(Say(5, Face::MimiiGlad, kDotingMimii, "うん、大丈夫！", "お姉ちゃんを信じなさい！", 6)),
    EndTalk(6, StoryFlag::MomooStage21TalkHeard),
};
// The offer with the collection reward. After the book the room checks the
// collection (step 3) and gives the reward (step 15) itself.
const TalkStep kMomooLaterSteps21[] = {
    Authored(Say(0, Face::Momoo, "[ 幸せなモモォ ]", "おねぇちゃんの", "いもうとでよかったのです。", 1)),
    Authored(Say(1, Face::Momoo, "[ 幸せなモモォ ]", "みんながいるから、", "モモォはしあわせなのです。", kOfferStep)),
    Say(kOfferStep, Face::Momoo, "[ 幸せなモモォ ]", "zudにぃちゃんも、", "しあわせだよね？", "だったら、イサンをみてこ。", kAnswerStep),
    Ask(kAnswerStep, "よし、見せてくれ！", "また今度ね。", "君を見ていたい。", 5, 6, 7),
    Authored(Say(5, Face::Momoo, "[ 喜びのモモォ ]", "うん、いっしょにみよ。", "はい、どうぞー。", kOpenBookStep)),
    Authored(Say(6, Face::Momoo, "[ 聞き分けのいいモモォ ]", "むぅ…ざんねんむねん。", "またこんどね。", kCollectionGoodbyeStep)),
    Authored(Say(7, Face::Momoo, "[ 安くないモモォ ]", "モモォをくどくのは、", "じゅうねんはやいのです。", kCollectionGoodbyeStep)),
    OpenBook(),
    ShowBook(),
    Say(kCollectionGoodbyeStep, Face::Momoo, kWaitingMomoo, "またきてねー。", kCollectionEndStep),
    EndTalk(kCollectionEndStep, kNoFlag),
    Say(kCollectionShortStep, Face::Momoo, "[ 楽しみなモモォ ]", "もっとたくさんあつまったら", "うれしいなー。", kCollectionGoodbyeStep),
    Say(kCollectionThanksStep, Face::Momoo, "[ 感動のモモォ ]", "すごいのです！", "イサンがこんなにいっぱい", "あるのです！", 13),
    Authored(Say(13, Face::Momoo, "[ 感動のモモォ ]", "zudにぃちゃん", "あつめてくれて、", "ありがとうなのです！", 14)),
    Say(14, Face::None, kVoiceOfHeaven, "モモォから感謝の気持ちを", "感じる…。", kCollectionRewardStep),
    Say(kCollectionRewardShownStep, Face::None, kVoiceOfHeaven, "なんと、モモォの想いが", "zudの生命力を大幅に", "活性化させた！", 17),
    Say(17, Face::None, kVoiceOfHeaven, "平たく言うと、", "最大ＨＰが50増えた！", "なんてこった！", kCollectionGoodbyeStep),
};
// No entry here defines these two steps. kCollectionCheckStep is named by no entry, and
// kCollectionRewardStep is only the target of step 14. Nothing here leads to kCollectionShortStep,
// kCollectionThanksStep or kCollectionRewardShownStep either, so reaching them depends on the
// room's own steps. Traced: the first answer goes 5, kOpenBookStep, the book, then the check.
// Thanks runs 13, 14, the reward, the shown line and 17. Short, thanks and both refusals all end
// at kCollectionGoodbyeStep, then kCollectionEndStep with kNoFlag.
const int16_t kMomooOwnSteps21[] = {kCollectionCheckStep, kCollectionRewardStep};
// Five lines, 0 to 4, then a jump to MumuuStage21TalkHeard at 10.
const TalkStep kMumuuFirstSteps21[] = {
    Authored(Say(0, Face::Mumuu, "[ 激励のムムゥ ]", "ホゥ…、ホホ。", "（姫さんを、また", "　さらわれたそうだな。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 激励のムムゥ ]", "ホーホゥ。", "（だが、お前達の顔に", "　迷いはない。）", 2)),
    Authored(Say(2, Face::Mumuu, "[ 激励のムムゥ ]", "ホゥホゥ。", "（ならば言うことは一つ。）", 3)),
    Authored(Say(3, Face::Mumuu, "[ 激励のムムゥ ]", "ホッホー！", "（行って、勝って、", "　連れて帰ってこい！）", 4)),
    Authored(Say(4, Face::Mumuu, "[ 激励のムムゥ ]", "ホゥ。", "（宴の席は、ワシが", "　温めておいてやる。）", 10)),
    EndTalk(10, StoryFlag::MumuuStage21TalkHeard),
};
// Two lines, then an unflagged end at 2.
const TalkStep kMumuuLaterSteps21[] = {
    Authored(Say(0, Face::Mumuu, "[ 激励のムムゥ ]", "ホホホハ。", "（まだおったのか、若造。）", 1)),
    Authored(Say(1, Face::Mumuu, "[ 激励のムムゥ ]", "ホッホー。", "（さっさと行け。", "　宴の料理が冷めるぞ。）", 2)),
    EndTalk(2, kNoFlag),
};
// Steps 0 to 11, with 3 and 6 plain Say, then MamaaStage21TalkHeard at 14.
const TalkStep kMamaaFirstSteps21[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "あらミミィ、おかえり。", "ルナちゃんは？", 1)),
    Authored(Say(1, Face::MimiiAngry, "[ 怒りのミミィ ]", "悪者が連れてったの！", "せっかく助けたのに！", 2)),
    Authored(Say(2, Face::Mamaa, kMamaaPlate, "じゃあ、そろそろ準備", "しておかないとね。", 3)),
    Say(3, Face::Mimii, "[ 疑問のミミィ ]", "何の準備？", 4),
    Authored(Say(4, Face::Mamaa, kMamaaPlate, "ルナちゃんの、歓迎パーティ。", "今度こそ連れて帰って", "くるんでしょう？", 5)),
    Authored(Say(5, Face::MimiiGlad, "[ 笑顔のミミィ ]", "うん、そうだね！", "絶対に連れて帰ってくる！", 6)),
    Say(6, Face::Mamaa, kMamaaPlate, "ふふ、そうでしょ？", 7),
    Authored(Say(7, Face::Mimii, "[ 提案のミミィ ]", "あ、そうだ！", "お母さん、パーティには", "村のみんなも呼んでいい？", 8)),
    Authored(Say(8, Face::Mamaa, kMamaaPlate, "いいわよ。", "腕によりをかけて", "ご馳走を作らなきゃね。", 9)),
    Authored(Say(9, Face::MimiiGlad, "[ 提案のミミィ ]", "うん！みんなで一緒に", "ルナをお出迎えしようね！", 10)),
    Authored(Say(10, Face::Mamaa, kMamaaPlate, "そうね。じゃあ私はモモォと", "飾り付けをして", "待ってるわ。", 11)),
    Authored(Say(11, Face::MimiiGlad, "[ 笑顔のミミィ ]", "うん！", "いってきます！", 14)),
    EndTalk(14, StoryFlag::MamaaStage21TalkHeard),
};
// Three lines, the last a plain Say, then an unflagged end at 3.
const TalkStep kMamaaLaterSteps21[] = {
    Authored(Say(0, Face::Mamaa, kMamaaPlate, "さぁーて…久しぶりに", "本気で料理しちゃおうかしら。", 1)),
    Authored(Say(1, Face::Mamaa, kMamaaPlate, "ベス君の分も、", "ちゃーんと作っておくわね。", 2)),
    Say(2, Face::MimiiGlad, "[ 笑顔のミミィ ]", "うん、行って来ます！", 3),
    EndTalk(3, kNoFlag),
};

}  // namespace

// Each table pairs a readable label with one step array. In this file only the stage 21 later
// Momoo table also passes a list of the room's own steps.
const TalkTable kMomooTalk2 = MakeTalkTable("room 4, stage 2: Momoo", kMomooSteps2);
const TalkTable kMumuuTalk2 = MakeTalkTable("room 4, stage 2: Mumuu", kMumuuSteps2);
const TalkTable kMamaaTalk2 = MakeTalkTable("room 4, stage 2: Mamaa", kMamaaSteps2);
// Stage 4 has all three speakers in first and later pairs: six tables.
const TalkTable kMomooFirstTalk4 = MakeTalkTable("room 4, stage 4: Momoo, first", kMomooFirstSteps4);
const TalkTable kMomooLaterTalk4 = MakeTalkTable("room 4, stage 4: Momoo, later", kMomooLaterSteps4);
const TalkTable kMumuuFirstTalk4 = MakeTalkTable("room 4, stage 4: Mumuu, first", kMumuuFirstSteps4);
const TalkTable kMumuuLaterTalk4 = MakeTalkTable("room 4, stage 4: Mumuu, later", kMumuuLaterSteps4);
const TalkTable kMamaaFirstTalk4 = MakeTalkTable("room 4, stage 4: Mamaa, first", kMamaaFirstSteps4);
const TalkTable kMamaaLaterTalk4 = MakeTalkTable("room 4, stage 4: Mamaa, later", kMamaaLaterSteps4);
// Stage 7 has only Mamaa's pair.
const TalkTable kMamaaFirstTalk7 = MakeTalkTable("room 4, stage 7: Mamaa, first", kMamaaFirstSteps7);
const TalkTable kMamaaLaterTalk7 = MakeTalkTable("room 4, stage 7: Mamaa, later", kMamaaLaterSteps7);
// Stage 9 has all six tables again.
const TalkTable kMomooFirstTalk9 = MakeTalkTable("room 4, stage 9: Momoo, first", kMomooFirstSteps9);
const TalkTable kMomooLaterTalk9 = MakeTalkTable("room 4, stage 9: Momoo, later", kMomooLaterSteps9);
const TalkTable kMumuuFirstTalk9 = MakeTalkTable("room 4, stage 9: Mumuu, first", kMumuuFirstSteps9);
const TalkTable kMumuuLaterTalk9 = MakeTalkTable("room 4, stage 9: Mumuu, later", kMumuuLaterSteps9);
const TalkTable kMamaaFirstTalk9 = MakeTalkTable("room 4, stage 9: Mamaa, first", kMamaaFirstSteps9);
const TalkTable kMamaaLaterTalk9 = MakeTalkTable("room 4, stage 9: Mamaa, later", kMamaaLaterSteps9);
// Stage 11 has four tables, with none for Mamaa.
const TalkTable kMomooFirstTalk11 = MakeTalkTable("room 4, stage 11: Momoo, first", kMomooFirstSteps11);
const TalkTable kMomooLaterTalk11 = MakeTalkTable("room 4, stage 11: Momoo, later", kMomooLaterSteps11);
const TalkTable kMumuuFirstTalk11 = MakeTalkTable("room 4, stage 11: Mumuu, first", kMumuuFirstSteps11);
const TalkTable kMumuuLaterTalk11 = MakeTalkTable("room 4, stage 11: Mumuu, later", kMumuuLaterSteps11);
// Stages 13 to 21 each have all six tables.
const TalkTable kMomooFirstTalk13 = MakeTalkTable("room 4, stage 13: Momoo, first", kMomooFirstSteps13);
const TalkTable kMomooLaterTalk13 = MakeTalkTable("room 4, stage 13: Momoo, later", kMomooLaterSteps13);
const TalkTable kMumuuFirstTalk13 = MakeTalkTable("room 4, stage 13: Mumuu, first", kMumuuFirstSteps13);
const TalkTable kMumuuLaterTalk13 = MakeTalkTable("room 4, stage 13: Mumuu, later", kMumuuLaterSteps13);
const TalkTable kMamaaFirstTalk13 = MakeTalkTable("room 4, stage 13: Mamaa, first", kMamaaFirstSteps13);
const TalkTable kMamaaLaterTalk13 = MakeTalkTable("room 4, stage 13: Mamaa, later", kMamaaLaterSteps13);
const TalkTable kMomooFirstTalk15 = MakeTalkTable("room 4, stage 15: Momoo, first", kMomooFirstSteps15);
const TalkTable kMomooLaterTalk15 = MakeTalkTable("room 4, stage 15: Momoo, later", kMomooLaterSteps15);
const TalkTable kMumuuFirstTalk15 = MakeTalkTable("room 4, stage 15: Mumuu, first", kMumuuFirstSteps15);
const TalkTable kMumuuLaterTalk15 = MakeTalkTable("room 4, stage 15: Mumuu, later", kMumuuLaterSteps15);
const TalkTable kMamaaFirstTalk15 = MakeTalkTable("room 4, stage 15: Mamaa, first", kMamaaFirstSteps15);
const TalkTable kMamaaLaterTalk15 = MakeTalkTable("room 4, stage 15: Mamaa, later", kMamaaLaterSteps15);
const TalkTable kMomooFirstTalk17 = MakeTalkTable("room 4, stage 17: Momoo, first", kMomooFirstSteps17);
const TalkTable kMomooLaterTalk17 = MakeTalkTable("room 4, stage 17: Momoo, later", kMomooLaterSteps17);
const TalkTable kMumuuFirstTalk17 = MakeTalkTable("room 4, stage 17: Mumuu, first", kMumuuFirstSteps17);
const TalkTable kMumuuLaterTalk17 = MakeTalkTable("room 4, stage 17: Mumuu, later", kMumuuLaterSteps17);
const TalkTable kMamaaFirstTalk17 = MakeTalkTable("room 4, stage 17: Mamaa, first", kMamaaFirstSteps17);
const TalkTable kMamaaLaterTalk17 = MakeTalkTable("room 4, stage 17: Mamaa, later", kMamaaLaterSteps17);
const TalkTable kMomooFirstTalk19 = MakeTalkTable("room 4, stage 19: Momoo, first", kMomooFirstSteps19);
const TalkTable kMomooLaterTalk19 = MakeTalkTable("room 4, stage 19: Momoo, later", kMomooLaterSteps19);
const TalkTable kMumuuFirstTalk19 = MakeTalkTable("room 4, stage 19: Mumuu, first", kMumuuFirstSteps19);
const TalkTable kMumuuLaterTalk19 = MakeTalkTable("room 4, stage 19: Mumuu, later", kMumuuLaterSteps19);
const TalkTable kMamaaFirstTalk19 = MakeTalkTable("room 4, stage 19: Mamaa, first", kMamaaFirstSteps19);
const TalkTable kMamaaLaterTalk19 = MakeTalkTable("room 4, stage 19: Mamaa, later", kMamaaLaterSteps19);
const TalkTable kMomooFirstTalk21 = MakeTalkTable("room 4, stage 21: Momoo, first", kMomooFirstSteps21);
// The only table here given an own-steps list, kMomooOwnSteps21, which holds the collection check
// and reward steps.
const TalkTable kMomooLaterTalk21 =
    MakeTalkTable("room 4, stage 21: Momoo, later, the collection", kMomooLaterSteps21, kMomooOwnSteps21);
const TalkTable kMumuuFirstTalk21 = MakeTalkTable("room 4, stage 21: Mumuu, first", kMumuuFirstSteps21);
const TalkTable kMumuuLaterTalk21 = MakeTalkTable("room 4, stage 21: Mumuu, later", kMumuuLaterSteps21);
const TalkTable kMamaaFirstTalk21 = MakeTalkTable("room 4, stage 21: Mamaa, first", kMamaaFirstSteps21);
const TalkTable kMamaaLaterTalk21 = MakeTalkTable("room 4, stage 21: Mamaa, later", kMamaaLaterSteps21);
