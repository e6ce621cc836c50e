// The talks of the palace's back entrance: the elevator found at the stop
// (room 106), the attendant ココ joining the party (room 110), the notice at
// the hub's locked door (room 111), the warrior ホロ before and after his
// fight (room 135) and ココ's plan before the throne room (room 136).
#include "story/talk/talks.h"

#include "frame/assets.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
// These are raw faceImages numbers, not the Face:: names the ruins talks use, so each must match
// that table's order. The gaps between them (4, 7 to 9, 11 to 12, 23 to 24) are entries these
// talks never use.
constexpr int8_t kHakase = 4;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;
constexpr int8_t kKoko = 11;
constexpr int8_t kKokoCrying = 12;
constexpr int8_t kHoro = 23;
constexpr int8_t kHoroThinking = 24;

// The epithets of the reply before the clash.
constexpr int8_t kAllOut = 28;
// Passed to the Ask at step 16 in answer order: the first answer gets 28, the second 29 and the
// third 30.
constexpr int8_t kVictoryCall = 29;
constexpr int8_t kTaunting = 30;

// Nameplate of the faceless narration steps, paired with kNoFace. Because it sits in the unnamed
// namespace, it is this file's own copy and does not clash with the same-named constants of the
// other talk files.
const char* const kVoiceOfHeaven = "[ 天の声 ]";

// Each Say takes its own step id first and the id of the step that follows last, so ids need not
// run in order. Here the talk goes FirstWords, 3, 6, 7 and on to 14, and step 14's last argument
// hands over to FriendsLeave.
const TalkStep kElevatorFoundSteps[] = {
    Say(ElevatorFoundTalk::FirstWords, kMimii, "[ 発見のミミィ ]", "あ！えれべぇたぁ！", "さりげなくまぎれてる！", 3),
    Authored(Say(3, kHakase, "[ 安堵のハカセ ]", "あ、ホントだ！", "これでいつでも村に戻れるね。", 6)),
    Authored(Say(6, kMimiiGlad, "[ 幸運のミミィ ]", "こんな本番直前で見つかる", "なんてラッキーね！", 7)),
    Authored(Say(7, kHakase, "[ 疑惑のハカセ ]", "（出来すぎてるよなぁ…", "　誰かの罠だったりして）", 8)),
    Authored(Say(8, kMimii, "[ 疑問のミミィ ]", "…にしても、王国って", "どこにあるのよ？", 9)),
    Authored(Say(9, kHakase, "[ 奇襲にこだわるハカセ ]", "お城の向こう側に見えるよ。", "ここはお城の真裏だね。", 10)),
    Authored(Say(10, kMimii, "[ 疑問のミミィ ]", "奇襲しやすい場所にお城を", "建てるなんて、", "変な王様ね。", 11)),
    Authored(Say(11, kHakase, "[ 考察のハカセ ]", "…確かに、おかしいな。", "まるで入ってくれと", "言わんばかりだ。", 12)),
    Authored(Say(12, kMimii, "[ 失態のミミィ ]", "あー、ごめん。", "余計なこと言ったかも。", 13)),
    Authored(Say(13, kHakase, "[ 切り替え下手なハカセ ]", "んー…仕方ないか。", "気にしても始まらないね。", 14)),
    Authored(Say(14, kMimiiGlad, "[ まとめるミミィ ]", "さーっと準備して戻って", "くるわよ！", ElevatorFoundTalk::FriendsLeave)),
};
// Lists each id the lines jump to without defining it. Here that is only FriendsLeave, the target
// of step 14.
const int16_t kElevatorFoundOwnSteps[] = {ElevatorFoundTalk::FriendsLeave};

