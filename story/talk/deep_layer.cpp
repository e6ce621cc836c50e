// The talks of the hangar (room 140), the way to the deep layer (rooms 141,
// 146 and 148), the chamber of レディ (room 147) and the hall of the great
// door (room 149).
#include "story/talk/talks.h"
#include "frame/story_flags.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
// The values match the deep-core talk file for each name the two share (0, 4, 7, 9, 29 and 30).
// This file adds ミミィ's glad face, じいや, ココ, リベロ and the king. Each list sits in its own unnamed
// namespace, so they are kept equal only by hand.
constexpr int8_t kHakase = 4;
// ミミィ's plain face. Examples are 立候補のミミィ at step 41 of the hangar scene and 意外なミミィ at step 1 of
// リベロ's first talk. The face is picked per line, so its plate alone does not decide it.
constexpr int8_t kMimii = 7;
// Every いつものミミィ line in this file takes this face: steps 44 and 47 of the hangar scene and step 3
// of ココ's first talk.
constexpr int8_t kMimiiGlad = 8;
// This face opens the hangar scene, the records room, レディ's meeting and the shut great door. In
// room 148 the first line uses kMimii instead, and this face comes only at the Surprise step.
constexpr int8_t kMimiiAngry = 9;
// じいや has one face number for all of his plates here, from 説明のじいや to はじけるじいや. Only the plate text
// carries his mood.
constexpr int8_t kJiiya = 10;
// ココ speaks only in room 140: at steps 6, 23 and 40 of the hangar scene and in her two talks. The
// same face serves her 泣きそうなココ plate throughout.
constexpr int8_t kKoko = 11;
// Paired with kLiberoAngry: in this file every 激昂のリベロ plate takes kLiberoAngry, and every other
// リベロ plate takes this face.
constexpr int8_t kLibero = 25;
// For example, in both of リベロ's talks the third answer's reply (step 13 of the first, step 4 of
// the later) switches to this face, while the first and second answers' replies stay on kLibero.
constexpr int8_t kLiberoAngry = 26;
// The king's first talk uses this face through step 13 and kKingSorrowful from step 14 on, even
// though step 14 keeps the plate 語り出す王様. Every king line in the hangar scene uses this face.
constexpr int8_t kKing = 27;
// This is the only face in the king's later talk. It also carries steps 14, 16 and 17 of his first
// talk.
constexpr int8_t kKingSorrowful = 28;
// It has the same number as in the deep-core file. No table for room 140 uses it.
constexpr int8_t kGyokuro = 29;
// Like kGyokuro, it appears only in the talks of rooms 146 to 149: the records room, room 148,
// レディ's room and both great-door talks.
constexpr int8_t kCocoa = 30;

// ---- Room 140: the empty hangar and the weapon in the sky ----------------------

const TalkStep kHangarSceneSteps[] = {
    Authored(Say(HangarSceneTalk::FirstWords, kMimiiAngry, "[ 驚くミミィ ]", "な、何ここ！？", "床が途中で無くなってる…！",
                 6)),
    Authored(Say(6, kKoko, "[ 驚くココ ]", "こ…これは一体！？", "兵器が…", "兵器がありません！", HangarSceneTalk::EldersCome)),
    Authored(Say(HangarSceneTalk::KingSpeaks, kKing, "[ 悔やむ王様 ]", "遅かったか…。", "兵器はもう飛び立った", "後のようじゃ。", 11)),
    Authored(Say(11, kHakase, "[ 驚くハカセ ]", "と、飛び立ったって…", "兵器が空を飛ぶんですか！？", 12)),
    Authored(Say(12, kJiiya, "[ 説明のじいや ]", "うむ…、あれはニンゲンの", "造った、空に浮かぶ城…", "そう伝えられております。", 13)),
    Authored(Say(13, kMimiiAngry, "[ 注目のミミィ ]", "ちょ…ちょっと！？", "あれ見て！！", HangarSceneTalk::LookOut)),
    Authored(Say(HangarSceneTalk::BackInHangar, kHakase, "[ 仰天のハカセ ]", "な、な、な…", "何なんだ、あれは…！", 20)),
    Authored(Say(20, kJiiya, "[ 仰天のじいや ]", "わ、私も初めて全容を", "目にしましたぞ…！", 21)),
    Say(21, kKing, "[ 仰天の王様 ]", "何という規模じゃ…！", 22),
    Authored(Say(22, kMimiiAngry, "[ 手詰まりのミミィ ]", "ど、どうすんのよ！", "あんな高い所、", "追いかけようがないわ！", 23)),
    Authored(Say(23, kKoko, "[ 悩むココ ]", "わ、私達には空を飛ぶ技術", "なんてありません…。", HangarSceneTalk::LiberoStepsIn)),
    Authored(Say(HangarSceneTalk::LiberoStepsIn, kLibero, "[ 裏切られたリベロ ]", "技術はないが、手段ならある。", 25)),
    Authored(Say(25, kJiiya, "[ 複雑なじいや ]", "リベロ…！", "どの面下げて来おった！", 26)),
    Authored(Say(26, kLibero, "[ 裏切られたリベロ ]", "裏切られた者同士、仲良く…", "とはいかんだろうがな。", 27)),
    Authored(Say(27, kLibero, "[ 裏切られたリベロ ]", "だが今は、あの男を", "止めるのが先だ。", 28)),
    Say(28, kJiiya, "[ 複雑なじいや ]", "ぬぬぬぬぬぬぬぬぬ…", 29),
    Say(29, kKing, "[ 冷静な王様 ]", "…手段とは何じゃ？", 30),
    Authored(Say(30, kLibero, "[ 裏切られたリベロ ]", "ある、ニンゲンの遺産だ。", "我が家が密かに掘り出した", "空を飛ぶ乗り物がある。", 31)),
    Authored(Say(31, kJiiya, "[ 怒りのじいや ]", "貴様、王に内緒でそんな物を", "隠しておったのか！", 32)),
    Say(32, kKing, "[ 冷静な王様 ]", "我々に手を貸すと…？", 33),
    Authored(Say(33, kLibero, "[ 裏切られたリベロ ]", "勘違いするな。", "じいに借りを返すだけだ。", 34)),
    Authored(Say(34, kLibero, "[ 裏切られたリベロ ]", "あの男を野放しにしては、", "地上どころか王国も", "ただでは済まん。", 35)),
    Authored(Say(35, kMimiiAngry, "[ ツッコミのミミィ ]", "だからって、地上侵攻は", "まだ諦めてないんでしょ？", 36)),
    Authored(Say(36, kLibero, "[ 裏切られたリベロ ]", "……ふ。", "それはまた別の話だ。", 37)),
    Say(37, kLibero, "[ 裏切られたリベロ ]", "あれに乗り込む気のある者は", "今のうちに準備をしておけ。", HangarSceneTalk::LiberoLeaves),
    Authored(Say(HangarSceneTalk::LiberoLeaves, kJiiya, "[ 怒りのじいや ]", "むおーーー！！", "何と生意気な若造じゃ！", 40)),
    Authored(Say(40, kKoko, "[ 悩むココ ]", "乗り込むのは誰に", "しましょう…？", 41)),
    Authored(Say(41, kMimii, "[ 立候補のミミィ ]", "私たちが行くわ。", "ルナは私たちの", "大事な友達だもん！", 42)),
    Authored(Say(42, kKing, "[ 心苦しい王様 ]", "むぅ…、心苦しいが…", "頼めるかの…。", 43)),
    Authored(Say(43, kJiiya, "[ 心苦しいじいや ]", "何から何まで…", "申し訳ありませぬ…。", 44)),
    Authored(Say(44, kMimiiGlad, "[ いつものミミィ ]", "いーの、いーの！", "友達を助けるのは", "当たり前でしょ！", 45)),
    Say(45, kKing, "[ サポートの王様 ]", "ならば、せめて", "えれべぇたぁを自由に", "使うといい。", 46),
    Say(46, kKing, "[ サポートの王様 ]", "もうロックも解除できる頃", "じゃろう。場所は上の階の", "隣の部屋じゃ。", 47),
    Say(47, kMimiiGlad, "[ いつものミミィ ]", "オッケー！", "ささっと準備してこよ！", "いよいよ最終決戦ね！", HangarSceneTalk::End),
};
// The walk in and the spreading out before it, the elders' walk, the
// pictures of the weapon rising and the end in room 139.
const int16_t kHangarSceneOwnSteps[] = {HangarSceneTalk::EldersCome, HangarSceneTalk::LookOut, HangarSceneTalk::End};

