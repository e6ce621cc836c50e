// The talks of the opening rooms: the hero's house (room 1), its first
// morning and the telephone call after his defeat.
#include "events/talk/talks.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
// kNoFace (0) is on the first morning's only line and on the line-cut sound at step 76 of the
// call.
constexpr int8_t kHakase = 4;
// kHakaseSerious is used only at step 24, with the reading-the-face label.
constexpr int8_t kHakaseSerious = 6;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;
// kJiiya (10) is on every line spoken by the caller on the telephone.
constexpr int8_t kJiiya = 10;

// The epithets the call's last answer gives.
constexpr int8_t kOrthodox = 22;
// These are the epithets of the last Ask (step 96), in the same order as its answers: kOrthodox
// goes with the first, kCounterAttack with the second and kRevenge with the third.
constexpr int8_t kCounterAttack = 23;
constexpr int8_t kRevenge = 24;

// This is a single step 0, whose next step 1 is the room's own.
const TalkStep kFirstMorningSteps[] = {
    Say(0, kNoFace, "", "朝だ…", 1),
};
// Step 1 raises the story stage and ends the event.
const int16_t kFirstMorningOwnSteps[] = {1};

// The talk begins at step 6. The Ask at step 8 takes no epithets, only the next steps 9, 162 and
// 22, and each branch jumps rather than counts. The first branch runs 9 → 10 → 11 → 13 → 14 → 15 →
// 161 → 26. The second runs 162 → 163 → 165 → 166 → 160 → 16 → 17 → 18 → 19 → 26. The third runs
// 22 → 168 → 23 → 24 → 25 → 26. Step 26 is a CloseWindow with kNoSound whose next step is 280. The
// talk then continues 28 → 29 → 30, and step 30 closes the window again toward 310.
const TalkStep kTelephoneCallSteps[] = {
    Authored(Say(6, kMimii, "[ 心配のミミィ ]", "zud、もう動いても", "平気なの？", 7)),
    Authored(Say(7, kHakase, "[ 心配のハカセ ]", "いくら峰打ちとはいっても", "丸一日寝ていたんだよ。", 8)),
    Ask(8, "もう大丈夫だ、ありがとう。", "俺は…敗けたんだな。", "（まるで負けイベントの様だ）", 9, 162, 22),
    // The first answer: the friends are relieved.
    Authored(Say(9, kMimiiGlad, "[ 安心のミミィ ]", "ホント？", "無理しちゃダメよ？", 10)),
    Authored(Say(10, kHakase, "[ 安心のハカセ ]", "よかった。", "僕の特製の薬が効いたかな。", 11)),
    Authored(Say(11, kMimiiGlad, "[ 安心のミミィ ]", "昔はケガする度に作って", "くれたもんね、", "ハカセの苦ーい薬。", 13)),
    Say(13, kHakase, "[ 慢心のハカセ ]", "いやぁ、それほどでも。", 14),
    Authored(Say(14, kMimii, "[ 切り替えのミミィ ]", "そんなことより…、", "ルナのことよ！", 15)),
    Authored(Say(15, kHakase, "[ 傷心のハカセ ]", "そんなこと！？……", "まぁ、いいけどさ…。", 161)),
    Authored(Say(161, kHakase, "[ 思考のハカセ ]", "（ルナを助けたいところだけ", "ど、手がかりがないな…）", 26)),
    // The second answer: the hero owns his defeat.
    Say(162, kMimii, "[ 慰めのミミィ ]", "…うん。", 163),
    Authored(Say(163, kHakase, "[ 心苦しいハカセ ]", "結局zudに頼りっぱなし", "だったね…。", "僕達は何もできなかった。", 165)),
    Authored(Say(165, kMimii, "[ 慰めのミミィ ]", "でも…。", "zudは精一杯やったわ。", 166)),
    Say(166, kHakase, "[ 心苦しいハカセ ]", "？", 160),
    Authored(Say(160, kMimiiAngry, "[ 激励のミミィ ]", "いつまでウジウジしとるん", "じゃーーっ！！", 16)),
    Authored(Say(16, kMimiiAngry, "[ 激励のミミィ ]", "敗けたんなら、", "次に勝てばいいじゃない！", 17)),
    Authored(Say(17, kMimiiAngry, "[ 激励のミミィ ]", "それにルナはきっと", "私達を待ってるんだから！", 18)),
    Authored(Say(18, kMimii, "[ 激励のミミィ ]", "…ね、zud。", "一緒に迎えに行こ？", 19)),
    Authored(Say(19, kHakase, "[ 姑息なハカセ ]", "（む、ここは僕も便乗して", "株を上げておこう）", "そ、そうだよzud！", 26)),
    // The third answer: the friends read the hero's face.
    Authored(Say(22, kMimii, "[ 察するミミィ ]", "むぅ、その神妙な面持ちは", "何か言いたげね。", 168)),
    Authored(Say(168, kHakase, "[ 察するハカセ ]", "納得がいかない、って感じ", "だね。", 23)),
    Authored(Say(23, kMimiiAngry, "[ 察するミミィ ]", "お…？アクションなのに", "戦わずに敗けたのが", "気に入らないとか？", 24)),
    Authored(Say(24, kHakaseSerious, "[ 察するハカセ ]", "せめて戦闘させてくれよ", "って顔してるね。", 25)),
    Authored(Say(25, kMimiiAngry, "[ 察するミミィ ]", "所詮私達は、システムには", "逆らえないのよ…。", 26)),
    // Every answer leads here: the telephone rings.
    CloseWindow(26, kNoSound, 280),
    Say(28, kMimiiAngry, "[ 注目のミミィ ]", "！！", "この音…！", 29),
    Say(29, kHakase, "[ 注目のハカセ ]", "zud、ケータイだ！", "ケータイの音だよ！", 30),
    CloseWindow(30, kNoSound, 310),
    Authored(Say(31, kJiiya, "[ 久しぶりのじいや ]", "…もしもーし？", "聞こえますかな？", 32)),
    Say(32, kMimiiAngry, "[ 注目のミミィ ]", "あ、ルナのじいや！", 33),
    Authored(Say(33, kJiiya, "[ 久しぶりのじいや ]", "おぉ！繋がった！", "皆様、ご無事ですかな？", 34)),
    Authored(Say(34, kMimii, "[ 報告のミミィ ]", "うん、私達は大丈夫。", "でも、ルナが…。", 35)),
    Authored(Say(35, kJiiya, "[ 察するじいや ]", "えぇ、知っております。", "姫様は王国へ", "連れ戻されたのです。", 39)),
    Authored(Say(39, kHakase, "[ 気になるハカセ ]", "ルナは今そばに", "いるんですか？", 40)),
    Authored(Say(40, kJiiya, "[ 悔やむじいや ]", "いえ、先程までは同じ場所に", "おりましたが、今は", "どこへ連れて行かれたか…。", 41)),
    Authored(Say(41, kHakase, "[ 気になるハカセ ]", "そうですか…。", "あの、一つ聞いても", "いいですか？", 42)),
    Authored(Say(42, kHakase, "[ 気になるハカセ ]", "ルナをさらった奴らは", "一体何が目的なんです？", 43)),
    Authored(Say(43, kJiiya, "[ 焦るじいや ]", "むぅ…？", "それは、その…。", 44)),
    Authored(Say(44, kHakase, "[ 記憶力のいいハカセ ]", "以前、忘却ゾルネでルナと", "あなたが話しているのを", "聞いたんです。", 45)),
    Authored(Say(45, kHakase, "[ 記憶力のいいハカセ ]", "王国の兵器がどうとか…。", "関係あるんじゃ", "ないですか？", 46)),
    Authored(Say(46, kJiiya, "[ 焦るじいや ]", "むむむ…。", "鋭いお方ですな…。", 47)),
    Authored(Say(47, kJiiya, "[ 焦るじいや ]", "…分かりました。", "お話ししましょう。", 48)),
    Authored(Say(48, kJiiya, "[ 語るじいや ]", "実は…我々の王国の真下に", "古い遺跡が眠っております。", 49)),
    Authored(Say(49, kJiiya, "[ 語るじいや ]", "そこにはニンゲンが遺した", "最大の兵器が", "封じられているのです。", 50)),
    Say(50, kHakase, "[ 疑問のハカセ ]", "最大の兵器！？", 51),
    Authored(Say(51, kJiiya, "[ 語るじいや ]", "その兵器は起動する際に、", "鍵を必要とします。", 52)),
    Authored(Say(52, kJiiya, "[ 語るじいや ]", "それは…ニンゲンだけが", "持つという", "“いでんし”なのです。", 53)),
    Authored(Say(53, kHakase, "[ 疑問のハカセ ]", "ニンゲンだけ？", "でも、ルナは…。", 54)),
    Authored(Say(54, kJiiya, "[ 語るじいや ]", "ええ、もちろん姫様は", "ニンゲンではありません。", 55)),
    Authored(Say(55, kJiiya, "[ 語るじいや ]", "ですが姫様の中には", "ニンゲンの“いでんし”が", "流れておるのです。", 56)),
    Say(56, kHakase, "[ 驚きのハカセ ]", "ニンゲンの！？", 57),
    Authored(Say(57, kJiiya, "[ 語るじいや ]", "原因は不明ですが、王族に", "はニンゲンの“いでんし”が", "受け継がれております。", 2)),
    Authored(Say(2, kJiiya, "[ 語るじいや ]", "代を重ねるごとに薄れる", "はずのその力が、", "姫様には強く出た。", 58)),
    Authored(Say(58, kJiiya, "[ 語るじいや ]", "今、兵器を目覚めさせる", "ことができるのは", "姫様ただ一人…。", 59)),
    Authored(Say(59, kJiiya, "[ 語るじいや ]", "リベロ達は姫様の力で", "兵器を動かす", "つもりでしょう。", 60)),
    Authored(Say(60, kJiiya, "[ 語るじいや ]", "そうなれば、地上も", "王国も…ただでは", "済みますまい。", 61)),
    Authored(Say(61, kMimii, "[ 理解できないミミィ ]", "いでんし？とかよく", "分かんないけど…、", "ルナのお母さんは？", 62)),
    Authored(Say(62, kJiiya, "[ 語るじいや ]", "王族の直系は母親の方です", "が、王妃様はもう…。", 63)),
    Authored(Say(63, kHakase, "[ 気になるハカセ ]", "なるほど…、つまり今", "兵器を動かせるのは", "ルナだけってことか。", 64)),
    Authored(Say(64, kJiiya, "[ 語るじいや ]", "はい。もっとも、ニンゲンに", "ついてはこれ以上", "分かっておりません。", 65)),
    Authored(Say(65, kJiiya, "[ 語るじいや ]", "私も捕らわれの身、", "表立っては動けませぬ。", 68)),
    Authored(Say(68, kJiiya, "[ 語るじいや ]", "どうか、皆様のお力を", "お貸しくだされ…！", 380)),
    Authored(Say(380, kJiiya, "[ 感謝のじいや ]", "姫様が涙するほどの別れ、", "皆様はよほど良い", "ご友人なのですな。", 75)),
    Authored(Say(75, kJiiya, "[ 感謝のじいや ]", "姫様を…", "よろしくお願いいたします。", 76)),
    Say(76, kNoFace, "", "プツッ", "ツー…ツー…ツー…", 77),
    Say(77, kMimii, "[ 理解できないミミィ ]", "…あ、聞こえなくなった。", 78),
    Authored(Say(78, kHakase, "[ 気になるハカセ ]", "うん、えれべぇたぁが", "王国と繋がる間しか", "話せないのかもしれない。", 79)),
    Authored(Say(79, kHakase, "[ 気になるハカセ ]", "それか、見つかって", "切られたか…。", 80)),
    Authored(Say(80, kMimii, "[ 疑問のミミィ ]", "ん？あれ…？", "じゃあ、ルナの涙って…。", 81)),
    Say(81, kHakase, "[ 気になるハカセ ]", "……。", 82),
    Say(82, kMimii, "[ 質問のミミィ ]", "そうね。にしても、あいつら", "ルナを泣かせおって…。", "…zudはどうしたい？", 83),
    Ask(83, "ルナを助けに行こう！", "兵器の起動を止めよう！", "あいつにリベンジしたい！", 84, 86, 88),
    Authored(Say(84, kMimiiGlad, "[ 張り切りミミィ ]", "うん、そうだよね！", "ルナを迎えに行かなきゃ！", 85)),
    Authored(Say(85, kHakase, "[ 気合のハカセ ]", "うん、僕も同じだ！", "…それに、これは", "チャンスだと思うんだ。", 90)),
    Authored(Say(86, kMimiiGlad, "[ 張り切りミミィ ]", "うん！それってルナを", "助けることにもなるもんね！", 87)),
    Authored(Say(87, kHakase, "[ 気合のハカセ ]", "うん、僕も同じだ！", "…それに、これは", "チャンスだと思うんだ。", 90)),
    Authored(Say(88, kMimiiGlad, "[ 張り切りミミィ ]", "おぉ！気合入ってるわね！", "その意気よ、zud！", 89)),
    Authored(Say(89, kHakase, "[ 気合のハカセ ]", "僕達にとって、ケータイが", "鳴ったのはチャンスだよ。", 90)),
    Say(90, kMimii, "[ 疑問のミミィ ]", "チャンス？", 91),
    Authored(Say(91, kHakase, "[ 気合のハカセ ]", "本来ルナしか使えないはずの", "ケータイが、まだ", "王国と繋がったんだ。", 92)),
    Authored(Say(92, kHakase, "[ 気合のハカセ ]", "だったら、えれべぇたぁも", "王国まで動かせるはずさ！", 93)),
    Say(93, kMimii, "[ 張り切りミミィ ]", "あ、そっか！", 94),
    Authored(Say(94, kHakase, "[ 気合のハカセ ]", "そう、時間がないのは", "向こうも同じ。", "急ごう！", 95)),
    Authored(Say(95, kMimiiGlad, "[ 気合のミミィ ]", "よーし！ルナも助けて", "兵器も止めて、", "ついでにリベンジよ！", 96)),
    Ask(96, "よし、行こう！！", "さぁ、反撃だ！！", "さぁ、逆襲だ！！", kOrthodox, kCounterAttack, kRevenge, 97, 97, 97),
    EndTalk(98, StoryFlag::TelephoneCallSeen),
};
// The fade-in, the two rings and the friends' walk are the room's own.
const int16_t kTelephoneCallOwnSteps[] = {0, 280, 310, 97};

}  // namespace

// The first morning's table has one step and one own step, 1.
const TalkTable kFirstMorningTalk = MakeTalkTable("room 1: the first morning", kFirstMorningSteps, kFirstMorningOwnSteps);
// The call resumes at 31 and runs to 83 with jumps at 35 → 39, 57 → 2 → 58 and 65 → 68 → 380 → 75.
// The Ask at 83 takes no epithets and branches to 84, 86 and 88. Each branch has two steps, and
// all three meet at 90; steps 85 and 87 carry identical text. The Ask at 96 sends every answer to
// own step 97, so only the epithet differs between them. Step 98 ends the talk with
// StoryFlag::TelephoneCallSeen.
const TalkTable kTelephoneCallTalk =
    MakeTalkTable("room 1: the telephone call", kTelephoneCallSteps, kTelephoneCallOwnSteps);
