// The laboratory's talks (room 60): the first visit with the scientist
// ギョクロ and his assistant ココア, their talks by story stage (and at stage
// 21 by the end-game flags), the orb hand-over that unseals the inner door,
// the tea machine and the sealed door's notice.
#include "story/talk/faces.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/story_flags.h"

namespace {

// Speaker label for narration; the tea machine's drink lines and the sealed door's notice pair it
// with Face::None, so no face is shown for these lines.
const char* const kVoiceOfHeaven = "[ 天の声 ]";
// Label for the scientist's lines once he has named himself. In the first visit it takes over from
// step 32 on, and every stage table below uses it for him.
const char* const kScientist = "[ 天才科学者ギョクロ ]";
// Label for the assistant after she has been introduced. In the first visit it first appears at
// HakaseServed, and every assistant table below uses it.
const char* const kAssistant = "[ 助手のココア ]";
// Label for the scientist before his self-introduction. The first visit uses it from TeaFetched
// through step 29. Step 31 then uses a one-off label, and step 32 switches to kScientist.
const char* const kCalledDoctor = "[ 博士と呼ばれた男 ]";
// Label for the assistant before she is named. It is used only at first-visit steps 6 and 17;
// after she serves the tea, kAssistant replaces it.
const char* const kQuietWoman = "[ 物静かな女性 ]";

// ---- The first visit (stage 13) ----------------------------------------------

const TalkStep kLabEntrySteps[] = {
    Authored(Say(LabEntryTalk::FirstWords, Face::Gyokuro, "[ 白衣の男 ]", "まぁまぁ、綺麗な所ですが、", "ゆっくりしていって下さい！", 3)),
    Authored(Say(3, Face::Hakase, "[ 感動のハカセ ]", "うわぁ！何かスゴい！", "見たことない機械ばっかりだ！", 6)),
    Say(6, Face::Cocoa, kQuietWoman, "博士…、お客さんですか？", 9),
    Authored(Say(9, Face::Gyokuro, kCalledDoctor, "ええ、そうです！", "ココア君、お茶を", "お願いしますね！", 17)),
    Say(17, Face::Cocoa, kQuietWoman, "はい…。", LabEntryTalk::CocoaFetchesTea),
    Authored(Say(LabEntryTalk::TeaFetched, Face::Gyokuro, kCalledDoctor, "さーて、まずは自己紹介で", "もしましょうか！", 25)),
    Authored(Say(25, Face::Gyokuro, kCalledDoctor, "あれは忘れもしない、", "私がまだ若かった頃…。", 26)),
    Say(26, Face::Mimii, "[ 嫌な予感のミミィ ]", "はい？", 27),
    Authored(Say(27, Face::Gyokuro, kCalledDoctor, "とある学び舎の和室で、", "私は運命の出会いを…", 28)),
    Say(28, Face::MimiiAngry, "[ ツッコミのミミィ ]", "自己紹介は！？", 29),
    Authored(Say(29, Face::Gyokuro, kCalledDoctor, "いやいや、これは失礼！", "つい思い出に浸って", "しまいました。", 30)),
    Say(30, Face::MimiiAngry, "[ 怒りのミミィ ]", "zud！！", 31),
    Authored(Say(31, Face::Gyokuro, "[ 自己紹介の男 ]", "私は天才科学者ギョクロ！", "以後、お見知りおきを！", 32)),
    Authored(Say(32, Face::Gyokuro, kScientist, "あちらは助手のココア。", "とっても優秀なんですよ！", 33)),
    Authored(Say(33, Face::MimiiAngry, "[ 怒りのミミィ ]", "うぬぬ…", "（何かムカつくわね…）", LabEntryTalk::CocoaServesHakase)),
    Say(LabEntryTalk::HakaseServed, Face::Cocoa, kAssistant, "どうぞ。", 36),
    Say(36, Face::Hakase, "[受け取るハカセ ]", "あ、どうも。", LabEntryTalk::CocoaServesNext),
    Say(LabEntryTalk::DoctorServed, Face::Cocoa, kAssistant, "博士もどうぞ…。", 45),
    Authored(Say(45, Face::Gyokuro, kScientist, "わぉ！気が利きますね！", "ではでは、いただきます！", 46)),
    Authored(Say(46, Face::Gyokuro, kScientist, "ズズッ……って、これ", "ココアじゃないですか！", 47)),
    Authored(Say(47, Face::Gyokuro, kScientist, "私は玉露が飲みたいと", "いつも言ってるでしょう！", 48)),
    Say(48, Face::Cocoa, kAssistant, "ココアのほうがおいしいです。", 49),
    Authored(Say(49, Face::Gyokuro, kScientist, "自分の名前と同じ飲み物が", "好きなだけでしょう！", 50)),
    Authored(Say(50, Face::Cocoa, kAssistant, "ご自分の名前を省みやがって", "ください。", LabEntryTalk::CocoaGoesBack)),
    Say(LabEntryTalk::CocoaBack, Face::LunaTired, "[ 口に出せないルナ ]", "（嫌われてるんじゃ…）", 53),
    Authored(Say(53, Face::Mimii, "[ 話を戻すミミィ ]", "とりあえずこっちも自己紹介", "しとくわね。", 54)),
    Authored(Say(54, Face::MimiiGlad, "[ 紹介のミミィ ]", "私は村のアイドル、ミミィ！", "で、こっちがルナ。", 55)),
    Authored(Say(55, Face::MimiiGlad, "[ 紹介のミミィ ]", "この子がzud。", "そっちが自称物知りのハカセ。", 56)),
    Authored(Say(56, Face::Hakase, "[ 憤慨のハカセ ]", "僕だけおかしいだろ！", "何で僕だけ“自称”なんだよ！", 57)),
    Authored(Say(57, Face::Gyokuro, kScientist, "自分で物知りと言うのは、", "どうかと思いますよ？", 58)),
    Authored(Say(58, Face::Hakase, "[ 憤慨のハカセ ]", "自称天才科学者に言われたく", "ないですよ！", 59)),
    Authored(Say(59, Face::Gyokuro, kScientist, "まぁまぁ、お互い自己紹介も", "済んだところで！", 60)),
    Authored(Say(60, Face::Gyokuro, kScientist, "ここ最近のゾルネの異変、", "あなた達のせいじゃ", "ないですよね？", 61)),
    Say(61, Face::Luna, "[ 疑問のルナ ]", "？？どういう意味ですか？", 62),
    Authored(Say(62, Face::Gyokuro, kScientist, "ここ最近、突然ゾルネ内で", "轟音が響くように", "なったんですよ。", 64)),
    Authored(Say(64, Face::Gyokuro, kScientist, "ズゴォオン！ってね。", "それも、一度や二度じゃ", "ないんです。", 65)),
    Authored(Say(65, Face::Gyokuro, kScientist, "私はその原因を調べて", "いるんですが…", 66)),
    Authored(Say(66, Face::Gyokuro, kScientist, "轟音がし始めたのと、", "あなた達が来たのが", "同じ頃なんですよねぇ。", 67)),
    Say(67, Face::Hakase, "[ 考えるハカセ ]", "強烈な轟音…？", 68),
    Authored(Say(68, Face::Mimii, "[ 考えるミミィ ]", "あれはえれべぇたぁが地面を", "叩く音じゃないの？", 69)),
    Authored(Say(69, Face::Hakase, "[ 考えるハカセ ]", "そりゃそうか…。", "あんなに大きな物が", "落ちてくるんだもんね。", 70)),
    Authored(Say(70, Face::Luna, "[ 考えるルナ ]", "地上と認識するまで", "えれべぇたぁは止まらないって", "聞いたことがあるわ。", 71)),
    Authored(Say(71, Face::Hakase, "[ 考えるハカセ ]", "地上まで柱も必要なだけ", "伸びるんだっけ…。", 72)),
    Authored(Say(72, Face::Luna, "[ 思い出すルナ ]", "王国に、壁を掘る機械で", "穴を広げてるって話も", "あったような…。", 73)),
    Authored(Say(73, Face::Gyokuro, kScientist, "ちょっとぉ！？", "私を置いて話を", "進めないで下さいよ！", 74)),
    Authored(Say(74, Face::Hakase, "[ 忘れてたハカセ ]", "あ、ごめんなさい。", "すっかり忘れてました。", 83)),
    Authored(Say(83, Face::Gyokuro, kScientist, "そんなにはっきり言われたら", "傷付きますねぇ…。", 84)),
    Authored(Say(84, Face::Hakase, "[ 興味津々のハカセ ]", "そういえば、ギョクロさんは", "ここで何の研究を？", 85)),
    Authored(Say(85, Face::Gyokuro, kScientist, "まぁまぁ、そう慌てないで！", "順番に話しましょう。", 86)),
    Authored(Say(86, Face::MimiiAngry, "[ ムカつくミミィ ]", "うぬぬ…何でこいつは、", "いちいち偉そうなのよ…。", 87)),
    Authored(Say(87, Face::Gyokuro, kScientist, "ふふふ！私は人間ですよ！", "人間の遺した物を調べるのは", "当然でしょう！", 88)),
    Authored(Say(88, Face::Gyokuro, kScientist, "この遺跡の遺産は、", "全部人間が作った物", "なんですから！", 89)),
    Authored(Say(89, Face::Hakase, "[ 混乱のハカセ ]", "な…何を言っているのか", "さっぱり…。", 90)),
    Authored(Say(90, Face::Gyokuro, kScientist, "そう！私には、知りたいこと、", "知るべきことが山ほど", "あるんです！", 91)),
    Authored(Say(91, Face::Gyokuro, kScientist, "人間がなぜ消えたのか、", "なぜここに遺産があるのか！", 92)),
    Say(92, Face::Mimii, "[ 呆れるミミィ ]", "話の通じなさに驚いたわ。", 93),
    Authored(Say(93, Face::Hakase, "[ 混乱のハカセ ]", "じゃあ…、ギョクロさんの", "目的って何なんですか？", 94)),
    Authored(Say(94, Face::Gyokuro, kScientist, "ふふーん、大きな目的は内緒", "ですが…", 95)),
    Authored(Say(95, Face::Gyokuro, kScientist, "とりあえずは、人間の資料を", "集めているんですよ。", 96)),
    Authored(Say(96, Face::Gyokuro, kScientist, "この研究所の奥にも、", "資料室があるはずなんです。", 97)),
    Authored(Say(97, Face::Gyokuro, kScientist, "ですが、その扉が開かなくて", "困ってるんですよねぇ。", 98)),
    Authored(Say(98, Face::Hakase, "[ 興味を持つハカセ ]", "ニンゲンの資料かぁ…", "僕も見てみたいなぁ。", 99)),
    Authored(Say(99, Face::Gyokuro, kScientist, "え、ホント！？じゃあ…", "何か分かったら", "教えて下さいね！", 120)),
    Say(120, Face::Gyokuro, kScientist, "多分扉に描かれてる３つの", "色がカギ！これ重要！！", "忘れちゃダメよ！", 101),
    Authored(Say(101, Face::Mimii, "[ 呆れるミミィ ]", "知的探求もいいけど、", "私達はルナの国に行くのが",
                 "先でしょ、ハカセ。", 102)),
    Say(102, Face::Hakase, "[ 慌てるハカセ ]", "わ、分かってるよ！", 103),
    Authored(Say(103, Face::Hakase, "[ 別れのハカセ ]", "それじゃ、僕らはそろそろ", "行きますね。",
                 "ココア、ごちそうさまでした。", 104)),
    Say(104, Face::Cocoa, kAssistant, "…ココア派、プラス１。", 105),
    Authored(Say(105, Face::Gyokuro, kScientist, "今度は是非、玉露も飲んで", "いって下さいね！", LabEntryTalk::End)),
};
// The set-up, the facings and talk sound before it, the assistant's walks
// and waits, and the end that leads back out.
const int16_t kLabEntryOwnSteps[] = {LabEntryTalk::CocoaFetchesTea, LabEntryTalk::CocoaServesHakase,
                                     LabEntryTalk::CocoaServesNext, LabEntryTalk::CocoaGoesBack, LabEntryTalk::End};

// ---- The tea machine ----------------------------------------------------------

const TalkStep kTeaMachineSteps[] = {
    Say(0, Face::None, "[ 茶淹れマシーン ]", "何ヲ飲ミマスカ？", 1),
    Ask(1, "男は黙って玉露だろ。", "甘いココアで癒されたい。", "白湯。", 2, 4, 6),
    Say(2, Face::None, "[ 主に効果音 ]", "ズズッ……。", "熱ッ！", "ズズ…ズズズッ。", 3),
    Say(3, Face::None, kVoiceOfHeaven, "っぷぁ～…。", "やっぱ日本人は玉露やでぇ。", TeaMachineTalk::Heal),
    Say(4, Face::None, "[ 主に効果音 ]", "ズズゥ……。", "熱ッ！", "ズズ…ズズゥ…。", 5),
    Say(5, Face::None, kVoiceOfHeaven, "っはぁ～…。", "やっぱ疲れた時はココアに", "限るでぇ…。", TeaMachineTalk::Heal),
    Say(6, Face::None, "[ 主に効果音 ]", "ズズッ……。", "熱ッ！", "ズズッ…ズズッ…。", 7),
    Say(7, Face::None, kVoiceOfHeaven, "っくぁ～…。", "やっぱ白湯は味無いでぇ…。", TeaMachineTalk::Heal),
    // The heal shows the next message for one frame.
    Say(TeaMachineTalk::Healed, Face::None, "[ ナレーター ]", "体力が全快した。", TeaMachineTalk::End),
    EndTalk(TeaMachineTalk::End, kNoFlag),
};
// The room handles Heal itself, which is why it has no row in kTeaMachineSteps. Ask at step 1 maps
// its three answers, in order, to steps 2, 4 and 6. Each branch runs two Say rows and then reaches
// Heal, so the choice changes only the wording. For example, the sweet-cocoa answer runs 4 → 5 →
// Heal → Healed → End. End is an EndTalk with kNoFlag, so using the machine sets no story flag.
const int16_t kTeaMachineOwnSteps[] = {TeaMachineTalk::Heal};

// ---- The sealed door ------------------------------------------------------------

const TalkStep kSealedDoorSteps[] = {
    Say(0, Face::None, kVoiceOfHeaven, "扉は堅く閉ざされている…。", 1),
    Say(1, Face::None, kVoiceOfHeaven, "扉に描かれている３色の玉が", "カギとなっているのだろうか。", 2),
    EndTalk(2, kNoFlag),
};

// ---- The scientist by stage --------------------------------------------------------

const TalkStep kScientist13Steps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "やぁやぁ若人達！！", "また来てくれたんですね！", 1)),
    Say(1, Face::Gyokuro, kScientist, "怪しい物があったら", "ここに持ってきて下さいね？", "これ約束よ？", 2),
    Say(2, Face::Hakase, "[ 約束のハカセ ]", "大丈夫、覚えてますよ。", 7),
    Authored(Say(7, Face::Gyokuro, kScientist, "さて、私はあの轟音の原因を", "調べなくては…。", "忙しい忙しい！", 11)),
    EndTalk(11, kNoFlag),
};