// ---- Room 140: the hangar talks -----------------------------------------------

const TalkStep kHangarKokoSteps[] = {
    Authored(Say(0, kKoko, "[ 泣きそうなココ ]", "私は姫様が生まれた時から", "お世話をしてきました。", 1)),
    Authored(Say(1, kKoko, "[ 泣きそうなココ ]", "姫様は、私にとって", "妹のような方なんです。", 2)),
    Authored(Say(2, kKoko, "[ 泣きそうなココ ]", "それなのに、私は", "何もできなくて…。", 3)),
    Authored(Say(3, kMimiiGlad, "[ いつものミミィ ]", "大丈夫！まかせといて！", "ルナは絶対連れて帰るわ！", 4)),
    Authored(Say(4, kKoko, "[ 泣きそうなココ ]", "姫様のこと、よろしく", "お願いします…！", 6)),
    EndTalk(6, StoryFlag::KokoFirstTalkHeard),
};
// It ends with EndTalk(2, kNoFlag), so finishing it sets no flag. Only the first talk sets
// KokoFirstTalkHeard. The first talk also jumps from step 4 to 6 with no step 5, while this one
// runs 0, 1, 2 without a gap.
const TalkStep kHangarKokoLaterSteps[] = {
    Authored(Say(0, kKoko, "[ 泣きそうなココ ]", "姫様…心配です。", "どうかご無事で…。", 1)),
    Authored(Say(1, kKoko, "[ 泣きそうなココ ]", "皆さんも、どうか", "気をつけてくださいね。", 2)),
    EndTalk(2, kNoFlag),
};

// Like every table for room 140 except the scene, it starts at step 0. Steps 0 to 6 each name the
// next, and step 7 ends the talk by setting JiiyaFirstTalkHeard. ミミィ's step 3 is a one-line Say.
const TalkStep kHangarJiiyaSteps[] = {
    Authored(Say(0, kJiiya, "[ 落ち着いたじいや ]", "皆さん、急なことで", "申し訳ありませぬ。", 1)),
    Authored(Say(1, kJiiya, "[ 落ち着いたじいや ]", "まさか地上の方々に", "助けていただくとは…。", 2)),
    Authored(Say(2, kJiiya, "[ 落ち着いたじいや ]", "何とお礼を申せば", "よいものか…。", 3)),
    Say(3, kMimii, "[ 説明のミミィ ]", "頑張ったのは主にzudよ。", 4),
    Authored(Say(4, kJiiya, "[ 落ち着いたじいや ]", "おぉ、やはりあなたが！", "姫様の見込んだお方ですな。", 5)),
    Authored(Say(5, kJiiya, "[ 乱れるじいや ]", "どうか、あのクソジジイに", "一発かましてやって", "くだされ！", 6)),
    Authored(Say(6, kJiiya, "[ はじけるじいや ]", "そしてどうか…、どうか", "姫様を…！", 7)),
    EndTalk(7, StoryFlag::JiiyaFirstTalkHeard),
};
// Three lines of his and no reply from the party. EndTalk at 3 passes kNoFlag, so hearing it sets
// nothing.
const TalkStep kHangarJiiyaLaterSteps[] = {
    Authored(Say(0, kJiiya, "[ 落ち着いたじいや ]", "ここだけの話…", "王様は昔から", "ああいうお方でしてな。", 1)),
    Authored(Say(1, kJiiya, "[ 落ち着いたじいや ]", "いざという時は頼りになる…", "はずなのですが。", 2)),
    Authored(Say(2, kJiiya, "[ 落ち着いたじいや ]", "…今のは聞かなかったことに", "してくだされ。", 3)),
    EndTalk(3, kNoFlag),
};

