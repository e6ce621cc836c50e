// テッケン's talks in the village square (room 2): the village's fighter
// meets ルナ at stage 4, welcomes the hero back at stage 15, and at every
// other villager stage invites him to the training ground (room 10).
//
// The invitations share one shape: three messages (two for the repeat of
// stage 15), a choice at step 7, an answer at 8, 9 or 10, and either the
// end (step 11) or the run to the training ground (step 12, the room's).
#include "story/talk/talks.h"
#include "story/talk/villagers.h"
#include "frame/story_flags.h"

namespace {

// The invitation's steps: the choice, the answers, the end and the run to
// the training ground.
constexpr int16_t kChoice = 7;
// The Ask at kChoice names its targets in the order eager, refusal, silence, so the first answer
// leads to 8, the second to 9 and the bracketed third to 10. The stage 4 first talk writes the
// same numbers out as 8, 9 and 10, which is why it can share kInvitationOwnSteps with the
// invitations.
constexpr int16_t kEager = 8, kRefusal = 9, kSilence = 10;
// Every refusal answer leads here, and at stages 19 and 21 the silent answer does too, so there
// only the eager answer reaches the training ground. The step ends the talk with kNoFlag, so no
// story flag is set.
constexpr int16_t kEnd = 11;
// No table in this file defines a step with this number. The answers that run to the training
// ground name it as their next step, and it is listed in kInvitationOwnSteps, which MakeTalkTable
// receives together with the written steps. Steps 8 and 10 of the stage 4 first talk jump here as
// well.
constexpr int16_t kToTraining = TekkenInvitationTalk::ToTraining;
// Every table below uses this list except two. The stage 4 later talk names its own target
// instead. The stage 15 first talk jumps nowhere outside its own steps.
const int16_t kInvitationOwnSteps[] = {kToTraining};

// His greeting at stages 7 to 11, and at 13 to 21 (after the first line).
constexpr const char* kDiscipleLine = "我が一番弟子よおぉっ！";
// Second line of step 0 from stage 13 to 21; stages 9 and 11 write the same text out in place.
constexpr const char* kCallLine = "zudォオオオオ！！";
// Third line of step 0 from stage 13 on. At stages 7 to 11 the shorter kDiscipleLine stands second
// instead.
constexpr const char* kDiscipleLineLong = "我が一番弟子よおぉおおっ！";
// Spoken by answers that then jump to the training ground. It is usually the closing line; in the
// silent answers of stage 4 it is the opening one. Several stages word that jump differently and
// do without it.
constexpr const char* kToTrainingLine = "さぁ！修練場へ行くぞ！！";

// ---- Stage 4: meeting ルナ -------------------------------------------------------

const TalkStep kStage4FirstSteps[] = {
    Authored(Tekken(0, "うおぉ！zud！", "修行に来たのかぁ！！", 1)),
    Authored(Tekken(1, "…ん？", "何だ、その娘は！？", 2)),
    Say(2, Face::Mimii, "[ 説明のミミィ ]", "このうるさいのはテッケン。", "バカだけど村一番の戦士。", 3),
    Say(3, Face::Mimii, "[ 説明のミミィ ]", "今みたいに、大人が出稼ぎに", "出てる間、村を守るのが", "仕事なの。", 4),
    Tekken(4, "おぉ！？新顔だな！！", "どうだ！オレと戦わないか！", 5),
    Say(5, Face::LunaTired, "[ 引いてるルナ ]", "え…遠慮します。", "全力で。", 6),
    Tekken(6, "何だ！遠慮などするな！！", "だははははは！！", 7),
    Ask(7, "師匠！稽古をつけてくれ！", "俺たち急ぐんで…。", "（今は関わらないでおこう）", 8, 9, 10),
    Tekken(8, "よく言ったぁああああ！！", kToTrainingLine, kToTraining),
    Tekken(9, "そうか？", "オレはいつでも", "待っているぞぉおお！！", 11),
    Tekken(10, kToTrainingLine, "沈黙は言葉だぁあ！！", "肯定と取るぞぉおお！！", kToTraining),
    EndTalk(11, StoryFlag::TekkenStage4TalkHeard),
};

// Same opening line as the first talk, but the choice sits at step 2 with answers at 3, 4 and 5.
// Because of that, the run to the training ground uses TekkenStage4LaterTalk::ToTraining rather
// than kToTraining. The refusal ends at 6 with kNoFlag, whereas the first talk ends by setting
// TekkenStage4TalkHeard.
const TalkStep kStage4LaterSteps[] = {
    Authored(Tekken(0, "うおぉ！zud！", "修行に来たのかぁ！！", 1)),
    Tekken(1, "修行だぁあああああああ！！", 2),
    Ask(2, "押忍！！", "勘弁して下さい！！", "（ないわー）", 3, 4, 5),
    Tekken(3, "よく言ったぁああああ！！", kToTrainingLine, TekkenStage4LaterTalk::ToTraining),
    Tekken(4, "ふはははははは！！", "なら勘弁してやろう！！", "少し寂しいがな！！", 6),
    Tekken(5, kToTrainingLine, "沈黙は言葉だぁあ！！", "肯定と取るぞぉおお！！", TekkenStage4LaterTalk::ToTraining),
    EndTalk(6, kNoFlag),
};
// The own-step list handed to MakeTalkTable, naming the target of steps 3 and 5.
const int16_t kStage4LaterOwnSteps[] = {TekkenStage4LaterTalk::ToTraining};

// ---- The invitations -------------------------------------------------------------

const TalkStep kStage7Steps[] = {
    Tekken(0, "うおぉ！zud！", kDiscipleLine, 1),
    Authored(Tekken(1, "聞いたぞ！変装を覚えて", "戦い方が増えたそうだな！", 2)),
    Authored(Tekken(2, "ならば修練場で試して", "みるしかあるまい！！", "どうだ、やるか！！", kChoice)),
    Ask(kChoice, "しゃース！！", "嫌ス！！", "（そのノリは勘弁ス！！）", kEager, kRefusal, kSilence),
    Authored(Tekken(kEager, "いい返事だぁあああ！！", kToTrainingLine, kToTraining)),
    Authored(Tekken(kRefusal, "ふははは！！", "その反抗心もまた良し！！", "いつでも来い！！", kEnd)),
    Authored(Tekken(kSilence, "お前の熱い思いは伝わった！", kToTrainingLine, kToTraining)),
    EndTalk(kEnd, kNoFlag),
};

// Steps are linked by the numbers they carry, not by array position. Step 2 names kChoice, which
// is the fourth entry here, and the numbers 3 to 6 are never used.
const TalkStep kStage9Steps[] = {
    Tekken(0, "zudォオオオオ！！", kDiscipleLine, 1),
    Authored(Tekken(1, "その足運び…！", "さてはお前…！", 2)),
    Tekken(2, "ついに２段ジャンプを会得", "したのかぁああああ！！", "いいぞ、もっと強くなれ！！", kChoice),
    Ask(kChoice, "そのために特訓だ！！", "嫌だ！俺は遊びたいんだ！！", "（このテンション疲れたな）", kEager, kRefusal,
        kSilence),
    Authored(Tekken(kEager, "しゃぁああああああ！！", "修練場で空を制するのだ！！", kToTraining)),
    Authored(Tekken(kRefusal, "弱者をいたぶる遊びかっ！！", "ふはは、言うようになった！", "いつでも来い！！", kEnd)),
    Authored(Tekken(kSilence, "語らぬ男の魅力かぁああ！！", "よし、修練場で語り合うぞ！", kToTraining)),
    EndTalk(kEnd, kNoFlag),
};

// Same shape as stage 9. Here the silent answer carries three lines and closes with
// kToTrainingLine before the jump.
const TalkStep kStage11Steps[] = {
    Tekken(0, "zudォオオオオ！！", kDiscipleLine, 1),
    Authored(Tekken(1, "次の戦いが近いと", "オレの筋肉が叫んでいる！！", 2)),
    Authored(Tekken(2, "今すぐ修練場で", "己を鍛え直すのだぁ！！", kChoice)),
    Ask(kChoice, "まだ慌てるような時間じゃ…", "そんなに急いで何を目指す？", "（無茶言うな）", kEager, kRefusal, kSilence),
    Authored(Tekken(kEager, "立ち止まってる時間はない！", "行くぞぉおおおお！！", kToTraining)),
    Authored(Tekken(kRefusal, "！？！？！？！？！？！？", "…目指すもの、か。", "よし！それを考えておけ！！", kEnd)),
    Authored(Tekken(kSilence, "無茶ではないぞぉおおお！！", "お前なら出来るッ！！", kToTrainingLine, kToTraining)),
    EndTalk(kEnd, kNoFlag),
};

// From stage 13 on, step 0 grows to three lines built from kCallLine and kDiscipleLineLong. Steps
// 0 and 1 are both left without Authored.
const TalkStep kStage13Steps[] = {
    Tekken(0, "うぉおおおおおおあぁあ！！", kCallLine, kDiscipleLineLong, 1),
    Tekken(1, "ついに！ついに必殺技まで", "会得したかぁあああ！！", "最高だぁああああーー！！！", 2),
    Authored(Tekken(2, "ならばその技、", "オレに見せてみろぉお！！", kChoice)),
    Ask(kChoice, "ウス！！しゃーす！！", "その必要は無いッ！！", "（熱くて反吐が出るぜ…）", kEager, kRefusal,
        kSilence),
    Authored(Tekken(kEager, "しゃぁああああああ！！", "修練場へ行くぞぉおお！！", kToTraining)),
    Authored(Tekken(kRefusal, "その絶対的な自信んん！！", "ますます気に入ったぁあ！！", kEnd)),
    Authored(Tekken(kSilence, "血反吐を吐くくらいに鍛錬", "してこそ一人前だぁあ！！", kToTrainingLine, kToTraining)),
    EndTalk(kEnd, kNoFlag),
};

// Step 1 names kChoice directly, so steps 2 to 6 are absent. This table is registered as the later
// stage 15 talk; kStage15FirstSteps below is the first.
const TalkStep kStage15Steps[] = {
    Tekken(0, "ぬぉおおおおおおあぁあ！！", kCallLine, kDiscipleLineLong, 1),
    Authored(Tekken(1, "リベンジに向かうなら、", "今こそ修練の時だぁあ！！", kChoice)),
    Ask(kChoice, "そのつもりだ！！", "あ、じゃ、先急ぐんで。", "（戦士より勇者がいい…）", kEager, kRefusal, kSilence),
    Authored(Tekken(kEager, "よぉおおおおおおっっし！！", "修練場へ行くぞぉお！！", kToTraining)),
    Authored(Tekken(kRefusal, "そのつれない態度ぉおお！！", "それもまた強者の証だ！！", kEnd)),
    Authored(Tekken(kSilence, "修練を続ければ賢者や勇者に", "だってなれるぞぉおお！！", kToTrainingLine, kToTraining)),
    EndTalk(kEnd, kNoFlag),
};

// As at stage 13, the refusal ends at kEnd while the eager and silent answers both jump to
// kToTraining.
const TalkStep kStage17Steps[] = {
    Tekken(0, "うぉおおおおおおおッ！！", kCallLine, kDiscipleLineLong, 1),
    Authored(Tekken(1, "お前の目…戦士の目に", "なってきたな！！", 2)),
    Authored(Tekken(2, "だが、まだまだ上がある！！", "修練場で鍛えるぞぉ！！", kChoice)),
    Ask(kChoice, "Sir yes sir！！", "やだ。", "（今さらだよなぁ…）", kEager, kRefusal, kSilence),
    Authored(Tekken(kEager, "Ｏｈｏｏｏｏｏｏｏ！！", "修練場へ行くぞぉお！！", kToTraining)),
    Authored(Tekken(kRefusal, "！！…っ！？…ッ！！", "…そ、そうか…。", "気が向いたら来い…。", kEnd)),
    Authored(Tekken(kSilence, "あぁ、今さらだ！！", "だが今さらでも遅くはない！", kToTrainingLine, kToTraining)),
    EndTalk(kEnd, kNoFlag),
};

// From stage 19 only the eager answer runs to the training ground.
const TalkStep kStage19Steps[] = {
    Tekken(0, "はぁあああああああッ！！", kCallLine, kDiscipleLineLong, 1),
    Authored(Tekken(1, "いい面構えになったな！！", "オレには分かるぞ！！", 2)),
    Tekken(2, "あと１段階強くなれ！！", "そうすればいよいよオレと", "限界バトルだぁあああッ！！", kChoice),
    Ask(kChoice, "望むところだぁああ！！", "えぇーー…。", "（無視してクリアしよう）", kEager, kRefusal, kSilence),
    Authored(Tekken(kEager, "よぉおおおおおおし！！", "修練場へ行くぞぉお！！", kToTraining)),
    Authored(Tekken(kRefusal, "！？！？！？", "その反応…いいぞ！！", "焦らすのも作戦か！！", kEnd)),
    Authored(Tekken(kSilence, "それも可能だが、お前は", "きっと来る！！", "オレは信じているぞぉ！！", kEnd)),
    EndTalk(kEnd, kNoFlag),
};

// Before the duel. Like stage 19, its silent answer ends at kEnd instead of running to the
// training ground.
const TalkStep kStage21ChallengeSteps[] = {
    Tekken(0, "ぬはぁあああああああッ！！", kCallLine, kDiscipleLineLong, 1),
    Tekken(1, "期は熟したぁあああああ！！", "オレと戦おうとは思わんか！", "全力で相手してやるぞおお！", 2),
    Authored(Tekken(2, "修練場で、本気のオレと", "拳を交えようぞぉお！！", kChoice)),
    Ask(kChoice, "ＯＫ、戦ろう。", "ごめん、先に全クリする。", "（そんな時間無いなぁ…）", kEager, kRefusal, kSilence),
    Authored(Tekken(kEager, "ルァアアアアアアアッ！！", "修練場へ行くぞぉお！！", kToTraining)),
    Authored(Tekken(kRefusal, "それは、全クリした後なら", "戦ってくれるということか！", "待っているぞぉお！！", kEnd)),
    Authored(Tekken(kSilence, "ある！！", "時間は作るものだぁあ！！", "気が向いたら来い！！", kEnd)),
    EndTalk(kEnd, kNoFlag),
};

// After the duel. It has the same step numbers and links as the challenge and only the words
// differ, so both tables pass kInvitationOwnSteps.
const TalkStep kStage21BeatenSteps[] = {
    Tekken(0, "ふはははははははは！！", kCallLine, kDiscipleLineLong, 1),
    Tekken(1, "オレに勝ったお前なら、", "何者にも打ち勝てる", "実力があるだろう！！", 2),
    Authored(Tekken(2, "だが、最後まで鍛錬を", "怠るなよぉお！！", kChoice)),
    Ask(kChoice, "ああ、そのためにも修行だ。", "大丈夫大丈夫。", "（まだ裏ボスがいるのか…）", kEager, kRefusal,
        kSilence),
    Authored(Tekken(kEager, "その自発性…！！！！", "修練場へ行くぞぉお！！", kToTraining)),
    Authored(Tekken(kRefusal, "自分を信じるというのか？", "…ふっ、それでこそ", "我が一番弟子だ！！", kEnd)),
    Authored(Tekken(kSilence, "いる！！", "…かもしれん！！", "油断するなよぉお！！", kEnd)),
    EndTalk(kEnd, kNoFlag),
};

// ---- Stage 15: the hero awake again -------------------------------------------------

const TalkStep kStage15FirstSteps[] = {
    Authored(Tekken(0, "目覚めたかぁあああああ！！", "話は聞いたぞ、zud！！", 1)),
    Authored(Tekken(1, "敗けたそうだな！！", "だが、敗北は終わりではない！", "次に勝つための始まりだ！！", 2)),
    Authored(Say(2, Face::Mimii, "[ 引いてるミミィ ]", "暑っ苦しいわね、もう！", "…でも、その通りよね。", 7)),
    Authored(Tekken(7, "意志を持って戦場へ向かう", "者の目をしている！！", "いい目だ、zud！！", 8)),
    Say(8, Face::Hakase, "[ 納得のハカセ ]", "あぁ、何か納得。", 9),
    Authored(Tekken(9, "ハカセとミミィもいい目を", "しているぞ！！", "どうだ、お前達も修行を…", 10)),
    Authored(Say(10, Face::Mimii, "[ 急ぐミミィ ]", "嫌よ、今はそんなこと", "してる場合じゃないの！", 11)),
    Tekken(11, "ふはは！！その通りだな！！", "武運を祈っているぞ！！", 12),
    EndTalk(12, StoryFlag::TekkenStage15TalkHeard),
};

}  // namespace