// Step ids are the first argument of each Say, not positions in the array, and each next value
// names an id. Here step 2 leads to 7, which is the fourth row, and 7 leads to 11. To insert a
// line, give it an unused id and repoint the row before it. Renumbering the rows is not needed.
const TalkStep kScientist15Steps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "やぁやぁ人外諸君！！", "扉の謎が解けましたよ！", 1)),
    Say(1, Face::Gyokuro, kScientist, "どうやらあの扉の絵は", "３つの宝玉を表してるみたい", "なんですよ。", 2),
    Say(2, Face::Gyokuro, kScientist, "３つ揃えば扉が開くかも", "しれないですねぇ。", "しれないですねぇええ～！", 7),
    Authored(Say(7, Face::Hakase, "[ 約束のハカセ ]", "わ、分かりましたよ！", "見つけたら持ってきますって。", 11)),
    EndTalk(11, kNoFlag),
};

// Same id chain as the stage-15 table, with one extra step: 0 → 1 → 2 → 7 → 8 → 11. It ends with
// kNoFlag, so this talk records nothing in the story flags.
const TalkStep kScientist17Steps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "うーー～～－－ん。", "困りましたねぇ…。", 1)),
    Say(1, Face::Gyokuro, kScientist, "遺跡ゾルネ、天底ゾルネの宝玉は", "存在を感知できたんですが、", "忘却ゾルネの宝玉が…", 2),
    Authored(Say(2, Face::Gyokuro, kScientist, "どこを探しても、さっぱり", "反応がないんですよ。", 7)),
    Authored(Say(7, Face::Gyokuro, kScientist, "誰かが持ち出したのか、", "それとも壊れたのか…。", 8)),
    Authored(Say(8, Face::Gyokuro, kScientist, "何か分かったら", "教えて下さいね！", 11)),
    EndTalk(11, kNoFlag),
};