// Nineteen entries, from 0 to 18, each naming the next number in order. The king speaks every step
// but 2 (ミミィ) and 15 (ハカセ). EndTalk at 18 sets KingFirstTalkHeard.
const TalkStep kHangarKingSteps[] = {
    Authored(Say(0, kKing, "[ 感謝の王様 ]", "君達がルナの友達じゃな？", "娘を助けに来てくれて", "感謝しておる。", 1)),
    Authored(Say(1, kKing, "[ 感謝の王様 ]", "地上の者がここまで", "してくれるとはのう。", 2)),
    Authored(Say(2, kMimii, "[ 自然なミミィ ]", "気にしないで、自然と", "体が動いただけだから！", 3)),
    Say(3, kKing, "[ 考える王様 ]", "そうか…。", 4),
    Authored(Say(4, kKing, "[ 語り出す王様 ]", "我々王族には、子供を", "地上に近づけてはならぬ", "という掟がある。", 5)),
    Authored(Say(5, kKing, "[ 語り出す王様 ]", "ニンゲンの遺伝子が", "地上で目覚めぬように、", "とな。", 6)),
    Authored(Say(6, kKing, "[ 語り出す王様 ]", "じゃが昔、その掟を", "破った者がおった。", 7)),
    Authored(Say(7, kKing, "[ 語り出す王様 ]", "ルナの母…", "ワシの妻じゃ。", 8)),
    Authored(Say(8, kKing, "[ 語り出す王様 ]", "妻は地上で一人の", "友を得てな。", "よく楽しそうに話しておった。", 9)),
    Authored(Say(9, kKing, "[ 語り出す王様 ]", "いつか地上と王国が", "手を取り合う日が来る、と。", 10)),
    Authored(Say(10, kKing, "[ 語り出す王様 ]", "二人はそのために", "力を尽くしたが…", "夢は叶わなかった。", 11)),
    Authored(Say(11, kKing, "[ 語り出す王様 ]", "掟を破った妻を、", "王国の者は許さなかった", "のじゃ。", 12)),
    Authored(Say(12, kKing, "[ 語り出す王様 ]", "ワシは王でありながら、", "妻を庇ってやれなんだ。", 13)),
    Authored(Say(13, kKing, "[ 語り出す王様 ]", "ルナが地上に惹かれるのも、", "母の血なのかもしれんのう。", 14)),
    Authored(Say(14, kKingSorrowful, "[ 語り出す王様 ]", "…ワシは、その二人が", "間違っていたとは", "思えんのじゃ。", 15)),
    Say(15, kHakase, "[ 疑問のハカセ ]", "どうして僕達にそんな話を？", 16),
    Authored(Say(16, kKingSorrowful, "[ 物思いに耽る王様 ]", "うまく説明できんが…", "君達を見ておると、", "あの二人を思い出すのじゃ。", 17)),
    Authored(Say(17, kKingSorrowful, "[ 物思いに耽る王様 ]", "ルナを…", "よろしく頼んだぞ。", 18)),
    EndTalk(18, StoryFlag::KingFirstTalkHeard),
};
// Five entries: four lines by the king, all on kKingSorrowful, then EndTalk(4, kNoFlag).
const TalkStep kHangarKingLaterSteps[] = {
    Authored(Say(0, kKingSorrowful, "[ 心配の王様 ]", "誰の共感も求めないのは、", "リベロの悪い癖じゃ。", 1)),
    Authored(Say(1, kKingSorrowful, "[ 心配の王様 ]", "あやつも、民を思う", "気持ちは本物なのじゃが…。", 2)),
    Authored(Say(2, kKingSorrowful, "[ 心配の王様 ]", "じいに利用されたことで、", "少しは変わると良いがのう。", 3)),
    Authored(Say(3, kKingSorrowful, "[ 心配の王様 ]", "君達も、決して", "無理はせんようにな。", 4)),
    EndTalk(4, kNoFlag),
};

// リベロ's question and his three answers, the same in both of his talks.
constexpr const char* kLiberoAsks[] = {"当然だ、行こう。", "もうちょっと待って！", "乗り物は酔うんです…。"};
// Each Ask lists its three targets in the same order as kLiberoAsks. Answer 0 leads to these two
// lines, answer 1 to kLiberoWait and answer 2 to kLiberoSick. Reordering either the strings or the
// targets alone would pair an answer with the wrong reply. The step holding these lines is the
// only one that hands over to Departure.
constexpr const char* kLiberoGo[] = {"よし、乗れ！", "出すぞ！！"};
// The reply to the second answer. In both talks its step goes on to the closing EndTalk: step 14
// in the first and step 5 in the later.
constexpr const char* kLiberoWait[] = {"さっさと準備しろ！", "あまり時間が無いことを", "忘れるな。"};
// It has three lines and the same next step as kLiberoWait, but it is spoken on kLiberoAngry under
// the 激昂のリベロ plate.
constexpr const char* kLiberoSick[] = {"酔い止めをやるから", "我慢しろ！！", "…落ち着くまで待ってやる！"};

// Traced: steps 0 to 9 run in order. The Ask at 10 sends answer 0 to 11, answer 1 to 12 and answer
// 2 to 13. Step 11 names the room's own Departure step. Steps 12 and 13 both land on 14, which
// ends the talk with LiberoFirstTalkHeard. So this table sets the flag itself only on the two
// paths that do not depart.
const TalkStep kHangarLiberoSteps[] = {
    Authored(Say(0, kLibero, "[ 協力のリベロ ]", "行くのは、私とお前達か。", "他の者は足手まといだ。", 1)),
    Say(1, kMimii, "[ 意外なミミィ ]", "え？あんたも行くの？", 2),
    Authored(Say(2, kLibero, "[ 協力のリベロ ]", "ふん、…あそこには", "じいがいる。", 3)),
    Authored(Say(3, kLibero, "[ 協力のリベロ ]", "あの男にだけは、", "この手で借りを返さねば", "気が済まん。", 4)),
    Authored(Say(4, kMimiiGlad, "[ 毒舌のミミィ ]", "何だ、意外といいトコ", "あるじゃない。", 5)),
    Say(5, kLiberoAngry, "[ 激昂のリベロ ]", "黙れ！私の考えは変わらん！", 6),
    Authored(Say(6, kLiberoAngry, "[ 激昂のリベロ ]", "地上侵攻を諦めた", "わけではないぞ！", 7)),
    Authored(Say(7, kLiberoAngry, "[ 激昂のリベロ ]", "じいを片付けたら、", "次は貴様らの番だ！", 8)),
    Authored(Say(8, kMimiiAngry, "[ 気合十分のミミィ ]", "上等よ！", "いつでも相手になるわ！", 9)),
    Say(9, kLibero, "[ 協力のリベロ ]", "ふん…。", "おい、zudと言ったか、", "お前も準備は出来ているか？", 10),
    Ask(10, kLiberoAsks[0], kLiberoAsks[1], kLiberoAsks[2], 11, 12, 13),
    Say(11, kLibero, "[ 協力のリベロ ]", kLiberoGo[0], kLiberoGo[1], HangarLiberoTalk::Departure),
    Say(12, kLibero, "[ 協力のリベロ ]", kLiberoWait[0], kLiberoWait[1], kLiberoWait[2], 14),
    Say(13, kLiberoAngry, "[ 激昂のリベロ ]", kLiberoSick[0], kLiberoSick[1], kLiberoSick[2], 14),
    EndTalk(14, StoryFlag::LiberoFirstTalkHeard),
};
// The flag and the departure.
const int16_t kHangarLiberoOwnSteps[] = {HangarLiberoTalk::Departure};

