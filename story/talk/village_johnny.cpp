// ジョニー's talks in the village square (room 2): the scavenger who
// collects coins. At stage 4 he proposes the bargain; from stage 7 his
// first talk of each stage gives dango; every later talk can open the coin
// exchange.
//
// The exchange talks share one shape: messages at steps 0 to 2 (0 and 1 at
// stage 21), the choice at step 3, ジョニー's glad answer at 4, the window
// closed with the talk sound at 5, the exchange held open at 6, his
// farewell at 7, his answers to the other two lines at 8 and 9, the end at
// 10.
#include "story/talk/talks.h"
#include "story/talk/villagers.h"

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/story_flags.h"

namespace {

// Plate over Mimii's exasperated lines in the gift talks of stages 7 to 19. At stage 15 it sits
// over Face::MimiiAngry, so a row's plate and face are chosen separately.
constexpr const char* kTiredMimii = "[ 呆れるミミィ ]";

// The exchange talk's steps.
constexpr int16_t kChoice = 3;
// Step ids shared by every exchange talk from stage 7 to 21. The Ask at kChoice sends its three
// answers to kGlad, kSecond and kThird, in that order. From there each stage sends kSecond and
// kThird to either kOpen or kGoodbye. Renumbering any of these moves all eight tables at once.
// Stage 4's later talk does not use them and keeps its own numbers.
constexpr int16_t kGlad = 4, kOpen = 5, kExchange = 6, kGoodbye = 7, kSecond = 8, kThird = 9, kEnd = 10;
// First half of Johnny's question before the choice. It is used at step 1 of stage 4's later talk
// and at step 2 of the stage 7, 9, 11 and 13 exchange talks. Stages 15 to 21 write the question
// themselves.
constexpr const char* kAskLine1 = "あ、もしかしてコインを";
// Second half of the same question. Every use passes it together with kAskLine1.
constexpr const char* kAskLine2 = "交換してくれるの？";
// Opening of the glad answer. At stage 4's later step 3 and at stage 7's kGlad it is followed by
// the literal "くれるの？". From stage 9 on, each stage writes its glad answer itself.
constexpr const char* kGladLine = "やった！どれと交換して";
// Cheerful farewell used by stage 4's later talk and the stage 7, 9 and 11 exchange talks. Stage
// 13 writes its own. Stages 15 to 21 use kFarewellCalm, which differs only in its final mark.
constexpr const char* kFarewell = "またよろしくねー！";
constexpr const char* kFarewellCalm = "またよろしくねー。";
// With kLonelyLine2, the opening complaint at step 0 of stage 4's later talk and of the stage 7
// and 9 exchange talks. From stage 11, step 0 is written per stage.
constexpr const char* kLonelyLine1 = "zudも最近";
constexpr const char* kLonelyLine2 = "つきあい悪いなぁ。";

// ---- Stage 4: the bargain ------------------------------------------------------------

const TalkStep kStage4FirstSteps[] = {
    Johnny(0, "今日も拾い食いは快調だよ。", "zudも一緒にどう？", 1),
    Say(1, Face::Luna, "[ 呆然のルナ ]", "………。", 2),
    Say(2, Face::Mimii, "[ 説明のミミィ ]", "彼はジョニー。", "趣味が拾い食いの", "変わり者。", 3),
    Authored(Say(3, Face::MimiiGlad, "[ 正論のミミィ ]", "たまに拾ったもの", "分けてくれるから、", "そこは助かってるけどね。", 4)),
    Authored(Say(4, Face::Hakase, "[ 焦るハカセ ]", "君はよくそういうことを", "平気で言えるね…。", 5)),
    Authored(Say(5, Face::Luna, "[ 沈黙のルナ ]", "（あまり関わらないで", "おこうかしら…）", 6)),
    Say(6, Face::Mimii, "[ 思い出したミミィ ]", "あ、そういえば最近は", "光り物を集めてるんだっけ？", 7),
    Johnny(7, "そうそう、特にコインは", "お気に入りなんだ。もし、", "見つけたら持ってきてよ。", 8),
    Say(8, Face::Mimii, "[ ぶつくさミミィ ]", "えー、タダ働きぃ？", 9),
    Johnny(9, "勿論タダとはいわないよ。", "僕の拾ったアイテムと交換", "ってのはどうかな？", 10),
    Authored(Say(10, Face::Mimii, "[ しぶしぶミミィ ]", "んー、拾ったものってのが", "気になるけど…", "ま、いっか。", 11)),
    Johnny(11, "やっほい。", "期待して待ってるよー！", 12),
    EndTalk(12, StoryFlag::JohnnyStage4TalkHeard),
};

// Numbered apart from the kGlad family. Answer one runs 2→3→4. Answer two runs 2→7, then to 6 (the
// farewell), then 9 (the end). Answer three runs 2→8 and skips the farewell, landing on 4, which
// closes the window with kSndTalkOn. After that, 5 holds the exchange open. The end records no
// flag, unlike the first talk's.
const TalkStep kStage4LaterSteps[] = {
    Johnny(0, kLonelyLine1, kLonelyLine2, 1),
    Johnny(1, kAskLine1, kAskLine2, 2),
    Ask(2, "あぁ、交換してやるよ。", "みーてーるーだーけー。", "（拾い物と交換かぁ…）", 3, 7, 8),
    Johnny(3, kGladLine, "くれるの？", 4),
    CloseWindow(4, kSndTalkOn, 5),
    KeepExchangeOpen(5),
    Johnny(6, kFarewell, 9),
    Johnny(7, "なーんだ、残念。あ、でも", "zudならそのうち交換", "してくれるよね！", 6),
    Johnny(8, "まぁ黙ってないで、", "とりあえず品揃えを", "見てってよ、ね？", 4),
    EndTalk(9, kNoFlag),
};

// ---- The gifts of stages 7 to 21 -----------------------------------------------------

const TalkStep kStage7GiftSteps[] = {
    Authored(Johnny(0, "拾い食い～は少年の夢～♪", "今日も元気に拾い食い～♪", 1)),
    Authored(Say(1, Face::Mimii, kTiredMimii, "相変わらずね、ジョニー…。", "お腹壊しても知らないわよ。", 2)),
    Johnny(2, "まぁまぁ、たまにいい物", "拾ったりするんだよ？", "はいこれ、おすそ分け。", 3),
    Gift(3, 2, ItemKind::SuperDango, 2, 4),
    Say(4, Face::None, "[ ナレーション ]", "超団子を2つもらった！", "（泥付き）", 5),
    Authored(Say(5, Face::MimiiGlad, "[ エガオのミミィ ]", "わーい、ありがとう！", "…泥は払って食べなさいよ、", "zud。", 6)),
    Authored(Johnny(6, "泥も栄養のうちだよ？", 7)),
    Authored(Say(7, Face::LunaTired, "[ 疑惑のルナ ]", "（本当に食べて大丈夫", "なのかしら…）", 8)),
    EndTalk(8, StoryFlag::JohnnyStage7TalkHeard),
};

// Same shape as stage 7's gift, but the Gift row comes at step 5, after four lines of banter. The
// narrator at 6 and three reactions lead to the end at 10, which records JohnnyStage9TalkHeard.
const TalkStep kStage9GiftSteps[] = {
    Authored(Johnny(0, "拾い食い～の神様はぁ～♪", "いつでも僕を見てるぅ～♪", 1)),
    Authored(Say(1, Face::Mimii, kTiredMimii, "神様も見てられない", "と思うけど。", 2)),
    Authored(Johnny(2, "そんなことないよ！", "拾い食いは心の修行なんだ。", 3)),
    Authored(Say(3, Face::Luna, "[ 話を合わすルナ ]", "そ、そうね。", "何事も修行よね…。", 4)),
    Johnny(4, "あ、分かってくれる？", "そんな君には…はい、", "おすそ分け。", 5),
    Gift(5, 4, ItemKind::SuperDango, 2, 6),
    Say(6, Face::None, "[ ナレーター ]", "超団子を2つもらった！", "（黄ばんでる）", 7),
    Authored(Say(7, Face::LunaTired, "[ 笑えないルナ ]", "……黄ばんでる…。", 8)),
    Authored(Say(8, Face::MimiiGlad, "[ 信頼のミミィ ]", "大丈夫よルナ、", "ジョニーがくれる物で", "お腹壊したことないから！", 9)),
    Authored(Say(9, Face::HakaseSerious, "[ 同情のハカセ ]", "（僕は何度か壊してるけど", "…黙っておこう）", 10)),
    EndTalk(10, StoryFlag::JohnnyStage9TalkHeard),
};

// At stage 11 the dango come with the first pass of the narrator's line.
const TalkStep kStage11GiftSteps[] = {
    Authored(Johnny(0, "やぁ、zud。相変わらず", "元気そうだね。", 1)),
    Authored(Say(1, Face::Mimii, kTiredMimii, "アンタこそ相変わらず", "拾い食いしてるのね。", "長老に言いつけるわよ？", 2)),
    Johnny(2, "そ、そんなこと言わないでよ。", "これで何とか内密に…。", 30),
    Gift(30, 3, ItemKind::SuperDango, 2, 3),
    Say(3, Face::None, "[ 天の声 ]", "山吹色のお菓子をもらった！", "（変色した超団子です）", 4),
    Authored(Say(4, Face::Mimii, "[ ノリノリミミィ ]", "お主も悪よのぅ…。", 5)),
    Authored(Johnny(5, "いえいえ、お代官様ほどでは", "ございません…。", 6)),
    Authored(Say(6, Face::MimiiGlad, "[ ノリノリミミィ ]", "ふぉっふぉっふぉ！", 7)),
    Authored(Say(7, Face::Johnny, "[ ノリノリジョニー ]", "はっはっは！", 8)),
    Authored(Say(8, Face::Luna, "[ 動揺のルナ ]", "な、何なのこの流れ…？", 9)),
    Authored(Say(9, Face::Hakase, "[ 冷静なハカセ ]", "いつものことだよ。", "気にしないで。", 10)),
    Authored(Say(10, Face::Luna, "[ 感心のルナ ]", "村のみんなって", "仲がいいのね…。", 11)),
    EndTalk(11, StoryFlag::JohnnyStage11TalkHeard),
};

// The narrator's "２つ" at step 6 is literal text, separate from the Gift row's count of 2 at step
// 5. Change the two together.
const TalkStep kStage13GiftSteps[] = {
    Authored(Johnny(0, "拾い食い、ハイ！", "拾い食い、ハイ！", "今日もいい日だ、ハイ！", 1)),
    Authored(Say(1, Face::Mimii, kTiredMimii, "…何それ。", 2)),
    Authored(Johnny(2, "拾い食い体操だよ。", "毎朝やってるんだ。", 3)),
    Authored(Say(3, Face::Mimii, kTiredMimii, "誰も見てないところで", "やってちょうだい。", 4)),
    Johnny(4, "今日はたくさん拾えたからね。", "はい、恒例のおすそ分け。", 5),
    Gift(5, 4, ItemKind::SuperDango, 2, 6),
    Say(6, Face::None, "[ ナレーター ]", "超団子を２つもらった！", "（賞味期限切れ）", 7),
    Authored(Say(7, Face::MimiiGlad, "[ 黒いミミィ ]", "賞味期限なんて", "食べられる限り無効よ！", 8)),
    Authored(Say(8, Face::Hakase, "[ ツッコミのハカセ ]", "いや、有効だよ！？", 9)),
    Authored(Say(9, Face::Luna, "[ 同情のルナ ]", "（ミミィもなかなか", "たくましいのね…）", 10)),
    EndTalk(10, StoryFlag::JohnnyStage13TalkHeard),
};

// First gift of ItemKind::ManDango instead of SuperDango. Step 8 jumps straight to 10 and no row
// is numbered 9, because each row's next id, not the numbering, chains the talk.
const TalkStep kStage15GiftSteps[] = {
    Authored(Johnny(0, "あ、zud！大丈夫なの？", "ケガはもういいの？", 1)),
    Authored(Say(1, Face::MimiiAngry, kTiredMimii, "見ての通りピンピンしてる", "わよ！", 2)),
    Authored(Johnny(2, "よかったぁ。", "みんな心配してたんだよ。", 3)),
    Authored(Say(3, Face::Mimii, kTiredMimii, "アンタも心配してくれたの？", "意外ね。", 4)),
    Johnny(4, "よーし、じゃあ今日は", "zudの復活記念だし", "ちょっと奮発しようかな！", 5),
    Gift(5, 4, ItemKind::ManDango, 2, 6),
    Say(6, Face::None, "[ ナレーター ]", "漢団子を2つもらった！", "（何か臭う）", 7),
    Authored(Say(7, Face::MimiiGlad, "[ 黒いミミィ ]", "奮発って言う割には", "臭いわね…。", 8)),
    Authored(Say(8, Face::Hakase, "[ 今さらなハカセ ]", "まぁ、今さらだよね。", 10)),
    EndTalk(10, StoryFlag::JohnnyStage15TalkHeard),
};

// Gift sits at step 6 after five lines. Its second argument is 5, the Johnny row just before it.
// Every gift table but stage 11's follows this pattern; stage 11 passes 3, the narrator row after
// its gift.
const TalkStep kStage17GiftSteps[] = {
    Authored(Johnny(0, "う～ん…あ、zud。", "ちょっと聞いてよ。", 1)),
    Authored(Say(1, Face::Mimii, "[ 一応聞くミミィ ]", "何よ、悩み事？", "珍しいわね。", 2)),
    Authored(Johnny(2, "拾い食いの極意って", "何だと思う？", 3)),
    Authored(Say(3, Face::Mimii, kTiredMimii, "知らないわよ！", "…まぁ、感謝して食べること", "じゃない？", 4)),
    Authored(Johnny(4, "感謝…", "そうか、感謝か…！", 5)),
    Johnny(5, "うん、ありがとう！", "何か分かった気がするよ！", "お礼に団子あげるね！", 6),
    Gift(6, 5, ItemKind::ManDango, 2, 7),
    Say(7, Face::None, "[ ナレーター ]", "漢団子を2つもらった！", "（何か臭う）", 8),
    Authored(Say(8, Face::Mimii, kTiredMimii, "感謝の気持ちが", "臭ってくるわね…。", 10)),
    EndTalk(10, StoryFlag::JohnnyStage17TalkHeard),
};

// The gift rises here to three ManDango. The narrator's "３つ" is text separate from the count
// argument of 3 and must be changed with it. Step 8 again skips to 10.
const TalkStep kStage19GiftSteps[] = {
    Authored(Johnny(0, "拾い食い、それは生きる術。", "拾い食い、それは心の糧。", 1)),
    Authored(Say(1, Face::Mimii, "[ 引いてるミミィ ]", "また何か始まったわ…。", 2)),
    Authored(Johnny(2, "拾い食い経典を書いてるんだ。", "みんなにも広めたくてね。", 3)),
    Authored(Say(3, Face::Mimii, kTiredMimii, "広めなくていいから。", 4)),
    Authored(Say(4, Face::Hakase, "[ 黙するハカセ ]", "………。", 5)),
    Johnny(5, "うん、分かってる。でも、", "喜ぶことならいいでしょ？", "はい、団子あげるね！", 6),
    Gift(6, 5, ItemKind::ManDango, 3, 7),
    Say(7, Face::None, "[ ナレーター ]", "漢団子を３つもらった！", "（くっついてる）", 8),
    Authored(Say(8, Face::MimiiGlad, "[ 考えるミミィ ]", "…ま、団子に罪はないわね。", 10)),
    EndTalk(10, StoryFlag::JohnnyStage19TalkHeard),
};

// Three ManDango at step 5 and the narrator at 6, then two reactions. Step 8 skips to the end at
// 10, which records JohnnyStage21TalkHeard.
const TalkStep kStage21GiftSteps[] = {
    Authored(Johnny(0, "やぁ、zud。", "いよいよ最後の戦いだね。", 1)),
    Authored(Say(1, Face::Mimii, "[ 疑問のミミィ ]", "何で知ってるのよ。", 2)),
    Authored(Johnny(2, "拾い食いしてると", "色んな噂が耳に入るんだ。", 3)),
    Authored(Say(3, Face::Mimii, "[ クライマックスミミィ ]", "そうよ、これで最後！", "絶対ルナを連れて帰る", "んだから！", 4)),
    Johnny(4, "オーケィ、気をつけてね。", "あ、これは餞別の団子ね。", 5),
    Gift(5, 4, ItemKind::ManDango, 3, 6),
    Say(6, Face::None, "[ 天の声 ]", "漢団子を３つもらった！", "（虫に喰われてる）", 7),
    Authored(Say(7, Face::MimiiGlad, "[ 団子慣れしたミミィ ]", "虫が食べるってことは、", "安全ってことよね！", 8)),
    Authored(Say(8, Face::HakaseSerious, "[ 考えるハカセ ]", "その理屈はどうだろう…。", 10)),
    EndTalk(10, StoryFlag::JohnnyStage21TalkHeard),
};

// ---- The exchange talks of stages 7 to 21 ----------------------------------------------

// The rows every exchange talk shares after its own lines.
constexpr TalkStep Open() {
    // Step 5 of each exchange talk closes the window with kSndTalkOn and moves to step 6. The glad
    // answer, and any reply that agrees anyway, jumps here directly.
    return CloseWindow(kOpen, kSndTalkOn, kExchange);
}
// Step 6 of each exchange talk.
constexpr TalkStep HoldOpen() {
    // Unlike the other rows, KeepExchangeOpen is given no next step id.
    return KeepExchangeOpen(kExchange);
}
// Step 10 of each exchange talk.
constexpr TalkStep Done() {
    // kNoFlag means the exchange talks, unlike the gift talks, record no story flag when they end.
    return EndTalk(kEnd, kNoFlag);
}

// Answer two goes to kSecond and then kGoodbye. Answer three goes to kThird, whose line ends by
// showing the goods and jumps to kOpen, so that answer opens the exchange too.
const TalkStep kStage7ExchangeSteps[] = {
    Johnny(0, kLonelyLine1, kLonelyLine2, 1),
    Authored(Johnny(1, "せっかく拾い食いの", "いいスポット見つけたのに。", 2)),
    Johnny(2, kAskLine1, kAskLine2, kChoice),
    Ask(kChoice, "あぁ、俺のコインを見てくれ。", "拾い物と交換？片腹痛いわ！", "コイン？何の話だ？", kGlad, kSecond, kThird),
    Johnny(kGlad, kGladLine, "くれるの？", kOpen),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, kFarewell, kEnd),
    Authored(Johnny(kSecond, "コインも拾い物じゃないの？", "…まぁいいや、またね。", kGoodbye)),
    Authored(Johnny(kThird, "またまたぁ！zudったら", "とぼけちゃって。", "はい、これが品揃えだよ！", kOpen)),
    Done(),
};

