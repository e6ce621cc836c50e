// The other villagers' talks in the square (room 2): ベス on the roofs at
// every villager stage, with his lessons on the five forms at stage 7;
// ミミィ's little sister モモォ and the owl ムムゥ at stage 7; ミミィ's
// mother ママァ at stage 11.
//
// Each villager has a first talk of the stage, which sets its flag at the
// end, and a shorter later talk. ベス's two talks of stage 7 lead into one
// lesson menu, a table of its own that both hand over to.
#include "story/talk/talks.h"
#include "story/talk/villagers.h"
#include "frame/story_flags.h"

namespace {

// This plate is used only for ベス's lesson lines, through Teacher. His other lines go through Bess,
// or through Say with plates of their own such as 悟りのベス and 地獄耳のベス.
constexpr const char* kTeacherPlate = "[ 変装の師匠ベス ]";
constexpr const char* kMamaaPlate = "[ 溢れる母性 ママァ ]";
constexpr const char* kMumuuPlate = "[ モモォの面倒を見るムムゥ ]";

// Each helper fixes a face and a plate and forwards the rest, the lines and then the next step, to
// Say unchanged. The number of lines is therefore whatever Say accepts; for example, Teacher(10,
// "さぁ、どれについて", "聞きたい？", kMenuFirst) is a two-line Say.
template <typename... LinesAndNext>
constexpr TalkStep Teacher(int16_t step, LinesAndNext... linesAndNext) {
    return Say(step, Face::Bess, kTeacherPlate, linesAndNext...);
}
template <typename... LinesAndNext>
constexpr TalkStep Mamaa(int16_t step, LinesAndNext... linesAndNext) {
    return Say(step, Face::Mamaa, kMamaaPlate, linesAndNext...);
}
template <typename... LinesAndNext>
constexpr TalkStep Mumuu(int16_t step, LinesAndNext... linesAndNext) {
    return Say(step, Face::Mumuu, kMumuuPlate, linesAndNext...);
}
// Mimii fixes only the face. The plate is passed on each call because her lines carry many
// different plates, as in the stage 17 countdown.
template <typename... LinesAndNext>
constexpr TalkStep Mimii(int16_t step, const char* plate, LinesAndNext... linesAndNext) {
    return Say(step, Face::Mimii, plate, linesAndNext...);
}

// ---- ベス's lessons (stage 7) -----------------------------------------------------------

// The lesson's steps: the offer's answers, the menu pages, the way out.
constexpr int16_t kOffer = 8;
// In both lesson talks, kOffer's Ask picks among these in order. Accepting goes to 9 in the menu
// table, while refusing goes to 15 and hesitating to 16, which each talk defines itself.
constexpr int16_t kAccept = 9, kRefuse = 15, kHesitate = 16;
// The three menu pages chain through their last rows: 11's それ以外 goes to 12, 12's goes to 13, and
// 13's goes back to 11. Only 13's third row, to 32, leaves the menu.
constexpr int16_t kMenuFirst = 11, kMenuSecond = 12, kMenuThird = 13;
// This is the anything-else line after the western lesson. The later talk's primitive lesson ends
// here and asks again before page 12, while the first talk's goes straight to 12.
constexpr int16_t kAfterWestern = 28;
// Step 30 in the menu table points here, but each talk defines this step through PrimitiveLast, so
// the menu lists it among its own steps.
constexpr int16_t kPrimitiveLast = 31;
// Reached from the third row of page 13; each talk defines it through LeaveMenu.
constexpr int16_t kLeaveMenu = 32;
// Only the first talk has this key hint. Its LeaveMenu comes here and then goes to 14, while the
// later talk's LeaveMenu goes straight to 14.
constexpr int16_t kKeyHint = 140;
// Every way out of both lesson talks, whether leaving the menu, refusing or hesitating, ends at
// this step. Here EndTalk sets StoryFlag::BessStage7TalkHeard.
constexpr int16_t kLessonEnd = 14;

// Shared by the offer line of both talks: step 7 in the first and step 2 in the later one.
constexpr const char* kOfferLine2 = "手に入れた変装の説明は";
constexpr const char* kOfferLine3 = "いるかい？";
// The anything-else line at 21, 28 and 36, each going back to the page its lesson came from: 21 to
// page 11, 28 to page 12 and 36 to page 13. The normal and samurai lessons both end at 21.
constexpr const char* kAnythingElse = "他には何が聞きたい？";

// The menu and the lessons both talks share; the primitive lesson's last
// row and the way out differ by talk and stand in each talk's table.
const TalkStep kLessonMenuSteps[] = {
    Teacher(kAccept, "よし、まかせてくれ。", "（これが最後の出番だったり", "　しないだろうね。）", 10),
    Teacher(10, "さぁ、どれについて", "聞きたい？", kMenuFirst),
    Ask(kMenuFirst, "ノーマルzud", "侍zud", "それ以外", 17, 22, kMenuSecond),
    Ask(kMenuSecond, "西部zud", "原始zud", "それ以外", 25, 29, kMenuThird),
    Ask(kMenuThird, "マフィアzud", "それ以外", "やっぱりいいや", 33, kMenuFirst, kLeaveMenu),
    Teacher(17, "いつものキミの姿だね。", "攻撃手段はブーメラン。", 18),
    Teacher(18, "攻撃力は中くらい、", "射程は長いけど、", "連射性は良くないね。", 20),
    Teacher(20, "一度に多くの敵を", "狙えるのが強みかな。", 21),
    Teacher(21, kAnythingElse, kMenuFirst),
    Teacher(22, "キミが武士道を志した姿だね。", "攻撃手段は刀。", 23),
    Teacher(23, "攻撃力は高いが、", "射程は短い。", "連射性はなかなか良いね。", 24),
    Teacher(24, "その攻撃力と連射性を", "活かした接近戦が最大の", "持ち味だね。", 21),
    Teacher(25, "キミのウェスタンな姿だね。", "攻撃手段は銃。", 26),
    Teacher(26, "１発の攻撃力は低いけど、", "射程と連射性は全武器中一番。", "弾切れはないよ。", 27),
    Teacher(27, "その射程を活かして、", "遠距離から攻めよう。", "トリガーハッピー万歳だね。", kAfterWestern),
    Teacher(kAfterWestern, kAnythingElse, kMenuSecond),
    Teacher(29, "原始の鼓動に目覚めた姿だね。", "攻撃手段は投てき。", 30),
    Teacher(30, "１発の攻撃力は最低で、", "射程は変則的で弧を描く。", "でも、６発まで連射できるよ。", kPrimitiveLast),
    Teacher(33, "マフィアとして生きる姿だね。", "攻撃手段はトンファー。", 34),
    Teacher(34, "攻撃力は最高だけど、", "射程は非常に短い。", "連射性はそこそこだね。", 35),
    Teacher(35, "この武器に限って、", "敵の弾攻撃をかき消すことが", "出来るから忘れないでね。", 36),
    Teacher(36, kAnythingElse, kMenuThird),
};
// These are the two steps the menu points to but does not define; each talk defines them with its
// own next step.
const int16_t kLessonMenuOwnSteps[] = {kPrimitiveLast, kLeaveMenu};
// The menu's rows each talk hands over to.
const int16_t kLessonFirstOwnSteps[] = {kAccept, kMenuSecond};
// Both talks enter the menu at kAccept. They come back into it at different steps after the
// primitive lesson: 12 in the first talk and 28 in the later one.
const int16_t kLessonLaterOwnSteps[] = {kAccept, kAfterWestern};

// Builds step 31 with the same words in both talks; only the next step differs.
constexpr TalkStep PrimitiveLast(int16_t next) {
    return Teacher(kPrimitiveLast, "その変則的な軌道と、", "高い連射性で、他には無い", "戦い方が可能だね。", next);
}
// Builds step 32 with the same words in both talks. Its next step is 140 in the first talk and 14
// in the later one.
constexpr TalkStep LeaveMenu(int16_t next) {
    return Teacher(kLeaveMenu, "そうかい？", "出番が少なくて", "残念だなぁ。", next);
}
// Step 16 is identical in both talks and ends at 14.
constexpr TalkStep Hesitate() {
    return Say(kHesitate, Face::Bess, "[ 悟りのベス ]", "…無言は迷いの証明。", "拒絶に傾いた意思が見えるね。",
               "聞きたくなったらまた来なよ。", kLessonEnd);
}

// No step number is defined both here and in the menu table. This talk uses 0 to 8, 14 to 16, 31,
// 32 and 140, while the menu uses 9 to 13, 17, 18, 20 to 30 and 33 to 36. Accepting runs 8, then 9
// and 10 in the menu, then page 11.
const TalkStep kLessonFirstSteps[] = {
    Bess(0, "やぁ、zud。…ん？", "変装セットを手に入れたのか。", "珍しいのによく見つけたね。", 1),
    Authored(Say(1, Face::MimiiGlad, "[ 笑顔のミミィ ]", "ベス仕込みの変装術が", "役に立つわね！", 2)),
    Bess(2, "それは光栄だね。", 3),
    Say(3, Face::Luna, "[ 小声のルナ ]", "（ベスさんも変装するの？）", 4),
    Authored(Say(4, Face::Hakase, "[ 小声のハカセ ]", "（うん、以前テッケンさんに", "変装して村を歩いてたら、", "本人に見つかってね…）", 5)),
    Say(5, Face::Bess, "[ 地獄耳のベス ]", "…あれは痛かったなぁ。", 6),
    Authored(Say(6, Face::Luna, "[ 見直すルナ ]", "（高度な変装術に地獄耳…", "ただ者じゃないわね）", 7)),
    Say(7, Face::Bess, "[ 地獄耳のベス ]", "そういえば…", kOfferLine2, kOfferLine3, kOffer),
    Ask(kOffer, "うん、お願い。", "俺をなめるな！", "（どうしよっかなー…）", kAccept, kRefuse, kHesitate),
    PrimitiveLast(kMenuSecond),
    LeaveMenu(kKeyHint),
    Teacher(kKeyHint, "ちなみにｓキーで簡単に", "変装を変えることも出来る", "から忘れないでね。", kLessonEnd),
    Say(kRefuse, Face::Bess, "[ 混乱のベス ]", "う、うん…ごめん。", "（僕、何かしたっけ？）", kLessonEnd),
    Hesitate(),
    EndTalk(kLessonEnd, StoryFlag::BessStage7TalkHeard),
};

// The later talk uses 0, 1, 2, 8, 14 to 16, 31 and 32, so it also keeps clear of the menu's
// numbers. It sets the same flag at 14 as the first talk.
const TalkStep kLessonLaterSteps[] = {
    Say(0, Face::Bess, "[ どこかの田舎を思うベス ]", "テッケンは見た目は恐いが…", 1),
    Say(1, Face::Bess, "[ どこかの田舎を思うベス ]", "本当に恐い奴だよ。", 2),
    Bess(2, "ところで…", kOfferLine2, kOfferLine3, kOffer),
    Ask(kOffer, "師匠、お願いします！", "結構、己の経験から学ぶ！", "（習うより慣れろ、かなぁ…）", kAccept, kRefuse,
        kHesitate),
    PrimitiveLast(kAfterWestern),
    LeaveMenu(kLessonEnd),
    Say(kRefuse, Face::Bess, "[ 残念なベス ]", "まぁ…そういう考え方も", "アリだよね。", "（せっかくの出番が…）", kLessonEnd),
    Hesitate(),
    EndTalk(kLessonEnd, StoryFlag::BessStage7TalkHeard),
};

// ---- ベス's other talks ------------------------------------------------------------------

const TalkStep kBessStage4FirstSteps[] = {
    Authored(Bess(0, "やぁ、zud。", "今日はにぎやかだね。", 1)),
    Authored(Bess(1, "ん？", "見かけない子だね。", 2)),
    Say(2, Face::Luna, "[ 新しい友達ルナ ]", "はい、ルナといいます。", "以後お見知りおきを。", 3),
    Mimii(3, "[ 説明のミミィ ]", "彼はベス。いつも屋根の上で", "遠い目してる変わり者。", "あと理屈っぽい。", 4),
    Authored(Say(4, Face::MimiiGlad, "[ 毒舌のミミィ ]", "てんで役に立たないから", "気にしなくていいわよ。", 5)),
    Authored(Bess(5, "…心に土足どころか", "スパイクで踏み込んで", "くるね、ミミィは…。", 6)),
    EndTalk(6, StoryFlag::BessStage4TalkHeard),
};
// The later talks are short and most end with kNoFlag. The only later talks here that set a flag
// are stage 9's and ベス's later lesson.
const TalkStep kBessStage4LaterSteps[] = {
    Bess(0, "ミミィは口は悪いけど…", 1),
    Bess(1, "悪い子じゃないよ。", "（たぶん）", 2),
    EndTalk(2, kNoFlag),
};

// Step numbers need not run in order or without gaps: here 2 goes to 300 and on to 3, 5 jumps to
// 8, and 16 to 18. Only the next links set the order.
const TalkStep kBessStage9FirstSteps[] = {
    Authored(Bess(0, "やぁ、みんな。", "最近はずいぶん", "頑張ってるみたいだね。", 1)),
    Authored(Mimii(1, "[ 笑顔のミミィ ]", "まぁね！", "zudも２段ジャンプ", "できるようになったし！", 2)),
    Authored(Bess(2, "そう、それはいいことだね。", "僕もいつか、格好良く", "なりたいものだよ。", 300)),
    Mimii(300, "[ 疑問のミミィ ]", "格好良い？", 3),
    Authored(Bess(3, "自分が納得できる道を", "迷わず進める…", "そんな男になりたいんだ。", 4)),
    Authored(Bess(4, "後悔だけはしないように", "生きていきたいのさ。", 5)),
    Mimii(5, "[ 理解できないミミィ ]", "んー…２行でよろしく。", 8),
    Authored(Bess(8, "格好良く生きたいよね、", "ってこと。", 9)),
    Authored(Say(9, Face::MimiiGlad, "[ 理解したミミィ ]", "何だ、最初っからそう", "言いなさいよ。", 10)),
    Authored(Say(10, Face::Hakase, "[ 疑問のハカセ ]", "また何か後悔するような", "ことでもあったの？", 11)),
    Authored(Bess(11, "いや…、ママァさんの料理", "をつまみ食いしようとして", "ミミィに変装したんだけど…", 12)),
    Authored(Bess(12, "モモォちゃんに一瞬で", "見破られてね…。", 13)),
    Authored(Bess(13, "結局ママァさんにも", "こっぴどく叱られたよ。", 14)),
    Say(14, Face::LunaTired, "[ 直視できないルナ ]", "（うわぁ～…）", 15),
    Authored(Say(15, Face::MimiiAngry, "[ 怒りのミミィ ]", "あたしん家のご飯に", "何してくれてんのよ！！", 16)),
    Authored(Bess(16, "ご、ごめん！", "もうしないよ！", 18)),
    Authored(Say(18, Face::Hakase, "[ 若干引いてるハカセ ]", "（やっぱりミミィに変装", "したのが一番まずいよね…）", 19)),
    EndTalk(19, StoryFlag::BessStage9TalkHeard),
};
// The later talk sets the flag again at its end.
const TalkStep kBessStage9LaterSteps[] = {
    Authored(Bess(0, "ジョニーに食べ物を", "分けてもらおうかな…。", 1)),
    Authored(Bess(1, "でも、あれは拾い物", "なんだよね…。", 2)),
    EndTalk(2, StoryFlag::BessStage9TalkHeard),
};

// The steps run 0 to 2, then 300, then 3 to 5, then 8, 9, 100 and 10, ending at 20, where EndTalk
// sets BessStage11TalkHeard.
const TalkStep kBessStage11FirstSteps[] = {
    Authored(Bess(0, "やぁ、zud。", "今日もいい眺めだよ。", 1)),
    Authored(Mimii(1, "[ 追求のミミィ ]", "何でアンタいっつも", "高いところにいるのよ。", 2)),
    Authored(Bess(2, "高いところから見る景色が", "好きなんだ。", "視点が変わるからね。", 300)),
    Mimii(300, "[ 疑問のミミィ ]", "視点？", 3),
    Authored(Bess(3, "いつもと視点が変わると", "見えなかったものが", "見えてくるんだよ。", 4)),
    Authored(Bess(4, "人の心もそうさ。", "離れて見ると、", "よく分かることもある。", 5)),
    Authored(Mimii(5, "[ 毒舌のミミィ ]", "アンタはどの距離から見ても", "よく分からないわよ。", 8)),
    Bess(8, "…今日も絶好調だね。", 9),
    Mimii(9, "[ 毒舌のミミィ ]", "アンタもいつも通りね。", 100),
    Say(100, Face::Hakase, "[ 黙するハカセ ]", "（怖い会話だなぁ…。）", 10),
    Say(10, Face::Luna, "[ 黙するルナ ]", "（怖い会話ねぇ…。）", 20),
    EndTalk(20, StoryFlag::BessStage11TalkHeard),
};
const TalkStep kBessStage11LaterSteps[] = {
    Authored(Bess(0, "高い視点もいいけど…、", "たまには地面もいいね。", 1)),
    Authored(Bess(1, "落ち着くよ。", 2)),
    EndTalk(2, kNoFlag),
};

// Following the links, the steps run 0, 1, 2, 300, 3, 4, 5, 8, 9, 10 and 11.
const TalkStep kBessStage13FirstSteps[] = {
    Authored(Bess(0, "はぁ……。", "僕って、もしかして", "影が薄いのかな…。", 1)),
    Mimii(1, "[ 毒舌のミミィ ]", "今さら気付いたの？", 2),
    Authored(Bess(2, "ちょっとぉお！！", "そこは否定してよ！", 300)),
    Authored(Mimii(300, "[ 毒舌のミミィ ]", "ちょっと何を言ってるのか", "分からないわね。", 3)),
    Authored(Bess(3, "待って待って！", "話を聞いてよ！", 4)),
    Authored(Mimii(4, "[ 本音のミミィ ]", "えー。だってベスの話って", "長いし理屈っぽいし…。", 5)),
    Authored(Bess(5, "そ、そこは頑張って", "聞いてよ…。", 8)),
    Mimii(8, "[ 意地悪ミミィ ]", "だめー、また今度ね。", 9),
    Bess(9, "そ、そんな…。", 10),
    Say(10, Face::Luna, "[ 同情のルナ ]", "（ちょっと可哀想かも。）", 11),
    EndTalk(11, StoryFlag::BessStage13TalkHeard),
};
const TalkStep kBessStage13LaterSteps[] = {
    Authored(Bess(0, "あぁ…話を聞いてもらう", "約束、忘れないでね…。", 1)),
    Say(1, Face::MimiiAngry, "[ 居心地の悪いミミィ ]", "もう、今度は絶対聞くから！", 2),
    EndTalk(2, kNoFlag),
};

// As in the other first talks, step 2 goes to 300 and back to 3. EndTalk at 11 sets
// BessStage15TalkHeard.
const TalkStep kBessStage15FirstSteps[] = {
    Authored(Bess(0, "あ、zud。", "もう起きて大丈夫なのかい？", 1)),
    Authored(Bess(1, "それで…これから", "どうするつもりなんだい？", 2)),
    Say(2, Face::MimiiAngry, "[ 説明のミミィ ]", "リベンジよ！", "ルナを助けて、地上侵攻も", "止めてみせるわ！", 300),
    Authored(Bess(300, "そっか…うん。", "君達らしいね。", 3)),
    Authored(Bess(3, "僕は…正直、怖いよ。", "zudが敗けるような", "相手なんだろう？", 4)),
    Authored(Bess(4, "でも、後悔はしたくない。", "僕も僕にできることを", "探してみるよ。", 5)),
    Authored(Bess(5, "…とりあえず、屋根の上で", "考えることにするよ。", 8)),
    Mimii(8, "[ 回想のミミィ ]", "結局いつも通りなのね。", 9),
    Bess(9, "え…？う、うん！", 10),
    Say(10, Face::Hakase, "[ 黙するハカセ ]", "（分かりやすいなぁ…。）", 11),
    EndTalk(11, StoryFlag::BessStage15TalkHeard),
};
const TalkStep kBessStage15LaterSteps[] = {
    Authored(Bess(0, "よし、後悔しないために", "まずは屋根に登ろう。", 1)),
    Mimii(1, "[ 呆れるミミィ ]", "（色々とダメ臭いわね。）", 2),
    EndTalk(2, kNoFlag),
};

// The plate for ミミィ's countdown lines at 4, 8, 10 and 12, which alternate with ベス's lines at 5, 9,
// 11 and 13.
constexpr const char* kTimekeeper = "[ 制限時間のミミィ ]";
const TalkStep kBessStage17FirstSteps[] = {
    Authored(Bess(0, "やぁ、zud。", "僕、決めたんだ。", "屋根から降りるって。", 1)),
    Mimii(1, "[ 疑問のミミィ ]", "どんな心境の変化よ。", 2),
    Authored(Bess(2, "うん、よく聞いてくれたね。", "話せば長くなるんだけど…", 300)),
    Mimii(300, "[ 早めの決断のミミィ ]", "あ、やっぱりいいや。", 3),
    Authored(Bess(3, "ちょっ…！", "聞いてよ！", 4)),
    Mimii(4, kTimekeeper, "40秒以内でまとめてね。", 5),
    Authored(Bess(5, "え！？じ、自分の無力さとか", "そういうものを…", 8)),
    Mimii(8, kTimekeeper, "あと30秒ー。", 9),
    Authored(Bess(9, "あぁ、えっと…口では", "うまく言えないけど…", 10)),
    Mimii(10, kTimekeeper, "あと20秒ー。", 11),
    Authored(Bess(11, "うぁぁあ…、机上の空論で、", "高みの見物はもうやめ", "ようかなって…！", 12)),
    Mimii(12, kTimekeeper, "あと10秒ー。", 13),
    Authored(Bess(13, "高い場所なら屋根でも木でも", "同じだと気付いたんだ！", 14)),
    Mimii(14, "[ 呆れるミミィ ]", "…そぅ。", 15),
    EndTalk(15, StoryFlag::BessStage17TalkHeard),
};
const TalkStep kBessStage17LaterSteps[] = {
    Authored(Bess(0, "あぁ、スッキリした！！", "話を聞いてもらえるって", "いいものだね！", 1)),
    Mimii(1, "[ 呆れるミミィ ]", "ヨカッタネ。", 2),
    EndTalk(2, kNoFlag),
};

// Step 300 sits between 2 and 3, and the talk ends at 8 after 5.
const TalkStep kBessStage19FirstSteps[] = {
    Authored(Bess(0, "やぁ、みんな。", "見てよ、ついに屋根から", "降りたんだ。", 1)),
    Authored(Bess(1, "地に足をつけて生きる。", "これが僕の新しい生き方さ。", 2)),
    Mimii(2, "[ 呆れるミミィ ]", "ここ木の上だけどね。", 300),
    Authored(Bess(300, "これは大きな前進だと思うな。", "屋根より低いからね。", 3)),
    Mimii(3, "[ 呆れるミミィ ]", "もしもーし。", 4),
    Authored(Bess(4, "よし、まずはそんな自分を", "イメージするところから", "始めよう。", 5)),
    Mimii(5, "[ 呆れるミミィ ]", "結局いつも通りじゃない。", 8),
    EndTalk(8, StoryFlag::BessStage19TalkHeard),
};
const TalkStep kBessStage19LaterSteps[] = {
    Authored(Bess(0, "イメージするのも疲れるなぁ。", "ちょっと休憩しよう。", 1)),
    Mimii(1, "[ 呆れるミミィ ]", "ダメすぎるわ、この男…。", 2),
    EndTalk(2, kNoFlag),
};

// The plate of ミミィ's lines at 3, 4 and 5, which follow one another before ベス's last line at 6.
constexpr const char* kSharpMimii = "[ 毒舌のミミィ ]";
const TalkStep kBessStage21FirstSteps[] = {
    Authored(Bess(0, "やぁ、みんな。", "また屋根に戻ってきたよ。", 1)),
    Authored(Mimii(1, "[ 呆れるミミィ ]", "あれ？屋根は卒業したんじゃ", "なかったの？", 2)),
    Authored(Bess(2, "色々考えた結果ね、", "ここが一番落ち着くって", "分かったんだ。", 300)),
    Authored(Bess(300, "高いところから、", "みんなの帰りを待つよ。", "それが僕の役目さ。", 3)),
    Authored(Mimii(3, kSharpMimii, "もっともらしいこと", "言ってるけど、", 4)),
    Authored(Mimii(4, kSharpMimii, "要するに、何も", "変わってないってことよね？", 5)),
    Authored(Mimii(5, kSharpMimii, "…でもまぁ、", "待っててくれるなら", "帰ってくるわよ。", 6)),
    Authored(Bess(6, "相変わらず毒舌だなぁ。", "…気をつけてね、みんな。", 8)),
    EndTalk(8, StoryFlag::BessStage21TalkHeard),
};
const TalkStep kBessStage21LaterSteps[] = {
    Authored(Bess(0, "うーん…、大分成長した", "気がするよ。", 1)),
    Authored(Bess(1, "…気のせいかな。", 2)),
    EndTalk(2, kNoFlag),
};

// ---- モモォ and ムムゥ (stage 7) ----------------------------------------------------------

const TalkStep kMomooFirstSteps[] = {
    Authored(Say(0, Face::Momoo, "[ 外で遊ぶモモォ ]", "あ、おねぇちゃん。", "おでかけ？", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ 溺愛しすぎるミミィ ]", "あぁっ…！エクセレント！", "ブリリアント！", "今日もモモォは可愛いわ！", 2)),
    Say(2, Face::Hakase, "[ ないわー、と思うハカセ ]", "（ブリリアントて）", 3),
    Authored(Say(3, Face::MimiiGlad, "[ 壊れるほど愛してもミミィ ]", "ケガには気をつけるのよ？", "知らない人について", "行っちゃだめよ？", 5)),
    Say(5, Face::Luna, "[ 微笑みのルナ ]", "ミミィは妹思いなのね。", 6),
    Authored(Say(6, Face::Hakase, "[ 忠告のハカセ ]", "あれは例外だよ。", "ただの溺愛だから。", 7)),
    Authored(Say(7, Face::Momoo, "[ 純真なモモォ ]", "おねぇちゃんもきをつけてね、", "けがしたらいやだよ？", 8)),
    Authored(Say(8, Face::MimiiGlad, "[ 超絶感激のミミィ ]", "うんうん！", "お姉ちゃん頑張るからね！", 110)),
    Mimii(110, "[ 全肯定のミミィ ]", "あ、そうだ！もし地下で", "使えそうなオモチャを見つけ", "たら持ってきてあげるね！", 111),
    Authored(Say(111, Face::Momoo, "[ 喜ぶモモォ ]", "ホント？", "やったー！", 112)),
    Authored(Say(112, Face::Hakase, "[ 説明ハカセ ]", "まぁ、大抵使い方の", "分からない物ばかり", "だけどね。", 113)),
    Authored(Say(113, Face::Momoo, "[ 喜ぶモモォ ]", "それでもいいのです。", "たのしみにしてるね！", 9)),
    EndTalk(9, StoryFlag::MomooStage7TalkHeard),
};
// The later talk runs 0, 1, 110 and 4, using 110 as the first talk does.
const TalkStep kMomooLaterSteps[] = {
    Say(0, Face::Momoo, "[ 外で遊ぶモモォ ]", "きょうもいいてんきだねー。", 1),
    Authored(Say(1, Face::MimiiGlad, "[ 全肯定のミミィ ]", "うん、いい天気よね！", "モモォがいるからね！", 110)),
    Say(110, Face::Momoo, "[ 嬉しいモモォ ]", "ありがとー。", 4),
    EndTalk(4, kNoFlag),
};

// The steps run 0, 1, 2, 3, 5 and 9, and EndTalk at 9 sets MumuuStage7TalkHeard.
const TalkStep kMumuuFirstSteps[] = {
    Mumuu(0, "ホゥホーゥ。", "（よぉ若造、いい面構えだ。", "　挑戦している者の顔だな。）", 1),
    Authored(Mumuu(1, "ホッホゥ、ホホゥ。", "（だが焦るな。", "　足元を見失うなよ。）", 2)),
    Authored(Mumuu(2, "ホーゥ。", "（モモォのことは任せろ。", "　安心して行ってこい。）", 3)),
    Mimii(3, "[ 通訳のミミィ ]", "…だってさ、zud！", 5),
    Authored(Say(5, Face::Luna, "[ 疑問のルナ ]", "（zudも言葉が分かる", "のかしら…？）", 9)),
    EndTalk(9, StoryFlag::MumuuStage7TalkHeard),
};
const TalkStep kMumuuLaterSteps[] = {
    Authored(Mumuu(0, "ホホホゥ。", "（またお前か。", "　用がないなら行け。）", 1)),
    Authored(Mumuu(1, "ホゥ。", "（…気をつけてな。）", 2)),
    EndTalk(2, kNoFlag),
};

// ---- ママァ (stage 11) ----------------------------------------------------------------------

const TalkStep kMamaaFirstSteps[] = {
    Authored(Mamaa(0, "あら、zud君ごめんね。", "ちょっと休憩中なの。", 1)),
    Authored(Mimii(1, "[ 驚くミミィ ]", "あれ、お母さん？", "何でこんなところに？", 2)),
    Authored(Mamaa(2, "ベス君達に誘われてね、", "昔みたいにやんちゃして", "みようかなって。", 30)),
    Mimii(30, "[ 驚くミミィ ]", "やんちゃって…。", 3),
    Authored(Mamaa(3, "あらあら…大丈夫よ、", "昔取った杵柄ってやつよ。", 4)),
    Authored(Mimii(4, "[ 気になるミミィ ]", "お母さんの昔ってどんな感じ", "だったの？", 5)),
    Authored(Bess(5, "そりゃもう、泣く子も", "黙る村一番の…", 6)),
    Authored(Say(6, Face::Mamaa, "[ 昔を思い出したママァ ]", "あらあら……", "ベス君？", 7)),
    Authored(Say(7, Face::Bess, "[ 戦慄のベス ]", "ッ……！！", "…村一番の、優しい", "お姉さんでした…！", 8)),
    Say(8, Face::Mamaa, "[ エガオのママァ ]", "はい、よく出来ました。", 9),
    Mimii(9, "[ 気になるミミィ ]", "お母さんにも昔があるんだね。", 10),
    Authored(Mamaa(10, "そうよ。私がミミィの", "くらいの頃はね、", "毎日が冒険だったわ。", 11)),
    Authored(Mamaa(11, "だから、ミミィ達が", "出かけるのも止めないの。", 12)),
    Mimii(12, "[ 考えるミミィ ]", "ふーむ…、何だか不思議ね。", 13),
    Authored(Mamaa(13, "ふふ、ミミィにとっては", "想像できないかしらね。", 14)),
    EndTalk(14, StoryFlag::MamaaStage11TalkHeard),
};
const TalkStep kMamaaLaterSteps[] = {
    Authored(Mamaa(0, "昔を思い出したら、何だか", "体がうずいてきちゃった。", 1)),
    Authored(Mamaa(1, "うふふ、冗談よ。", 2)),
    EndTalk(2, kNoFlag),
};

}  // namespace

// The lesson menu's table, with its two own steps. The two lesson talks below hand over to it by
// step number.
const TalkTable kBessLessonMenuTalk = MakeTalkTable("room 2: ベス's lesson menu", kLessonMenuSteps, kLessonMenuOwnSteps);
const TalkTable kBessLessonFirstTalk =
    MakeTalkTable("room 2: ベス, stage 7, first", kLessonFirstSteps, kLessonFirstOwnSteps);
const TalkTable kBessLessonLaterTalk =
    MakeTalkTable("room 2: ベス, stage 7, later", kLessonLaterSteps, kLessonLaterOwnSteps);
// The remaining tables have no own-steps list: every step they name is defined in their own array,
// from 0 to their EndTalk.
const TalkTable kBessStage4FirstTalk = MakeTalkTable("room 2: ベス, stage 4, first", kBessStage4FirstSteps);
const TalkTable kBessStage4LaterTalk = MakeTalkTable("room 2: ベス, stage 4, later", kBessStage4LaterSteps);
const TalkTable kBessStage9FirstTalk = MakeTalkTable("room 2: ベス, stage 9, first", kBessStage9FirstSteps);
const TalkTable kBessStage9LaterTalk = MakeTalkTable("room 2: ベス, stage 9, later", kBessStage9LaterSteps);
const TalkTable kBessStage11FirstTalk = MakeTalkTable("room 2: ベス, stage 11, first", kBessStage11FirstSteps);
const TalkTable kBessStage11LaterTalk = MakeTalkTable("room 2: ベス, stage 11, later", kBessStage11LaterSteps);
const TalkTable kBessStage13FirstTalk = MakeTalkTable("room 2: ベス, stage 13, first", kBessStage13FirstSteps);
const TalkTable kBessStage13LaterTalk = MakeTalkTable("room 2: ベス, stage 13, later", kBessStage13LaterSteps);
const TalkTable kBessStage15FirstTalk = MakeTalkTable("room 2: ベス, stage 15, first", kBessStage15FirstSteps);
const TalkTable kBessStage15LaterTalk = MakeTalkTable("room 2: ベス, stage 15, later", kBessStage15LaterSteps);
const TalkTable kBessStage17FirstTalk = MakeTalkTable("room 2: ベス, stage 17, first", kBessStage17FirstSteps);
const TalkTable kBessStage17LaterTalk = MakeTalkTable("room 2: ベス, stage 17, later", kBessStage17LaterSteps);
const TalkTable kBessStage19FirstTalk = MakeTalkTable("room 2: ベス, stage 19, first", kBessStage19FirstSteps);
const TalkTable kBessStage19LaterTalk = MakeTalkTable("room 2: ベス, stage 19, later", kBessStage19LaterSteps);
const TalkTable kBessStage21FirstTalk = MakeTalkTable("room 2: ベス, stage 21, first", kBessStage21FirstSteps);
const TalkTable kBessStage21LaterTalk = MakeTalkTable("room 2: ベス, stage 21, later", kBessStage21LaterSteps);
const TalkTable kMomooFirstTalk = MakeTalkTable("room 2: モモォ, stage 7, first", kMomooFirstSteps);
const TalkTable kMomooLaterTalk = MakeTalkTable("room 2: モモォ, stage 7, later", kMomooLaterSteps);
const TalkTable kMumuuFirstTalk = MakeTalkTable("room 2: ムムゥ, stage 7, first", kMumuuFirstSteps);
const TalkTable kMumuuLaterTalk = MakeTalkTable("room 2: ムムゥ, stage 7, later", kMumuuLaterSteps);
const TalkTable kMamaaFirstTalk = MakeTalkTable("room 2: ママァ, stage 11, first", kMamaaFirstSteps);
const TalkTable kMamaaLaterTalk = MakeTalkTable("room 2: ママァ, stage 11, later", kMamaaLaterSteps);