// This is the same question without the first talk's lead-up: step 0, then the Ask at 1 with
// targets 2, 3 and 4. Answer 0 goes to HangarLiberoLaterTalk::Departure, and the other two end at
// EndTalk(5, kNoFlag).
const TalkStep kHangarLiberoLaterSteps[] = {
    Say(0, kLibero, "[ 協力のリベロ ]", "準備は出来たか？", 1),
    Ask(1, kLiberoAsks[0], kLiberoAsks[1], kLiberoAsks[2], 2, 3, 4),
    Say(2, kLibero, "[ 協力のリベロ ]", kLiberoGo[0], kLiberoGo[1], HangarLiberoLaterTalk::Departure),
    Say(3, kLibero, "[ 協力のリベロ ]", kLiberoWait[0], kLiberoWait[1], kLiberoWait[2], 5),
    Say(4, kLiberoAngry, "[ 激昂のリベロ ]", kLiberoSick[0], kLiberoSick[1], kLiberoSick[2], 5),
    EndTalk(5, kNoFlag),
};
// The departure.
const int16_t kHangarLiberoLaterOwnSteps[] = {HangarLiberoLaterTalk::Departure};

// ---- Room 141: the rose lock -----------------------------------------------------

const TalkStep kRoseLockSteps[] = {
    Say(0, kNoFace, "[ 天の声 ]", "ビクともしない。", "どうやって開けるのだろう。", 1),
    EndTalk(1, kNoFlag),
};
// Unlike kRoseLockSteps, it has no EndTalk. Step 1 names the own Opens step, so the talk closes in
// the room's script rather than on its own.
const TalkStep kRoseLockOpensSteps[] = {
    Say(0, kNoFace, "[ 天の声 ]", "レディのバラが", "扉に反応している。", 1),
    Say(1, kNoFace, "[ 天の声 ]", "なんと扉が開いた！", RoseLockOpensTalk::Opens),
};
// The flag and the way down to room 142.
const int16_t kRoseLockOpensOwnSteps[] = {RoseLockOpensTalk::Opens};

// ---- Room 146: the records room --------------------------------------------------