// The long stage-19 talk, heard once.
const TalkStep kScientist19LongSteps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "この間警備ロボを一体捕えて", "調べてみたんですよ。", 1)),
    Authored(Say(1, Face::Gyokuro, kScientist, "そしたら、ロボの記録に", "“マザー”という名前が", "何度も出てきたんです。", 2)),
    Authored(Say(2, Face::Gyokuro, kScientist, "どうやらロボ達は、", "そのマザーの命令で", "動いているみたいですね。", 7)),
    Authored(Say(7, Face::Gyokuro, kScientist, "それに、轟音が鳴る前には", "決まってロボ達が", "騒がしくなるんですよ。", 8)),
    Authored(Say(8, Face::Gyokuro, kScientist, "マザーを調べれば、", "轟音の謎も解けるかも", "しれませんねぇ！", 11)),
    EndTalk(11, StoryFlag::ScientistLongTalkHeard),
};

// The shorter stage-19 talk, named "again" in its table label below. Step 1 jumps straight to 11,
// and the EndTalk sets no flag. The long table ends by setting ScientistLongTalkHeard instead.
const TalkStep kScientist19ShortSteps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "マザーと轟音に関係が…", "あるのは間違いないんです。", 1)),
    Authored(Say(1, Face::Gyokuro, kScientist, "もう少し調べてみますよ！", "あなた達も気を付けてね！", 11)),
    EndTalk(11, kNoFlag),
};

