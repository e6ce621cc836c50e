// The talks of the elder's house (room 5): his greeting and advice, the
// princess's arrival with the epithet choice, and at each stage from 7 on
// the news the party brings him and his offer of the bestiary.
#include "story/talk/faces.h"
#include "story/talk/talks.h"

#include "frame/assets.h"
#include "frame/story_flags.h"

namespace {

// The epithets of the arrival's choice.
constexpr int8_t kCool = 1;
// The second epithet, handed to the arrival's Ask second so that it travels with the second
// target, step 12, where the elder reads the look as concern for him.
constexpr int8_t kCaring = 2;
// The third epithet goes with the third target, step 15, and its branch runs 15, 16, 17 before
// joining the shared tail at 18 like the other two.
constexpr int8_t kLockOn = 3;

// The elder's neutral speaker label, used by the greeting, the advice and the plain lines of every
// bestiary offer; his emotional lines use their own mood labels.
constexpr const char* kMayor = "[ 村長で長老 ]";

// ---- Stage 2: the greeting ----------------------------------------------------------

const TalkStep kGreetingSteps[] = {
    Authored(Say(0, Face::Elder, kMayor, "おぉ、zud。この間", "ハカセが遊びに来ての、", "お前の話ばかりしておったぞ。", 1)),
    Authored(Say(1, Face::Elder, kMayor, "さっき村の外れで", "大きな音がしたようじゃが…", "危ない所には近づくなよ。", 2)),
    EndTalk(2, kNoFlag),
};

// ---- Stage 3: the princess's arrival ----------------------------------------------

const TalkStep kArrivalSteps[] = {
    Say(0, Face::None, "", "～数時間後～", 1),
    CloseWindow(1, kSndTalkOn, 2),
    Authored(Say(2, Face::Elder, kMayor, "顔色はすっかり良くなった", "ようじゃな。", 3)),
    Authored(Say(3, Face::Luna, "[ 全快の姫様 ]", "ええ、おかげさまで。", "助けていただいて", "ありがとうございました。", 4)),
    Authored(Say(4, Face::Elder, kMayor, "ホッホ、よいよい。", "困った時はお互い様じゃ。", 5)),
    Authored(Say(5, Face::MimiiGlad, "[ 好奇心旺盛なミミィ ]", "あなたの名前は？", "どこから来たの？", "その服どこで買ったの？", 6)),
    Authored(Say(6, Face::Hakase, "[ 好奇心旺盛なハカセ ]", "あの白い建物は何？", "えれべぇたぁって何？", "どうやって動いてるの？", 7)),
    Ask(7, "落ち着けよ二人とも…。", "（ドンマイ、長老。）", "好きなタイプは？", kCool, kCaring, kLockOn, 8, 12, 15),
    // The first answer: the friends calm down.
    Authored(Say(8, Face::Hakase, "[ 好奇心旺盛なハカセ ]", "そ…そうだね。", "ごめん、つい夢中に…。", 9)),
    Authored(Say(9, Face::Mimii, "[ 好奇心旺盛なミミィ ]", "そう？", "これでも抑えてる方よ？", 10)),
    Authored(Say(10, Face::Elder, "[ 涙目の長老 ]", "（だからといって", "ワシの話を遮らんでも", "よかろうに…）", 11)),
    Say(11, Face::Elder, "[ 涙目の長老 ]", "（出番少なそうなのに…。）", 18),
    // The second answer: a look for the elder.
    Authored(Say(12, Face::Elder, "[ 涙目の長老 ]", "（！その眼差しは…）", "（ワシを気遣って", "くれておるのか…）", 13)),
    Authored(Say(13, Face::Elder, "[ 涙目の長老 ]", "（zud…、お前は", "優しい子に育ったのぅ…）", 14)),
    Authored(Say(14, Face::Elder, "[ 涙目の長老 ]", "（ワシ、ちょっと", "泣いてもいいかのぅ…）", 18)),
    // The third answer: a question for the princess.
    Say(15, Face::MimiiAngry, "[ ご立腹のミミィ ]", "いきなり何聞いてんのよ！", 16),
    Say(16, Face::Luna, "[ 答える姫様 ]", "優しくて、強くて…", 17),
    Say(17, Face::MimiiAngry, "[ ツッコミのミミィ ]", "あんたも答えるなぁ！", 18),
    // Every answer leads here: the princess introduces herself.
    Authored(Say(18, Face::Luna, "[ 仕切り直す姫様 ]", "コホン…。", "申し遅れました。", 20)),
    Say(20, Face::Luna, "[ 礼儀正しい姫様 ]", "私の名前はルナ。", "地下深くにある", "とある王国の王女です。", 21),
    Say(21, Face::HakaseSerious, "[ 驚くハカセ ]", "お…", 22),
    Authored(Say(22, Face::MimiiGlad, "[ 驚くミミィ ]", "王女様！？", "ってことは、お姫様！？", 42)),
    Authored(Say(42, Face::Elder, "[ 衝撃の長老 ]", "ち…地下の王国じゃと？", "まさか、本当にあったとは…。", 43)),
    Authored(Say(43, Face::LunaAngry, "[ 正直に答えるルナ ]", "はい、私達の国を", "救っていただきたくて、", "地上へ逃げてきたのです。", 45)),
    Say(45, Face::LunaTimid, "[ 正直に答えるルナ ]", "貴族リベロの反乱で", "国が乗っ取られてしまって…", 46),
    Authored(Say(46, Face::LunaTimid, "[ 正直に答えるルナ ]", "じいやが私だけを", "逃がしてくれたのですが、", "この先どうすれば…。", 48)),
    Authored(Say(48, Face::Elder, "[ 超思案する長老 ]", "ふぅむぅ……。", "（困ったのぅ…）", 50)),
    Say(50, Face::Elder, "[ 答えを出した長老 ]", "zud、ミミィ、ハカセ。", "この子を助けてあげなさい。", 52),
    Authored(Say(52, Face::MimiiGlad, "[ 驚きのミミィ ]", "え？いいの！？", "やったぁ、冒険だ！", 53)),
    Authored(Say(53, Face::Luna, "[ 戸惑いのルナ ]", "え、ええ…。", "でも、きっと危険な旅に", "なりますよ…？", 54)),
    Authored(Say(54, Face::MimiiGlad, "[ 自信溢れるミミィ ]", "まーかせて！", "私達、こう見えても", "結構強いんだから！", 55)),
    Authored(Say(55, Face::MimiiGlad, "[ 自信溢れるミミィ ]", "特にzudは、村一番の", "暴れん坊なんだから！", 56)),
    Authored(Say(56, Face::Elder, "[ 適当な長老 ]", "うむ、頑張りなさい。", "zudがおれば大丈夫じゃろ。", 57)),
    Authored(Say(57, Face::Elder, "[ 適当な長老 ]", "なにせzudは…", "何というか、アレじゃからな。", 120)),
    Say(120, Face::Elder, "[ 適当な長老 ]", "（主人公だし。）", 59),
    Authored(Say(59, Face::Hakase, "[ ワクワクのハカセ ]", "地下の王国か…。", "ニンゲンの遺産が", "たくさんありそうだ！", 60)),
    Authored(Say(60, Face::MimiiGlad, "[ ワクワクのミミィ ]", "zudもいいよね？", "ルナを助けてあげようよ！", 61)),
    Say(61, Face::MimiiGlad, "[ ワクワクのミミィ ]", "zudもいいって！", 62),
    Say(62, Face::Hakase, "[ 静かなるハカセ ]", "（何も言ってないのに。）", 63),
    Authored(Say(63, Face::Luna, "[ 感謝のルナ ]", "ミミィさん、zudさん…", "ハカセさんも…。", "本当にありがとう。", 64)),
    Authored(Say(64, Face::MimiiGlad, "[ ワクワクのミミィ ]", "ミミィでいいよ！", "もう友達なんだから！", 65)),
    Authored(Say(65, Face::Mimii, "[ ワクワクのミミィ ]", "その代わり、私も", "ルナって呼ぶからね！", 66)),
    Authored(Say(66, Face::Luna, "[ 感謝のルナ ]", "うん、よろしくね。", "…ミミィ。", 102)),
    Authored(Say(102, Face::MimiiGlad, "[ ワクワクのミミィ ]", "よっし！", "そうと決まれば出発よ！", 67)),
    Say(67, Face::Elder, "[ 助言の長老 ]", "出かける前にテッケンに", "色々と聞いておきなさい。", "奴は歴戦の猛者じゃからな。", 68),
    Authored(Say(68, Face::Hakase, "[ 旅立ちのハカセ ]", "そうですね。", "準備は大切ですから。", 69)),
    Authored(Say(69, Face::MimiiGlad, "[ ワクワクのミミィ ]", "丁度暇してたのよね！", "行こ行こ！",
                 PrincessArrivalTalk::Leave)),
};
// The party leaving for the square is the room's.
const int16_t kArrivalOwnSteps[] = {PrincessArrivalTalk::Leave};

// ---- Stage 4: the advice ------------------------------------------------------------

const TalkStep kAdviceSteps[] = {
    Say(0, Face::Elder, kMayor, "テッケンに色々と", "教わっておきなさい。", 1),
    Say(1, Face::Elder, kMayor, "あいつは村一番の猛獣…", "いや、猛者じゃからな。", 2),
    EndTalk(2, kNoFlag),
};

// ---- The later talks' common tail ----------------------------------------------------

constexpr int16_t kOpenBestiary = 6;
// Step 7 is the bestiary screen itself. Steps 6, 7 and 11 come from the helpers below, so no
// hand-written step in a later talk may reuse these ids.
constexpr int16_t kBestiary = 7;
// The single end step of every later talk. Every branch that refuses the book, and the elder's
// word after the book closes, jumps here rather than to an EndTalk of its own.
constexpr int16_t kLaterEnd = 11;

// The bestiary opened with a page turn and held open until it closes;
// then the elder's last word (step 8) and the end, without a flag.
constexpr TalkStep OpenTheBook() {
    // Step 6 closes the talk window with the page-turn sound and moves on to step 7, the same
    // shape the arrival uses at its step 1 with a different sound. Every offer's first answer
    // (step 5) reaches this step, and so do some second and third answers.
    return CloseWindow(kOpenBestiary, kSndPageTurn, kBestiary);
}
// Step 7 names no next step in this call.
constexpr TalkStep ReadTheBook() {
    // The screen id TalkScreenBestiary picks which screen this step opens.
    return OpenScreen(kBestiary, TalkScreenBestiary);
}
// Ends at step 11 with kNoFlag, unlike each first talk, which ends with its own
// StoryFlag::ElderStageNTalkHeard. A later talk therefore sets no flag however it ends.
constexpr TalkStep LaterEnd() {
    // Whether the player refuses or reads, the talk closes on this same step.
    return EndTalk(kLaterEnd, kNoFlag);
}

// One of two ready-made versions of step 8, the word after the book closes, used by the offers at
// stages 9, 11 and 13. Stage 7 writes its own step 8 inline, and stages 15 to 21 use Satisfied.
// Each later talk thus holds exactly one step with id 8.
constexpr TalkStep ComeAgain() {
    // Step 8 leads straight to kLaterEnd, so after the book the talk ends with no further choice.
    return Say(8, Face::Elder, kMayor, "図鑑のページは少しずつ", "増えていくからの。", "また来なさい。", kLaterEnd);
}
// The step 8 of the offers at stages 15, 17, 19 and 21. It shares the id of ComeAgain, so one talk
// must never list both.
constexpr TalkStep Satisfied() {
    // Like ComeAgain, it ends at kLaterEnd, but it carries a mood label instead of kMayor.
    return Authored(Say(8, Face::Elder, "[ 満足の長老 ]", "ふぅ…。", "見てもらえると満足じゃ。", kLaterEnd));
}

// ---- Stage 7 --------------------------------------------------------------------------

const TalkStep kStage7FirstSteps[] = {
    Authored(Say(0, Face::Elder, kMayor, "おぉ、お前達か。", "地下の様子はどうじゃった？", 1)),
    Authored(Say(1, Face::Hakase, "[ 興奮のハカセ ]", "おじいさま！", "地下は凄いですよ！", 2)),
    Authored(Say(2, Face::Hakase, "[ 興奮のハカセ ]", "えれべぇたぁで降りた先に", "ニンゲンの遺跡が", "ずっと続いていたんです！", 3)),
    Authored(Say(3, Face::Elder, "[ 驚きの長老 ]", "何じゃと？", "遺跡が続いておると？", 4)),
    Authored(Say(4, Face::Hakase, "[ 興奮のハカセ ]", "えぇ、もっと深層には", "もっと凄い遺産が", "眠っているはずです！", 5)),
    Authored(Say(5, Face::Elder, "[ 驚きの長老 ]", "ムム…。", "にわかには信じがたいが…", 6)),
    Authored(Say(6, Face::Elder, "[ 驚きの長老 ]", "ニンゲンは地上だけでなく", "地下にまで暮らしておった", "ということか…。", 7)),
    Authored(Say(7, Face::Elder, "[ 驚きの長老 ]", "して、ニンゲンのことは", "何か分かったのかの？", 8)),
    Authored(Say(8, Face::Hakase, "[ 興奮のハカセ ]", "いいえ、まだまだ", "これからです！", 9)),
    Authored(Say(9, Face::Elder, "[ のんきな長老 ]", "ふむ……。", "では、ワシも古い文献を", "当たってみるとしよう。", 10)),
    Say(10, Face::Hakase, "[ 興奮のハカセ ]", "はい、お願いします。", 11),
    EndTalk(11, StoryFlag::ElderStage7TalkHeard),
};

// Steps are found by id, not by array position: step 8 is listed before 9 and 10, and the book
// steps come last. Trace: answer 1 runs 4, 5, 6, 7, then step 8 and 11; answer 2 runs 9 and 11
// without the book; answer 3 runs 10, 6, 7, 8 and 11.
const TalkStep kStage7LaterSteps[] = {
    Authored(Say(0, Face::Elder, kMayor, "わしも色々調べてみよう。", "何か分かったら教えるでな。", 1)),
    Say(1, Face::Hakase, "[ 興奮のハカセ ]", "はい、お願いします。", 2),
    Authored(Say(2, Face::Elder, kMayor, "そうそう、お前達の話を", "聞いて、地下の生き物の", "図鑑を作ってみたんじゃ。", 3)),
    Say(3, Face::Elder, kMayor, "見てみるか？", "敵を知り、己を知れば", "百戦危うからず、じゃ。", 4),
    Ask(4, "見せて見せて！", "嫌だよ、面倒くさい。", "暇なんですね。", 5, 9, 10),
    Authored(Say(5, Face::Elder, kMayor, "ふむ、よかろう。", "とくと見るがよい。", kOpenBestiary)),
    Authored(Say(8, Face::Elder, kMayor, "なかなかの出来じゃろ？", "また見に来るとよいぞ。", kLaterEnd)),
    Authored(Say(9, Face::Elder, "[ ションボリ長老 ]", "そ…そうか…。", "せっかく作ったのにのぅ…。", kLaterEnd)),
    Authored(Say(10, Face::Elder, "[ 涙目の長老 ]", "はっきり言うのぅ…。", "まぁ、暇なのは事実じゃが。", kOpenBestiary)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

// ---- Stage 9 --------------------------------------------------------------------------

constexpr const char* kExcitedElder = "[ 興奮の長老 ]";
// Shared by the first talks at stages 9 and 11 for Hakase's excited lines and his plain reply in
// the stage 9 offer.
constexpr const char* kExcitedHakase = "[ 興奮のハカセ ]";
// Luna's label in the stage 9 and stage 11 first talks, where she answers the elder's questions.
constexpr const char* kAnsweringLuna = "[ 答えるルナ ]";

// The ids skip 8 and 13 (7 leads to 9, 12 to 14), which works because each Say names its
// successor. The talk runs straight to EndTalk at 27 with ElderStage9TalkHeard and offers no
// choice.
const TalkStep kStage9FirstSteps[] = {
    Authored(Say(0, Face::Elder, kExcitedElder, "おぉ、お前達か！", "待っておったぞ！", "分かったことがあるんじゃ！", 1)),
    Authored(Say(1, Face::Hakase, kExcitedHakase, "本当ですか！", "ぜひ聞かせてください！", 2)),
    Authored(Say(2, Face::Elder, kExcitedElder, "遺産のえれべぇたぁが", "なぜ地下へ続いておるのか、", "ずっと考えておったんじゃ。", 3)),
    Authored(Say(3, Face::Elder, kExcitedElder, "古い文献によると、", "ニンゲンは遥か昔に", "地下へ移り住んだらしい。", 4)),
    Authored(Say(4, Face::Elder, kExcitedElder, "地下深くに、大きな街を", "いくつも作っておったとか。", 5)),
    Authored(Say(5, Face::Elder, kExcitedElder, "えれべぇたぁは、その街へ", "降りるための道だった", "というわけじゃな。", 6)),
    Authored(Say(6, Face::Elder, kExcitedElder, "まぁ、文献が正しければ", "の話じゃがな。", 7)),
    Authored(Say(7, Face::Hakase, kExcitedHakase, "なるほど、えれべぇたぁや", "遺跡は、その名残だったん", "ですね！", 9)),
    Authored(Say(9, Face::Mimii, "[ 温度差のあるミミィ ]", "それが分かったこと？", "ふーん。", 10)),
    Authored(Say(10, Face::Elder, kExcitedElder, "うむ、じゃが…", "分からないことも", "増えてしもうた。", 11)),
    Say(11, Face::Hakase, kExcitedHakase, "分からないこととは？", 12),
    Authored(Say(12, Face::Elder, kExcitedElder, "我々は一体何者なのか、", "ということじゃ。", 14)),
    Authored(Say(14, Face::Elder, kExcitedElder, "ニンゲンが地下へ去った後、", "なぜ我々が地上に", "住んでおるのか…。", 15)),
    Authored(Say(15, Face::Luna, kAnsweringLuna, "地下の記録では、私達の", "祖先はニンゲンと共に", "暮らしていたそうです。", 16)),
    Authored(Say(16, Face::Luna, kAnsweringLuna, "ですが、ある時から", "ニンゲンは姿を消して", "しまったと…。", 17)),
    Authored(Say(17, Face::Luna, kAnsweringLuna, "王国でも、その理由は", "分かっていないんです。", 18)),
    Authored(Say(18, Face::Mimii, "[ 少し興味が出てきたミミィ ]", "ニンゲンは何で", "いなくなっちゃったの？", 19)),
    Authored(Say(19, Face::Luna, kAnsweringLuna, "それは……", "ごめんなさい、私にも…。", 20)),
    Authored(Say(20, Face::Elder, kExcitedElder, "ふむ…、分からぬこと", "だらけじゃのう。", "じゃが、それが面白い！", 21)),
    Authored(Say(21, Face::Hakase, kExcitedHakase, "でも凄いですよ！", "地下に行けば、きっと", "答えが見つかります！", 22)),
    Authored(Say(22, Face::Mimii, "[ ブレーキ係のミミィ ]", "はいはーい、それは", "ルナの国を助けてからね。", 23)),
    Authored(Say(23, Face::Elder, kExcitedElder, "（本当は止めた方がいいん", "じゃろうが…）", 24)),
    Authored(Say(24, Face::Elder, kExcitedElder, "（孫の目が輝いておる…", "止められんのう…）", 25)),
    Authored(Say(25, Face::Hakase, kExcitedHakase, "よし！それじゃあ再び", "地下へ出発だ！", 26)),
    Authored(Say(26, Face::Elder, kExcitedElder, "うむ！行ってこい！", "気を付けるんじゃぞ！", 27)),
    EndTalk(27, StoryFlag::ElderStage9TalkHeard),
};

// No step 2 exists here: step 1 jumps to 3. The offer is at 4, with targets 5, 9 and 10. Answers 1
// and 3 open the book, answer 2 ends at 11, and ComeAgain supplies step 8.
const TalkStep kStage9LaterSteps[] = {
    Authored(Say(0, Face::Elder, "[ 血圧が上がった長老 ]", "わしもさらに調べてみよう。", "血が騒ぐわい！", 1)),
    Say(1, Face::Hakase, kExcitedHakase, "はい、お願いします。", 3),
    Say(3, Face::Elder, kMayor, "じゃが、その前にワシの", "珠玉の生物図鑑を見ていく", "というのはどうじゃ？", 4),
    Ask(4, "いいだろう、見せてみろ！", "珠玉だと？笑わせる！", "相変わらず暇なんだね。", 5, 9, 10),
    Authored(Say(5, Face::Elder, "[ 驚く長老 ]", "な、なぜ急に強気に…？", "まぁよい、見ていけ。", kOpenBestiary)),
    ComeAgain(),
    Authored(Say(9, Face::Elder, "[ 涙目の長老 ]", "頑張って書いたのに…、", "笑うことないじゃろ…。", kLaterEnd)),
    Authored(Say(10, Face::Elder, "[ 暇な長老 ]", "年寄りは時間があるからの。", "さぁ、見ていきなさい。", kOpenBestiary)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

// ---- Stage 11 -------------------------------------------------------------------------

const TalkStep kStage11FirstSteps[] = {
    Authored(Say(0, Face::Elder, kExcitedElder, "おぉ、帰ってきたか！", "地下はどうじゃった？", 1)),
    Authored(Say(1, Face::Hakase, kExcitedHakase, "それが凄いんですよ！", "遺跡の奥で、今も動く", "ニンゲンの機械と戦って…！", 2)),
    Say(2, Face::Elder, "[ 疑問の長老 ]", "……は？", 3),
    Say(3, Face::None, "[ 天の声 ]", "説明中。", 4),
    Authored(Say(4, Face::Elder, "[ 血圧限界突破の長老 ]", "どっひぇーー！", "ニンゲンの機械が", "今も動いておったと！？", 5)),
    Authored(Say(5, Face::Luna, kAnsweringLuna, "ですが、王国の調査により、", "動いている機械は", "ごく一部だと分かっています。", 6)),
    Authored(Say(6, Face::Luna, kAnsweringLuna, "遺跡を守る番人のような", "ものだと思います。", 7)),
    Authored(Say(7, Face::Elder, kExcitedElder, "えれべぇたぁではなく、", "番人が動いておるとは…。", "他にも動く物はあるのかの？", 8)),
    Authored(Say(8, Face::Luna, kAnsweringLuna, "恐らくないと思います。", "王国の記録にも", "残っていませんから。", 9)),
    Authored(Say(9, Face::Luna, kAnsweringLuna, "ただ、遺跡の奥深くは", "王国でも調べきれて", "いないんです。", 10)),
    Authored(Say(10, Face::Elder, kExcitedElder, "ふぅむ……。", "では、その番人に名前を", "付けねばならんのう。", 11)),
    Authored(Say(11, Face::Elder, kExcitedElder, "ニンゲンの機械じゃから…", "ニンゲンキカイダー…", "いや、キカイニンゲン…。", 12)),
    Authored(Say(12, Face::Hakase, "[ 焦りのハカセ ]", "その名前は止めときましょう。", "色々と危ないですから。", 13)),
    Authored(Say(13, Face::Elder, kExcitedElder, "まぁ…冗談はさておき、", "ワシの考えでは、ニンゲンは", "滅びてはおらん。", 14)),
    Authored(Say(14, Face::Elder, kExcitedElder, "どこか地下の奥深くで", "今も暮らしておるのかも", "しれんぞ。", 15)),
    Authored(Say(15, Face::Mimii, "[ 少し驚くミミィ ]", "え？そうなの？", "何でそう思うのよ？", 16)),
    Authored(Say(16, Face::Elder, kExcitedElder, "考えても見なさい。", "番人が今も動いておるのは", "誰かが直しておるからじゃ。", 17)),
    Authored(Say(17, Face::Elder, kExcitedElder, "長い間放っておかれた", "機械が、ひとりでに", "動き続けるとは思えん。", 18)),
    Authored(Say(18, Face::Elder, kExcitedElder, "つまり、地下のどこかに", "機械を手入れする者が", "おるということじゃ。", 19)),
    Authored(Say(19, Face::Elder, kExcitedElder, "それがニンゲンかどうかは", "分からんがの。", 20)),
    Authored(Say(20, Face::Luna, "[ 驚きのルナ ]", "…驚きました。", "王国ではそんなこと、", "誰も考えませんでした。", 21)),
    Authored(Say(21, Face::Hakase, kExcitedHakase, "す…凄い！", "さすがおじいさま！", 22)),
    Authored(Say(22, Face::Elder, kExcitedElder, "ホッホ。", "伊達に長生きは", "しておらんよ。", 23)),
    Authored(Say(23, Face::Mimii, "[ 水差しミミィ ]", "何でニンゲンはわざわざ", "地下に隠れてるのよ？", 24)),
    Authored(Say(24, Face::Elder, kExcitedElder, "んん…それは、まぁ…。", "色々あるんじゃろ。", 25)),
    Authored(Say(25, Face::Elder, kExcitedElder, "恥ずかしがり屋なのかも", "しれんのう。", 26)),
    Say(26, Face::Mimii, "[ 水差しミミィ ]", "（適当ねぇ。）", 27),
    EndTalk(27, StoryFlag::ElderStage11TalkHeard),
};

// Steps 9 and 10 both go to kLaterEnd, so only the first answer (5, then 6 and 7) reaches the
// book. Here ComeAgain at step 8 follows only that path.
const TalkStep kStage11LaterSteps[] = {
    Authored(Say(0, Face::Elder, "[ 血圧が上がった長老 ]", "うぅむ…。", "ニンゲンは今もどこかに…", 1)),
    Authored(Say(1, Face::Elder, "[ 血圧が上がった長老 ]", "考え出すと眠れんわい。", "血圧が上がるのぅ。", 3)),
    Say(3, Face::Elder, kMayor, "じゃが、まずは自身の", "役割を果たすとしよう。", "生物図鑑を見るかの？", 4),
    Ask(4, "はい、是非見せて下さい！", "いえ、それはまたの機会に。", "まことに恐れ入りますが…", 5, 9, 10),
    Authored(Say(5, Face::Elder, "[ 老いた長老 ]", "お前はキャラがコロコロ", "変わるのぅ…。", "まぁよい、見なさい。", kOpenBestiary)),
    ComeAgain(),
    Authored(Say(9, Face::Elder, "[ 涙目の長老 ]", "部下の喜びのダンスを拒否", "された上司の気分じゃ…。", kLaterEnd)),
    // Only here does the third answer end the talk.
    Authored(Say(10, Face::Elder, "[ 悟りの長老 ]", "社会で使える万能属性の", "断り文句じゃな…。", "見事じゃ。", kLaterEnd)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

// ---- Stage 13 -------------------------------------------------------------------------

constexpr const char* kThinkingElder = "[ 考える長老 ]";
// Hakase's label for the guessing in the stage 13 and stage 17 first talks.
constexpr const char* kThinkingHakase = "[ 考えるハカセ ]";

// A straight line from 0 to 16 with no choice. Step 16 jumps to 27, where EndTalk sets
// ElderStage13TalkHeard; ids 17 to 26 are never defined.
const TalkStep kStage13FirstSteps[] = {
    Say(0, Face::Elder, kThinkingElder, "むむむむむ…。", 1),
    Authored(Say(1, Face::Hakase, "[ 心配のハカセ ]", "どうしたんですか？", "おじいさま。", 2)),
    Authored(Say(2, Face::Elder, kThinkingElder, "おぉ、お前達か。", "ちょっと考え事をしての。", 3)),
    Say(3, Face::Hakase, "[ 興味津々のハカセ ]", "何か分かったんですか！？", 4),
    Authored(Say(4, Face::Elder, kThinkingElder, "そんなに大した事ではない", "んじゃが…。", 5)),
    Authored(Say(5, Face::Elder, kThinkingElder, "ニンゲンが地下へ移ったのは", "地上に住めなくなったから", "ではないかと思うてな。", 6)),
    Authored(Say(6, Face::Elder, kThinkingElder, "何らかの理由で、地上が", "危険な場所になって", "しまったのかもしれん。", 7)),
    Authored(Say(7, Face::Elder, kThinkingElder, "そしてニンゲンが去った後の", "地上に、我々の祖先が", "住みついたんじゃろう。", 8)),
    Say(8, Face::Mimii, "[ 疑問のミミィ ]", "何らかの理由って？", 9),
    Authored(Say(9, Face::Elder, kThinkingElder, "それが分からんから", "困っておるんじゃ。", 10)),
    Authored(Say(10, Face::Hakase, kThinkingHakase, "うーん、でも住めなくなって", "いたなら、今僕達が", "住めているのは何故だろう。", 11)),
    Authored(Say(11, Face::Hakase, kThinkingHakase, "長い時間が経って、", "元に戻ったのかな…？", 12)),
    Authored(Say(12, Face::Elder, kThinkingElder, "うーむ、証拠が無い以上", "何とも言えんのう。", 13)),
    Say(13, Face::Hakase, kThinkingHakase, "でも面白い説だと思います。", 14),
    Authored(Say(14, Face::Elder, kExcitedElder, "うむ、地上では恐らく", "これ以上の手がかりは無い。", "地下が頼りじゃ。", 15)),
    Authored(Say(15, Face::Hakase, "[ 燃えるハカセ ]", "はい！", "必ず手がかりを", "見つけてきます！", 16)),
    Authored(Say(16, Face::Mimii, "[ ブレーキミミィ ]", "何度も言うけど、ルナの国を", "助けるのが先だからね！", 27)),
    EndTalk(27, StoryFlag::ElderStage13TalkHeard),
};

// Step 1 skips to 3. As at stage 7, the first and third answers open the book (5 or 10, then 6),
// and the second ends at 11. ComeAgain is step 8.
const TalkStep kStage13LaterSteps[] = {
    Authored(Say(0, Face::Elder, "[ 託す長老 ]", "頼んだぞ、我が孫よ。", "ルナのこともな。", 1)),
    Say(1, Face::Hakase, "[ 応えるハカセ ]", "はい！", 3),
    Say(3, Face::Elder, kMayor, "じゃあワシは自分の役割に", "専念するとしよう。", "生物図鑑を見るかの？", 4),
    Ask(4, "黙って見せな。", "悪いが、そんな暇はない。", "せ…生物図鑑ですって！？", 5, 9, 10),
    Say(5, Face::Elder, "[ 黙って見せる長老 ]", "………。", kOpenBestiary),
    ComeAgain(),
    Authored(Say(9, Face::Elder, "[ 涙目の長老 ]", "うぅ、寂しいのぅ。", "また来ておくれ…。", kLaterEnd)),
    Authored(Say(10, Face::Elder, "[ 焦りの長老 ]", "おぉう！？ビックリした…。", "そんなに驚くことかの？", kOpenBestiary)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

// ---- Stage 15 -------------------------------------------------------------------------

constexpr const char* kReportingHakase = "[ 報告のハカセ ]";
// The elder's label while he waits to hear about the human-like figure. Stage 15's first talk
// spells the label out inline, and the later talks at stages 15, 17 and 19 use this constant.
constexpr const char* kWaitingElder = "[ おあずけの長老 ]";

// Step 16 jumps to 27 and the talk ends at 31 with ElderStage15TalkHeard. The Hakase lines up to
// 16 take the reporting label, later ones their own.
const TalkStep kStage15FirstSteps[] = {
    Authored(Say(0, Face::Elder, "[ 心配の長老 ]", "おぉ、zud！", "無事じゃったか！", "ルナがさらわれたと聞いて…。", 1)),
    Authored(Say(1, Face::Hakase, kReportingHakase, "おじいさま、これからに", "ついてお話があります。", 2)),
    Authored(Say(2, Face::Elder, "[ 察する長老 ]", "ふむ…、ルナを助けに", "地下の王国へ行くんじゃな？", 3)),
    Authored(Say(3, Face::Hakase, kReportingHakase, "はい、それが地上侵攻を", "止めることにもなるんです。", 4)),
    Say(4, Face::Elder, "[ 疑問の長老 ]", "？？どういうことじゃ？", 5),
    Authored(Say(5, Face::Hakase, kReportingHakase, "彼らは、地下深くに眠る", "ニンゲンの兵器を", "動かそうとしています。", 6)),
    Authored(Say(6, Face::Hakase, kReportingHakase, "そのために、ルナの力が", "必要なんです。", 7)),
    Authored(Say(7, Face::Elder, "[ 驚きの長老 ]", "何！？では…", "地上も危ないと", "いうことか！？", 8)),
    Authored(Say(8, Face::Hakase, kReportingHakase, "はい、だから僕達は", "兵器が動く前に、", "ルナを取り戻します。", 9)),
    Authored(Say(9, Face::Hakase, kReportingHakase, "上手くいくかは", "分かりませんが…。", 10)),
    Authored(Say(10, Face::Elder, "[ 考える長老 ]", "ふーむ…。", "危険な旅になるのぅ。", 11)),
    Authored(Say(11, Face::Hakase, "[ 腹を括ったハカセ ]", "でも、何もしないよりは", "ずっといいはずです。", 12)),
    Authored(Say(12, Face::Hakase, "[ 腹を括ったハカセ ]", "それに、僕達には", "zudがいますから。", 13)),
    Authored(Say(13, Face::Elder, "[ 理解の長老 ]", "そうか、うむ…。", "お前達に任せよう。", 14)),
    Authored(Say(14, Face::Hakase, "[ 思い出すハカセ ]", "はい！", "あ、それと…ニンゲンらしき", "人に会いました。", 15)),
    Say(15, Face::Elder, "[ 仰天の長老 ]", "！！？？", 16),
    Authored(Say(16, Face::Hakase, "[ 表現に困るハカセ ]", "いえ、それがどうも", "ニンゲンなのかどうか", "よく分からなくて…。", 27)),
    Authored(Say(27, Face::Elder, "[ 血圧がアブない長老 ]", "ど、どういう意味じゃ？", "詳しく聞かせるんじゃ！", 28)),
    Authored(Say(28, Face::Hakase, "[ 思い出すハカセ ]", "うーん、僕らの知ってる", "ニンゲンの記録とは", "色々と違うというか…。", 29)),
    Authored(Say(29, Face::Hakase, "[ 持ち越しのハカセ ]", "やっぱり、また今度、時間が", "ある時に話しますね。", 30)),
    Authored(Say(30, Face::Elder, "[ おあずけの長老 ]", "えぇーー！！", "そんな殺生なーー！！", 31)),
    EndTalk(31, StoryFlag::ElderStage15TalkHeard),
};

// The talk opens 0, then 3; steps 1 and 2 do not exist here. Answer 2 alone ends without the book.
// Satisfied provides step 8 from this stage on.
const TalkStep kStage15LaterSteps[] = {
    Authored(Say(0, Face::Elder, kWaitingElder, "うぅ…、ニンゲンの話が", "気になって眠れん…。", 3)),
    Say(3, Face::Elder, kWaitingElder, "さぁ、ワシが丹精込めた", "生物図鑑を見ていくかの？", 4),
    Ask(4, "俺も全力で見させてもらおう。", "丹精込めた…？嘘くさいな。", "長老の丹精入りだと！？", 5, 9, 10),
    Authored(Say(5, Face::Elder, "[ 全力で応える長老 ]", "よぉっしゃぁあああ！！", "全力で見せてやるわい！！", kOpenBestiary)),
    Satisfied(),
    Authored(Say(9, Face::Elder, "[ 涙目の長老 ]", "嘘じゃないぞ！？", "本当に丹精込めたんじゃ！", kLaterEnd)),
    Authored(Say(10, Face::Elder, "[ 焦りの長老 ]", "な、何じゃその反応は！？", "まぁよい、見ていきなさい。", kOpenBestiary)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

// ---- Stage 17 -------------------------------------------------------------------------

constexpr const char* kOddElder = "[ おかしい長老 ]";
// The elder's label when he snaps back at Mimii, in the first talks at stages 17 and 19; kOddElder
// and kSharpMimii are shared the same way.
constexpr const char* kRetortingElder = "[ ツッコミの長老 ]";
// Mimii's label for her barbs in the first talks at stages 17, 19 and 21.
constexpr const char* kSharpMimii = "[ 毒舌のミミィ ]";

// No choice again. The ids run 0 to 16, then 27, then EndTalk at 31 with ElderStage17TalkHeard, so
// the gap 17 to 26 and the jump 27 to 31 come only from the next-step arguments.
const TalkStep kStage17FirstSteps[] = {
    Say(0, Face::Elder, kOddElder, "むぅううう…。", 1),
    Say(1, Face::Hakase, "[ 心配のハカセ ]", "お、おじいさま？", 2),
    Say(2, Face::Mimii, kSharpMimii, "ついにボケたのかしら。", 3),
    Authored(Say(3, Face::Elder, kRetortingElder, "んなわけあるかぁ！！", "気になって仕方ないんじゃ！", 4)),
    Say(4, Face::Hakase, "[ 疑問のハカセ ]", "気になるとは？", 5),
    Authored(Say(5, Face::Elder, kRetortingElder, "この間お前が話しておった", "ニンゲンらしき者のことじゃ！", 6)),
    Authored(Say(6, Face::Hakase, "[ 思い出したハカセ ]", "そういえば、そんなこと", "言いましたね。", 7)),
    Authored(Say(7, Face::Elder, "[ 禁断症状の長老 ]", "す、少しだけでも教えて", "くれんかの…？", "ちょっとだけでいいから…！", 8)),
    Authored(Say(8, Face::Hakase, kThinkingHakase, "うーん、正直話せるほど", "僕もよく分かって", "ないんですよ。", 9)),
    Authored(Say(9, Face::Hakase, "[ おあずけハカセ ]", "もう少し分かってから", "お話しします。", 10)),
    Say(10, Face::Elder, "[ 絶望の長老 ]", "ほぁぁあああ…！", 11),
    Authored(Say(11, Face::Hakase, "[ ドＳのハカセ ]", "もう少し辛抱してください。", "楽しみは後に取っておく", "ものですよ。", 12)),
    Authored(Say(12, Face::Hakase, "[ ドＳのハカセ ]", "それに、今はルナを", "助けるのが先です。", 13)),
    Say(13, Face::Elder, "[ 理解の長老 ]", "ううううぅぅぅむぅぅぅ。", 14),
    Authored(Say(14, Face::Hakase, "[ 燃えるハカセ ]", "なーに、近いうちに、", "全部まとめて", "お話ししますよ！", 15)),
    Authored(Say(15, Face::Elder, kThinkingElder, "ふぅむ、最近強気じゃのう。", "頼もしくなったもんじゃ。", 16)),
    Authored(Say(16, Face::Elder, "[ 助言の長老 ]", "いつでも、理想に負けない", "強さを持ちなさい。", "それが大人への一歩じゃ。", 27)),
    Authored(Say(27, Face::Hakase, "[ 旅立ちのハカセ ]", "はい！", "行ってきます！", 31)),
    EndTalk(31, StoryFlag::ElderStage17TalkHeard),
};

// Same route as stage 15's offer: 0 and 3, the Ask at 4, the book from answers 1 and 3, and
// refusal only from answer 2.
const TalkStep kStage17LaterSteps[] = {
    Authored(Say(0, Face::Elder, kWaitingElder, "うぐ…抑えろ！", "抑えるんじゃ、ワシ…！", 3)),
    Say(3, Face::Elder, kWaitingElder, "ニンゲンの話より…、", "まずはワシの仕事じゃ！", "生物図鑑を見ていくかの？", 4),
    Ask(4, "何か不憫だから見るよ。", "ごめん、そんな時間ないんだ。", "どうか御自愛下さい。", 5, 9, 10),
    Authored(Say(5, Face::Elder, "[ 全力で喜ぶ長老 ]", "不憫でも何でも、", "見てもらえれば嬉しいわい！", kOpenBestiary)),
    Satisfied(),
    Authored(Say(9, Face::Elder, "[ 涙目の長老 ]", "何か普通に断られると", "余計に寂しいのぅ…。", kLaterEnd)),
    Authored(Say(10, Face::Elder, "[ 焦りの長老 ]", "な、何じゃその優しさは！？", "涙が出てくるわい…。", kOpenBestiary)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

// ---- Stage 19 -------------------------------------------------------------------------

const TalkStep kStage19FirstSteps[] = {
    Say(0, Face::Elder, kOddElder, "はぉぉおおおぉぉ…。", 1),
    Say(1, Face::Mimii, kSharpMimii, "今度こそボケたわね。", 2),
    Authored(Say(2, Face::Elder, kRetortingElder, "まだじゃぁあ！！", "ルナのことが心配で", "夜も眠れんのじゃ！", 3)),
    Say(3, Face::Mimii, kSharpMimii, "タフねぇ…。", 4),
    Authored(Say(4, Face::Elder, "[ 懇願の長老 ]", "頼むから早くルナを助けて、", "ニンゲンの話を", "聞かせておくれ…！", 5)),
    Authored(Say(5, Face::Hakase, "[ なだめるハカセ ]", "大丈夫、今からお城に奇襲を", "かけるところです。", 6)),
    Authored(Say(6, Face::Elder, "[ 禁断症状の長老 ]", "本当じゃな？ハヒー…", "ハヒー…。", 7)),
    Authored(Say(7, Face::Hakase, "[ 悟ったハカセ ]", "（おじいさまは、もう", "ダメかもしれない…）", 8)),
    Authored(Say(8, Face::Elder, "[ 激励の長老 ]", "とにかく！", "無事に帰ってくるんじゃぞ！", 9)),
    Authored(Say(9, Face::Hakase, "[ 了解のハカセ ]", "ええ、最高の土産話を", "持って帰りますよ！", 31)),
    EndTalk(31, StoryFlag::ElderStage19TalkHeard),
};

// Answers 1, 2 and 3 (steps 5, 9, 10) all lead to kOpenBestiary, so every path runs through the
// book and Satisfied before step 11.
const TalkStep kStage19LaterSteps[] = {
    Authored(Say(0, Face::Elder, kWaitingElder, "ハヒョー…！", "ハヒョー…！", 3)),
    Say(3, Face::Elder, kWaitingElder, "じゃが、ワシのアバラより…", "仕事が優先じゃあ…ッ！", "生物図鑑を…見るかの？", 4),
    Ask(4, "見せて見せてー。", "見たくないモノを見せるの？", "それより話変わるけど…", 5, 9, 10),
    Authored(Say(5, Face::Elder, "[ 懐かしむ長老 ]", "おぉおお、その反応ッ！！", "初めての頃を思い出すわい！", kOpenBestiary)),
    Satisfied(),
    // Only here does the second answer still open the book.
    Authored(Say(9, Face::Elder, "[ 演技派の長老 ]", "そ…それは…！", "見たくなるように", "してやるわい！", kOpenBestiary)),
    Authored(Say(10, Face::Elder, "[ 孤独の長老 ]", "長老の話を無視する輩は", "図鑑の刑じゃ！", kOpenBestiary)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

// ---- Stage 21 -------------------------------------------------------------------------

constexpr const char* kSoothingHakase = "[ なだめるハカセ ]";

// Runs 0 to 11, then jumps to 31 for EndTalk with ElderStage21TalkHeard. No Ask, so the only thing
// that varies is whether the flag was already set before.
const TalkStep kStage21FirstSteps[] = {
    Authored(Say(0, Face::Elder, "[ 限界の長老 ]", "そろそろよかろう！！", "ニンゲンの話を！！", 1)),
    Say(1, Face::Mimii, "[ 拒絶のミミィ ]", "ダメ。", 2),
    Say(2, Face::Elder, "[ 絶好調の長老 ]", "ふるふっほぉーーーう！！", 3),
    Say(3, Face::Mimii, kSharpMimii, "何それ、新しいギャグ？", 4),
    Authored(Say(4, Face::Hakase, kSoothingHakase, "ちょ、ちょっとミミィ！", "おじいさまは本気なんだよ。", 5)),
    Authored(Say(5, Face::Hakase, kSoothingHakase, "おじいさま、もう少しだけ", "待ってください。", 6)),
    Say(6, Face::Elder, "[ 禁断症状の長老 ]", "今はダメなのかぁあああ！！", 7),
    Authored(Say(7, Face::Hakase, kSoothingHakase, "とにかく、今は大変なんです。", "話はそれからで…", 8)),
    Authored(Say(8, Face::Hakase, kSoothingHakase, "ニンゲン最大の兵器を", "止めないといけないので。", 9)),
    Authored(Say(9, Face::Elder, "[ 悶絶の長老 ]", "ニ…ニンゲン最大の兵器？", "ぐはぁっ！！", 10)),
    Say(10, Face::Hakase, "[ 失態のハカセ ]", "あ…、やっちゃった。", 11),
    Say(11, Face::Mimii, "[ 引いてるミミィ ]", "逆効果ね。", 31),
    EndTalk(31, StoryFlag::ElderStage21TalkHeard),
};

// The closing offer: answers 1 and 3 open the book, answer 2 ends at 11, and step 8 is Satisfied.
const TalkStep kStage21LaterSteps[] = {
    Say(0, Face::Elder, "[ 静かな長老 ]", "………。", 1),
    Authored(Say(1, Face::Mimii, "[ 焦りのミミィ ]", "反応が無いわね…。", "まさか…。", 2)),
    Say(2, Face::Elder, "[ フェイントの長老 ]", "生きとるわぁッ！！", 3),
    Say(3, Face::Elder, "[ 悟りの長老 ]", "よく来たの、少年達。", "ワシの図鑑を見ていくかの？", 4),
    Ask(4, "見せて頂きましょう。", "綺麗な長老か…、ないな。", "何そのキャラ？", 5, 9, 10),
    Authored(Say(5, Face::Elder, "[ 高貴な長老 ]", "よろしい、ではとくと", "ご覧あれ。", kOpenBestiary)),
    Satisfied(),
    Authored(Say(9, Face::Elder, "[ ピカピカの長老 ]", "普段のワシも綺麗じゃろ！", "失礼な奴じゃのう！", kLaterEnd)),
    Authored(Say(10, Face::Elder, "[ 独白の長老 ]", "黙って見てかんかい！！", "ほれ、ほれ！", kOpenBestiary)),
    OpenTheBook(),
    ReadTheBook(),
    LaterEnd(),
};

}  // namespace

// The greeting has no choice: steps 0 and 1, then EndTalk at 2 with kNoFlag. The quoted string is
// a descriptive name passed to MakeTalkTable along with the steps.
const TalkTable kElderGreetingTalk = MakeTalkTable("room 5: the greeting at stage 2", kGreetingSteps);
// The only table built with a third argument. It lists PrincessArrivalTalk::Leave, the id step 69
// jumps to, which no entry of kArrivalSteps defines.
const TalkTable kPrincessArrivalTalk = MakeTalkTable("room 5: the princess's arrival", kArrivalSteps, kArrivalOwnSteps);
// Two lines and an EndTalk at 2 with kNoFlag, the same shape as the greeting.
const TalkTable kElderAdviceTalk = MakeTalkTable("room 5: the advice at stage 4", kAdviceSteps);
// Eight entries in stage order, so index i holds stage 7 + 2i: index 0 is stage 7, index 3 is
// stage 13, index 7 is stage 21. Each one ends on its own StoryFlag::ElderStageNTalkHeard.
const TalkTable kElderFirstTalks[kElderTalkStageCount] = {
    MakeTalkTable("room 5: the first talk at stage 7", kStage7FirstSteps),
    MakeTalkTable("room 5: the first talk at stage 9", kStage9FirstSteps),
    MakeTalkTable("room 5: the first talk at stage 11", kStage11FirstSteps),
    MakeTalkTable("room 5: the first talk at stage 13", kStage13FirstSteps),
    MakeTalkTable("room 5: the first talk at stage 15", kStage15FirstSteps),
    MakeTalkTable("room 5: the first talk at stage 17", kStage17FirstSteps),
    MakeTalkTable("room 5: the first talk at stage 19", kStage19FirstSteps),
    MakeTalkTable("room 5: the first talk at stage 21", kStage21FirstSteps),
};
// Indexed the same way as kElderFirstTalks, so one index picks both the first talk and the
// bestiary offer of a stage. None of these sets a flag.
const TalkTable kElderLaterTalks[kElderTalkStageCount] = {
    MakeTalkTable("room 5: the bestiary offer at stage 7", kStage7LaterSteps),
    MakeTalkTable("room 5: the bestiary offer at stage 9", kStage9LaterSteps),
    MakeTalkTable("room 5: the bestiary offer at stage 11", kStage11LaterSteps),
    MakeTalkTable("room 5: the bestiary offer at stage 13", kStage13LaterSteps),
    MakeTalkTable("room 5: the bestiary offer at stage 15", kStage15LaterSteps),
    MakeTalkTable("room 5: the bestiary offer at stage 17", kStage17LaterSteps),
    MakeTalkTable("room 5: the bestiary offer at stage 19", kStage19LaterSteps),
    MakeTalkTable("room 5: the bestiary offer at stage 21", kStage21LaterSteps),
};