const TalkStep kRecordsRoomSteps[] = {
    Authored(Say(RecordsRoomTalk::FirstWords, kMimiiAngry, "[ チカチカのミミィ ]", "何ここ！！", "画面がいっぱい光ってる…！", 6)),
    Authored(Say(6, kGyokuro, "[ テンション弾けるギョクロ ]", "すーーーんばらっスィー！！", "古代の資料室ですよ！", 7)),
    Authored(Say(7, kHakase, "[ テンション上がるハカセ ]", "あれだけ厳重にロックされて", "いたのも納得ですね！", 8)),
    Authored(Say(8, kGyokuro, "[ テンション弾けるギョクロ ]", "このモニターの文字は…", "ふむふむ、まずはロックを", "解除してみましょう！", 9)),
    CloseWindow(9, kNoSound, RecordsRoomTalk::Unlock),
    Authored(Say(RecordsRoomTalk::AfterUnlock, kGyokuro, "[ 自画自賛のギョクロ ]", "おいおいおいぃ！？", "一発で開いちゃいましたよ！", "私って天才！？", 12)),
    Say(12, kCocoa, "[ 毒舌のココア ]", "博士、ウザイです。", 13),
    Authored(Say(13, kMimiiAngry, "[ 混乱のミミィ ]", "こいつらのキャラが", "いまいち掴めないわ…。", 14)),
    Authored(Say(14, kGyokuro, "[ 知的探求のギョクロ ]", "ほうほう…。", "これはニンゲンの記録ですね。", 15)),
    Authored(Say(15, kHakase, "[ 興奮のハカセ ]", "な、何が書いてあるん", "ですか！？", 16)),
    Authored(Say(16, kGyokuro, "[ 知的探求のギョクロ ]", "リアクション８割り増しで", "読み上げましょうか？", 17)),
    Say(17, kHakase, "[ 冷静なハカセ ]", "そういうのはいいです。", 18),
    Say(18, kGyokuro, "[ 知的探求のギョクロ ]", "つまんないの。", 19),
    Authored(Say(19, kGyokuro, "[ 解読のギョクロ ]", "人間がまだ下の大地に", "住んでいた頃のことです。", 20)),
    Authored(Say(20, kGyokuro, "[ 解読のギョクロ ]", "ある時、大地を災厄が襲い", "ニンゲンは住む場所を", "失ったとあります。", 21)),
    Authored(Say(21, kHakase, "[ 疑問のハカセ ]", "さ、災厄！？ニンゲンの", "身に何があったんです？", 22)),
    Authored(Say(22, kGyokuro, "[ 解読のギョクロ ]", "…書いてないですねぇ。", "そこだけ記録が", "途切れています。", 23)),
    Authored(Say(23, kGyokuro, "[ 解読のギョクロ ]", "ただ、ニンゲンは大地を", "捨てて、空と地の底へ", "逃れたそうです。", 24)),
    Authored(Say(24, kGyokuro, "[ 解読のギョクロ ]", "そして捨てられた大地には", "新しい命が", "根付いていった…。", 25)),
    Authored(Say(25, kMimii, "[ 理解のミミィ ]", "その大地が、私達の住んでる", "地上ってこと！？", 26)),
    Authored(Say(26, kGyokuro, "[ 解読のギョクロ ]", "ええ。ですが、災難は", "それで終わらなかった", "ようです。", 27)),
    Authored(Say(27, kGyokuro, "[ 解読のギョクロ ]", "逃れた先でも争いが起き、", "ニンゲンは数を", "減らしていきました。", 28)),
    Authored(Say(28, kGyokuro, "[ 解読のギョクロ ]", "そこでニンゲンは、", "自分達に代わって世界を", "管理する機械を造った。", 29)),
    Authored(Say(29, kGyokuro, "[ 解読のギョクロ ]", "それが…「マザー」。", 30)),
    Authored(Say(30, kCocoa, "[ 毒舌のココア ]", "どこの世界でも", "争いは絶えないんですね。", 31)),
    Say(31, kGyokuro, "[ 解読のギョクロ ]", "続けますよ？", 32),
    Authored(Say(32, kGyokuro, "[ 解読のギョクロ ]", "マザーは完全な世界を", "目指して、全てを", "管理し始めました。", 33)),
    Authored(Say(33, kGyokuro, "[ 解読のギョクロ ]", "マザーは二体の守護者を", "従え、この地の底から", "世界を見守っていた。", 34)),
    Authored(Say(34, kGyokuro, "[ 解読のギョクロ ]", "守護者の名は、", "レディとナイト。", 35)),
    Authored(Say(35, kGyokuro, "[ 解読のギョクロ ]", "ところが、ある時を境に", "マザーは…", 36)),
    Authored(Say(36, kGyokuro, "[ 解読のギョクロ ]", "不完全なニンゲンこそ", "争いの元であると", "判断したそうです。", 37)),
    Authored(Say(37, kGyokuro, "[ 解読のギョクロ ]", "ニンゲンはマザーに抗い、", "長い戦いの末に", "その機能を止めた。", 38)),
    Authored(Say(38, kGyokuro, "[ 解読のギョクロ ]", "その戦いのために", "造られたのが…", "空に浮かぶ最大の兵器。", 39)),
    Authored(Say(39, kGyokuro, "[ 解読のギョクロ ]", "戦いの後、ニンゲンは", "兵器を地の底に封じ、", "姿を消した…。", 40)),
    Authored(Say(40, kGyokuro, "[ 解読のギョクロ ]", "そしてマザーの周りの", "機械も、全て停止した。", 41)),
    Authored(Say(41, kGyokuro, "[ 解読のギョクロ ]", "…と、ここで記録は", "終わっていますね。", 42)),
    Authored(Say(42, kGyokuro, "[ 解読のギョクロ ]", "この遺跡そのものが、", "その名残なのでしょう。", 43)),
    Authored(Say(43, kGyokuro, "[ 解読のギョクロ ]", "以上、ギョクロの", "歴史講座でした！", 44)),
    Authored(Say(44, kHakase, "[ 興奮のハカセ ]", "凄い情報ですよ、コレは！", "王国の人達も知らない", "はずです！", 45)),
    Authored(Say(45, kMimii, "[ 疑問のミミィ ]", "全部停止したって割には、", "この部屋は動いてたわよね？", 46)),
    Authored(Say(46, kGyokuro, "[ 推察のギョクロ ]", "んー、そのようですね。", "まだ生きている機械が", "あるのかもしれません。", 47)),
    Authored(Say(47, kGyokuro, "[ 推察のギョクロ ]", "奥の扉の先に、", "何かありそうですね。", 48)),
    Authored(Say(48, kGyokuro, "[ じっくりギョクロ ]", "まぁまぁ、焦らずに", "行きましょう。", 49)),
    Authored(Say(49, kCocoa, "[ 気配りのココア ]", "何があるか分かりません。", "皆さん、気を付けて。", RecordsRoomTalk::Gather)),
};
// The set-up and the spreading out before it, the unlocking, the gathering
// and the end.
const int16_t kRecordsRoomOwnSteps[] = {RecordsRoomTalk::Unlock, RecordsRoomTalk::Gather};

// ---- Room 148: ギョクロ and ココア join ------------------------------------------

const TalkStep kDeepMeetingSteps[] = {
    Authored(Say(DeepPartyTalk::FirstWords, kMimii, "[ 仰天のミミィ ]", "な、何かスゴい所に", "出ちゃったわね…。", 6)),
    Authored(Say(6, kHakase, "[ 仰天のハカセ ]", "ゾルネにまだ下があった", "なんて…！", 7)),
    Authored(Say(7, kGyokuro, "[ さりげないギョクロ ]", "そーーですねぇ！！", "実に興味深い！！", DeepMeetingTalk::Surprise)),
    Authored(Say(DeepMeetingTalk::Surprise, kMimiiAngry, "[ 仰天のミミィ ]", "おわっ！！", "な、何であんた達が", "ここにいるのよ！？", 9)),
    Authored(Say(9, kGyokuro, "[ さりげないギョクロ ]", "私の発明品で透明になって", "ずっと付いてきて", "いたのですよ！", 10)),
    Ask(10, "○ラえ○んかよ！", "ド○えも○かよ！", "○ラ○もんかよ！", 11, 11, 11),
    Authored(Say(11, kCocoa, "[ さりげないココア ]", "狸型ロボットもビックリです。", "私も一緒に透明でした。", 12)),
    Authored(Say(12, kHakase, "[ 慣れてきたハカセ ]", "だんだん何でもアリに", "なってきたな…。", 13)),
    Authored(Say(13, kGyokuro, "[ さりげないギョクロ ]", "細かいことは気にしない！", "ここから先は未知の領域、", "研究者の血が騒ぎます！", 14)),
    Authored(Say(14, kGyokuro, "[ さりげないギョクロ ]", "私達もご一緒させて", "いただきますよ！", 15)),
    Authored(Say(15, kMimii, "[ 色々諦めたミミィ ]", "相変わらず会話が成立しない", "わね…。", 16)),
    Say(16, kGyokuro, "[ さりげないギョクロ ]", "エーークセレンッッ！！", 17),
    Authored(Say(17, kCocoa, "[ さりげないココア ]", "目を合わせないように。", "博士は放っておいても", "大丈夫ですから。", 18)),
    Say(18, kCocoa, "[ さりげないココア ]", "あ、帰るときは我々", "勝手に離脱するので", "お構いなく。", 19),
    Authored(Say(19, kGyokuro, "[ さりげないギョクロ ]", "よーし、行きましょう！", "いざ、ゾルネの深淵へ！", DeepPartyTalk::Gather)),
};
// Every path through kDeepMeetingSteps ends at step 19, which names Gather. The Ask at step 10
// sends all three answers to step 11. The table mixes DeepPartyTalk's FirstWords and Gather with
// DeepMeetingTalk::Surprise, so those named numbers must stay distinct from each other and from
// the literals.
const int16_t kDeepMeetingOwnSteps[] = {DeepPartyTalk::Gather};