// Stage 21 before the hand-over: the orb test, then either the hint or the
// hand-over, whose facings, pause and unlocking sounds are the room's own.
const TalkStep kScientist21OrbsSteps[] = {
    Say(0, Face::Gyokuro, kScientist, "やぁやぁ、人外諸君！！", "宝玉は見つかったかな？", ScientistTalk21Orbs::OrbTest),
    // Without the three orbs.
    Authored(Say(ScientistTalk21Orbs::OrbsMissing, Face::Gyokuro, kScientist, "んふーー…、残念。", "まだ揃ってないようですね。", 7)),
    Say(7, Face::Gyokuro, kScientist, "遺跡の宝玉と、天底の宝玉は", "それぞれのゾルネのどこかに", "反応があるんですが…", 8),
    Say(8, Face::Gyokuro, kScientist, "忘却の宝玉だけは、誰かが", "持ってっちゃったみたい。", "クソシーフですね！", 9),
    Authored(Say(9, Face::Gyokuro, kScientist, "でも、持ってる誰かさんから", "取り返せばいいだけです！", 10)),
    Authored(Say(10, Face::Gyokuro, kScientist, "３つ揃ったら、また", "ここに来て下さいね！", 11)),
    EndTalk(11, kNoFlag),
    // With them.
    Authored(Say(ScientistTalk21Orbs::OrbsOwned, Face::Gyokuro, kScientist, "おぉおおッ！！", "それはまさしく３つの宝玉！",
                 ScientistTalk21Orbs::ReadingOrbs)),
    Authored(Say(ScientistTalk21Orbs::ReadingOrbs, Face::Gyokuro, kScientist, "ちょっと見せて下さい！",
                 "ふむふむ…なるほど…", "これをこうして…！", ScientistTalk21Orbs::TurnToDoor)),
    Say(ScientistTalk21Orbs::Unlocked, Face::Gyokuro, kScientist, "すんばらスィー！！", "ロックが開く音が", "聞こえましたねぇ！！", 17),
    Authored(Say(17, Face::Gyokuro, kScientist, "扉の封印が解けたんですよ！", "いやぁ、あなた達の", "おかげです！", 18)),
    Authored(Say(18, Face::Gyokuro, kScientist, "さぁさぁ、扉の奥へ", "行ってみて下さい！", 19)),
    Authored(Say(19, Face::Gyokuro, kScientist, "人間の資料が待ってますよ！", "何があったか、後で", "教えて下さいね！", 20)),
    EndTalk(20, StoryFlag::LaboratorySealedDoorOpened),
};
// Neither OrbTest nor TurnToDoor has a row in kScientist21OrbsSteps, so the room runs both. No Say
// leads to OrbsMissing or OrbsOwned, so OrbTest is the only way into either branch. Likewise
// nothing leads to Unlocked, so the talk resumes there only after TurnToDoor. The two branches
// share one array, so their ids must stay distinct. The missing-orbs branch uses 7 to 11 and ends
// with kNoFlag. The owned-orbs branch uses 17 to 20 and ends by setting
// LaboratorySealedDoorOpened.
const int16_t kScientist21OrbsOwnSteps[] = {ScientistTalk21Orbs::OrbTest, ScientistTalk21Orbs::TurnToDoor};