// Passes kInvitationOwnSteps because its answers 8 and 10 jump to kToTraining.
const TalkTable kTekkenStage4FirstTalk =
    MakeTalkTable("room 2: テッケン, stage 4, first", kStage4FirstSteps, kInvitationOwnSteps);
// The one table here whose training-ground target is not kToTraining, so it passes
// kStage4LaterOwnSteps.
const TalkTable kTekkenStage4LaterTalk =
    MakeTalkTable("room 2: テッケン, stage 4, later", kStage4LaterSteps, kStage4LaterOwnSteps);
const TalkTable kTekkenStage7Talk = MakeTalkTable("room 2: テッケン, stage 7", kStage7Steps, kInvitationOwnSteps);
const TalkTable kTekkenStage9Talk = MakeTalkTable("room 2: テッケン, stage 9", kStage9Steps, kInvitationOwnSteps);
const TalkTable kTekkenStage11Talk = MakeTalkTable("room 2: テッケン, stage 11", kStage11Steps, kInvitationOwnSteps);
const TalkTable kTekkenStage13Talk = MakeTalkTable("room 2: テッケン, stage 13", kStage13Steps, kInvitationOwnSteps);
// No own-step list is passed. Every next value in kStage15FirstSteps (1, 2 and 7 to 12) is one of
// its own steps, and step 12 ends the talk by setting TekkenStage15TalkHeard.
const TalkTable kTekkenStage15FirstTalk = MakeTalkTable("room 2: テッケン, stage 15, first", kStage15FirstSteps);
// Labelled as the later stage 15 talk although its name lacks "Later"; kTekkenStage15FirstTalk
// above is the first.
const TalkTable kTekkenStage15Talk = MakeTalkTable("room 2: テッケン, stage 15, later", kStage15Steps, kInvitationOwnSteps);
const TalkTable kTekkenStage17Talk = MakeTalkTable("room 2: テッケン, stage 17", kStage17Steps, kInvitationOwnSteps);
// From here on the silent answer also ends at kEnd, so only the eager answer uses the shared
// training-ground step.
const TalkTable kTekkenStage19Talk = MakeTalkTable("room 2: テッケン, stage 19", kStage19Steps, kInvitationOwnSteps);
const TalkTable kTekkenStage21ChallengeTalk =
    MakeTalkTable("room 2: テッケン, stage 21, before the duel", kStage21ChallengeSteps, kInvitationOwnSteps);
const TalkTable kTekkenStage21BeatenTalk =
    MakeTalkTable("room 2: テッケン, stage 21, after the duel", kStage21BeatenSteps, kInvitationOwnSteps);