// ---- Room 147: the chamber of レディ -----------------------------------------------

const TalkStep kLadyMeetingSteps[] = {
    Say(LadyMeetingTalk::FirstWords, kMimiiAngry, "[ 発見のミミィ ]", "あ、誰かいる！！", 6),
    Authored(Say(6, kNoFace, "[ ？？？ ]", "…何だい、あんた達？", "こんな所に客なんて", "珍しいねぇ。", 7)),
    Authored(Say(7, kGyokuro, "[ 自己紹介のギョクロ ]", "どの世界でもオーパーツ！", "天才科学者ギョクロです！", 8)),
    Say(8, kCocoa, "[ 自己紹介のココア ]", "ココア好きのココアです。", 9),
    Authored(Say(9, kMimiiGlad, "[ 自己紹介のミミィ ]", "地上のアイドル、ミミィよ！", "で、こっちが…", 10)),
    Ask(10, "地上最強のzudです。", "悩殺ボイスのzudです。", "貴女の側に…zudです。", 11, 11, 11),
    Authored(Say(11, kHakase, "[ 自己紹介のハカセ ]", "え？え？", "あ、ハカセです…。", 12)),
    Authored(Say(12, kNoFace, "[ ？？？ ]", "アタシはレディ。", "マザー様をお守りする", "守護者さ。", 13)),
    Authored(Say(13, kNoFace, "[ 自称レディ ]", "それにしても", "ここに誰か来るなんて", "何百年ぶりだろうねぇ。", 14)),
    Authored(Say(14, kNoFace, "[ 自称レディ ]", "ずっと眠ってたから", "退屈してたんだよ。", 15)),
    Authored(Say(15, kGyokuro, "[ 知的探求のギョクロ ]", "あ、ちょっといいですか？", "マザー様というのは？", 16)),
    Authored(Say(16, kNoFace, "[ 自称レディ ]", "ん…？知らないのかい？", "この世界を見守る", "偉大なお方さ。", 17)),
    Authored(Say(17, kNoFace, "[ 自称レディ ]", "この奥で、今も", "お眠りになってるよ。", 18)),
    Authored(Say(18, kGyokuro, "[ 知的探求のギョクロ ]", "うーん、出来れば会って", "みたいのですが…。", 19)),
    Authored(Say(19, kNoFace, "[ 自称レディ ]", "ダメダメ！", "マザー様の眠りを", "妨げるわけにはいかないよ。", 20)),
    Authored(Say(20, kNoFace, "[ 自称レディ ]", "それに、あんた達", "どこから来たんだい？", 21)),
    Say(21, kNoFace, "[ 疑問のレディ ]", "…………。", 22),
    Authored(Say(22, kNoFace, "[ 疑問のレディ ]", "…ちょっと待ちな。", "あんた達から", "ニンゲンの匂いがするね。", 23)),
    Authored(Say(23, kHakase, "[ 戦慄のハカセ ]", "え？あ…！", "僕達のことですか？", 24)),
    Authored(Say(24, kNoFace, "[ 疑問のレディ ]", "そっちじゃないよ、", "そこのボウヤさ。", 25)),
    Authored(Say(25, kNoFace, "[ 疑問のレディ ]", "その気配…", "ニンゲンそのものじゃないか。", 26)),
    Authored(Say(26, kHakase, "[ 戦慄のハカセ ]", "あ…。", "zudがえれべぇたぁを", "使えたのって…。", 27)),
    Authored(Say(27, kNoFace, "[ 戦闘体制のレディ ]", "ニニマだって…？", "ふざけるんじゃないよ！", 28)),
    Authored(Say(28, kHakase, "[ 戦慄のハカセ ]", "ええっ！？", "何も言ってませんよ！？", 29)),
    Authored(Say(29, kNoFace, "[ 戦闘体制のレディ ]", "チッ、油断してたよ！", "ニンゲンの手先を", "通しちまうなんてね！", 30)),
    Authored(Say(30, kNoFace, "[ 戦闘体制のレディ ]", "マザー様には", "指一本触れさせないよ！", 31)),
    Authored(Say(31, kMimiiAngry, "[ 怒るミミィ ]", "バカバカ！！", "ハカセのバカ！！", 32)),
    Say(32, kCocoa, "[ 冷静なココア ]", "あ、来ますよ。", LadyMeetingTalk::End),
};
// The landing, the set-up, the turn and sound before it, and the end with
// the fight's music.
const int16_t kLadyMeetingOwnSteps[] = {LadyMeetingTalk::End};