// Runs in two stretches. FirstWords and 6 lead to KokoRuns, which no step here defines, and the
// lines take up again at KokoSpeaks, running 11 to 40 before ending on Leave. Steps 12 and 14 both
// use the [ 直感のミミィ ] plate with different faces, so plate and face are chosen apart.
const TalkStep kKokoJoinsSteps[] = {
    Say(KokoJoinsTalk::FirstWords, kMimiiAngry, "[ 失態のミミィ ]", "あ！入り口が閉められた！", "何で！？", 6),
    Say(6, kHakase, "[ 嫌な予感のハカセ ]", "勝手に閉まった…？", "まさか…", KokoJoinsTalk::KokoRuns),
    Say(KokoJoinsTalk::KokoSpeaks, kKoko, "[ 半泣きのココ ]", "いたた…。", 11),
    Say(11, kKoko, "[ 半泣きのココ ]", "ごめんなさ…え！？", 12),
    Authored(Say(12, kMimii, "[ 直感のミミィ ]", "ちょっと待って！", "あなた、ルナの付き人の", "ココでしょ？", 13)),
    Say(13, kKoko, "[ 混乱のココ ]", "え？どうしてそれを…？", 14),
    Authored(Say(14, kMimiiGlad, "[ 直感のミミィ ]", "やっぱりそうだ！", "ルナから聞いてたのよ！", 15)),
    Authored(Say(15, kKoko, "[ 混乱のココ ]", "ど、どうやってここに！？", "地上の方ですよね！？", 16)),
    Authored(Say(16, kMimiiGlad, "[ 友情のミミィ ]", "ルナを助けに来たの！", "私達、ルナの友達よ！", 17)),
    Say(17, kHakase, "[ 冷静なハカセ ]", "そういうことです。", 18),
    Authored(Say(18, kKoko, "[ 混乱のココ ]", "（ほ、本当に地上から…！", "　姫様のお友達が…！）", 19)),
    Authored(Say(19, kKoko, "[ 説明のココ ]", "い、今、王の間で姫様が", "リベロに捕らわれて", "いるんです！", 20)),
    Authored(Say(20, kKokoCrying, "[ 説明のココ ]", "早く何とかしないと、", "姫様の力で兵器が", "目覚めてしまいます！", 21)),
    Authored(Say(21, kKokoCrying, "[ 説明のココ ]", "でも、ここは王宮の裏口…", "簡単には進めません。", 22)),
    Authored(Say(22, kHakase, "[ 疑問のハカセ ]", "やっぱり裏口なんだ…。", "それで勝手に閉まったのか。", 23)),
    Say(23, kKoko, "[ 説明のココ ]", "ええ、裏口は非常口の他に、", "侵入者用の罠としても", "作られています。", 24),
    Say(24, kKoko, "[ 説明のココ ]", "侵入者があった場合は、", "自動で入り口が閉まるように", "なっているんです。", 25),
    Say(25, kMimiiAngry, "[ 衝撃のミミィ ]", "なぬー！", 26),
    Say(26, kKokoCrying, "[ 涙目のココ ]", "複雑な造りな上、警備ロボも", "多数配備されています！", "そして、何よりカギです！", 27),
    Say(27, kHakase, "[ 疑問のハカセ ]", "カギ？", 28),
    Say(28, kKokoCrying, "[ 涙目のココ ]", "ええ、こちらから王の間に", "行くためにはカギが必要", "なんです…、でも、", 29),
    Say(29, kKokoCrying, "[ 涙目のココ ]", "どこにあるか分からない", "んです！宝箱に入っている", "のは確かなんですけど…。", 30),
    Say(30, kMimiiAngry, "[ 気合のミミィ ]", "じゃ、探すしかないわね！", 31),
    Authored(Say(31, kHakase, "[ 疑問のハカセ ]", "…ちなみに、兵士とかは", "いないんですか？", 32)),
    Authored(Say(32, kKoko, "[ 説明のココ ]", "兵はリベロの側近を除き、", "ほとんどが城下の守りに", "出払っています。", 33)),
    Authored(Say(33, kKoko, "[ 説明のココ ]", "まさか地上から裏口に", "来る人がいるなんて、", "誰も思っていませんから。", 34)),
    Authored(Say(34, kKoko, "[ 説明のココ ]", "警備はロボに任せきり", "なんです。", 35)),
    Authored(Say(35, kHakase, "[ 納得のハカセ ]", "なるほど、前例すらないから", "油断してるってわけか。", 36)),
    Say(36, kMimiiGlad, "[ まとめるミミィ ]", "ある意味ラッキーね！", 37),
    Authored(Say(37, kKoko, "[ お願いココ ]", "わ、私も御一緒します！", "姫様を助けたいんです！", 38)),
    Say(38, kMimiiGlad, "[ 紹介のミミィ ]", "うん、一緒に行こ！", 39),
    Authored(Say(39, kKoko, "[ 紹介のココ ]", "わ、私は姫様の付き人の", "ココといいます。", "戦いは…弱いですけど。", 40)),
    Say(40, kHakase, "[ 弱いと言われたハカセ ]", "（僕はもうツッコまないぞ。）", KokoJoinsTalk::Leave),
};
// Both are targets the lines reach but do not define: KokoRuns, between step 6 and KokoSpeaks, and
// Leave, after step 40.
const int16_t kKokoJoinsOwnSteps[] = {KokoJoinsTalk::KokoRuns, KokoJoinsTalk::Leave};