// Both other replies, kSecond and kThird, end at kGoodbye, so only the first answer reaches kOpen.
const TalkStep kStage9ExchangeSteps[] = {
    Johnny(0, kLonelyLine1, kLonelyLine2, 1),
    Authored(Johnny(1, "みんなで地下に行っちゃう", "から寂しいよ。", 2)),
    Johnny(2, kAskLine1, kAskLine2, kChoice),
    Ask(kChoice, "至高のコインをお見せしよう。", "嫌だ！これは俺のコインだ！", "コインまで食べるつもりか？", kGlad, kSecond,
        kThird),
    Authored(Johnny(kGlad, "し…至高のコイン！？", "ぜ、ぜひ見せて！", kOpen)),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, kFarewell, kEnd),
    Authored(Johnny(kSecond, "１００枚集めても１ＵＰとか", "しないのに…。", "まぁ、また今度ね。", kGoodbye)),
    Authored(Johnny(kThird, "え？コインは食べ物じゃない", "よ、zud。大丈夫？", kGoodbye)),
    Done(),
};

// Every answer opens the exchange: kGlad, kSecond and kThird all jump to kOpen. The choice never
// leads to kGoodbye here.
const TalkStep kStage11ExchangeSteps[] = {
    Authored(Johnny(0, "zudもいよいよお腹を", "すかせてきたね？", 1)),
    Authored(Johnny(1, "拾い食い仲間が増えるのは", "嬉しいなぁ。", 2)),
    Johnny(2, kAskLine1, kAskLine2, kChoice),
    Ask(kChoice, "勿論だとも、心の友よ！", "甘ったれるな、心の友よ！", "皆まで言うな、心の友よ！", kGlad, kSecond, kThird),
    Authored(Johnny(kGlad, "どこかのガキ大将みたいな", "セリフだね…。", "まぁいいや、見てって！", kOpen)),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, kFarewell, kEnd),
    Authored(Johnny(kSecond, "そんなこと言って交換", "してくれるんでしょ？", "はい、どうぞ！", kOpen)),
    Authored(Johnny(kThird, "そうだね！心の友よ！", "さぁ、見てってよ！", kOpen)),
    Done(),
};