// Traced: FirstWords to 5, then the room's TurnsWhite; LastWords to the room's Fades; AfterWait to
// 11, then the room's RoseNotice; RoseFound to AfterRose, then 15 to 31 and EndTalk(32,
// LadySceneSeen). LastWords, AfterWait and RoseFound are named by no step, so only the room's
// script enters them. Unlike the meeting, this talk closes on its own EndTalk.
const TalkStep kLadyAfterSteps[] = {
    Say(LadyAfterTalk::FirstWords, kNoFace, "[ 敗北のレディ ]", "……！！", 2),
    Authored(Say(2, kNoFace, "[ 敗北のレディ ]", "アタシが…", "負けるなんて…。", 3)),
    Authored(Say(3, kNoFace, "[ 敗北のレディ ]", "ニンゲンの手先に", "敗れるなんてね…。", 4)),
    Authored(Say(4, kNoFace, "[ 敗北のレディ ]", "…でも、覚えておきな。", "マザー様は", "アンタ達を許しはしない。", 5)),
    Authored(Say(5, kNoFace, "[ 敗北のレディ ]", "アタシの他にも", "守護者はいるんだからね…。", LadyAfterTalk::TurnsWhite)),
    Authored(Say(LadyAfterTalk::LastWords, kNoFace, "[ 敗北のレディ ]", "……アタシは認めないよ。", "認めない…からね…。",
                 LadyAfterTalk::Fades)),
    Say(LadyAfterTalk::AfterWait, kHakase, "[ 戸惑うハカセ ]", "消えた……のかな？", 11),
    Authored(Say(11, kMimii, "[ 発見のミミィ ]", "あ、何か落ちてるよ！", "これ…バラ？", LadyAfterTalk::RoseNotice)),
    Say(LadyAfterTalk::RoseFound, kNoFace, "[ ナレーター ]", "バラを手に入れた。", LadyAfterTalk::AfterRose),
    Authored(Say(LadyAfterTalk::AfterRose, kGyokuro, "[ 観察のギョクロ ]", "これは…ふぅむ…？", "ただのバラでは", "なさそうですね。", 15)),
    Authored(Say(15, kMimii, "[ 複雑なミミィ ]", "何か…悪いこと", "しちゃったかな…。", 16)),
    Authored(Say(16, kHakase, "[ 戸惑うハカセ ]", "でも、話聞いてくれ…あ！", "いや、僕のせいか…。", 17)),
    Authored(Say(17, kMimii, "[ 複雑なミミィ ]", "昔の話なんじゃないの？", "ニンゲンとか、マザーとか。", 18)),
    Authored(Say(18, kGyokuro, "[ 考察のギョクロ ]", "いえ、少なくとも彼女は", "今もマザーのために", "戦っていました。", 19)),
    Authored(Say(19, kGyokuro, "[ 考察のギョクロ ]", "つまり、マザーは", "まだ生きているのかも", "しれません。", 20)),
    Say(20, kMimiiAngry, "[ 戸惑うミミィ ]", "まずいじゃない！！", 21),
    Authored(Say(21, kGyokuro, "[ 考察のギョクロ ]", "しかし、マザーがどこに", "いるのかは分かりません。", 22)),
    Authored(Say(22, kGyokuro, "[ 考察のギョクロ ]", "この先は、どこも扉が", "閉ざされていますし…。", 23)),
    Authored(Say(23, kGyokuro, "[ 考察のギョクロ ]", "このバラが、何かの", "鍵になるかもしれませんね。", 24)),
    Authored(Say(24, kGyokuro, "[ ハイなギョクロ ]", "完全を求めて作られた機械が", "不完全を嫌う…", "皮肉な話ですねぇ！", 25)),
    Authored(Say(25, kCocoa, "[ 冷静なココア ]", "不完全な者は、不完全な物", "しか作れませんから。", 26)),
    Authored(Say(26, kGyokuro, "[ ハイなギョクロ ]", "ならば、きっと神さえも", "不完全なのでしょう！", 27)),
    Authored(Say(27, kGyokuro, "[ ハイなギョクロ ]", "ああ、何と興味深い！", "エクセレンッ！！", 28)),
    Say(28, kMimii, "[ 冷静なミミィ ]", "もしもーし。", 29),
    Authored(Say(29, kCocoa, "[ 冷静なココア ]", "あ、すみません。", "博士はこうなると", "長いんです。", 30)),
    Authored(Say(30, kMimii, "[ まとめるミミィ ]", "じゃ、一旦帰ろっか。", "このバラのことも", "調べなきゃだし。", 31)),
    Authored(Say(31, kHakase, "[ 納得のハカセ ]", "そうだね…", "一度戻って考えよう。", 32)),
    EndTalk(32, StoryFlag::LadySceneSeen),
};
// The music before it, the white turn and fade with the wait, and the
// rose's notice.
const int16_t kLadyAfterOwnSteps[] = {LadyAfterTalk::TurnsWhite, LadyAfterTalk::Fades, LadyAfterTalk::RoseNotice};

// ---- Room 149: the hall of the great door ----------------------------------------

const TalkStep kGreatDoorFirstSteps[] = {
    Authored(Say(DeepPartyTalk::FirstWords, kMimiiAngry, "[ 仰天のミミィ ]", "デカっ！！", "何この扉！？", 6)),
    Authored(Say(6, kHakase, "[ 思考のハカセ ]", "このいかにも感…まさか", "この奥にマザーが…？", 7)),
    Authored(Say(7, kGyokuro, "[ 思考のギョクロ ]", "ふむぅ、開けられないなら", "仕方ありませんねぇ。", 8)),
    Authored(Say(8, kCocoa, "[ 視力6.0のココア ]", "奥に扉もありますし、", "そちらに行ってみては？", GreatDoorFirstTalk::HakaseAsks)),
    Authored(Say(GreatDoorFirstTalk::HakaseAsks, kHakase, "[ 同意のハカセ ]", "そうですね、", "まずは奥を調べよう。", "zudはどう思う？", 10)),
    Ask(10, "何かヤバい予感が…", "ボスだ…絶対ボスがいる。", "深刻な団子不足です。", 11, 12, 13),
    Authored(Say(11, kMimiiGlad, "[ 楽観のミミィ ]", "何？zudったら", "怖気づいたの？", "大丈夫よ、私達がいるわ！", DeepPartyTalk::Gather)),
    Authored(Say(12, kHakase, "[ 直感のハカセ ]", "…何か僕もそんな気が", "してきた…。", DeepPartyTalk::Gather)),
    Authored(Say(13, kMimiiGlad, "[ 信頼のミミィ ]", "大丈夫よ！", "zudならきっと", "何とかなるわ！", DeepPartyTalk::Gather)),
};
// The Ask at step 10 sends its answers to 11, 12 and 13, and each of those names
// DeepPartyTalk::Gather. The choice changes who replies (ミミィ at 11 and 13, ハカセ at 12), but all
// three paths end at this one own step.
const int16_t kGreatDoorOwnSteps[] = {DeepPartyTalk::Gather};

