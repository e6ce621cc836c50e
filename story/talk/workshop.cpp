// The talks of ペケジ's workshop (room 6): his news at each story stage and,
// once the party has brought him a gear, the talks around a three-way
// choice that open the weapon upgrade.
#include "story/talk/faces.h"
#include "story/talk/talks.h"

#include "frame/assets.h"
#include "frame/story_flags.h"

namespace {

// The plate Pekeji() puts on his lines, used for most of them from stage 7 on.
constexpr const char* kAddict = "[ 改造中毒のペケジ ]";
// Used for his opening lines in the later stage 9 talk and the stage 11 and 13 talks. It is also
// used for step 19 of every repeat and later upgrade talk.
constexpr const char* kWithdrawal = "[ 禁断症状のペケジ ]";
// The plate of stage 2, of the stage 4 talks and of the later stage 7 talk.
constexpr const char* kHandy = "[ 器用なペケジ ]";

// A line of ペケジ's under his usual plate.
constexpr TalkStep Pekeji(int16_t step, const char* line1, const char* line2, const char* line3, int16_t next) {
    // Three-line form. The overloads below take two lines and one line, and a call picks one by
    // how many text lines come before the next step. For example, Pekeji(3, "かおが…ぬれ…ん？", 4) takes
    // the one-line form.
    return Say(step, Face::Pekeji, kAddict, line1, line2, line3, next);
}
constexpr TalkStep Pekeji(int16_t step, const char* line1, const char* line2, int16_t next) {
    return Say(step, Face::Pekeji, kAddict, line1, line2, next);
}
constexpr TalkStep Pekeji(int16_t step, const char* line1, int16_t next) {
    return Say(step, Face::Pekeji, kAddict, line1, next);
}
// A line of ペケジ's under another of his plates.
constexpr TalkStep PekejiAs(const char* plate, int16_t step, const char* line1, const char* line2,
                            const char* line3, int16_t next) {
    // The same three overloads as Pekeji, but with the plate as the first argument, so kWithdrawal
    // or kHandy can replace kAddict.
    return Say(step, Face::Pekeji, plate, line1, line2, line3, next);
}
constexpr TalkStep PekejiAs(const char* plate, int16_t step, const char* line1, const char* line2, int16_t next) {
    return Say(step, Face::Pekeji, plate, line1, line2, next);
}
constexpr TalkStep PekejiAs(const char* plate, int16_t step, const char* line1, int16_t next) {
    return Say(step, Face::Pekeji, plate, line1, next);
}

// ---- The upgrade talks' common steps --------------------------------------------

// The answers of the choice: eager (100) and silent (9) lead to the
// upgrade, a refusal (8) does not.
constexpr int16_t kEager = 100;
// The Ask calls give their targets in the order eager, refused, silent. So the second answer leads
// to 8 and the third, bracketed one to 9. The number 100 also occurs in the stage 15 to 21 first
// talks, but only as a plain step number in talks without a choice.
constexpr int16_t kRefused = 8;
constexpr int16_t kSilent = 9;
// The upgrade screen: opened at 110, running at 10, closed on to 11.
constexpr int16_t kOpenUpgrade = 110;
// Upgrade() builds this step and passes no next step.
constexpr int16_t kUpgrade = 10;
// Reached after the upgrade screen, and also from the refusal at stages 11 to 17, so one line is
// heard on either path. At stages 19 and 21 the refusal skips it.
constexpr int16_t kCalm = 11;
// Leads to kLastWord at stages 11 and 13, and to kTalkEnd from stage 15 on.
constexpr int16_t kComeBack = 12;
constexpr int16_t kLastWord = 13;  // the first talk's end, or the later talk's metal hint
// Only TalkEnd() takes this number. The first talks end at their own step numbers and set a stage
// flag there.
constexpr int16_t kTalkEnd = 14;

// Step 110 is a CloseWindow step given kSndTalkOn that continues to step 10; both the eager and
// the silent answer reach it. Traced at stage 11, the first answer goes 100, then 110, then 10
// (the screen), then 11, 12 and 13.
constexpr TalkStep OpenUpgrade() {
    return CloseWindow(kOpenUpgrade, kSndTalkOn, kUpgrade);
}
constexpr TalkStep Upgrade() {
    return OpenScreen(kUpgrade, TalkScreenWeaponUpgrade);
}
// Fills kLastWord in the stage 11 and 13 repeat talks and ends at kTalkEnd. In the first talks,
// kLastWord is instead the EndTalk that sets the stage flag.
constexpr TalkStep MetalHint() {
    return Pekeji(kLastWord, "素材の｢珍しい金属｣が５つ、", "ぶっちゃけ｢レアなメタル｣が", "無いと改造できねぇからな！", kTalkEnd);
}
// Ends with kNoFlag, so the repeat and later talks that close here set no story flag.
constexpr TalkStep TalkEnd() {
    return EndTalk(kTalkEnd, kNoFlag);
}

// ---- Stage 2 ----------------------------------------------------------------------

const TalkStep kStage2Steps[] = {
    PekejiAs(kHandy, 0, "よぉ、zud！", "俺ん家に来るとは珍しいな。", 1),
    PekejiAs(kHandy, 1, "それはそうと、", "さっきのバカデカい音は", "一体何だったんだ？", 2),
    EndTalk(2, kNoFlag),
};

// ---- Stage 4 ----------------------------------------------------------------------

const TalkStep kStage4FirstSteps[] = {
    Authored(PekejiAs(kHandy, 0, "おぅ！大勢でどうした？", "今日はやけに賑やかだな。", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ 紹介のミミィ ]", "新しい友達のルナよ！", "仲良くしてあげてね！", 2)),
    Authored(PekejiAs(kHandy, 2, "へぇ、そいつぁ面白そうだ！", "俺はペケジ、よろしくな！", 3)),
    Authored(Say(3, Face::Luna, "[ 感謝のルナ ]", "ありがとうございます。", "よろしくお願いします。", 4)),
    Say(4, Face::Mimii, "[ 紹介のミミィ ]", "ペケジは材料さえあれば", "色んなモノを作ってくれるの。", 5),
    PekejiAs(kHandy, 5, "まぁメインは武器の改造だ。", "材料が集まったら", "ここに来な。", 6),
    Authored(Say(6, Face::MimiiGlad, "[ 紹介のミミィ ]", "だってさ！", "材料集め、頑張らなきゃね！", 7)),
    EndTalk(7, StoryFlag::PekejiStage4TalkHeard),
};

// One line and the end, with no flag, unlike the first talk's PekejiStage4TalkHeard.
const TalkStep kStage4LaterSteps[] = {
    PekejiAs(kHandy, 0, "材料は見つかったか？", "早く改造したくて", "ウズウズしてんだよ。", 1),
    EndTalk(1, kNoFlag),
};

// ---- Stage 7 ----------------------------------------------------------------------

const TalkStep kStage7FirstSteps[] = {
    Authored(Pekeji(0, "おぅ！改造か？", "待ちくたびれたぜ！", 1)),
    Authored(Say(1, Face::MimiiGlad, "[ お願いミミィ ]", "うん、お願い！", "ばっちり強くしてあげて！", 2)),
    Pekeji(2, "んん？", 3),
    Say(3, Face::Mimii, "[ 驚きミミィ ]", "ど…どうしたのよ？", 4),
    Pekeji(4, "材料が…", "材料が足りねぇ…！！", 5),
    Authored(Say(5, Face::MimiiAngry, "[ がっかりミミィ ]", "ええー！", "何が足りないのよ？", 6)),
    Pekeji(6, "ぬぅ…、武器１つにつき", "｢珍しい金属｣が５つ、", "あとは…何つーか…。", 7),
    Pekeji(7, "歯車のような欠片が欲しいな。", "なかなか見つからない", "かもしれんが…", 8),
    Authored(Pekeji(8, "地下なんて手付かずの", "遺産がゴロゴロしてるだろ。", "探してみてくれよ！", 9)),
    Authored(Say(9, Face::Mimii, "[ 出直しミミィ ]", "うーー…。", "出直してくるわ…。", 10)),
    EndTalk(10, StoryFlag::PekejiStage7TalkHeard),
};

// Repeats the two materials the stage 7 first talk asked for.
const TalkStep kStage7LaterSteps[] = {
    PekejiAs(kHandy, 0, "材料は見つかったか？", "｢珍しい金属｣が５つと、", "｢歯車のような欠片｣だ。", 1),
    Authored(Say(1, Face::MimiiAngry, "[ 燃えるミミィ ]", "まだよ！", "今に見てなさい！", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 9 ----------------------------------------------------------------------

const TalkStep kStage9FirstSteps[] = {
    Authored(Pekeji(0, "おぅ！改造か？", "歯車は見つかったか？", 1)),
    Authored(Say(1, Face::Mimii, "[ 悔しいミミィ ]", "まだよ、まだ！", "全然見つからないのよ。", 2)),
    Authored(Pekeji(2, "ぁん？だらしねぇな。", "そこらに転がってるような", "モンじゃねぇぞ？", 3)),
    Authored(Say(3, Face::MimiiAngry, "[ 悔しいミミィ ]", "え？落ちてないの？", "てっきりその辺に…。", 4)),
    Pekeji(4, "まぁそうだな、ニンゲンの", "遺産とか、そういうのから", "取れんじゃねぇかな。", 5),
    Authored(Say(5, Face::Mimii, "[ がっかりミミィ ]", "ええー！", "そんなの探しようが…。", 6)),
    Authored(Pekeji(6, "まぁ心配しなくてもその内", "ひょっこり出てくるって！", 7)),
    Authored(Say(7, Face::Mimii, "[ やる気のミミィ ]", "えらく楽観的ね…", "まぁ、頑張るけど。", 8)),
    Authored(Pekeji(8, "おぅ！早く見つけろよ！", "腕が鳴って仕方ねぇ！", 9)),
    EndTalk(9, StoryFlag::PekejiStage9TalkHeard),
};

const TalkStep kStage9LaterSteps[] = {
    Authored(PekejiAs(kWithdrawal, 0, "歯車は…ぐぅ！", "歯車ぁ…！", 1)),
    Say(1, Face::Mimii, "[ 引いてるミミィ ]", "あー、これはヤバいわね。", 2),
    EndTalk(2, kNoFlag),
};

// ---- Stage 11 -----------------------------------------------------------------------

constexpr TalkStep Stage11Choice(int16_t step) {
    // Takes the step number as a parameter because the first talk asks at 7 and the repeat at 1.
    // The three targets are the shared constants, so both tables must hold steps 100, 8 and 9.
    return Ask(step, "ああ、頼む。", "やめろ…！改造だけは！", "（もう少し焦らすか…）", kEager, kRefused, kSilent);
}
// Each answer and follow-up is one constexpr step, placed unchanged in both the first and the
// repeat table of stage 11.
constexpr TalkStep kStage11Eager = Authored(Pekeji(kEager, "ＹＥＳ！！", "任せときなッ！！", kOpenUpgrade));
constexpr TalkStep kStage11Silent = Authored(Pekeji(kSilent, "さぁさぁさあ！！", "沈黙は肯定と見なすぜ！！", kOpenUpgrade));
// The refusal skips the upgrade and goes straight to kCalm, joining the path the screen takes
// after it closes.
constexpr TalkStep kStage11Refused = Authored(Pekeji(kRefused, "な……！！", "改造させねぇ気か…！？", kCalm));
constexpr TalkStep kStage11Calm = Authored(Pekeji(kCalm, "ふぅ…！", "取り乱しちまったぜ…。", kComeBack));
// kLastWord is the flag-setting EndTalk in the first talk and MetalHint() in the repeat, so this
// one step leads to a different end in each table.
constexpr TalkStep kStage11ComeBack =
    Authored(Pekeji(kComeBack, "待ってるからな！！", "素材が揃ったらまた来いよ！", kLastWord));

// Opening steps 0 to 6, then the choice at 7. After that come the shared steps 100, 9, 8, 110, 10,
// 11 and 12, and step 13 ends the talk by setting PekejiStage11TalkHeard.
const TalkStep kStage11FirstSteps[] = {
    Authored(PekejiAs(kWithdrawal, 0, "は…ぐるま…", "はぐるま……", 1)),
    Authored(Say(1, Face::Mimii, "[ 引き気味ミミィ ]", "あー、なんかヤバいことに", "なってるわね…。", 2)),
    Say(2, Face::MimiiAngry, "[ 強肩のミミィ ]", "ほら！ペケジー！", "新しい歯車よー！", 3),
    Pekeji(3, "かおが…ぬれ…ん？", 4),
    Pekeji(4, "はっ！お、俺は一体…？", "こ、これは歯車！！", "か…改造の時間だぁああ！！", 5),
    Say(5, Face::Mimii, "[ 安心ミミィ ]", "あ、元に戻った。", 6),
    Authored(Pekeji(6, "おっしゃぁああ！！", "さぁzud、武器を出しな！", "最高の改造をしてやるぜ！", 7)),
    Stage11Choice(7),
    kStage11Eager,
    kStage11Silent,
    kStage11Refused,
    OpenUpgrade(),
    Upgrade(),
    kStage11Calm,
    kStage11ComeBack,
    EndTalk(kLastWord, StoryFlag::PekejiStage11TalkHeard),
};

// Step 0 goes to 19, and 19 goes to the choice at 1. The number 19 lies outside 8 to 14, 100 and
// 110, which the shared steps take, and 1 is free in this table. The talk ends through MetalHint()
// at 13 and TalkEnd() at 14, with no flag.
const TalkStep kStage11RepeatSteps[] = {
    PekejiAs(kWithdrawal, 0, "改造だぁ！！改造させろぉ！", "なぁ！？いいだろ！？おい！", "素材５つ持ってんだろ！？", 19),
    Authored(PekejiAs(kWithdrawal, 19, "お前に武器の扱い方を", "教えてやる…改造でなァ！", 1)),
    Stage11Choice(1),
    kStage11Eager,
    kStage11Silent,
    kStage11Refused,
    OpenUpgrade(),
    Upgrade(),
    kStage11Calm,
    kStage11ComeBack,
    MetalHint(),
    TalkEnd(),
};

// ---- Stage 13 -----------------------------------------------------------------------

constexpr TalkStep Stage13Choice(int16_t step) {
    // Same role as Stage11Choice, with stage 13's wording and the same three targets.
    return Ask(step, "その言葉を待っていた。", "何勘違いしてやがる！", "（医者を呼ぶべきだろうか）", kEager, kRefused, kSilent);
}
constexpr TalkStep kStage13Eager =
    Authored(Pekeji(kEager, "うううううぅぅぅううううう", "改造だぁぁぁあああ！！", kOpenUpgrade));
constexpr TalkStep kStage13Silent =
    Authored(Pekeji(kSilent, "黙ってちゃ分かんね…！！", "いや分かった、改造だな！！", kOpenUpgrade));
constexpr TalkStep kStage13Refused =
    Authored(Pekeji(kRefused, "勘違い…？勘違いだと！？", "…ぐぬぬ、仕方ねぇ…。", kCalm));
constexpr TalkStep kStage13Calm = Authored(Pekeji(kCalm, "ふぅぅぅぅうううう…！", "落ち着け、俺…。", kComeBack));
// Leads to kLastWord, which is again the flagged end in the first talk and the metal hint in the
// repeat.
constexpr TalkStep kStage13ComeBack = Authored(Pekeji(kComeBack, "また来いよ！！", "素材を持ってな！！", kLastWord));

// The choice sits at 5 here, after five opening steps; the end at 13 sets PekejiStage13TalkHeard.
const TalkStep kStage13FirstSteps[] = {
    Authored(PekejiAs(kWithdrawal, 0, "かい…ぞう…！！", "かいぞう…させろ…", 1)),
    Authored(Say(1, Face::Mimii, "[ 引き気味ミミィ ]", "あー、またヤバいことに", "なってるわ…。", 2)),
    Authored(Say(2, Face::MimiiAngry, "[ 呼びかけるミミィ ]", "ほら！ペケジ！", "改造の時間よー！", 3)),
    Pekeji(3, "何ぃ！？改造だとォ！？", 4),
    Pekeji(4, "ふぅうう！歯車と素材さえ", "あれば、俺は何だって", "改造するぜ、さぁッ！！", 5),
    Stage13Choice(5),
    kStage13Eager,
    kStage13Silent,
    kStage13Refused,
    OpenUpgrade(),
    Upgrade(),
    kStage13Calm,
    kStage13ComeBack,
    EndTalk(kLastWord, StoryFlag::PekejiStage13TalkHeard),
};

// Built like the stage 11 repeat: step 0, then 19, then the choice at 1.
const TalkStep kStage13RepeatSteps[] = {
    PekejiAs(kWithdrawal, 0, "改造改造改造改造ォ！！", 19),
    Authored(PekejiAs(kWithdrawal, 19, "お前の武器と……！！", "俺の腕が……！！", "改造を求めてるぅ！！", 1)),
    Stage13Choice(1),
    kStage13Eager,
    kStage13Silent,
    kStage13Refused,
    OpenUpgrade(),
    Upgrade(),
    kStage13Calm,
    kStage13ComeBack,
    MetalHint(),
    TalkEnd(),
};

// ---- Stage 15 -----------------------------------------------------------------------

const TalkStep kStage15FirstSteps[] = {
    Authored(Pekeji(0, "おぅ、おめぇら！", "ルナのことは聞いたぜ。", 1)),
    Say(1, Face::Mimii, "[ 感心のミミィ ]", "あんたは変わんないわねぇ。", 2),
    Authored(Pekeji(2, "へっ、オレはいつでも", "改造一筋だからな！", 3)),
    Authored(Pekeji(3, "落ち込んでる暇があったら", "武器でも磨いとけってこった。", 4)),
    Authored(Say(4, Face::Mimii, "[ 感心のミミィ ]", "ふーん。", "たまにはいいこと言うのね。", 5)),
    Authored(Pekeji(5, "おいzud、実力で劣る", "相手に勝つにはな、", "武器の差で埋めるしかねぇ。", 9)),
    Pekeji(9, "もし歯車が二つありゃあ、", "アレなメタルを素材に、", "さらに強力な改造が可能だぜ。", 100),
    Authored(Say(100, Face::Mimii, "[ 残念なミミィ ]", "そうは言っても、歯車なんて", "そう簡単に見つからないわよ。", 11)),
    Authored(Pekeji(11, "まぁ、見つかったら来いよ。", "いつでも待ってるぜ。", 12)),
    Pekeji(12, "もちろん、今まで通りの", "改造だって大歓迎だからな？", "遠慮すんなよ！？マジで！！", 13),
    EndTalk(13, StoryFlag::PekejiStage15TalkHeard),
};

// From stage 15 on, the choice and its answers are written in place instead of through shared
// constants. kComeBack leads straight to kTalkEnd, so this talk has no metal hint.
const TalkStep kStage15LaterSteps[] = {
    Authored(Pekeji(0, "改造しようぜ！！", "なぁ、改造しようぜ！！", 19)),
    Authored(PekejiAs(kWithdrawal, 19, "改造するか…", "改造するよな…？", "改造するだろ…！？", 1)),
    Ask(1, "改造するぜっ！！", "改造しないぜっ！！", "（どうでもいいぜっ！！）", kEager, kRefused, kSilent),
    Pekeji(kEager, "計画通りィィィイイイイ！！", kOpenUpgrade),
    Authored(Pekeji(kSilent, "どうでもよくねぇッ！！", "改造は大事だろがッ！！", kOpenUpgrade)),
    Authored(Pekeji(kRefused, "な…何ィィイイイッ！？", "じょ、冗談だろ…！？", kCalm)),
    OpenUpgrade(),
    Upgrade(),
    Authored(Pekeji(kCalm, "ほぁぁあああああっ…！", "いい改造だった…。", kComeBack)),
    Authored(Pekeji(kComeBack, "また来いよ！！", "いつでも改造してやるぜ！", kTalkEnd)),
    TalkEnd(),
};

// ---- Stage 17 -----------------------------------------------------------------------

const TalkStep kStage17FirstSteps[] = {
    Authored(Pekeji(0, "ぬほぉーーーーっ！！", "そ、その手にあるのは…！", 1)),
    Say(1, Face::MimiiAngry, "[ 焦るミミィ ]", "わ！アブナイモードだ！！", 2),
    Say(2, Face::HakaseSerious, "[ 焦るハカセ ]", "え！？ちょっ…！！", 3),
    Pekeji(3, "よこせぇぇえええええッ！！", 4),
    Say(4, Face::HakaseSerious, "[ 恐怖のハカセ ]", "うわぁぁああああああっ！！", 5),
    Pekeji(5, "おっしゃぁあああああッ！！", "今、歯車が二つ揃った…！", "これは一体何を意味する！？", 9),
    Authored(Pekeji(9, "簡単だ…！この俺が！", "最強の改造を施せる", "ってことだぁああ！！", 100)),
    Authored(Say(100, Face::Mimii, "[ 呆れるミミィ ]", "何言ってんの？", "それ、ハカセの歯車よ？", 11)),
    Authored(Pekeji(11, "ククク…、ハハハ…！！", "もう誰にも止められねぇ！", 12)),
    Authored(Pekeji(12, "アレなメタルさえありゃあ", "二段階目の改造が出来るぜ！", "待ってるぜぇぇえええ！！", 13)),
    Authored(Say(13, Face::Mimii, "[ 呆れるミミィ ]", "とりあえず、落ち着くまで", "そっとしておきましょ…。", 14)),
    EndTalk(14, StoryFlag::PekejiStage17TalkHeard),
};

// Same links as stage 15. The eager and silent answers open the screen, the refusal goes to kCalm,
// and kComeBack ends at kTalkEnd.
const TalkStep kStage17LaterSteps[] = {
    Authored(Pekeji(0, "ひゃっはぁーー！！", "改造の時間だぁーー！！", 19)),
    Authored(PekejiAs(kWithdrawal, 19, "今なら最高の改造を", "施してやれるぜぇ…！", 1)),
    Ask(1, "その改造力、見せてくれ！！", "慢心した改造者に用はない！", "（変態ばかりだな、この村）", kEager, kRefused, kSilent),
    Pekeji(kEager, "ほぅほぅへぇーーーーい！！", kOpenUpgrade),
    Authored(Pekeji(kSilent, "心の声なんざ丸聞こえだぜ！", "だが改造はするッ！！", kOpenUpgrade)),
    Pekeji(kRefused, "ッ！！！！？？？？", kCalm),
    OpenUpgrade(),
    Upgrade(),
    Authored(Pekeji(kCalm, "アアアアアアァァァァ…！", "最高だ…。", kComeBack)),
    Pekeji(kComeBack, "絶対確実１００％また来い！", "アレなメタル５つで最強の", "改造が出来るからなッ！！", kTalkEnd),
    TalkEnd(),
};

// ---- Stage 19 -----------------------------------------------------------------------

const TalkStep kStage19FirstSteps[] = {
    Authored(Pekeji(0, "歯車２つで改造改造！！", "改造改造でパワーアップ！！", 1)),
    Say(1, Face::Mimii, "[ 冷めてるミミィ ]", "何バカな歌、熱唱してんの？", 2),
    Authored(Pekeji(2, "知らねぇのか？", "改造戦士のテーマだぜ！", 3)),
    Say(3, Face::Mimii, "[ 毒舌のミミィ ]", "あんたは紙一重でバカね。", 4),
    Authored(Pekeji(4, "だはは！紙一重ってこたぁ、", "天才でもあるってこった！", 5)),
    Say(5, Face::MimiiAngry, "[ 敗北のミミィ ]", "ぬぬぅ…、何か敗北感が。", 9),
    Authored(Pekeji(9, "そんなことより、ここに", "来たってことは、決戦が", "近いんだろ？", 100)),
    Authored(Say(100, Face::Mimii, "[ 呆れるミミィ ]", "やっぱり、ペケジだけは", "いつも通りね…。", 11)),
    Authored(Pekeji(11, "さぁ行こうぜ！！", "改造の準備は万端だ！！", 14)),
    EndTalk(14, StoryFlag::PekejiStage19TalkHeard),
};

// Here the refusal ends at kTalkEnd directly, so kCalm and kComeBack are reached only after the
// upgrade screen.
const TalkStep kStage19LaterSteps[] = {
    Authored(Pekeji(0, "圧倒的な改造力！！", "……を、お前に！！", 19)),
    Authored(PekejiAs(kWithdrawal, 19, "zud、決戦を前に武器の", "改造は済ませたか…！？", 1)),
    Ask(1, "頼むぜ、改造戦士！！", "自惚れるな、改造戦士！！", "（これが本物の変態か…）", kEager, kRefused, kSilent),
    Pekeji(kEager, "まかせろ、改造戦士２号！！", kOpenUpgrade),
    Authored(Pekeji(kSilent, "変態だとォ！？", "褒め言葉だぜッ！！", kOpenUpgrade)),
    Authored(Pekeji(kRefused, "自惚れさえも大切な才能だと", "俺は思うぜ…！", kTalkEnd)),
    OpenUpgrade(),
    Upgrade(),
    Pekeji(kCalm, "…………(余韻)", kComeBack),
    Authored(Pekeji(kComeBack, "忘れんな！！お前の武器には", "俺の魂がこもってるってな！", kTalkEnd)),
    TalkEnd(),
};

// ---- Stage 21 -----------------------------------------------------------------------

const TalkStep kStage21FirstSteps[] = {
    Authored(Pekeji(0, "イエス、イエス！！", "改造イエス！！", 1)),
    Authored(Say(1, Face::Mimii, "[ 毒舌のミミィ ]", "バカ以外の表現が", "見つからないわ…。", 2)),
    Authored(Pekeji(2, "そりゃそうだろ！", "改造バカだからな！", 3)),
    Authored(Say(3, Face::Mimii, "[ 毒舌のミミィ ]", "バカだってことも自覚しろ", "って言ってんのよ！", 4)),
    Authored(Pekeji(4, "だはは！俺がバカだと", "自覚してねぇとでも？", 5)),
    Say(5, Face::MimiiAngry, "[ 敗北のミミィ ]", "ぬぬぅ、こいつは…。", 9),
    Authored(Pekeji(9, "それより、zud！！", "いよいよ最後の戦い", "なんだろ？", 100)),
    Authored(Pekeji(100, "改造しようぜ、改造！！", "悔いが残らねぇようにな！", 11)),
    Authored(Pekeji(11, "いや、余裕は困るな…！", "油断せずに全力で行けよ！", 14)),
    EndTalk(14, StoryFlag::PekejiStage21TalkHeard),
};

// Same links as stage 19: the refusal ends the talk, and only the screen leads on to kCalm.
const TalkStep kStage21LaterSteps[] = {
    Authored(Pekeji(0, "……気を集中させろ。", "改造の神が降りてくる…。", 19)),
    PekejiAs(kWithdrawal, 19, "改造ォオオオオオオオオオオ", 1),
    Ask(1, "オレを改造してくれ！！", "自分の頭を改造しろ。", "（見なかったことにしたい）", kEager, kRefused, kSilent),
    Pekeji(kEager, "本作にそんな機能はねぇ！！", kOpenUpgrade),
    Authored(Pekeji(kSilent, "悔やむ時間なんざ無駄だぜ！", "さぁ、改造だ！！", kOpenUpgrade)),
    Authored(Pekeji(kRefused, "俺が改造しても、俺にしか", "ならねぇんだよなぁ…。", kTalkEnd)),
    OpenUpgrade(),
    Upgrade(),
    Pekeji(kCalm, "Ｏｈ…ジーザス…！！", kComeBack),
    Authored(Pekeji(kComeBack, "これで怖いもんなんざねぇ！", "行ってこい、zud！！", kTalkEnd)),
    TalkEnd(),
};

}  // namespace

// One first talk per stage, in the order 2, 4, 7, 9, 11, 13, 15, 17, 19, 21. The index is the
// stage's place in that list, not the stage number.
const TalkTable kPekejiFirstTalks[kPekejiTalkStageCount] = {
    MakeTalkTable("room 6: the talk at stage 2", kStage2Steps),
    MakeTalkTable("room 6: the first talk at stage 4", kStage4FirstSteps),
    MakeTalkTable("room 6: the first talk at stage 7", kStage7FirstSteps),
    MakeTalkTable("room 6: the first talk at stage 9", kStage9FirstSteps),
    MakeTalkTable("room 6: the first upgrade talk at stage 11", kStage11FirstSteps),
    MakeTalkTable("room 6: the first upgrade talk at stage 13", kStage13FirstSteps),
    MakeTalkTable("room 6: the first talk at stage 15", kStage15FirstSteps),
    MakeTalkTable("room 6: the first talk at stage 17", kStage17FirstSteps),
    MakeTalkTable("room 6: the first talk at stage 19", kStage19FirstSteps),
    MakeTalkTable("room 6: the first talk at stage 21", kStage21FirstSteps),
};
// Stage 2 has no later talk, so this table is one entry shorter and shifted by one. Entry i here
// belongs to the same stage as entry i + 1 of kPekejiFirstTalks; for example, entry 0 is stage 4,
// matching kPekejiFirstTalks[1].
const TalkTable kPekejiLaterTalks[kPekejiTalkStageCount - 1] = {
    MakeTalkTable("room 6: the later talk at stage 4", kStage4LaterSteps),
    MakeTalkTable("room 6: the later talk at stage 7", kStage7LaterSteps),
    MakeTalkTable("room 6: the later talk at stage 9", kStage9LaterSteps),
    MakeTalkTable("room 6: the upgrade talk again at stage 11", kStage11RepeatSteps),
    MakeTalkTable("room 6: the upgrade talk again at stage 13", kStage13RepeatSteps),
    MakeTalkTable("room 6: the upgrade talk at stage 15", kStage15LaterSteps),
    MakeTalkTable("room 6: the upgrade talk at stage 17", kStage17LaterSteps),
    MakeTalkTable("room 6: the upgrade talk at stage 19", kStage19LaterSteps),
    MakeTalkTable("room 6: the upgrade talk at stage 21", kStage21LaterSteps),
};