// Two scientist lines, 0 → 1 → 2. Unlike the hand-over, whose end sets LaboratorySealedDoorOpened,
// its EndTalk sets no flag.
const TalkStep kScientist21DoorOpenSteps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "ささっ、遠慮せずに", "扉の奥へどうぞ！", 1)),
    Authored(Say(1, Face::Gyokuro, kScientist, "人間の資料、何があるか", "楽しみですねぇ！", 2)),
    EndTalk(2, kNoFlag),
};

// Two scientist lines urging the party toward the one called マザー, chained 0 → 1 → 2 and ending
// with kNoFlag.
const TalkStep kScientist21MotherSteps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "むむむーん！", "扉の奥で、何やら大変な", "ことが分かったようですね？", 1)),
    Authored(Say(1, Face::Gyokuro, kScientist, "マザーの所へ急ぐんです！", "轟音を止められるのは", "あなた達だけですよ！", 2)),
    EndTalk(2, kNoFlag),
};

// The farewell, heard once; the steps run in the order 0, 1, 2, 3, 4, 11,
// 12, 5, then on to ハカセ's question.
const TalkStep kScientist21FarewellSteps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "やぁやぁ、いらっしゃい！", "マザーを止めてくれた", "そうですね！", 1)),
    Authored(Say(1, Face::Gyokuro, kScientist, "おかげで轟音も", "ピタリと止みましたよ！", 2)),
    Authored(Say(2, Face::Gyokuro, kScientist, "これで私の研究も", "ひと区切りですねぇ。", 3)),
    Authored(Say(3, Face::Gyokuro, kScientist, "人間がなぜ消えたのか、", "その答えも少しだけ", "見えてきました。", 4)),
    Authored(Say(4, Face::Gyokuro, kScientist, "人間はきっと、この世界を", "あなた達ニニマに", "託したんでしょうねぇ。", 11)),
    Authored(Say(11, Face::Gyokuro, kScientist, "…まぁ、これはまだ", "仮説ですけどね！", 12)),
    Authored(Say(12, Face::Gyokuro, kScientist, "私はこれからも、", "研究を続けるつもりです。", 5)),
    Authored(Say(5, Face::Gyokuro, kScientist, "人間の遺した物は、", "まだまだありますからね！", 6)),
    Authored(Say(6, Face::Hakase, "[ 疑問のハカセ ]", "最初にも言ってましたけど、", "ギョクロさんの大きな目的",
                 "って何なんですか？", 7)),
    Authored(Say(7, Face::Gyokuro, kScientist, "ふふふのふ～ん！", "それはまだ内緒です！", 8)),
    Authored(Say(8, Face::Hakase, "[ 諦めるハカセ ]", "そ、そうですね…。", "（絶対教えてくれないな…）", 9)),
    Authored(Say(9, Face::Gyokuro, kScientist, "ふははのはー！", "またいつでも遊びに", "来て下さいね！", 10)),
    EndTalk(10, StoryFlag::ScientistFarewellHeard),
};