// Traced: FirstWords, 6, 7, then the room's Flash; then AfterUnlock, 11, 12, GyokuroCheers, 14,
// 15, HakaseHopes, 17 and the room's Gather. AfterUnlock is named by no step, so it is entered
// from the room's script. GyokuroCheers and HakaseHopes are reached from 12 and 15 like any
// numbered step.
const TalkStep kGreatDoorOpensSteps[] = {
    Say(DeepPartyTalk::FirstWords, kGyokuro, "[ 発見のギョクロ ]", "むむっ！！", "２つの花が反応してますね。", "これはもしや…", 6),
    Authored(Say(6, kMimiiAngry, "[ 期待のミミィ ]", "やっぱりこの怪しい扉の", "鍵だったのね！", 7)),
    Authored(Say(7, kGyokuro, "[ ハイなギョクロ ]", "おお？", "花が光って…！", GreatDoorOpensTalk::Flash)),
    Say(GreatDoorOpensTalk::AfterUnlock, kHakase, "[ 戸惑うハカセ ]", "な、何だ？どうなった？", 11),
    Authored(Say(11, kGyokuro, "[ 違いの分かる男ギョクロ ]", "ピコーン！", "扉のロックが", "解除されました！", 12)),
    Authored(Say(12, kCocoa, "[ 冷静なココア ]", "ゲーム慣れした人には", "お約束の展開ですね。", GreatDoorOpensTalk::GyokuroCheers)),
    Say(GreatDoorOpensTalk::GyokuroCheers, kGyokuro, "[ ブレないギョクロ ]", "今日も絶好調ですねぇ！！", 14),
    Authored(Say(14, kGyokuro, "[ 説明のギョクロ ]", "多分、この先がゾルネの最深部、", "マザーのいる場所です。", 15)),
    Authored(Say(15, kGyokuro, "[ 説明のギョクロ ]", "レディとナイトは、", "マザーを守っていた", "のでしょうね。", GreatDoorOpensTalk::HakaseHopes)),
    Authored(Say(GreatDoorOpensTalk::HakaseHopes, kHakase, "[ 複雑なハカセ ]", "そうだね、今度こそ話を", "聞いてもらえるといいけど。", 17)),
    Authored(Say(17, kMimii, "[ 複雑なミミィ ]", "戦いにならないといいね、", "zud。", DeepPartyTalk::Gather)),
};
// The landing, set-up, walk and sound before it; the flash and the
// unlocking; the gathering and the end.
const int16_t kGreatDoorOpensOwnSteps[] = {GreatDoorOpensTalk::Flash, DeepPartyTalk::Gather};

}  // namespace

// Three own steps: EldersCome after step 6, LookOut after 13 and End after 47. KingSpeaks and
// BackInHangar are named by no step, so only the room's script starts them. LiberoStepsIn and
// LiberoLeaves are reached from steps 23 and 37.
const TalkTable kHangarSceneTalk = MakeTalkTable("room 140: the empty hangar", kHangarSceneSteps, kHangarSceneOwnSteps);
// Built without an own-steps list, so the chain has to close on its own EndTalk, here at step 6.
const TalkTable kHangarKokoTalk = MakeTalkTable("room 140: ココ, first talk", kHangarKokoSteps);
// No own steps; it ends at EndTalk(2, kNoFlag).
const TalkTable kHangarKokoLaterTalk = MakeTalkTable("room 140: ココ, later talk", kHangarKokoLaterSteps);
// No own steps; it ends at step 7 and sets JiiyaFirstTalkHeard.
const TalkTable kHangarJiiyaTalk = MakeTalkTable("room 140: じいや, first talk", kHangarJiiyaSteps);
// No own steps; it ends at EndTalk(3, kNoFlag).
const TalkTable kHangarJiiyaLaterTalk = MakeTalkTable("room 140: じいや, later talk", kHangarJiiyaLaterSteps);
// No own steps; it ends at step 18 and sets KingFirstTalkHeard.
const TalkTable kHangarKingTalk = MakeTalkTable("room 140: the king, first talk", kHangarKingSteps);
// No own steps; it ends at EndTalk(4, kNoFlag).
const TalkTable kHangarKingLaterTalk = MakeTalkTable("room 140: the king, later talk", kHangarKingLaterSteps);
// Its one own step, Departure, is the target of answer 0 at step 11. The other answers end in the
// table's own EndTalk.
const TalkTable kHangarLiberoTalk =
    MakeTalkTable("room 140: リベロ, first talk", kHangarLiberoSteps, kHangarLiberoOwnSteps);
// Like the first talk, only answer 0 hands over to its own Departure step.
const TalkTable kHangarLiberoLaterTalk =
    MakeTalkTable("room 140: リベロ, later talk", kHangarLiberoLaterSteps, kHangarLiberoLaterOwnSteps);
// Two entries: the line at 0 and EndTalk(1, kNoFlag).
const TalkTable kRoseLockTalk = MakeTalkTable("room 141: the lock without the rose", kRoseLockSteps);
// The talk has no EndTalk, so the room's handling of Opens is the only way it ends.
const TalkTable kRoseLockOpensTalk =
    MakeTalkTable("room 141: the lock answers the rose", kRoseLockOpensSteps, kRoseLockOpensOwnSteps);
// Two own steps: Unlock, reached from the CloseWindow at step 9 with kNoSound, and Gather, reached
// after step 49. AfterUnlock, where the talk resumes, is named by no step.
const TalkTable kRecordsRoomTalk = MakeTalkTable("room 146: the records room", kRecordsRoomSteps, kRecordsRoomOwnSteps);
// Ends at the own End after step 32. The Ask at step 10 sends all three answers to step 11.
const TalkTable kLadyMeetingTalk = MakeTalkTable("room 147: the meeting", kLadyMeetingSteps, kLadyMeetingOwnSteps);
// Three own steps that pause the talk for the room: TurnsWhite, Fades and RoseNotice. It then
// closes on its own EndTalk.
const TalkTable kLadyAfterTalk = MakeTalkTable("room 147: after the fight", kLadyAfterSteps, kLadyAfterOwnSteps);
// Its one own step, Gather, is the end of every path.
const TalkTable kDeepMeetingTalk = MakeTalkTable("room 148: the two join", kDeepMeetingSteps, kDeepMeetingOwnSteps);
// Uses kGreatDoorOwnSteps, whose only entry is Gather.
const TalkTable kGreatDoorFirstTalk =
    MakeTalkTable("room 149: the great door shut", kGreatDoorFirstSteps, kGreatDoorOwnSteps);
// Two own steps: Flash, after step 7, and Gather, after HakaseHopes' step 17.
const TalkTable kGreatDoorOpensTalk =
    MakeTalkTable("room 149: the great door opens", kGreatDoorOpensSteps, kGreatDoorOpensOwnSteps);