// Uses plain ids 0 and 1 instead of named ones. The single line at 0 passes to EndTalk at 1, which
// sets no story flag (kNoFlag), and every target is defined here.
const TalkStep kKeyDoorNoticeSteps[] = {
    Say(0, kNoFace, kVoiceOfHeaven, "カギがかかっている。", "どこかでカギを見つけよう。", 1),
    EndTalk(1, kNoFlag),
};

// Ids follow the chaining, not their values. Step 15 goes to 161, 162, 163, 165, 166, then 160 and
// back down to 16, the Ask. All three answers lead to Clash, so the choice changes only the
// epithet. After Clash the lines resume at AfterClash and run 22, 24, 36, 25, 26 and 28 to
// FriendsLeave.
const TalkStep kWarriorIntroSteps[] = {
    Say(WarriorIntroTalk::FirstWords, kHoro, "[ 待ち構えるホロ ]", "やはり君達か…。", 11),
    Say(11, kMimiiAngry, "[ 敵意のミミィ ]", "あぁーー！！", "あんたはっ！？", 13),
    Say(13, kKoko, "[ 心配のココ ]", "ホロ…！", 14),
    Authored(Say(14, kHoro, "[ 待ち構えるホロ ]", "ココ、お前は彼らに手を", "貸すというのか。", 15)),
    Say(15, kKoko, "[ 決意表明のココ ]", "わ、私は姫様の味方です！", 161),
    Say(161, kHoroThinking, "[ 考えるホロ ]", "……そうか。", 162),
    Say(162, kHoroThinking, "[ 考えるホロ ]", "（私だけ…か）", 163),
    Say(163, kMimiiAngry, "[ 身構えるミミィ ]", "何よ、やる気！？", 165),
    Say(165, kHakase, "[ 焦りのハカセ ]", "ちょ、ちょっとミミィ！", 166),
    Authored(Say(166, kHoroThinking, "[ 切り替えのホロ ]", "どうやってここまで来たのか", "は知らんが、ここから先へは",
                 "行かせん。", 160)),
    Say(160, kHoro, "[ 本気のホロ ]", "一度忠告したはずだ…", "今度は手加減などせんぞ！", 16),
    Ask(16, "望むところだ！！", "今度は勝つ！！", "やっぱり顔に傷はベタですよ。", kAllOut, kVictoryCall, kTaunting,
        WarriorIntroTalk::Clash, WarriorIntroTalk::Clash, WarriorIntroTalk::Clash),
    Say(WarriorIntroTalk::AfterClash, kHoro, "[ 本気のホロ ]", "……！", 22),
    Say(22, kHakase, "[ 驚愕のハカセ ]", "ひええぇぇぇ…え？", "は、弾いた！！", 24),
    Authored(Say(24, kHoro, "[ 本気のホロ ]", "…なるほど、前回は殿下を", "守るために剣を振るって", "いなかったか。", 36)),
    Authored(Say(36, kHoro, "[ 本気のホロ ]", "今の一撃、以前の君とは", "まるで別人だな。", 25)),
    Say(25, kKoko, "[ 驚愕のココ ]", "ホ、ホロの攻撃を…！", 26),
    Say(26, kMimiiAngry, "[ 勢いのミミィ ]", "よっしゃあぁー！！", 28),
    Say(28, kHoro, "[ 本気のホロ ]", "……面白い。", "全ゾルネを踏破した実力、", "見せてみろッ！！", WarriorIntroTalk::FriendsLeave),
};
// Clash sits between the Ask and AfterClash, and FriendsLeave follows step 28.
const int16_t kWarriorIntroOwnSteps[] = {WarriorIntroTalk::Clash, WarriorIntroTalk::FriendsLeave};

