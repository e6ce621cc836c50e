// The talks of the first dungeon (忘却ゾルネ, rooms 11 to 33): the first
// arrival and the call from じいや in room 11, the egg in room 15 and the
// costume set after it, the elevator unlocked in room 19, the bat of room 25
// and the double jump after it, the second call in room 26, and ガニメデ in
// room 33 with the scene after his fight.
//
// Each table holds a scene's dialogue; the scene's moves, sounds, waits and
// music are its room's own steps (the handOver lists).
#include "story/talk/faces.h"
#include "story/talk/talks.h"
#include "frame/story_flags.h"

namespace {

// The epithets the dungeon's answers give.
constexpr int8_t kReliable = 4;          // 頼りになる
// The values run from 4 to 15 with no gap, and each appears in exactly one Ask step of this file.
// Each question that takes epithets lists three of them, matched in order to its three answers and
// its three next steps. The room 11 question pairs its first, second and third answers with 4, 5
// and 6.
constexpr int8_t kPoorAtAdLibs = 5;      // アドリブに弱い
// Third answer of the room 11 question at step 49. It leads to step 52, which, like steps 50 and
// 51, goes on to 53.
constexpr int8_t kBewitching = 6;        // 悩殺の
// Paired with the first answer of the egg question at step 25, whose next step is
// EggTalk::HardAnswer.
constexpr int8_t kSpeaksWithHisBack = 7; // 背中で語る
// Paired with the second egg answer. That branch runs through EggTalk::CowardAnswer, 30 and 31,
// then rejoins at 35.
constexpr int8_t kUnheroic = 8;          // 非主人公的
// Paired with the third egg answer, EggTalk::PlayfulAnswer. All three egg branches meet again at
// step 35 before handing over at WalkAway.
constexpr int8_t kPlayful = 9;           // おちゃめな
// Paired with the first answer of the bat question at step 27, which leads on to step 28.
constexpr int8_t kHardBoiled = 10;       // 固ゆで卵な
// Paired with the second bat answer, which leads to 31.
constexpr int8_t kFedUp = 11;            // 辟易の
// Paired with the third bat answer, which leads to 34. Each bat branch ends by pointing at
// BatTalk::WalkAway.
constexpr int8_t kLeftToFate = 12;       // 運否天賦の
// Paired with the second answer of the room 33 question at step 57, not the first. That Ask lists
// kPutsItOff first, then this value, then kSelfStyledHero.
constexpr int8_t kAimsForTheTop = 13;    // 最強を目指す
// Paired with the first answer at step 57. All three answers there jump to step 59, so the epithet
// is the only thing the choice changes in that talk.
constexpr int8_t kPutsItOff = 14;        // 先送りの
// Paired with the third answer at step 57. The costume, double-jump and first room 33 questions
// take no epithet values at all.
constexpr int8_t kSelfStyledHero = 15;   // 自称主人公

// Speaker name of the double jump's opening narration only. The step after it, 119, gives its
// speaker name as a literal instead of using this constant.
const char* const kVoiceOfHeaven = "[ 天の声 ]";

// ---- Room 11: the first arrival and the call --------------------------------------

const TalkStep kFirstArrivalSteps[] = {
    Authored(Say(FirstArrivalTalk::FirstWords, Face::LunaAngry, "[ 気合のルナ ]", "さぁ！気合入れて…",
                 "王国を目指すわよ！", 4)),
    Authored(Say(4, Face::Luna, "[ 気合のルナ ]", "えーっと、まずは…", "…………。", FirstArrivalTalk::LookAbout)),
    // From LookAbout on, ルナ looks about her.
    Say(FirstArrivalTalk::WhereAreWe, Face::Luna, "[ 空回りのルナ ]", "ここどこ？", 14),
    Say(14, Face::Hakase, "[ ワクワクのハカセ ]", "ルナも知らない所なのかい？", 15),
    Authored(Say(15, Face::LunaTimid, "[ 混乱のルナ ]", "えぇ…", "えれべぇたぁなんて、", "初めて乗ったんだもの…。", 99)),
    CloseWindow(99, kNoSound, FirstArrivalTalk::Ringing),
    // Ringing: the telephone rings.
    Say(FirstArrivalTalk::AfterRinging, Face::Luna, "[ 混乱のルナ ]", "え？何？何の音？", 18),
    Say(18, Face::Mimii, "[ 指摘のミミィ ]", "ルナから聞こえるよ？", 19),
    Authored(Say(19, Face::Luna, "[ 混乱のルナ ]", "ケータイから？", "じいやに持たされた", "これのこと？", 21)),
    Authored(Say(21, Face::Luna, "[ 混乱のルナ ]", "えっと…、どうやって", "使うんだっけ…？", "確かこのボタンを…", 97)),
    CloseWindow(97, kNoSound, FirstArrivalTalk::Buttons),
    // Buttons: ルナ presses the buttons.
    Say(FirstArrivalTalk::AfterButtons, Face::None, "[ ？？？ ]", "…姫様？", 25),
    Authored(Say(25, Face::LunaAngry, "[ 仰天のルナ ]", "その声…", "じいや！？", 26)),
    Authored(Say(26, Face::Jiiya, "[ 有能なじいや ]", "おぉ、姫様！", "ご無事で何よりですぞ！", 27)),
    Authored(Say(27, Face::LunaAngry, "[ 仰天のルナ ]", "ど、どうしてじいやが？", "あの後どうなったの！？", 28)),
    Authored(Say(28, Face::Jiiya, "[ 説明のじいや ]", "まぁ落ち着いて下され。", "順を追って", "お話しいたしますぞ。", 29)),
    Say(29, Face::Jiiya, "[ 捕まったじいや ]", "私は捕まっちゃいました。", 30),
    Authored(Say(30, Face::LunaAngry, "[ 仰天のルナ ]", "えぇ！", "じゃあ、早く助けに", "行かなきゃ！", 31)),
    Authored(Say(31, Face::Jiiya, "[ 必死なじいや ]", "お待ち下され！！", "話はまだ", "終わっておりませぬ！", 32)),
    Say(32, Face::Jiiya, "[ 必死なじいや ]", "えれべぇたぁは、王国に", "繋がらぬようにロック", "しました。", 33),
    Say(33, Face::Jiiya, "[ 必死なじいや ]", "つまり、えれべぇたぁで", "王国へは行けなくなった", "ということです。", 34),
    Authored(Say(34, Face::LunaAngry, "[ 反抗のルナ ]", "何でよ！", "それじゃ帰れないじゃない！", 44)),
    Authored(Say(44, Face::Jiiya, "[ 戸惑いのじいや ]", "し、しかし一度ロック", "しませんと、追手が", "地上まで来てしまいますぞ。", 45)),
    Authored(Say(45, Face::Jiiya, "[ 戸惑いのじいや ]", "姫様の御身を思えば", "こそ、なのです…。", 46)),
    Authored(Say(46, Face::Jiiya, "[ 戸惑いのじいや ]", "もっとも…地下を歩いて", "王国まで来られるなら、", "話は別ですが…。", 48)),
    Authored(Say(48, Face::Luna, "[ 話を聞かないルナ ]", "歩いていけばいいのね？", "なら簡単じゃない！", 49)),
    Ask(49, "俺にまかせておけ。", "え！？いや、その…ぁ…", "身代金を用意しておけ。", kReliable, kPoorAtAdLibs, kBewitching,
        50, 51, 52),
    Authored(Say(50, Face::Jiiya, "[ トキメクじいや ]", "か…カッコいい…！！", "姫様、良いお方を", "見つけられましたな…！", 53)),
    Authored(Say(51, Face::Jiiya, "[ 必死のじいや ]", "そこの寡黙なお方！", "頼りにしておりますぞ！", "…本当に大丈夫ですかな？", 53)),
    Authored(Say(52, Face::Jiiya, "[ 必死のじいや ]", "姫様ぁ！お逃げ下されぇえ！", "その者、", "ただ者ではありませぬぞ！", 53)),
    Authored(Say(53, Face::Jiiya, "[ 警戒のじいや ]", "はっ！み…見回りが！", "姫様、また連絡…", 54)),
    Say(54, Face::None, "", "ツー…ツー…ツー…", 55),
    Say(55, Face::Luna, "[ 決意のルナ ]", "あれ？聞こえなくなった。", 56),
    Authored(Say(56, Face::Hakase, "[ ワクワクのハカセ ]", "結局ここがどこだか", "分からないままだね。", 57)),
    Say(57, Face::Luna, "[ 推測のルナ ]", "多分、ここは「忘却ゾルネ」。", "地下世界の一番上にある、", "最も地上に近いゾルネよ。",
        58),
    Authored(Say(58, Face::Luna, "[ 出発のルナ ]", "進んでいけば、いつか", "王国にたどり着けるはず。", "行きましょう！",
                 FirstArrivalTalk::WalkOn)),
    EndTalk(FirstArrivalTalk::End, StoryFlag::FirstArrivalSeen),
};
// The set-up, the ride's end, the arrival picture and the walks before it,
// and ルナ's turns and waits, the ringing, the buttons and the walk on are
// the room's own.
const int16_t kFirstArrivalOwnSteps[] = {FirstArrivalTalk::LookAbout, FirstArrivalTalk::Ringing,
                                         FirstArrivalTalk::Buttons, FirstArrivalTalk::WalkOn};

// ---- Room 15: the egg ------------------------------------------------------------

const TalkStep kEggSteps[] = {
    Say(EggTalk::FirstWords, Face::Mimii, "[ 疑問のミミィ ]", "……何これ？", 12),
    Authored(Say(12, Face::Luna, "[ 不安のルナ ]", "…ここに来るまでに見た", "タマゴに似てるけど…", "大きすぎない？", 13)),
    Authored(Say(13, Face::Mimii, "[ 驚愕のミミィ ]", "あ、確かに！", "これの親玉ってこと？", 14)),
    Authored(Say(14, Face::Hakase, "[ フラグを立てるハカセ ]", "……寝てるのかな？", "それなら、そっと", "通り過ぎれば大丈夫さ。", EggTalk::MimiiTurns)),
    Say(EggTalk::MimiiTurns, Face::MimiiAngry, "[ 焦るミミィ ]", "フラグ立てるな！", EggTalk::EggWakes),
    // From EggWakes on: the egg wakes, jumps and shakes the room.
    Say(EggTalk::AfterQuake, Face::LunaAngry, "[ 驚愕のルナ ]", "ハカセのせいで起きた！？", EggTalk::HakaseTurns),
    Say(EggTalk::HakaseTurns, Face::HakaseSerious, "[ 焦るハカセ ]", "関係ないからね！？", 25),
    Ask(25, "下がっていろ。", "いや、ボスとかちょっと無理。", "ハカセをおとりにしよう！", kSpeaksWithHisBack, kUnheroic, kPlayful,
        EggTalk::HardAnswer, EggTalk::CowardAnswer, EggTalk::PlayfulAnswer),
    Authored(Say(EggTalk::HardAnswer, Face::MimiiGlad, "[ 他力本願のミミィ ]", "さっすが！", "zud、あとはよろしく！", 27)),
    Say(27, Face::Luna, "[ 感服のルナ ]", "（頼りになるなぁ）", 28),
    Say(28, Face::HakaseSerious, "[ 敗北感漂うハカセ ]", "（男として負けた気が…）", 35),
    Say(EggTalk::CowardAnswer, Face::MimiiAngry, "[ 激昂のミミィ ]", "男見せんかぁ！！", 30),
    Say(30, Face::Luna, "[ 黙するルナ ]", "（ミミィは男らしいなぁ）", 31),
    Say(31, Face::Hakase, "[ 黙するハカセ ]", "（ミミィは怖いなぁ…）", 35),
    Say(EggTalk::PlayfulAnswer, Face::MimiiGlad, "[ 笑顔のミミィ ]", "それ採用！！", 33),
    Say(33, Face::HakaseSerious, "[ 慌てるハカセ ]", "待て待て待て待て待てぇ！！", 34),
    Authored(Say(34, Face::Luna, "[ 学習するルナ ]", "（やっぱりハカセはこんな", "扱いなのね…）", 35)),
    Say(35, Face::Hakase, "[ 後は任せるハカセ ]", "それじゃ、悪いけど", "頼んだよzud！", EggTalk::WalkAway),
};
// Each id here is the next-step target of some step in kEggSteps but has no step of its own in the
// table. MimiiTurns points to EggWakes, and step 35 points to WalkAway. EggTalk::AfterQuake, the
// step listed after EggWakes, has nothing in the table pointing to it. The table also holds no
// EndTalk step.
const int16_t kEggOwnSteps[] = {EggTalk::EggWakes, EggTalk::WalkAway};

// Every next-step id in this table names a step inside it, including the three branches of the
// question at step 4 (9, 5 and 10), and every path reaches EndTalk at 14. The table is built
// without an own-step list. Worked paths: the second answer runs 5, 6, 7, 8, 14; the first runs 9,
// 14; the third runs 10 through 13, then 14. This question carries no epithets, so Ask is given
// only the answers and targets.
const TalkStep kCostumeSteps[] = {
    Authored(Say(CostumeTalk::FirstWords, Face::MimiiGlad, "[ 歓喜のミミィ ]", "さっすがzud！", "あんな大きいの",
                 "倒しちゃうなんて！", 102)),
    Authored(Say(102, Face::HakaseSerious, "[ 焦燥のハカセ ]", "（この先、僕の見せ場って", "あるのかな…）", 1)),
    Say(1, Face::Mimii, "[ 説明のミミィ ]", "あ！", "それ衣装セットじゃない？", 2),
    Authored(Say(2, Face::MimiiGlad, "[ 説明のミミィ ]", "村で流行ってるやつよ！", "着替えると戦い方まで", "変わっちゃうの！", 3)),
    Authored(Say(3, Face::Mimii, "[ 説明のミミィ ]", "zud、着替え方は", "知ってる？", 4)),
    Ask(4, "愚問だな。", "教えて下さい先生！", "ハカセに着せよう。", 9, 5, 10),
    Say(5, Face::Mimii, "[ 説明のミミィ ]", "よろしい！", 6),
    Say(6, Face::Mimii, "[ 説明のミミィ ]", "ｃキーでメニューを開いて", "衣装を選んだら", "ｚキーかｘキーで決定！", 7),
    Say(7, Face::MimiiGlad, "[ 説明のミミィ ]", "それだけ！", 8),
    Say(8, Face::MimiiGlad, "[ 説明のミミィ ]", "ちなみにｓキーでも簡単に", "着替えられるよ！", "じゃ、行こっか！", 14),
    Say(9, Face::MimiiGlad, "[ 説明のミミィ ]", "愚問だね！", "じゃ、行こっか！", 14),
    Authored(Say(10, Face::Hakase, "[ 不敵なハカセ ]", "悪いけど、それはできないな。", "僕には似合わないからね。", 11)),
    Authored(Say(11, Face::MimiiGlad, "[ 笑顔のミミィ ]", "よーし！", "それじゃ、行こっか！", 12)),
    Say(12, Face::HakaseSerious, "[ 不屈のハカセ ]", "流すの！？そこは聞いてよ！", 13),
    Authored(Say(13, Face::Luna, "[ 確信のルナ ]", "（ハカセはこんな扱いしか", "されないのね…）", 14)),
    EndTalk(14, StoryFlag::FormSwitchEnabled),
};
// The room's first step starts the talk and its music.

// ---- Room 19: the elevator unlocked ------------------------------------------------

const TalkStep kMiddleUnlockSteps[] = {
    Say(UnlockTalk::FirstWords, Face::LunaAngry, "[ 驚きのルナ ]", "これは…えれべぇたぁ！？", 3),
    Say(3, Face::Mimii, "[ 喜びのミミィ ]", "あ、ここにもあるんだ！", 4),
    Say(4, Face::Luna, "[ 思考のルナ ]", "ちょっと待って、", "試してみる。", UnlockTalk::Unlock),
    // Unlock: ルナ walks to the elevator and unlocks it.
    Say(UnlockTalk::AfterUnlock, Face::Luna, "[ 驚きのルナ ]", "ロックが解除されたわ！", "地上へ戻ることも出来そう。", 7),
    Say(7, Face::Hakase, "[ 推測のハカセ ]", "なるほど…、一度ロックを", "解除すれば、自由に行き来が", "可能になるんだね。", 8),
    Say(8, Face::Luna, "[ 思考のルナ ]", "ええ、そうみたい。", "疲れたら村へ戻りましょう。", "力尽きては意味が無いもの。", 9),
    Authored(Say(9, Face::Hakase, "[ 思考のハカセ ]", "うーん…、何でここにも", "えれべぇたぁが", "あるんだろう…？", 12)),
    Authored(Say(12, Face::Mimii, "[ 深く考えないミミィ ]", "いいじゃない、便利なんだし。", "使えるものは使わなきゃ！", 13)),
    Authored(Say(13, Face::MimiiGlad, "[ 深く考えないミミィ ]", "さ、先に進もう！", "ボーッとしてると", "置いてっちゃうよ！",
                 MiddleUnlockTalk::WalkAway)),
    EndTalk(MiddleUnlockTalk::End, StoryFlag::MiddleUnlockSeen),
};
// UnlockTalk::Unlock is the target of step 4 and MiddleUnlockTalk::WalkAway the target of step 13,
// and neither has a step here. UnlockTalk::AfterUnlock has no step pointing to it. The same
// UnlockTalk names open the room 26 table, while the walk away and the end use names specific to
// this room.
const int16_t kMiddleUnlockOwnSteps[] = {UnlockTalk::Unlock, MiddleUnlockTalk::WalkAway};

// ---- Room 25: the bat ------------------------------------------------------------

const TalkStep kBatSteps[] = {
    Say(DropInTalk::FirstWords, Face::Hakase, "[ 疲れたハカセ ]", "だいぶ潜ってきたね。", 11),
    Authored(Say(11, Face::Luna, "[ 疲れたルナ ]", "ええ、まだまだ遠いと思う。", "王国はもっと下だから。", 12)),
    Say(12, Face::Mimii, "[ 疑問のミミィ ]", "気になってたんだけど、", "｢忘却ゾルネ｣って何？", 13),
    Say(13, Face::Luna, "[ 説明のルナ ]", "あぁ、それはね…。", BatTalk::BatShowsUp),
    // From BatShowsUp on: the bat swoops down.
    Say(BatTalk::LunaTurnsRight, Face::LunaAngry, "[ 声にならないルナ ]", "！？", 23),
    Say(23, Face::HakaseSerious, "[ 声になったハカセ ]", "大きいコーモリ！？", 24),
    Say(24, Face::MimiiAngry, "[ メタ発言のミミィ ]", "大ボスね！！", 25),
    Say(25, Face::Hakase, "[ 声の小さいハカセ ]", "その発言はどうだろう…", BatTalk::LunaTurnsLeft),
    Say(BatTalk::LunaTurnsLeft, Face::MimiiAngry, "[ 話をまとめるミミィ ]", "とりあえず話は後！", "zud、出番よ！", 27),
    Ask(27, "やれやれだな。", "またボス戦っスか…", "ジャンケンで決めない？", kHardBoiled, kFedUp, kLeftToFate, 28, 31, 34),
    Say(28, Face::MimiiGlad, "[ 持ち上げるミミィ ]", "おぉ、ハードボイルド！", 29),
    Authored(Say(29, Face::Luna, "[ 少し申し訳なさそうなルナ ]", "頼ってばっかりでごめんね。", "気をつけてね。", 30)),
    Authored(Say(30, Face::Hakase, "[ 自分の立場が不安なハカセ ]", "僕は頭脳が持ち味だからね、", "ここは君に任せるよ！", BatTalk::WalkAway)),
    Say(31, Face::MimiiAngry, "[ メタなミミィ ]", "そう、ボス戦なの！", 32),
    Authored(Say(32, Face::Luna, "[ 少し申し訳なさそうなルナ ]", "（zudに頼ってばっかり", "だなぁ、私…）", 33)),
    Say(33, Face::Hakase, "[ 黙するハカセ ]", "（やっぱりミミィは怖い…）", BatTalk::WalkAway),
    Authored(Say(34, Face::MimiiGlad, "[ 安定のハカセいじりのミミィ ]", "ＯＫ！", "じゃあ、ハカセの負けね！", 35)),
    Authored(Say(35, Face::HakaseSerious, "[ 急展開に驚愕のハカセ ]", "ええええぇぇええ！？", "まだ何も出してないよ！？", 36)),
    Authored(Say(36, Face::Hakase, "[ 必死なハカセ ]", "お願いだよzud！！", "代わってよぉ！", 37)),
    Authored(Say(37, Face::Luna, "[ 少し申し訳なさそうなルナ ]", "（私もzudに頼って", "ばかりね…）", BatTalk::WalkAway)),
};
// Step 13 hands over at BatShowsUp. Each of the three answer branches (28 to 30, 31 to 33, 34 to
// 37) then ends by pointing at WalkAway, and the table holds no EndTalk step.
// BatTalk::LunaTurnsRight follows BatShowsUp in the list, but no step points to it. The table
// starts at DropInTalk::FirstWords, the same id that starts the room 33 table.
const int16_t kBatOwnSteps[] = {BatTalk::BatShowsUp, BatTalk::WalkAway};

// The three paths from the question at step 1 each end on their own copy of ミミィ's closing line
// (steps 4, 8 and 13), and all three copies lead to EndTalk at 14. For example, the second answer
// runs 5, 6, 7, 8, then 14. Step ids belong to each table: 119, 101 and 102 recur in
// kAfterGanymedeSteps, and 14 also ends the costume table.
const TalkStep kDoubleJumpSteps[] = {
    Say(DoubleJumpTalk::Narration, Face::None, kVoiceOfHeaven, "度重なる戦いの中で", "zudは｢二段ジャンプ｣を",
        "会得した！", 119),
    Say(119, Face::None, "[ ナレーターともいう ]", "ジャンプ後に空中でもう一度", "ジャンプができるぞ！", "よかったな！",
        DoubleJumpTalk::FriendsComeUp),
    // FriendsComeUp: the friends come up.
    Say(DoubleJumpTalk::FriendsCheer, Face::MimiiGlad, "[ 歓喜のミミィ ]", "やったね、zud！", 101),
    Say(101, Face::Hakase, "[ 驚嘆のハカセ ]", "君は本当に強いな…。", 102),
    Authored(Say(102, Face::Luna, "[ 心配のルナ ]", "大丈夫、zud？", "ケガしてない？", 1)),
    Ask(1, "大丈夫だ、問題ない。", "大丈夫だ、主人公だからな。", "こいつぁヤバいぜ…", 2, 5, 9),
    Say(2, Face::Mimii, "[ 信頼のミミィ ]", "問題ありそうなフレーズね。", 3),
    Say(3, Face::Luna, "[ 心配のルナ ]", "大丈夫ならいいんだけど…。", 4),
    Say(5, Face::Hakase, "[ いつでもツッコミのハカセ ]", "君も大概な事を言うね。", 6),
    Say(6, Face::Luna, "[ 心配のルナ ]", "大丈夫ならいいんだけど…。", 7),
    Say(7, Face::MimiiGlad, "[ 信頼のミミィ ]", "ま、zudは丈夫だもんね！", 8),
    Say(9, Face::LunaAngry, "[ 心配のルナ ]", "ヤバいの！？", 10),
    Authored(Say(10, Face::MimiiGlad, "[ 慣れてるミミィ ]", "ヤバくないよ！", "いつものことだから！", 11)),
    Authored(Say(11, Face::Hakase, "[ 慣れてるハカセ ]", "まだまだ余裕があるって", "ことだよ、きっと。", 12)),
    Say(12, Face::Luna, "[ 心配のルナ ]", "大丈夫ならいいんだけど…。", 13),
    // Every answer ends here.
    Say(4, Face::Mimii, "[ まとめるミミィ ]", "ほらほら、またさっきのが", "出て来たら困るし、", "早いとこ場所移そ！", 14),
    Say(8, Face::Mimii, "[ まとめるミミィ ]", "ほらほら、またさっきのが", "出て来たら困るし、", "早いとこ場所移そ！", 14),
    Say(13, Face::Mimii, "[ まとめるミミィ ]", "ほらほら、またさっきのが", "出て来たら困るし、", "早いとこ場所移そ！", 14),
    EndTalk(14, StoryFlag::DoubleJumpSeen),
};
// The friends' arrival (the parry sound before it is the room's too).
const int16_t kDoubleJumpOwnSteps[] = {DoubleJumpTalk::FriendsComeUp};

// ---- Room 26: the second elevator and the second call ------------------------------

const TalkStep kLowerUnlockSteps[] = {
    Say(UnlockTalk::FirstWords, Face::Luna, "[ 発見のルナ ]", "あ、えれべぇたぁ！", 3),
    Say(3, Face::MimiiGlad, "[ 喜びのミミィ ]", "やったね！", "ルナ、お願い！", UnlockTalk::Unlock),
    // Unlock: ルナ walks to the elevator and unlocks it.
    Say(UnlockTalk::AfterUnlock, Face::Luna, "[ 慣れたルナ ]", "ロックが解除できたわ。", "一度地上へ戻る？", 7),
    Authored(Say(7, Face::Hakase, "[ 知的欲求溢れるハカセ ]", "その前に、さっきの話の", "続きを聞かせてよ。", 8)),
    Authored(Say(8, Face::Mimii, "[ 後押しのミミィ ]", "そうそう、｢忘却ゾルネ｣が", "何なのかって話！", 9)),
    Say(9, Face::Luna, "[ 説明のルナ ]", "あぁ、それはね…", 10),
    CloseWindow(10, kNoSound, LowerUnlockTalk::CallRings),
    // CallRings: the telephone rings.
    Say(LowerUnlockTalk::AfterRings, Face::Luna, "[ 不意打ちのルナ ]", "え、ケータイ？", LowerUnlockTalk::CallAnswered),
    // CallAnswered: ルナ answers.
    Say(LowerUnlockTalk::JiiyasVoice, Face::Jiiya, "[ 大声のじいや ]", "姫様ぁああああああ！！", 24),
    Say(24, Face::LunaAngry, "[ 反撃のルナ ]", "うるさい！！", 25),
    Authored(Say(25, Face::Jiiya, "[ 感涙のじいや ]", "おおぉぉおおお…！！", "姫様のお声が聞けて", "じいやは、じいやは…！", 26)),
    Authored(Say(26, Face::Jiiya, "[ 不安のじいや ]", "はっ！", "そ、それより姫様、", "今どちらに？", 27)),
    Authored(Say(27, Face::Luna, "[ 誇らしげなルナ ]", "忘却ゾルネを半分以上", "進んだところよ！", 28)),
    Authored(Say(28, Face::Jiiya, "[ 仰天のじいや ]", "な、なんと！", "もうそんな所まで…！", 29)),
    Authored(Say(29, Face::Jiiya, "[ 最新情報のじいや ]", "リベロ一派が姫様を狙って", "追手を放ったようですぞ！", 30)),
    Say(30, Face::LunaAngry, "[ 疑問のルナ ]", "私を狙って…？", 31),
    Authored(Say(31, Face::Jiiya, "[ 最新情報のじいや ]", "目的は分かりませぬ。", "ですが、くれぐれも", "お気をつけ下され。", 32)),
    Authored(Say(32, Face::Jiiya, "[ 最新情報のじいや ]", "やはり一度地上へ戻られ、", "身を隠されては…？", 33)),
    Authored(Say(33, Face::LunaAngry, "[ 断りのルナ ]", "それじゃあ、みんなが", "ここまで来てくれたのが", "無駄になっちゃう！", 34)),
    Say(34, Face::KokoCrying, "[ ？？？ ]", "いけません姫様！", 35),
    Authored(Say(35, Face::Luna, "[ 驚きのルナ ]", "？？", "その声…、ココ？", 36)),
    Say(36, Face::Koko, "[ いつも泣きそうなココ ]", "はい。", 37),
    Authored(Say(37, Face::Jiiya, "[ 出番を奪われそうなじいや ]", "ちょっとココ、", "今は私が話して…", 38)),
    Authored(Say(38, Face::Koko, "[ 説明してくれるココ ]", "姫様！忘却ゾルネから", "先は、魔物がもっと", "強くなります！", 39)),
    Authored(Say(39, Face::Koko, "[ 説明してくれるココ ]", "それにリベロの手下も", "追って来ているはずです。", 40)),
    Authored(Say(40, Face::Koko, "[ 説明してくれるココ ]", "どうか、無理だけは", "なさらないで下さい…。", 41)),
    Authored(Say(41, Face::Koko, "[ 胃が痛いココ ]", "私達のためにそんな危険を", "冒されるなんて…", "うぅ、胃が痛い…。", 43)),
    Authored(Say(43, Face::Jiiya, "[ 出番を奪い返したじいや ]", "おぉっと！", "見回りが来ましたぞ！", "姫様、ご武運を！", 44)),
    Authored(Say(44, Face::Koko, "[ 出番を奪われたココ ]", "あぁ、ちょっと！", "まだ話が…", 45)),
    Say(45, Face::None, "", "ツー…ツー…ツー…", 46),
    Say(46, Face::Luna, "[ 困ってるルナ ]", "うーん…。", 47),
    Authored(Say(47, Face::Hakase, "[ 聞こえていたハカセ ]", "うん、でもさっきの会話", "で、大体分かったよ。", 48)),
    Say(48, Face::Mimii, "[ 聞こえていただけのミミィ ]", "ほうほう、つまり？", 49),
    Say(49, Face::Hakase, "[ ちょっとした見せ場のハカセ ]", "僕らの住んでいる｢地上｣。", "そのすぐ下にある｢忘却ゾルネ｣。",
        "さらに下にある｢遺跡ゾルネ｣。", 51),
    Say(51, Face::Hakase, "[ ちょっとした見せ場のハカセ ]", "王国へ行くには", "｢遺跡ゾルネ｣を下層まで踏破", "しないといけないわけだね。",
        52),
    Say(52, Face::MimiiGlad, "[ 賛美のミミィ ]", "おぉ！説明おつかれ！", 53),
    Say(53, Face::Luna, "[ 訂正のルナ ]", "お城はもう一つ下のゾルネに", "あるんだけど、大体そんな", "感じかな。", 57),
    Authored(Say(57, Face::MimiiGlad, "[ まとめるミミィ ]", "よーし！そんじゃ、", "先へ進もう！", LowerUnlockTalk::WalkAway)),
    EndTalk(LowerUnlockTalk::End, StoryFlag::LowerUnlockSeen),
};
// There are four hand-overs. Unlock follows step 3, CallRings follows the window closing at step
// 10, CallAnswered follows AfterRings, and WalkAway follows step 57. AfterRings and JiiyasVoice
// have no step pointing to them. The ids skip 42, 50 and 54 to 56, and room 33 lists step 26
// before 25, so ids act as labels joined by next-step links rather than as positions in the array.
const int16_t kLowerUnlockOwnSteps[] = {UnlockTalk::Unlock, LowerUnlockTalk::CallRings, LowerUnlockTalk::CallAnswered,
                                        LowerUnlockTalk::WalkAway};

// ---- Room 33: ガニメデ ------------------------------------------------------------

const TalkStep kGanymedeSteps[] = {
    Authored(Say(DropInTalk::FirstWords, Face::Mimii, "[ びしょ濡れのミミィ ]", "まさか泳ぐことになるとは",
                 "思わなかったわ…。", 11)),
    Authored(Say(11, Face::Luna, "[ びしょ濡れのルナ ]", "ええ、そろそろ忘却ゾルネも", "終わりのはずよ。", 13)),
    Authored(Say(13, Face::Luna, "[ 感謝感激のルナ ]", "こんなに早く忘却ゾルネを踏破", "できるなんて思わなかった。", 14)),
    Say(14, Face::MimiiGlad, "[ おだてのミミィ ]", "まぁzudのおかげね！", 15),
    Ask(15, "ふ、あまりおだてるな。", "もっと俺を褒めてくれ！", "照れるからや～めれ！", 161, 162, 163),
    Authored(Say(161, Face::MimiiGlad, "[ おだてのミミィ ]", "んもー！ハードボイルド", "なんだから！",
                 GanymedeTalk::Praise)),
    Say(162, Face::MimiiGlad, "[ おだてのミミィ ]", "はい、エライエライ！", GanymedeTalk::Praise),
    Say(163, Face::MimiiGlad, "[ おだてのミミィ ]", "んもー！カワイイわねー！", GanymedeTalk::Praise),
    Say(GanymedeTalk::Praise, Face::Luna, "[ 何かに気付くルナ ]", "……あれ？", 165),
    Say(165, Face::Hakase, "[ 気になるハカセ ]", "どうかした、ルナ？", 166),
    Say(166, Face::Luna, "[ 何かに気付くルナ ]", "どこからか音が…。", GanymedeTalk::RobotComes),
    // From RobotComes on: ガニメデ rams the hero.
    Say(GanymedeTalk::LunaTurns, Face::LunaAngry, "[ 驚愕のルナ ]", "！？", GanymedeTalk::MimiiRuns),
    // MimiiRuns: ミミィ runs to the hero.
    Authored(Say(GanymedeTalk::MimiiPraises, Face::MimiiAngry, "[ 激昂のミミィ ]", "zud、ナイス！", "体を張って止めたわね！",
                 26)),
    Say(26, Face::Ganymede, "[ 機械のガニメデ ]", "オオォ…ヤット止マッタ。", GanymedeTalk::Recognised),
    // Recognised shows the next message for one frame and starts the music
    // again.
    Say(GanymedeTalk::Recognition, Face::Luna, "[ 喜びのルナ ]", "あなたは…ガニメデ！！", 25),
    Say(25, Face::Mimii, "[ 驚愕のミミィ ]", "え？知り合い？", 29),
    Authored(Say(29, Face::Ganymede, "[ ビックリガニメデ ]", "オォ？", "ルナ様！？", GanymedeTalk::Introduction)),
    Authored(Say(GanymedeTalk::Introduction, Face::Luna, "[ 紹介のミミィ ]", "大丈夫よ、みんな。", "彼はガニメデ。", "王国を守るロボットよ。", 31)),
    Authored(Say(31, Face::Luna, "[ 紹介のミミィ ]", "ずっと昔にニンゲンが", "造った機械なんだって。", 32)),
    Authored(Say(32, Face::Hakase, "[ 嬉しそうなハカセ ]", "ニンゲンの遺産！？", "す、すごい…！", GanymedeTalk::ComeWithUs)),
    Say(GanymedeTalk::ComeWithUs, Face::Ganymede, "[ 護衛のガニメデ ]", "サァ、王国ヘ参リマショウ。", "リベロ様ガ、オ待チデス。",
        GanymedeTalk::Mission),
    // Mission shows that message again for one frame and changes the music.
    Say(GanymedeTalk::Libero, Face::LunaAngry, "[ 驚愕のルナ ]", "え…、リベロ！？", 35),
    Authored(Say(35, Face::Ganymede, "[ 仕事に忠実なガニメデ ]", "イエ、ルナ様ヲ探スヨウニ", "リベロ様ニ命ジラレマシタ。", 36)),
    Authored(Say(36, Face::Ganymede, "[ 仕事に忠実なガニメデ ]", "ホロ隊長モ、今ハ", "リベロ様ノ元ニオリマス。", 37)),
    Say(37, Face::LunaAngry, "[ 驚愕のルナ ]", "！？ホロまで！？", 38),
    Say(38, Face::Hakase, "[ 疑問のハカセ ]", "ホロって誰だい？", 39),
    Authored(Say(39, Face::LunaAngry, "[ 焦燥のルナ ]", "王国の護衛隊長にして、", "王国一の剣士よ。", 40)),
    Authored(Say(40, Face::LunaAngry, "[ 焦燥のルナ ]", "お父様が一番信頼して", "いた人なのに…！", 45)),
    Authored(Say(45, Face::Ganymede, "[ 真実のガニメデ ]", "私達ハ初メカラ、リベロ様ニ", "従ッテイマシタ。", 46)),
    Authored(Say(46, Face::Ganymede, "[ 真実のガニメデ ]", "全テハ、王国ノ", "未来ノ為デス。", 47)),
    Authored(Say(47, Face::LunaAngry, "[ 困惑のルナ ]", "そんな…リベロと", "ホロが…どうして…。", 48)),
    Authored(Say(48, Face::Ganymede, "[ 真実のガニメデ ]", "国王様ハ間違ッテイマス。", "王国ヲ救ウノハ", "リベロ様ナノデス。", 49)),
    Authored(Say(49, Face::Ganymede, "[ 真実のガニメデ ]", "サア、ルナ様。", "大人シク一緒ニ", "来テイタダキマス。", 51)),
    Authored(Say(51, Face::LunaAngry, "[ 焦燥のルナ ]", "（そんな…、まさか", "お父様が…）", 53)),
    Authored(Say(53, Face::LunaAngry, "[ 焦燥のルナ ]", "（私、どうしたら…）", GanymedeTalk::StepForward)),
    // From StepForward on: the hero steps forward.
    Say(GanymedeTalk::Worried, Face::Luna, "[ 焦燥のルナ ]", "……zud？", 57),
    Ask(57, "ルナは渡さん！！", "俺が一番強ければいいんだろ。", "主人公は、誰にも負けない！", kPutsItOff, kAimsForTheTop,
        kSelfStyledHero, 59, 59, 59),
    Say(59, Face::MimiiAngry, "[ 応援のミミィ ]", "よく言った、zud！", GanymedeTalk::Challenge),
    // Challenge shows the next message for one frame with ガニメデ's dash.
    Say(GanymedeTalk::Warning, Face::Ganymede, "[ 警告のガニメデ ]", "邪魔ハ許シマセン。", "安全ノ保障ハ出来マセンヨ！", 61),
    Say(61, Face::Hakase, "[ お願いハカセ ]", "zud、頼んだよ！", 62),
    Say(62, Face::LunaTimid, "[ 焦燥のルナ ]", "zud……。", 63),
    Say(63, Face::LunaAngry, "[ 焦燥のルナ ]", "お願い…！", "ここだけは負けないで！", GanymedeTalk::WalkAway),
};
// There are seven hand-overs, more than in any other table here. Each is the next step of the Say
// before it: 166 leads to RobotComes, LunaTurns to MimiiRuns, 26 to Recognised, ComeWithUs to
// Mission, 53 to StepForward, 59 to Challenge and 63 to WalkAway. The steps after them (LunaTurns,
// MimiiPraises, Recognition, Libero, Worried, Warning) have no step pointing to them. Like the bat
// table, this table has no EndTalk.
const int16_t kGanymedeOwnSteps[] = {GanymedeTalk::RobotComes, GanymedeTalk::MimiiRuns,   GanymedeTalk::Recognised,
                                     GanymedeTalk::Mission,    GanymedeTalk::StepForward, GanymedeTalk::Challenge,
                                     GanymedeTalk::WalkAway};

// There is no question in this scene. Steps run in one chain from Narration through 119, 100 to
// 102, 1 to 4, 6 to 8 and Something, then hand Find to the room. They pick up again at
// AfterGanymedeTalk::Gear, which has no step pointing to it, and run through 10 to 13 to EndTalk
// at 14. Something and step 13 both open with the same line of ミミィ's.
const TalkStep kAfterGanymedeSteps[] = {
    Say(AfterGanymedeTalk::Narration, Face::Ganymede, "[ 敗北のガニメデ ]", "ガーニーメーデー！！", 119),
    Say(119, Face::LunaTimid, "[ 複雑なルナ ]", "ガニメデ……。", 100),
    Say(100, Face::MimiiGlad, "[ 歓喜のミミィ ]", "よっしゃーー！！", 101),
    Say(101, Face::Hakase, "[ 気遣いのハカセ ]", "ルナ、大丈夫？", 102),
    Authored(Say(102, Face::Luna, "[ 感謝のルナ ]", "ええ、大丈夫。", "ありがとう、ハカセ。", 1)),
    Authored(Say(1, Face::Luna, "[ 感謝のルナ ]", "zudも、ありがとう。", "私を守ってくれて。", 2)),
    Authored(Say(2, Face::MimiiGlad, "[ 信頼のミミィ ]", "大丈夫よ！", "zudは丈夫なんだから！", 3)),
    Say(3, Face::Luna, "[ 心配のルナ ]", "大丈夫なら…いいんだけど。", 4),
    Authored(Say(4, Face::Luna, "[ 思考のルナ ]", "（ホロもガニメデも敵…、", "王国で一体何が", "起きているの…？）", 6)),
    Say(6, Face::MimiiGlad, "[ 提案のミミィ ]", "ねぇねぇ、結構疲れたし、", "次のえれべぇたぁで一回", "村に帰らない？", 7),
    Authored(Say(7, Face::Hakase, "[ 賛成のハカセ ]", "そうだね。", "一度態勢を", "立て直そう。", 8)),
    Say(8, Face::Luna, "[ 疲労のルナ ]", "ええ…、そうね。", AfterGanymedeTalk::Something),
    Say(AfterGanymedeTalk::Something, Face::Mimii, "[ まとめるミミィ ]", "よーし、そんじゃ行こっか！",
        "……ん？何か落ちてる。", AfterGanymedeTalk::Find),
    // Find shows that message again for one frame with the find's sound.
    Say(AfterGanymedeTalk::Gear, Face::None, "[ ナレーター ]", "「歯車」を拾った！", "彼の禁断症状を救える", "唯一つのアイテムだ！", 10),
    Say(10, Face::Hakase, "[ 博識なハカセ ]", "あ！それ歯車じゃない？", "きっとガニメデの部品かな？", "ニンゲンの遺産の欠片だよ！",
        11),
    Say(11, Face::MimiiGlad, "[ 閃きのミミィ ]", "おぉ！これをペケジのトコに", "持ってけば、武器を改造して", "くれるかもね！", 12),
    Say(12, Face::MimiiGlad, "[ 閃きのミミィ ]", "日頃から歯車歯車って", "禁断症状出てたし！", 13),
    Say(13, Face::MimiiGlad, "[ まとめるミミィ ]", "よーし、そんじゃ行こっか！", 14),
    EndTalk(14, StoryFlag::GanymedeAfterSeen),
};
// Find is the only hand-over: Something points to it, and Gear, the next step in the list, has no
// step pointing to it.
const int16_t kAfterGanymedeOwnSteps[] = {AfterGanymedeTalk::Find};

}  // namespace