// Only answer one reaches kOpen. The farewell at kGoodbye is its own literal rather than either
// shared farewell constant.
const TalkStep kStage13ExchangeSteps[] = {
    Authored(Johnny(0, "最近のzudは雰囲気が", "変わったね。", "まさか拾い食いを…？", 1)),
    Authored(Johnny(1, "違うの？なーんだ。", 2)),
    Johnny(2, kAskLine1, kAskLine2, kChoice),
    Ask(kChoice, "俺のコインを拝ませてやる！", "そんなわけないだろう？", "拾い食いヤー…だと？", kGlad, kSecond, kThird),
    Authored(Johnny(kGlad, "な、なんて輝きだ…！", "どれと交換する？", kOpen)),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, "またよろしくね。", kEnd),
    Authored(Johnny(kSecond, "そんなわけないの？", "…残念だなぁ。", kGoodbye)),
    Authored(Johnny(kThird, "うん、zudは拾い食い８段", "の腕前だよ。", "いつか教えてあげるね。", kGoodbye)),
    Done(),
};

// Step 2 is this stage's own question instead of kAskLine1/2. Answer two goes to kGoodbye, while
// answer three explains and, as at stage 7, jumps to kOpen.
const TalkStep kStage15ExchangeSteps[] = {
    Authored(Johnny(0, "みんな行くんだね。", "ルナちゃんを助けに。", 1)),
    Authored(Johnny(1, "僕は一緒に行けないけど、", "せめて応援させてよ。", 2)),
    Johnny(2, "あ、もちろんコインと交換", "だけどね！", kChoice),
    Ask(kChoice, "交換上等ッ！！", "この一大事に交換だと！？", "コイン集めてどうするの？", kGlad, kSecond, kThird),
    Authored(Johnny(kGlad, "いいね、その心意気！", "どれにする？", kOpen)),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, kFarewellCalm, kEnd),
    Authored(Johnny(kSecond, "うん、拾い食い法で定められ", "てるんだ。", "一大事でも交換は交換！", kGoodbye)),
    Authored(Johnny(kThird, "観賞するんだよ。", "キラキラしてて綺麗でしょ？", "じゃ、見てって！", kOpen)),
    Done(),
};