// Follows the farewell table, whose last step sets ScientistFarewellHeard. This table sets
// nothing, so it ends the same way each time it runs.
const TalkStep kScientist21AfterFarewellSteps[] = {
    Authored(Say(0, Face::Gyokuro, kScientist, "研究のお手伝い、感謝", "していますよ！", 1)),
    Authored(Say(1, Face::Gyokuro, kScientist, "またいつでも", "遊びに来て下さいね！", 2)),
    EndTalk(2, kNoFlag),
};

// ---- The assistant by stage ------------------------------------------------------

const char* const kWelcome = "…いらっしゃい。";

// Opens with the shared kWelcome line, as the stage 15, 17, 19, orbs and farewell tables also do.
// The door-open, mother and after-farewell tables instead open with lines of their own. Ids run 0
// → 1 → 2 → 7 → 8 → 11. The step-8 line swaps kAssistant for a one-off label, so a label can
// change within a single talk.
const TalkStep kAssistant13Steps[] = {
    Say(0, Face::Cocoa, kAssistant, kWelcome, 1),
    Authored(Say(1, Face::Cocoa, kAssistant, "昔の人はこう言いました、", "“ココアは心の栄養”と。", 2)),
    Authored(Say(2, Face::Cocoa, kAssistant, "…嘘です。", "今考えました。", 7)),
    Authored(Say(7, Face::Cocoa, kAssistant, "でも、ココアが体に", "いいのは本当です。", 8)),
    Authored(Say(8, Face::Cocoa, "[ メタ発言のココア ]", "あ、ちなみに私達は", "この先の冒険には", "ついて行きません。", 11)),
    EndTalk(11, kNoFlag),
};

// Chain 0 → 1 → 2 → 7 → 11 with no flag at the end. Its lines point the party to the tea machine,
// whose talk is kTeaMachineTalk in this room.
const TalkStep kAssistant15Steps[] = {
    Say(0, Face::Cocoa, kAssistant, kWelcome, 1),
    Authored(Say(1, Face::Cocoa, kAssistant, "ココアは疲れた時に飲むと", "効くんですよ。", 2)),
    Authored(Say(2, Face::Cocoa, kAssistant, "そこの機械で", "いつでも淹れられます。", 7)),
    Authored(Say(7, Face::Cocoa, kAssistant, "…博士は玉露しか", "淹れませんけど。", 11)),
    EndTalk(11, kNoFlag),
};