// Each table pairs a label naming its room and scene with the dialogue steps and, where the room
// plays some steps itself, the ids of those steps. Here the hand-overs are LookAbout after step 4,
// Ringing after the window closes at 99, Buttons after the window closes at 97, and WalkOn after
// step 58. WhereAreWe, AfterRinging and AfterButtons have no step pointing to them. The question
// at step 49 sends its three answers to 50, 51 and 52, which all rejoin at 53.
const TalkTable kFirstArrivalTalk =
    MakeTalkTable("room 11: the first arrival", kFirstArrivalSteps, kFirstArrivalOwnSteps);
// Rooms 15, 25 and 33 each get two tables, one for each of the room's two scenes.
const TalkTable kEggTalk = MakeTalkTable("room 15: the egg", kEggSteps, kEggOwnSteps);
// This is the only table built from two arguments, matching kCostumeSteps having no id it hands to
// the room.
const TalkTable kCostumeTalk = MakeTalkTable("room 15: the costume set", kCostumeSteps);
// The hand-overs are UnlockTalk::Unlock and MiddleUnlockTalk::WalkAway, and this table holds an
// EndTalk setting StoryFlag::MiddleUnlockSeen.
const TalkTable kMiddleUnlockTalk =
    MakeTalkTable("room 19: the elevator unlocked", kMiddleUnlockSteps, kMiddleUnlockOwnSteps);