// The question at step 2 is written for this stage. Answers two and three both end at kGoodbye
// with kFarewellCalm.
const TalkStep kStage17ExchangeSteps[] = {
    Authored(Johnny(0, "よーし、決めた！", "僕も何か役に立つんだ！", 1)),
    Authored(Johnny(1, "拾い食いで鍛えた目利きで", "いい物を拾ってくるよ！", 2)),
    Johnny(2, "だから、まずはzud達の", "サポートをしなきゃね！", "何か交換していく？", kChoice),
    Ask(kChoice, "ああ、旅立つお前に餞別だ。", "いや、拾い物はやっぱり嫌だ。", "どこで団子とか拾ってるの？", kGlad, kSecond,
        kThird),
    Authored(Johnny(kGlad, "ナイス心遣い！", "どれと交換する？", kOpen)),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, kFarewellCalm, kEnd),
    Authored(Johnny(kSecond, "もう遅いよ…。君はもう", "何度も食べてるじゃない。", kGoodbye)),
    Authored(Johnny(kThird, "それは企業秘密さ。", "拾い食い道は奥が深いよ。", kGoodbye)),
    Done(),
};

// As at stage 17, only answer one opens the exchange, and both other replies close at kGoodbye.
const TalkStep kStage19ExchangeSteps[] = {
    Authored(Johnny(0, "拾い食いとは…", "生きることなり。", "…うん、いい言葉だ。", 1)),
    Authored(Johnny(1, "拾い食い経典、", "第一章にしようっと。", 2)),
    Johnny(2, "でも、頑張らなきゃね！", "…あ、コイン集まった？", "何か交換していく？", kChoice),
    Ask(kChoice, "ああ、いつものを頼む。", "ああ、一番いい物を頼む。", "ああ、経典を一冊頼む。", kGlad, kSecond, kThird),
    Authored(Johnny(kGlad, "ＯＫ、いつものだね。", "はい、どうぞ！", kOpen)),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, kFarewellCalm, kEnd),
    Authored(Johnny(kSecond, "一番いい物は渡せないよ。", "僕のおやつだからね。", kGoodbye)),
    Authored(Johnny(kThird, "その必要ないよ。", "zudはもう歩く経典だから。", kGoodbye)),
    Done(),
};