// Same shape as the stage-15 table: kWelcome, three lines, then an EndTalk at 11 that sets no
// flag.
const TalkStep kAssistant17Steps[] = {
    Say(0, Face::Cocoa, kAssistant, kWelcome, 1),
    Authored(Say(1, Face::Cocoa, kAssistant, "最近博士は宝玉がないとかで", "ずっと唸ってます。", 2)),
    Authored(Say(2, Face::Cocoa, kAssistant, "…正直うるさいです。", 7)),
    Authored(Say(7, Face::Cocoa, kAssistant, "見つけたら、早めに", "持ってきてあげて下さい。", 11)),
    EndTalk(11, kNoFlag),
};

// Chain 0 → 1 → 2 → 7 → 11, ending with kNoFlag, like the other assistant stage tables.
const TalkStep kAssistant19Steps[] = {
    Say(0, Face::Cocoa, kAssistant, kWelcome, 1),
    Authored(Say(1, Face::Cocoa, kAssistant, "最近博士はマザーがどうとか", "ばかり言ってます。", 2)),
    Authored(Say(2, Face::Cocoa, kAssistant, "マザーって、", "お母さんのことでしょうか。", 7)),
    Authored(Say(7, Face::Cocoa, kAssistant, "…博士のお母さん、", "ちょっと見てみたいです。", 11)),
    EndTalk(11, kNoFlag),
};

// The assistant's talk while the orbs are still sought. It is plain Say rows, 0 → 1 → 2 → 7 → 8 →
// 11, with no room-handled steps. Only the scientist's table at this stage carries the orb test.
const TalkStep kAssistant21OrbsSteps[] = {
    Say(0, Face::Cocoa, kAssistant, kWelcome, 1),
    Authored(Say(1, Face::Cocoa, kAssistant, "あの扉が開くと、博士の", "研究も進むそうです。", 2)),
    Authored(Say(2, Face::Cocoa, kAssistant, "宝玉を３つ集めたら、", "博士に見せてあげて下さい。", 7)),
    Authored(Say(7, Face::Cocoa, kAssistant, "…博士、喜びますから。", 8)),
    Authored(Say(8, Face::Cocoa, kAssistant, "喜びすぎて、", "うるさくなりますけど。", 11)),
    EndTalk(11, kNoFlag),
};

// Skips kWelcome and opens directly with its own line. Step 1 jumps to 11 and ends with kNoFlag.
const TalkStep kAssistant21DoorOpenSteps[] = {
    Say(0, Face::Cocoa, kAssistant, "…開いちゃいましたね。", 1),
    Authored(Say(1, Face::Cocoa, kAssistant, "とりあえず行ってみましょう。", "…私は留守番してます。", 11)),
    EndTalk(11, kNoFlag),
};

// Four lines chained 0 → 1 → 2 → 3 → 11, ending without a flag.
const TalkStep kAssistant21MotherSteps[] = {
    Authored(Say(0, Face::Cocoa, kAssistant, "何かマザーを止めなきゃ", "いけないみたいですね。", 1)),
    Authored(Say(1, Face::Cocoa, kAssistant, "博士の話だと、マザーは", "この遺跡のずっと奥に", "いるそうです。", 2)),
    Authored(Say(2, Face::Cocoa, kAssistant, "…気を付けて下さいね。", 3)),
    Authored(Say(3, Face::Cocoa, kAssistant, "ココア淹れて、", "待ってますから。", 11)),
    EndTalk(11, kNoFlag),
};

// Unlike every other assistant table, this one ends at step 4 by setting AssistantFarewellHeard.
// That flag is separate from the scientist's ScientistFarewellHeard, so each farewell is recorded
// on its own.
const TalkStep kAssistant21FarewellSteps[] = {
    Say(0, Face::Cocoa, kAssistant, kWelcome, 1),
    Authored(Say(1, Face::Cocoa, kAssistant, "私と博士はもうすぐ", "ここを離れるつもりです。", 2)),
    Authored(Say(2, Face::Cocoa, kAssistant, "研究の続きは、", "もっと別の場所で", "やるそうです。", 3)),
    Authored(Say(3, Face::Cocoa, kAssistant, "…皆さんのこと、", "忘れません。", "ココア派の仲間ですから。", 4)),
    EndTalk(4, StoryFlag::AssistantFarewellHeard),
};