const TalkStep kWarriorAfterSteps[] = {
    Say(WarriorAfterTalk::Narration, kHoro, "[ 敗北のホロ ]", "ぐっ……！", 119),
    Say(119, kMimiiAngry, "[ 興奮のミミィ ]", "やったわ！！", "zudの勝ちよ！！", 100),
    Say(100, kKoko, "[ 驚愕のココ ]", "ホロに勝った…！？", 101),
    Say(101, kHakase, "[ 喜びのハカセ ]", "す、すごいや！！", 102),
    Say(102, kHoroThinking, "[ 敗北のホロ ]", "ここまでか…。", 1),
    Authored(Say(1, kKoko, "[ 疑問のココ ]", "ホロ……。", "どうしてリベロなんかに", "付いたんですか？", 2)),
    Authored(Say(2, kKoko, "[ 疑問のココ ]", "あなたは誰よりも", "王家に忠実だったのに…。", 3)),
    Authored(Say(3, kHoroThinking, "[ 敗北のホロ ]", "…兵器を起動する力が", "王国を救うと聞いた。", 4)),
    Authored(Say(4, kHoroThinking, "[ 敗北のホロ ]", "地下の資源は、もう", "長くはもたないのだ。", 5)),
    Authored(Say(5, kHoro, "[ 敗北のホロ ]", "資源不足と聞いて、私は", "殿下の力に頼るしか", "ないと思った…。", 7)),
    Authored(Say(7, kHoro, "[ 敗北のホロ ]", "だが、それは殿下を", "犠牲にする道だった。", 8)),
    Authored(Say(8, kKoko, "[ ショックのココ ]", "そんな！", "姫様を犠牲にだなんて…！", 9)),
    Authored(Say(9, kKoko, "[ ショックのココ ]", "姫様はそんなこと", "望んでいません！", 10)),
    Authored(Say(10, kKoko, "[ ショックのココ ]", "ホロだって、本当は", "分かっているはずです！", 11)),
    Say(11, kHoroThinking, "[ 吹っ切れたホロ ]", "…分かっている。", 12),
    Authored(Say(12, kHoro, "[ 吹っ切れたホロ ]", "地上と地下が争うなど、", "殿下が一番望まぬこと。", 13)),
    Authored(Say(13, kHoro, "[ 吹っ切れたホロ ]", "この少年達を見て、", "ようやく目が覚めた。", WarriorAfterTalk::Hope)),
    Say(WarriorAfterTalk::Hope, kKoko, "[ 安心のココ ]", "ホロ…！", "それじゃあ…", WarriorAfterTalk::Music),
    Authored(Say(WarriorAfterTalk::AfterHope, kHoroThinking, "[ 複雑なホロ ]", "…今さら殿下の下には", "戻れぬ。", 16)),
    Authored(Say(16, kKoko, "[ 必死のココ ]", "そんなこと…！", "姫様はきっと許して…", 17)),
    Authored(Say(17, kHoroThinking, "[ 複雑なホロ ]", "…それでは、私は自分を", "許せんのだ。", 18)),
    Authored(Say(18, kHoro, "[ 複雑なホロ ]", "私は…私に出来ることを", "する。", 19)),
    Say(19, kKoko, "[ 疑問のココ ]", "出来ること…？", 20),
    Say(20, kHoro, "[ 決意のホロ ]", "少年…zudと言ったか。", "ここは任せたぞ。", "殿下を頼む…。", WarriorAfterTalk::Vanishes),
    Say(WarriorAfterTalk::AfterVanish, kKoko, "[ 慌てるココ ]", "ホロ！", 23),
    Say(23, kHakase, "[ よく分からないハカセ ]", "ど、どこに行ったんだろう？", 24),
    Authored(Say(24, kMimii, "[ 前進のミミィ ]", "どこだろうと関係ないわ！", "ルナの所へ急ぎましょ！", 25)),
    Say(25, kHakase, "[ 納得のハカセ ]", "う、うん。", 26),
    Say(26, kKoko, "[ 心配なココ ]", "（ホロ…）", 27),
    CloseWindow(27, kSndParry, 28),
    Say(28, kNoFace, kVoiceOfHeaven, "度重なる死線を越え、", "zudは空中ダッシュの", "秘訣を得た！", 29),
    Say(29, kNoFace, kVoiceOfHeaven, "ジャンプ中に３回まで", "発動出来るようになったぞ！", "微妙とか言わないで！", WarriorAfterTalk::LastTalkSound),
};
// The talk sounds, the music after the hope, the warrior's exit and the end
// are the room's own.
const int16_t kWarriorAfterOwnSteps[] = {WarriorAfterTalk::Music, WarriorAfterTalk::Vanishes,
                                         WarriorAfterTalk::LastTalkSound};

