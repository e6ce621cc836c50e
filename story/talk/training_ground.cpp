// The talks of the training ground (room 10): テッケン's lessons on the
// game's controls with their menus, the offer of a duel, and his words
// after the duel with the orb he gives.
#include "story/talk/faces.h"
#include "story/talk/talks.h"

#include "frame/game_state.h"

namespace {

// Every Tekken line shares this plate, passed with Face::Tekken by the three overloads below. A
// change here renames him in the lesson, in the offer answers and after the duel.
constexpr const char* kTekkenPlate = "[ バトルマニアのテッケン ]";

// A line of テッケン's.
constexpr TalkStep Tekken(int16_t step, const char* line1, const char* line2, const char* line3, int16_t next) {
    // Three lines. As in Say, the next step is always the last argument.
    return Say(step, Face::Tekken, kTekkenPlate, line1, line2, line3, next);
}
// Two lines.
constexpr TalkStep Tekken(int16_t step, const char* line1, const char* line2, int16_t next) {
    return Say(step, Face::Tekken, kTekkenPlate, line1, line2, next);
}
// One line, used among others for the recurring question at 9, 18, 25 and 32. Their targets
// differ: 9 and 18 return to FirstMenu, while 25 and 32 return to the second menu at 19.
constexpr TalkStep Tekken(int16_t step, const char* line1, int16_t next) {
    return Say(step, Face::Tekken, kTekkenPlate, line1, next);
}

// ---- The lesson -----------------------------------------------------------------

const TalkStep kLessonSteps[] = {
    Tekken(0, "さぁ！zudよ！", "今日は何について知りたい！", TrainerLessonTalk::FirstMenu),
    // Jumping.
    Tekken(2, "ほう！ジャンプか！", "基本は大事だからな！", 3),
    Tekken(3, "簡単に説明すれば", "ｚキーでジャンプだ！", "それは知っているだろう！", 4),
    Tekken(4, "ジャンプ力は", "坂を上っている時が", "一番高くなる！", 5),
    Tekken(5, "逆に下り坂では", "持ち前のジャンプ力も", "半減してしまうぞ！", 6),
    Tekken(6, "空中で素早く下キーを", "２回押すと、素早く着地", "出来るから忘れるな！", 7),
    Tekken(7, "ちなみに地上で下キーと", "ｚキーを同時に押すと、", "スライディングが出来るぞ！", 8),
    Tekken(8, "更なる高みを目指して", "日々修練に励め！", 9),
    Tekken(9, "他に知りたいことはあるか？", TrainerLessonTalk::FirstMenu),
    // Attacking and the forms.
    Tekken(10, "ほう！攻撃か！", "アグレッシブな奴だ！", 11),
    Tekken(11, "基本はｘキーで攻撃だ！", "どんな攻撃が出来るかは", "今のお前の｢姿｣による！", 12),
    Tekken(12, "｢姿｣とは何だ、と思ったか？", "言ってしまえば「変装」だ！", 13),
    Tekken(13, "変装セットを手に入れれば、", "ｃキーでメニューを開き、", "いつでも一瞬で変装可能だ！", 14),
    Tekken(14, "ちなみにｓキーで簡単に", "変装することも出来るぞ！！", "とんだコスプレマニアだな！", 15),
    Tekken(15, "つまり、その姿によって", "攻撃方法が異なる", "ということだ！", 16),
    Tekken(16, "また、ペケジに頼めば", "どんな姿の武器でも", "改造してくれるだろう！", 17),
    Tekken(17, "修練すれば、必殺技だって", "使えるようになるかもな！", 18),
    Tekken(18, "他に知りたいことはあるか？", TrainerLessonTalk::FirstMenu),
    // Everything else.
    Ask(19, "アイテムについて", "セーブについて", "それ以外", 20, 29, 28),
    Tekken(20, "ほう！アイテムか！", "頭脳派だな！", 21),
    Tekken(21, "アイテムは宝箱に入っていて", "上キーで拾うことが出来る！", 22),
    Tekken(22, "拾ったアイテムは", "ｃキーでメニューを開いて", "確認できるぞ！", 23),
    Tekken(23, "最大体力を増やすものや、", "回復アイテム、改造の材料", "などが存在する！", 240),
    Tekken(240, "回復アイテムは", "ｚキーかｘキーで", "使うことが出来るぞ！", 24),
    Tekken(24, "また、敵を倒したときに", "出るライフチップは", "触れるだけで体力回復だ！", 250),
    Tekken(250, "コインも同様、触れるだけで", "手に入る！１００枚集めても", "１ＵＰはしないぞ！！", 251),
    Tekken(251, "集まったらジョニーに何かと", "交換してもらうといい！！", "拾い物だろうがな！フハハ！", 241),
    Tekken(241, "ニンゲンの遺産を見つける", "こともあるだろうが、それら", "は何の役にも立たん！！", 242),
    Tekken(242, "使い方が分からんからな！！", "モモォにおもちゃとして", "あげてしまえ！！", 25),
    Tekken(25, "他に知りたいことはあるか？", 19),
    Tekken(26, "そうか？ちなみにEscキーで", "タイトル画面に戻ることも", "出来るから忘れるなよ！", 270),
    Tekken(270, "ではまた来いよ！", "オレはいつでも", "待っているぞぉおお！！", TrainerLessonTalk::Leave),
    Ask(28, "テッケンと戦う", "もう結構です", "それ以外", 33, 26, TrainerLessonTalk::FirstMenu),
    Tekken(29, "ほう！セーブか！", "どんな強い戦士にも", "休息は必要だからな！", 30),
    Tekken(30, "お前の家にもあったと思うが", "青いペンギン像を上キーで", "調べるとセーブ可能だ！", 31),
    Tekken(31, "その愛らしさ故、", "セーブと共に", "体力も全回復だ！", 320),
    Tekken(320, "何故ペンギンなんだろうな！", "オレにも分からん！", "ふはははははは！！", 32),
    Tekken(32, "他に知りたいことはあるか？", 19),
    // The duel's offer; the answer depends on the hero's standing.
    Authored(Tekken(33, "ほう！オレと戦いたいか！", "その心意気やよし！！", TrainerLessonTalk::OfferAnswer)),
    Authored(Tekken(35, "あまりに一方的な勝負では", "お互いのためにならん！", "腕を磨いてから出直せ！！", 28)),
    Ask(36, "いつでもいいぜ！", "セーブしてくる！", "団子買ってくる！", 37, 38, 39),
    Tekken(37, "よぉし！！", "会話ウィンドウが消えたら", "開戦の合図だ！！行くぞ！！", TrainerLessonTalk::DuelAccepted),
    Authored(Tekken(38, "さっさとしてこい！", "オレは逃げも隠れもせん！", TrainerLessonTalk::Leave)),
    Authored(Tekken(39, "物量で押す作戦か！？", "それもまた立派な戦術だ！", "たっぷり買い込んでこい！！",
                    TrainerLessonTalk::Leave)),
    // The double jump.
    Tekken(40, "ほう！２段ジャンプか！", "何も難しいことはないぞ！", 41),
    Tekken(41, "ｚキーでジャンプして、", "着地する前にもう一度", "ｚキーを押す！", 42),
    Tekken(42, "これだけだ！ちなみに", "２段目のジャンプは１段目の", "ジャンプほど高く跳べない！", 43),
    Tekken(43, "気を付けることは", "それくらいだ！", "自由に跳び回るがいい！！", 9),
    // The special attacks.
    Tekken(50, "ほう！必殺技か！", "お前なら姿によって", "違った技が使えるはずだ！", 51),
    Tekken(51, "使い方だが、ｘキーを", "押し続けると左上の青い", "ゲージが溜まる！", 52),
    Tekken(52, "ゲージがＭＡＸまで", "溜まったらｘキーを離せ！！", "必殺技が発動するぞ！！", 53),
    Tekken(53, "ノーマルzudならば", "６つのブーメランを６方向に", "同時発射する！！", 54),
    Tekken(54, "多くの敵に囲まれた時に", "便利な技だな！", "エクセレント！！", 55),
    Tekken(55, "侍zudならば", "高速の居合いを放つ！", 56),
    Tekken(56, "発動中は無敵になるので、", "すれ違いざまに攻撃を", "しかけることが可能だ！！", 57),
    Tekken(57, "だが無敵時間は長くはない！", "タイミングを間違えたら", "痛い目を見るのは自分だぞ！", 58),
    Tekken(58, "西部zudならば", "大きな貫通弾を一発放つ！！", 59),
    Tekken(59, "発動中は通常弾が撃てない", "から気を付けるんだな！", 60),
    Tekken(60, "原始zudならば", "大量の投てき物を", "一斉に投げつける！！", 61),
    Tekken(61, "多段ヒットしやすいから", "どんな敵にも使いやすいぞ！", "大きな敵には特に有効だ！！", 62),
    Tekken(62, "マフィアzudならば", "超強力な１撃をぶちかます！", "まさに漢の技だな！！", 63),
    Tekken(63, "うまくタイミングが合えば", "敵に当たってもダメージを", "負わずに済むぞ！！", 64),
    Tekken(64, "…こんなところだな！", "とにかく使ってみることだ！", "習うより慣れろ、だな！！", 9),
    // The air dash.
    Tekken(70, "ほう！空中ダッシュか！", "いいではないか！！", 71),
    Tekken(71, "ジャンプ中に素早く", "方向キーを２度入力する", "ことで発動するぞ！！", 72),
    Tekken(72, "発動中は軌道が変化できない", "から、勢いあまって敵に", "突進しないようにな！！", 73),
    Tekken(73, "ちなみに、方向キーを", "入れつつ、ジャンプする時に", "ｚキーを押しっぱなしに", 74),
    Tekken(74, "すると、空中で一度の", "方向キー入力で発動する", "ことが可能だ！！", 75),
    Tekken(75, "言葉では分かり辛いかも", "しれんが、なんとなく", "試してみろ！なんとかなる！", 9),
};
// The first menu and the duel's answer come from their own tables by the
// story stage; leaving and accepting the duel are the room's.
const int16_t kLessonOwnSteps[] = {TrainerLessonTalk::FirstMenu, TrainerLessonTalk::Leave,
                                   TrainerLessonTalk::OfferAnswer, TrainerLessonTalk::DuelAccepted};

// The first menu, by story stage.
constexpr int16_t kFirstMenu = TrainerLessonTalk::FirstMenu;
// Each first-menu table holds one Ask at FirstMenu, whose three choices lead to lesson steps.
// Below stage 9 these are jump at 2, attack at 10 and the second menu at 19. From stage 9 the jump
// row becomes the double jump at 40. From stage 13 the attack row becomes the special attacks at
// 50, and from stage 15 the jump row becomes the air dash at 70. The third row is 19 in all four.
const TalkStep kMenuBelow9Steps[] = {Ask(kFirstMenu, "ジャンプについて", "攻撃について", "それ以外", 2, 10, 19)};
const TalkStep kMenuFrom9Steps[] = {Ask(kFirstMenu, "２段ジャンプについて", "攻撃について", "それ以外", 40, 10, 19)};
const TalkStep kMenuFrom13Steps[] = {Ask(kFirstMenu, "２段ジャンプについて", "必殺技について", "それ以外", 40, 50, 19)};
// This is the only menu that reaches the air dash lessons, steps 70 to 75, which end back at 9.
const TalkStep kMenuFrom15Steps[] = {Ask(kFirstMenu, "空中ダッシュについて", "必殺技について", "それ以外", 70, 50, 19)};
// Each Next array repeats its Ask's three targets in the same order. It is passed to MakeTalkTable
// in the place where the lesson passes its own steps, so a target changed in the Ask must be
// changed here too.
const int16_t kMenuBelow9Next[] = {2, 10, 19};
const int16_t kMenuFrom9Next[] = {40, 10, 19};
const int16_t kMenuFrom13Next[] = {40, 50, 19};
const int16_t kMenuFrom15Next[] = {70, 50, 19};

// The answer to the duel's offer.
const TalkStep kOfferBeatenSteps[] = {
    Authored(Tekken(TrainerLessonTalk::OfferAnswer, "だが、お前に負けて、", "オレは一から修行し直しだ！", "再戦はまだ先だな！！", 28)),
};
// Before the last stage the answer goes to 35, the lesson's line telling him to train more, which
// leads back to the menu at 28.
const TalkStep kOfferTooEarlySteps[] = {
    Authored(Tekken(TrainerLessonTalk::OfferAnswer, "だが、まだまだ実戦不足だ！", "もっと経験を積んでこい！", 35)),
};
// At the last stage the answer goes to 36, the lesson's Ask. There only the first answer, through
// 37, reaches DuelAccepted; the other two end at Leave.
const TalkStep kOfferReadySteps[] = {
    Tekken(TrainerLessonTalk::OfferAnswer, "では始めようか！！", "負けたらゲームオーバーだ！", "準備はいいか！？", 36),
};
// As with the menus, each of these arrays names the one lesson step that its table's single step
// goes to.
const int16_t kOfferBeatenNext[] = {28};
const int16_t kOfferTooEarlyNext[] = {35};
const int16_t kOfferReadyNext[] = {36};

// ---- After the duel ---------------------------------------------------------------

const TalkStep kAfterDuelSteps[] = {
    Authored(Tekken(TrainerAfterDuelTalk::FirstWords, "ふ……！！", "ふはははははは！！", "見事だ、zudよ！！", 2)),
    Authored(Tekken(2, "まさかこのオレが", "膝をつく日が来るとはな！", "お前は本物の戦士だ！！", 3)),
    Authored(Tekken(3, "そんなお前に、", "これをくれてやろう！！", TrainerAfterDuelTalk::OrbGift)),
    Gift(TrainerAfterDuelTalk::OrbGift, 5, ItemKind::OblivionOrb, 1, 5),
    Say(5, Face::None, "[ 天の声 ]", "忘却の宝玉を", "手に入れた！", 6),
    Authored(Tekken(6, "昔修行で地下に潜った時に", "拾ったモノなんだが、", "オレには使い道が分からん！", 7)),
    Authored(Tekken(7, "ニンゲンの遺産だか何だか", "知らんが、お前が持っていた", "方が役に立つだろう！！", 8)),
    Authored(Tekken(8, "ハカセにでも見せてやれ！", "何か分かるかもしれんぞ！", 9)),
    Authored(Tekken(9, "しかし、久々に燃える", "戦いだった！！", "オレもまた腕を磨いておく！", 10)),
    Authored(Tekken(10, "さぁ行け、zudよ！！", "お前の戦いはまだ", "終わっていないはずだ！！", TrainerAfterDuelTalk::End)),
};
// The talk's start (its sound and music) before it and its end (back to
// the square) are the room's.
const int16_t kAfterDuelOwnSteps[] = {TrainerAfterDuelTalk::End};

}  // namespace