// The assistant's talk after her farewell: two lines, 0 → 1 → 2, and an EndTalk with kNoFlag.
const TalkStep kAssistant21AfterFarewellSteps[] = {
    Authored(Say(0, Face::Cocoa, kAssistant, "皆さんは、まだやる事が", "あるんですよね。", 1)),
    Authored(Say(1, Face::Cocoa, kAssistant, "…いってらっしゃい。", 2)),
    EndTalk(2, kNoFlag),
};

}  // namespace

// Each table pairs a quoted label with its step array. Only this table and the two below that take
// a third argument get a list of room-handled step ids. Those ids appear as next targets but have
// no rows. For this table, CocoaFetchesTea through CocoaGoesBack, plus End, are listed as
// room-handled.
const TalkTable kLabEntryTalk = MakeTalkTable("room 60: the first visit", kLabEntrySteps, kLabEntryOwnSteps);
const TalkTable kTeaMachineTalk = MakeTalkTable("room 60: the tea machine", kTeaMachineSteps, kTeaMachineOwnSteps);
// No room-handled steps are passed here. Every id this talk reaches, 0, 1 and 2, has its own row,
// and step 2 is the EndTalk.
const TalkTable kSealedDoorTalk = MakeTalkTable("room 60: the sealed door", kSealedDoorSteps);

const TalkTable kScientistTalk13 = MakeTalkTable("room 60: the scientist, stage 13", kScientist13Steps);
const TalkTable kScientistTalk15 = MakeTalkTable("room 60: the scientist, stage 15", kScientist15Steps);
const TalkTable kScientistTalk17 = MakeTalkTable("room 60: the scientist, stage 17", kScientist17Steps);
// The long stage-19 talk, the one that sets ScientistLongTalkHeard when it finishes.
const TalkTable kScientistTalk19Long = MakeTalkTable("room 60: the scientist, stage 19", kScientist19LongSteps);
const TalkTable kScientistTalk19Short =
    MakeTalkTable("room 60: the scientist, stage 19 again", kScientist19ShortSteps);
// The only scientist table given room-handled steps. The orb test and the turn to the door run
// outside the step array, as the list above it sets out.
const TalkTable kScientistTalk21Orbs =
    MakeTalkTable("room 60: the scientist, the orbs", kScientist21OrbsSteps, kScientist21OrbsOwnSteps);
const TalkTable kScientistTalk21DoorOpen =
    MakeTalkTable("room 60: the scientist, the door open", kScientist21DoorOpenSteps);
const TalkTable kScientistTalk21Mother = MakeTalkTable("room 60: the scientist, the mother", kScientist21MotherSteps);
// The farewell steps run out of id order, as their comment lists. Its EndTalk at step 10 sets
// ScientistFarewellHeard.
const TalkTable kScientistTalk21Farewell =
    MakeTalkTable("room 60: the scientist, the farewell", kScientist21FarewellSteps);
const TalkTable kScientistTalk21AfterFarewell =
    MakeTalkTable("room 60: the scientist, after the farewell", kScientist21AfterFarewellSteps);

// Assistant tables, one per stage and then one per stage-21 condition. None of them is given
// room-handled steps, so every id each one reaches has its own row.
const TalkTable kAssistantTalk13 = MakeTalkTable("room 60: the assistant, stage 13", kAssistant13Steps);
const TalkTable kAssistantTalk15 = MakeTalkTable("room 60: the assistant, stage 15", kAssistant15Steps);
const TalkTable kAssistantTalk17 = MakeTalkTable("room 60: the assistant, stage 17", kAssistant17Steps);
const TalkTable kAssistantTalk19 = MakeTalkTable("room 60: the assistant, stage 19", kAssistant19Steps);
const TalkTable kAssistantTalk21Orbs = MakeTalkTable("room 60: the assistant, the orbs", kAssistant21OrbsSteps);
const TalkTable kAssistantTalk21DoorOpen =
    MakeTalkTable("room 60: the assistant, the door open", kAssistant21DoorOpenSteps);
const TalkTable kAssistantTalk21Mother = MakeTalkTable("room 60: the assistant, the mother", kAssistant21MotherSteps);
// The only assistant table whose end sets a story flag: AssistantFarewellHeard, set at step 4.
const TalkTable kAssistantTalk21Farewell =
    MakeTalkTable("room 60: the assistant, the farewell", kAssistant21FarewellSteps);
const TalkTable kAssistantTalk21AfterFarewell =
    MakeTalkTable("room 60: the assistant, after the farewell", kAssistant21AfterFarewellSteps);