// Stage 21 asks at step 1; it has no step 2.
const TalkStep kStage21ExchangeSteps[] = {
    Authored(Johnny(0, "みんなの冒険も、いよいよ", "クライマックスだね。", 1)),
    Johnny(1, "気合ついでに、交換でも", "しようか！", "何か欲しい物ある？", kChoice),
    Ask(kChoice, "拾い物が欲しい。", "拾い食い経典が欲しい。", "お前が欲しい。", kGlad, kSecond, kThird),
    Authored(Johnny(kGlad, "拾い物しかないから", "好きなのを選んでね！", kOpen)),
    Open(),
    HoldOpen(),
    Johnny(kGoodbye, kFarewellCalm, kEnd),
    Authored(Johnny(kSecond, "歩く教典が何言ってるのさ。", "ホント、冗談がうまいね。", kGoodbye)),
    Authored(Johnny(kThird, "ごめん、僕は拾える物にしか", "興味がないんだ…。", kGoodbye)),
    Done(),
};

}  // namespace

// The stage 4 first talk and the gift tables end on a StoryFlag. The stage 4 later talk and every
// exchange table end on kNoFlag.
const TalkTable kJohnnyStage4FirstTalk = MakeTalkTable("room 2: ジョニー, stage 4, first", kStage4FirstSteps);
const TalkTable kJohnnyStage4LaterTalk = MakeTalkTable("room 2: ジョニー, stage 4, later", kStage4LaterSteps);
const TalkTable kJohnnyStage7GiftTalk = MakeTalkTable("room 2: ジョニー, stage 7, gift", kStage7GiftSteps);
const TalkTable kJohnnyStage9GiftTalk = MakeTalkTable("room 2: ジョニー, stage 9, gift", kStage9GiftSteps);
const TalkTable kJohnnyStage11GiftTalk = MakeTalkTable("room 2: ジョニー, stage 11, gift", kStage11GiftSteps);
const TalkTable kJohnnyStage13GiftTalk = MakeTalkTable("room 2: ジョニー, stage 13, gift", kStage13GiftSteps);
const TalkTable kJohnnyStage15GiftTalk = MakeTalkTable("room 2: ジョニー, stage 15, gift", kStage15GiftSteps);
const TalkTable kJohnnyStage17GiftTalk = MakeTalkTable("room 2: ジョニー, stage 17, gift", kStage17GiftSteps);
const TalkTable kJohnnyStage19GiftTalk = MakeTalkTable("room 2: ジョニー, stage 19, gift", kStage19GiftSteps);
const TalkTable kJohnnyStage21GiftTalk = MakeTalkTable("room 2: ジョニー, stage 21, gift", kStage21GiftSteps);
// One exchange table per odd stage from 7 to 21. Each is built on the shared step constants and on
// the Open, HoldOpen and Done rows.
const TalkTable kJohnnyStage7ExchangeTalk = MakeTalkTable("room 2: ジョニー, stage 7, exchange", kStage7ExchangeSteps);
const TalkTable kJohnnyStage9ExchangeTalk = MakeTalkTable("room 2: ジョニー, stage 9, exchange", kStage9ExchangeSteps);
const TalkTable kJohnnyStage11ExchangeTalk =
    MakeTalkTable("room 2: ジョニー, stage 11, exchange", kStage11ExchangeSteps);
const TalkTable kJohnnyStage13ExchangeTalk =
    MakeTalkTable("room 2: ジョニー, stage 13, exchange", kStage13ExchangeSteps);
const TalkTable kJohnnyStage15ExchangeTalk =
    MakeTalkTable("room 2: ジョニー, stage 15, exchange", kStage15ExchangeSteps);
const TalkTable kJohnnyStage17ExchangeTalk =
    MakeTalkTable("room 2: ジョニー, stage 17, exchange", kStage17ExchangeSteps);
const TalkTable kJohnnyStage19ExchangeTalk =
    MakeTalkTable("room 2: ジョニー, stage 19, exchange", kStage19ExchangeSteps);
const TalkTable kJohnnyStage21ExchangeTalk =
    MakeTalkTable("room 2: ジョニー, stage 21, exchange", kStage21ExchangeSteps);