// Runs as one stretch: FirstWords, 3, 6, 7, 8, 9, then FadeOut. The lines stop mid-plan at 9.
const TalkStep kThroneDoorPlanSteps[] = {
    Say(ThroneDoorPlanTalk::FirstWords, kKoko, "[ 案内のココ ]", "ここです！この扉の", "向こうが王の間です！", 3),
    Authored(Say(3, kMimii, "[ 気合のミミィ ]", "ここにルナがいるのね！", "待ってなさいよ、ルナ！", 6)),
    Authored(Say(6, kHakase, "[ 心配のハカセ ]", "でも、このまま突っ込んで", "大丈夫かな？", "中にはリベロがいるんだよ。", 7)),
    Authored(Say(7, kKoko, "[ 心配のココ ]", "た、確かにそうですね…", "では、私に考えがあります。", 8)),
    Say(8, kMimii, "[ 疑問のミミィ ]", "考え？", 9),
    Authored(Say(9, kKoko, "[ 策士のココ ]", "いいですか…", "まず私が先に入って…", ThroneDoorPlanTalk::FadeOut)),
};
// FadeOut is the only id that step 9 reaches and the table lacks.
const int16_t kThroneDoorPlanOwnSteps[] = {ThroneDoorPlanTalk::FadeOut};

}  // namespace

// Each table pairs a label naming its room and scene with its steps and, where the lines hand off
// to the room, the ids listed as the room's own.
const TalkTable kElevatorFoundTalk =
    MakeTalkTable("room 106: the elevator found", kElevatorFoundSteps, kElevatorFoundOwnSteps);
const TalkTable kKokoJoinsTalk = MakeTalkTable("room 110: the attendant joins", kKokoJoinsSteps, kKokoJoinsOwnSteps);
// Built without an own-steps list, unlike the other five tables here, because its steps reach no
// id outside the table.
const TalkTable kKeyDoorNoticeTalk = MakeTalkTable("room 111: the locked door", kKeyDoorNoticeSteps);
// The two room-135 tables are separate arrays, so the ids they share (11, 13, 16, 24 to 26, 28 and
// others) never meet.
const TalkTable kWarriorIntroTalk = MakeTalkTable("room 135: the warrior bars the way", kWarriorIntroSteps, kWarriorIntroOwnSteps);
const TalkTable kWarriorAfterTalk = MakeTalkTable("room 135: the warrior leaves", kWarriorAfterSteps, kWarriorAfterOwnSteps);
const TalkTable kThroneDoorPlanTalk =
    MakeTalkTable("room 136: the plan at the door", kThroneDoorPlanSteps, kThroneDoorPlanOwnSteps);