// The lesson's steps are numbered out of order and chained only by their next values. The item
// talk runs 20, 21, 22, 23, 240, 24, 250, 251, 241, 242 and 25, and the save talk runs 29, 30, 31,
// 320 and 32. FirstMenu and OfferAnswer are not defined here; they come from the menu and offer
// tables. One path to the duel: the third row at 19 leads to 28, whose first row goes to 33, then
// OfferAnswer, then 36 in the ready table, then 37 and DuelAccepted.
const TalkTable kTrainerLessonTalk = MakeTalkTable("room 10: the lesson", kLessonSteps, kLessonOwnSteps);
// The four tables are in rising stage order: below 9, from 9, from 13 and from 15, matching their
// labels.
const TalkTable kTrainerMenuTalks[kTrainerMenuCount] = {
    MakeTalkTable("room 10: the first menu below stage 9", kMenuBelow9Steps, kMenuBelow9Next),
    MakeTalkTable("room 10: the first menu from stage 9", kMenuFrom9Steps, kMenuFrom9Next),
    MakeTalkTable("room 10: the first menu from stage 13", kMenuFrom13Steps, kMenuFrom13Next),
    MakeTalkTable("room 10: the first menu from stage 15", kMenuFrom15Steps, kMenuFrom15Next),
};
// The three offer tables each define only OfferAnswer, as one Tekken line. Once beaten it goes
// back to 28, before the last stage to 35, and at the last stage to 36.
const TalkTable kTrainerOfferBeatenTalk =
    MakeTalkTable("room 10: the offer once beaten", kOfferBeatenSteps, kOfferBeatenNext);
const TalkTable kTrainerOfferTooEarlyTalk =
    MakeTalkTable("room 10: the offer before the last stage", kOfferTooEarlySteps, kOfferTooEarlyNext);
const TalkTable kTrainerOfferReadyTalk = MakeTalkTable("room 10: the offer at the last stage", kOfferReadySteps, kOfferReadyNext);
// The talk runs FirstWords, 2 and 3, then the Gift step at OrbGift, which gives
// ItemKind::OblivionOrb and goes on to the narrator's line at 5. It then runs 6 to 10 and ends at
// End. OrbGift is reached from step 3 inside the table, which leaves End as the only own step.
const TalkTable kTrainerAfterDuelTalk = MakeTalkTable("room 10: after the duel", kAfterDuelSteps, kAfterDuelOwnSteps);