// The steps begin at DropInTalk::FirstWords, and the hand-overs are BatShowsUp and WalkAway.
const TalkTable kBatTalk = MakeTalkTable("room 25: the bat", kBatSteps, kBatOwnSteps);
// The single hand-over is FriendsComeUp, and the closing EndTalk at 14 sets
// StoryFlag::DoubleJumpSeen.
const TalkTable kDoubleJumpTalk = MakeTalkTable("room 25: the double jump", kDoubleJumpSteps, kDoubleJumpOwnSteps);
// This table uses the UnlockTalk step names shared with room 19, plus its own call and walk-away
// steps. Its EndTalk sets StoryFlag::LowerUnlockSeen.
const TalkTable kLowerUnlockTalk =
    MakeTalkTable("room 26: the second call", kLowerUnlockSteps, kLowerUnlockOwnSteps);
// This table shares its first step id, DropInTalk::FirstWords, with the room 25 bat table.
const TalkTable kGanymedeTalk = MakeTalkTable("room 33: the robot", kGanymedeSteps, kGanymedeOwnSteps);
// Find is the single hand-over, and the closing EndTalk at 14 sets StoryFlag::GanymedeAfterSeen.
const TalkTable kAfterGanymedeTalk =
    MakeTalkTable("room 33: after the fight", kAfterGanymedeSteps, kAfterGanymedeOwnSteps);
