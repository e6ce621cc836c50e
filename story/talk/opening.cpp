// The talks of the opening rooms: the escape through the palace's secret
// elevator room (room 0), and the hero's house (room 1), its first morning
// and the telephone call after his defeat.
#include "story/talk/faces.h"
#include "story/talk/talks.h"
#include "frame/story_flags.h"

namespace {

// The epithets the call's last answer gives.
constexpr int8_t kOrthodox = 22;
// The values 22 to 24 also appear as step ids in kTelephoneCallSteps. These constants, however,
// are passed only in the Ask row at step 96, in the places before its three next steps.
constexpr int8_t kCounterAttack = 23;
constexpr int8_t kRevenge = 24;

// The princess is "？？？" until じいや names her; her plates change with her
// mood, his with his dread.
const char* const kNamelessPrincess = "[ ？？？ ]";
// Used by every じいや row up to step 25 except step 17's reply. After that his plates follow his
// dread: 嫌な予感, 焦る, マジで焦る, 失態, 涙目.
const char* const kCapableJiiya = "[ 有能なじいや ]";
// Used at step 25 and at PrincessInside, where she reads じいや's plea as a request to bring back a
// helper.
const char* const kReadingPrincess = "[ 解釈の姫様 ]";
// Used at step 28 and at LastWords, the rows where she talks over じいや's protest.
const char* const kHeedlessPrincess = "[ 話を聞かない姫様 ]";

// Rows that end a stretch hand control to the room: LeadTheWay leads to WalkToElevator, step 10 to
// HandOverPhone, step 25 to IntoElevator, PrincessInside to TurnToEachOther, and step 34 to
// FadeAway. None of these is a row here. The room comes back at ByTheElevator, StepBack,
// PrincessInside and Puzzled, which no row leads to. StepBack uses the inline plate 姫様, the first
// after じいや says it at step 10. Puzzled runs through 28 and 29 to LastWords, RunAfterHer, Alone,
// 33 and 34.
const TalkStep kOpeningSteps[] = {
    Say(OpeningTalk::FirstWords, Face::Luna, kNamelessPrincess, "追っ手はまいたみたいね。", "…じいや、この部屋は？", 4),
    Authored(Say(4, Face::Jiiya, kCapableJiiya, "はい、ずーーっと昔から", "この城の地下に隠されて", "おった秘密の部屋ですじゃ。", 5)),
    Authored(Say(5, Face::Jiiya, kCapableJiiya, "王族と、ごく一部の者しか", "この場所は知りませぬ。", OpeningTalk::LeadTheWay)),
    Authored(Say(OpeningTalk::LeadTheWay, Face::Jiiya, kCapableJiiya, "さ、姫様。", "奥へ参りましょう。",
                 OpeningTalk::WalkToElevator)),
    Say(OpeningTalk::ByTheElevator, Face::Luna, kNamelessPrincess, "この長い筒は何？", "…柱？", 9),
    Say(9, Face::Jiiya, kCapableJiiya, "“えれべぇたぁ”。", "そう呼ばれていた", "ニンゲンの遺産ですじゃ。", 10),
    Say(10, Face::Jiiya, kCapableJiiya, "…姫様、これを。", OpeningTalk::HandOverPhone),
    Say(OpeningTalk::StepBack, Face::Luna, "[ 姫様 ]", "これは？", 13),
    Say(13, Face::Jiiya, kCapableJiiya, "“ケータイ”と呼ばれる", "遺産ですじゃ。", 14),
    Authored(Say(14, Face::Jiiya, kCapableJiiya, "遠く離れた者とも", "話すことができる", "不思議な道具でしてな。", 15)),
    Authored(Say(15, Face::Jiiya, kCapableJiiya, "そして、えれべぇたぁの扉を", "開けられる唯一の鍵でも", "あるのですじゃ。", 16)),
    Authored(Say(16, Face::Jiiya, kCapableJiiya, "姫様はこれを使って", "えれべぇたぁに乗り、", "地上へお逃げくだされ。", 17)),
    Say(17, Face::LunaAngry, "[ 慌てる姫様 ]", "ち…地上へ！？", 19),
    Authored(Say(19, Face::Jiiya, kCapableJiiya, "この城はすでに貴族リベロ", "の手に落ちております。", "ここも時間の問題ですじゃ。", 20)),
    Authored(Say(20, Face::Jiiya, kCapableJiiya, "地上ならば、奴らの手も", "すぐには届きますまい。", 23)),
    Authored(Say(23, Face::Jiiya, kCapableJiiya, "ワシはここに残り、", "奴らの目を引きつけます。", "さぁ、お早く！", 25)),
    Say(25, Face::Luna, kReadingPrincess, "……なるほど。", OpeningTalk::IntoElevator),
    Authored(Say(OpeningTalk::PrincessInside, Face::Luna, kReadingPrincess, "つまり私に地上から助っ人を",
                 "連れてこいってことね！", OpeningTalk::TurnToEachOther)),
    Say(OpeningTalk::Puzzled, Face::Jiiya, "[ 嫌な予感のじいや ]", "……は？", 28),
    Authored(Say(28, Face::Luna, kHeedlessPrincess, "リベロ達に負けない様な", "強い助っ人を見つけて", "すぐに戻ってくるわ！", 29)),
    Authored(Say(29, Face::Jiiya, "[ 焦るじいや ]", "いえ、姫様！", "そういうことではなく…", OpeningTalk::LastWords)),
    Say(OpeningTalk::LastWords, Face::Luna, kHeedlessPrincess, "じゃあ行ってくるね！", OpeningTalk::RunAfterHer),
    Say(OpeningTalk::RunAfterHer, Face::Jiiya, "[ マジで焦るじいや ]", "あぁ！ちょっと、姫様！", OpeningTalk::Alone),
    Say(OpeningTalk::Alone, Face::Jiiya, "[ 失態のじいや ]", "……", 33),
    Say(33, Face::Jiiya, "[ 失態のじいや ]", "何てことじゃ……", 34),
    Say(34, Face::Jiiya, "[ 涙目のじいや ]", "怒られる…かのぅ", OpeningTalk::FadeAway),
};
// The walks, the turn and the fade are the room's own; at StepBack and
// RunAfterHer the room walks じいや first, then the row speaks.
const int16_t kOpeningOwnSteps[] = {OpeningTalk::WalkToElevator, OpeningTalk::HandOverPhone, OpeningTalk::IntoElevator,
                                    OpeningTalk::TurnToEachOther, OpeningTalk::FadeAway};

// A single row, id 0, with Face::None, leading to step 1. Step 1 has no row here and is handed to
// the room through kFirstMorningOwnSteps.
const TalkStep kFirstMorningSteps[] = {
    Say(0, Face::None, "", "朝だ…", 1),
};
// Step 1 raises the story stage and ends the event.
const int16_t kFirstMorningOwnSteps[] = {1};

// The Ask at 8 branches three ways. The first answer runs through 9 to 15 and 161. The second runs
// through 162, 163, 165, 166, 160 and 16 to 19. The third runs through 22, 168 and 23 to 25. After
// the meeting point at 26, the room's two rings return at AfterRings and Hello, and じいや's call
// runs from 32 to 81 before the Ask at 83. That Ask's replies go through 84 and 85, 86 and 87, or
// 88 and 89, all reaching MimiiAsksWhy. The final Ask at 96 gives an epithet and always leads to
// FriendsLeave. No row leads to End, so the room enters it to finish with
// StoryFlag::TelephoneCallSeen.
const TalkStep kTelephoneCallSteps[] = {
    Authored(Say(TelephoneCallTalk::FirstWords, Face::Mimii, "[ 心配のミミィ ]", "zud、もう動いても", "平気なの？", 7)),
    Authored(Say(7, Face::Hakase, "[ 心配のハカセ ]", "いくら峰打ちとはいっても", "丸一日寝ていたんだよ。", 8)),
    Ask(8, "もう大丈夫だ、ありがとう。", "俺は…敗けたんだな。", "（まるで負けイベントの様だ）", 9, 162, 22),
    // The first answer: the friends are relieved.
    Authored(Say(9, Face::MimiiGlad, "[ 安心のミミィ ]", "ホント？", "無理しちゃダメよ？", 10)),
    Authored(Say(10, Face::Hakase, "[ 安心のハカセ ]", "よかった。", "僕の特製の薬が効いたかな。", 11)),
    Authored(Say(11, Face::MimiiGlad, "[ 安心のミミィ ]", "昔はケガする度に作って", "くれたもんね、", "ハカセの苦ーい薬。", 13)),
    Say(13, Face::Hakase, "[ 慢心のハカセ ]", "いやぁ、それほどでも。", 14),
    Authored(Say(14, Face::Mimii, "[ 切り替えのミミィ ]", "そんなことより…、", "ルナのことよ！", 15)),
    Authored(Say(15, Face::Hakase, "[ 傷心のハカセ ]", "そんなこと！？……", "まぁ、いいけどさ…。", 161)),
    Authored(Say(161, Face::Hakase, "[ 思考のハカセ ]", "（ルナを助けたいところだけ", "ど、手がかりがないな…）", 26)),
    // The second answer: the hero owns his defeat.
    Say(162, Face::Mimii, "[ 慰めのミミィ ]", "…うん。", 163),
    Authored(Say(163, Face::Hakase, "[ 心苦しいハカセ ]", "結局zudに頼りっぱなし", "だったね…。", "僕達は何もできなかった。", 165)),
    Authored(Say(165, Face::Mimii, "[ 慰めのミミィ ]", "でも…。", "zudは精一杯やったわ。", 166)),
    Say(166, Face::Hakase, "[ 心苦しいハカセ ]", "？", 160),
    Authored(Say(160, Face::MimiiAngry, "[ 激励のミミィ ]", "いつまでウジウジしとるん", "じゃーーっ！！", 16)),
    Authored(Say(16, Face::MimiiAngry, "[ 激励のミミィ ]", "敗けたんなら、", "次に勝てばいいじゃない！", 17)),
    Authored(Say(17, Face::MimiiAngry, "[ 激励のミミィ ]", "それにルナはきっと", "私達を待ってるんだから！", 18)),
    Authored(Say(18, Face::Mimii, "[ 激励のミミィ ]", "…ね、zud。", "一緒に迎えに行こ？", 19)),
    Authored(Say(19, Face::Hakase, "[ 姑息なハカセ ]", "（む、ここは僕も便乗して", "株を上げておこう）", "そ、そうだよzud！", 26)),
    // The third answer: the friends read the hero's face.
    Authored(Say(22, Face::Mimii, "[ 察するミミィ ]", "むぅ、その神妙な面持ちは", "何か言いたげね。", 168)),
    Authored(Say(168, Face::Hakase, "[ 察するハカセ ]", "納得がいかない、って感じ", "だね。", 23)),
    Authored(Say(23, Face::MimiiAngry, "[ 察するミミィ ]", "お…？アクションなのに", "戦わずに敗けたのが", "気に入らないとか？", 24)),
    Authored(Say(24, Face::HakaseSerious, "[ 察するハカセ ]", "せめて戦闘させてくれよ", "って顔してるね。", 25)),
    Authored(Say(25, Face::MimiiAngry, "[ 察するミミィ ]", "所詮私達は、システムには", "逆らえないのよ…。", 26)),
    // Every answer leads here: the telephone rings.
    CloseWindow(26, kNoSound, TelephoneCallTalk::FirstRing),
    Say(TelephoneCallTalk::AfterRings, Face::MimiiAngry, "[ 注目のミミィ ]", "！！", "この音…！", 29),
    Say(29, Face::Hakase, "[ 注目のハカセ ]", "zud、ケータイだ！", "ケータイの音だよ！", 30),
    CloseWindow(30, kNoSound, TelephoneCallTalk::SecondRing),
    Authored(Say(TelephoneCallTalk::Hello, Face::Jiiya, "[ 久しぶりのじいや ]", "…もしもーし？", "聞こえますかな？", 32)),
    Say(32, Face::MimiiAngry, "[ 注目のミミィ ]", "あ、ルナのじいや！", 33),
    Authored(Say(33, Face::Jiiya, "[ 久しぶりのじいや ]", "おぉ！繋がった！", "皆様、ご無事ですかな？", 34)),
    Authored(Say(34, Face::Mimii, "[ 報告のミミィ ]", "うん、私達は大丈夫。", "でも、ルナが…。", 35)),
    Authored(Say(35, Face::Jiiya, "[ 察するじいや ]", "えぇ、知っております。", "姫様は王国へ", "連れ戻されたのです。", 39)),
    Authored(Say(39, Face::Hakase, "[ 気になるハカセ ]", "ルナは今そばに", "いるんですか？", 40)),
    Authored(Say(40, Face::Jiiya, "[ 悔やむじいや ]", "いえ、先程までは同じ場所に", "おりましたが、今は", "どこへ連れて行かれたか…。", 41)),
    Authored(Say(41, Face::Hakase, "[ 気になるハカセ ]", "そうですか…。", "あの、一つ聞いても", "いいですか？", 42)),
    Authored(Say(42, Face::Hakase, "[ 気になるハカセ ]", "ルナをさらった奴らは", "一体何が目的なんです？", 43)),
    Authored(Say(43, Face::Jiiya, "[ 焦るじいや ]", "むぅ…？", "それは、その…。", 44)),
    Authored(Say(44, Face::Hakase, "[ 記憶力のいいハカセ ]", "以前、忘却ゾルネでルナと", "あなたが話しているのを", "聞いたんです。", 45)),
    Authored(Say(45, Face::Hakase, "[ 記憶力のいいハカセ ]", "王国の兵器がどうとか…。", "関係あるんじゃ", "ないですか？", 46)),
    Authored(Say(46, Face::Jiiya, "[ 焦るじいや ]", "むむむ…。", "鋭いお方ですな…。", 47)),
    Authored(Say(47, Face::Jiiya, "[ 焦るじいや ]", "…分かりました。", "お話ししましょう。", 48)),
    Authored(Say(48, Face::Jiiya, "[ 語るじいや ]", "実は…我々の王国の真下に", "古い遺跡が眠っております。", 49)),
    Authored(Say(49, Face::Jiiya, "[ 語るじいや ]", "そこにはニンゲンが遺した", "最大の兵器が", "封じられているのです。", 50)),
    Say(50, Face::Hakase, "[ 疑問のハカセ ]", "最大の兵器！？", 51),
    Authored(Say(51, Face::Jiiya, "[ 語るじいや ]", "その兵器は起動する際に、", "鍵を必要とします。", 52)),
    Authored(Say(52, Face::Jiiya, "[ 語るじいや ]", "それは…ニンゲンだけが", "持つという", "“いでんし”なのです。", 53)),
    Authored(Say(53, Face::Hakase, "[ 疑問のハカセ ]", "ニンゲンだけ？", "でも、ルナは…。", 54)),
    Authored(Say(54, Face::Jiiya, "[ 語るじいや ]", "ええ、もちろん姫様は", "ニンゲンではありません。", 55)),
    Authored(Say(55, Face::Jiiya, "[ 語るじいや ]", "ですが姫様の中には", "ニンゲンの“いでんし”が", "流れておるのです。", 56)),
    Say(56, Face::Hakase, "[ 驚きのハカセ ]", "ニンゲンの！？", 57),
    Authored(Say(57, Face::Jiiya, "[ 語るじいや ]", "原因は不明ですが、王族に", "はニンゲンの“いでんし”が", "受け継がれております。", 2)),
    Authored(Say(2, Face::Jiiya, "[ 語るじいや ]", "代を重ねるごとに薄れる", "はずのその力が、", "姫様には強く出た。", 58)),
    Authored(Say(58, Face::Jiiya, "[ 語るじいや ]", "今、兵器を目覚めさせる", "ことができるのは", "姫様ただ一人…。", 59)),
    Authored(Say(59, Face::Jiiya, "[ 語るじいや ]", "リベロ達は姫様の力で", "兵器を動かす", "つもりでしょう。", 60)),
    Authored(Say(60, Face::Jiiya, "[ 語るじいや ]", "そうなれば、地上も", "王国も…ただでは", "済みますまい。", 61)),
    Authored(Say(61, Face::Mimii, "[ 理解できないミミィ ]", "いでんし？とかよく", "分かんないけど…、", "ルナのお母さんは？", 62)),
    Authored(Say(62, Face::Jiiya, "[ 語るじいや ]", "王族の直系は母親の方です", "が、王妃様はもう…。", 63)),
    Authored(Say(63, Face::Hakase, "[ 気になるハカセ ]", "なるほど…、つまり今", "兵器を動かせるのは", "ルナだけってことか。", 64)),
    Authored(Say(64, Face::Jiiya, "[ 語るじいや ]", "はい。もっとも、ニンゲンに", "ついてはこれ以上", "分かっておりません。", 65)),
    Authored(Say(65, Face::Jiiya, "[ 語るじいや ]", "私も捕らわれの身、", "表立っては動けませぬ。", 68)),
    Authored(Say(68, Face::Jiiya, "[ 語るじいや ]", "どうか、皆様のお力を", "お貸しくだされ…！", 380)),
    Authored(Say(380, Face::Jiiya, "[ 感謝のじいや ]", "姫様が涙するほどの別れ、", "皆様はよほど良い", "ご友人なのですな。", 75)),
    Authored(Say(75, Face::Jiiya, "[ 感謝のじいや ]", "姫様を…", "よろしくお願いいたします。", 76)),
    Say(76, Face::None, "", "プツッ", "ツー…ツー…ツー…", 77),
    Say(77, Face::Mimii, "[ 理解できないミミィ ]", "…あ、聞こえなくなった。", 78),
    Authored(Say(78, Face::Hakase, "[ 気になるハカセ ]", "うん、えれべぇたぁが", "王国と繋がる間しか", "話せないのかもしれない。", 79)),
    Authored(Say(79, Face::Hakase, "[ 気になるハカセ ]", "それか、見つかって", "切られたか…。",
                 TelephoneCallTalk::MimiiWonders)),
    Authored(Say(TelephoneCallTalk::MimiiWonders, Face::Mimii, "[ 疑問のミミィ ]", "ん？あれ…？", "じゃあ、ルナの涙って…。",
                 81)),
    Say(81, Face::Hakase, "[ 気になるハカセ ]", "……。", TelephoneCallTalk::MimiiAsks),
    Say(TelephoneCallTalk::MimiiAsks, Face::Mimii, "[ 質問のミミィ ]", "そうね。にしても、あいつら", "ルナを泣かせおって…。", "…zudはどうしたい？", 83),
    Ask(83, "ルナを助けに行こう！", "兵器の起動を止めよう！", "あいつにリベンジしたい！", 84, 86, 88),
    Authored(Say(84, Face::MimiiGlad, "[ 張り切りミミィ ]", "うん、そうだよね！", "ルナを迎えに行かなきゃ！", 85)),
    Authored(Say(85, Face::Hakase, "[ 気合のハカセ ]", "うん、僕も同じだ！", "…それに、これは", "チャンスだと思うんだ。",
                 TelephoneCallTalk::MimiiAsksWhy)),
    Authored(Say(86, Face::MimiiGlad, "[ 張り切りミミィ ]", "うん！それってルナを", "助けることにもなるもんね！", 87)),
    Authored(Say(87, Face::Hakase, "[ 気合のハカセ ]", "うん、僕も同じだ！", "…それに、これは", "チャンスだと思うんだ。",
                 TelephoneCallTalk::MimiiAsksWhy)),
    Authored(Say(88, Face::MimiiGlad, "[ 張り切りミミィ ]", "おぉ！気合入ってるわね！", "その意気よ、zud！", 89)),
    Authored(Say(89, Face::Hakase, "[ 気合のハカセ ]", "僕達にとって、ケータイが", "鳴ったのはチャンスだよ。", TelephoneCallTalk::MimiiAsksWhy)),
    Say(TelephoneCallTalk::MimiiAsksWhy, Face::Mimii, "[ 疑問のミミィ ]", "チャンス？", 91),
    Authored(Say(91, Face::Hakase, "[ 気合のハカセ ]", "本来ルナしか使えないはずの", "ケータイが、まだ", "王国と繋がったんだ。", 92)),
    Authored(Say(92, Face::Hakase, "[ 気合のハカセ ]", "だったら、えれべぇたぁも", "王国まで動かせるはずさ！", 93)),
    Say(93, Face::Mimii, "[ 張り切りミミィ ]", "あ、そっか！", 94),
    Authored(Say(94, Face::Hakase, "[ 気合のハカセ ]", "そう、時間がないのは", "向こうも同じ。", "急ごう！", TelephoneCallTalk::MimiiCheers)),
    Authored(Say(TelephoneCallTalk::MimiiCheers, Face::MimiiGlad, "[ 気合のミミィ ]", "よーし！ルナも助けて", "兵器も止めて、",
                 "ついでにリベンジよ！", 96)),
    Ask(96, "よし、行こう！！", "さぁ、反撃だ！！", "さぁ、逆襲だ！！", kOrthodox, kCounterAttack, kRevenge,
        TelephoneCallTalk::FriendsLeave, TelephoneCallTalk::FriendsLeave, TelephoneCallTalk::FriendsLeave),
    EndTalk(TelephoneCallTalk::End, StoryFlag::TelephoneCallSeen),
};
// The two rings and the friends' walk are the room's own.
const int16_t kTelephoneCallOwnSteps[] = {TelephoneCallTalk::FirstRing, TelephoneCallTalk::SecondRing,
                                          TelephoneCallTalk::FriendsLeave};

}  // namespace

// Each table pairs a name string with its rows and the ids that the room runs itself. All three
// tables here pass an own-step list, because each has at least one next id with no row of its own.
const TalkTable kOpeningTalk = MakeTalkTable("room 0: the opening", kOpeningSteps, kOpeningOwnSteps);
// The room's list is just step 1, the only id that the single morning row leads to.
const TalkTable kFirstMorningTalk = MakeTalkTable("room 1: the first morning", kFirstMorningSteps, kFirstMorningOwnSteps);
// Its own list holds FirstRing, SecondRing and FriendsLeave: the two ring windows and the walk
// that the last Ask leads to.
const TalkTable kTelephoneCallTalk =
    MakeTalkTable("room 1: the telephone call", kTelephoneCallSteps, kTelephoneCallOwnSteps);
