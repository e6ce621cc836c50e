// The talks of the sky fortress: the hall of the last fight (room 170), the
// falling deck (room 171) and the ending flight (room 175), the flight
// there and the gate (rooms 156 and 157).
#include "story/talk/talks.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kLuna = 1;
// The numbers index faceImages: each Say row stores its speaker's number in TalkStep::face, and
// RunTalkStep hands it to ShowMessage with the row's plate and lines. Ask rows carry face 0 and
// never use these. One speaker may have several numbers for different moods, as 1, 2 and 3 for ルナ.
// Numbers this file does not name, such as 5 and 10 to 20, are not used here.
constexpr int8_t kLunaTimid = 2;
constexpr int8_t kLunaTired = 3;
constexpr int8_t kHakase = 4;
constexpr int8_t kHakaseSerious = 6;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;
constexpr int8_t kJii = 21;
constexpr int8_t kGanymede = 22;
// kHoro and kHoroThinking alternate within one run of ホロ's rows on the deck (steps 21 to 23 keep
// the plate 顔を向けないホロ), so a row's face and plate are set independently of each other.
constexpr int8_t kHoro = 23;
constexpr int8_t kHoroThinking = 24;
constexpr int8_t kLibero = 25;
constexpr int8_t kLiberoAngry = 26;

// The epithet the last answer on the deck gives, whichever line is taken.
constexpr int8_t kLastEpithet = 32;

// ---- Room 156: the flight to the fortress --------------------------------------

const TalkStep kNightFlightSteps[] = {
    Authored(Say(NightFlightTalk::FirstWords, kMimii, "[ テンション上がるミミィ ]", "おぉー！！", "空飛んでるー！！", 6)),
    Authored(Say(6, kHakaseSerious, "[ 緊張のハカセ ]", "下に見えるのが下の大地か、", "す、すごい高さだね…。", 7)),
    Say(7, kMimii, "[ 弄りのミミィ ]", "何、怖いの？", 8),
    Authored(Say(8, kHakaseSerious, "[ キンチョーのハカセ ]", "コ、コワカなんかないサ！", "ボクは科学者ダカラネ！", 9)),
    Authored(Say(9, kMimii, "[ ツッコミのミミィ ]", "あんた暗いトコと狭いトコも", "ダメだったもんね。", 10)),
    Authored(Say(10, kLiberoAngry, "[ 激昂のリベロ ]", "静かにしていろ！", "操縦の邪魔だ！", 11)),
    Authored(Say(11, kMimii, "[ 弄りのミミィ ]", "あ、センセー、", "あとどのくらいで着くのー？", 12)),
    Say(12, kLiberoAngry, "[ 激昂のリベロ ]", "誰が先生だ！！", 13),
    Authored(Say(13, kLibero, "[ 呆れるリベロ ]", "貴様ら本当に理解して", "いるのか？これから行くのは", "敵の本拠地だぞ。", 14)),
    Authored(Say(14, kMimii, "[ いつも通りのミミィ ]", "分かってるわよ。", "ルナを連れ戻すんでしょ？", 15)),
    Authored(Say(15, kLibero, "[ 呆れるリベロ ]", "言葉で言えばそうだが…", "緊張感というものが無い。", 16)),
    Authored(Say(16, kMimii, "[ いつも通りのミミィ ]", "緊張感って持とうとして", "持てるもんじゃないでしょ？", 17)),
    Authored(Say(17, kLibero, "[ 呆れるリベロ ]", "……こんな奴らにホロや", "ガニメデが敗れたとはな…。", 18)),
    Authored(Say(18, kLibero, "[ 呆れるリベロ ]", "地上の連中は皆", "こうなのか？", 19)),
    Authored(Say(19, kMimii, "[ 納得のミミィ ]", "バトルマニアとか改造マニア", "なら村にいっぱいいるわよ。", 20)),
    Authored(Say(20, kMimiiGlad, "[ 提案のミミィ ]", "でも、お母さんは違うよ？", "今度遊びに来なよ。", 21)),
    Authored(Say(21, kLibero, "[ 呆れるリベロ ]", "馬鹿な、私は地上と馴れ合う", "つもりなど無い。", 22)),
    Say(22, kMimiiAngry, "[ 不満のミミィ ]", "もー…頑固ねぇ。", 23),
    Authored(Say(23, kLibero, "[ 呆れるリベロ ]", "……ふん。", "見えてきたぞ、あれが要塞だ。", 24)),
    Authored(Say(24, kMimiiAngry, "[ 気合のミミィ ]", "よっしゃ！", "待ってなさいよ、じいさん！", NightFlightTalk::FlyOn)),
};
// The set-ups and the flight in before it, the flight on and the end.
const int16_t kNightFlightOwnSteps[] = {NightFlightTalk::FlyOn};

// ---- Room 157: the landing place ------------------------------------------------

const TalkStep kLandingSteps[] = {
    Authored(Say(LandingTalk::FirstWords, kLibero, "[ 真剣なリベロ ]", "外部からうまく侵入", "できたようだな。", 3)),
    Authored(Say(3, kMimiiAngry, "[ 気合のミミィ ]", "よっし！", "乗り込むわよ！", 4)),
    Authored(Say(4, kHakase, "[ 吐きそうなハカセ ]", "うぷっ……", "ちょっと酔った…。", 5)),
    Authored(Say(5, kMimiiAngry, "[ 気合のミミィ ]", "コラァ！！", "しっかりしなさい！", 6)),
    Authored(Say(6, kLibero, "[ 真剣なリベロ ]", "……いいか、私が部下を", "連れてここで待っている。", 7)),
    Say(7, kLibero, "[ 真剣なリベロ ]", "もし一旦帰る必要が", "出来たなら、連れて", "帰ってやる。", 8),
    Authored(Say(8, kLibero, "[ 真剣なリベロ ]", "殿下を…頼んだぞ。", 9)),
    Authored(Say(9, kMimii, "[ 激励のミミィ ]", "あんたもね。", "あとでルナに何か言いなさいよ。", 10)),
    Say(10, kLibero, "[ 真剣なリベロ ]", "…聞くに値すればな。", 11),
    Say(11, kMimiiGlad, "[ 気合のミミィ ]", "ん、十分！", LandingTalk::End),
};
// The turn and the talk sound before it, and the end.
const int16_t kLandingOwnSteps[] = {LandingTalk::End};

// Its first row is step 0, a number LiberoAtTheGateTalk does not name. The choice at step 1 keeps
// the epithet. Only the first answer reaches step 2, whose row leads to FlyBack (7); that step has
// no row here and is the talk's one hand-over step. The other two answers pass through rows 3 and
// 4 to step 6, an EndTalk with kNoFlag, so the event ends with no flag set. EndTalk's next is its
// own step, so that row never moves on. Step 5 has no row, and nothing leads to it.
const TalkStep kLiberoAtTheGateSteps[] = {
    Say(0, kLibero, "[ 偶然居合わせたリベロ ]", "何だ、帰るのか？", 1),
    Ask(1, "ああ、戦略的撤退だ。", "月が…綺麗ですね。", "君が心配で…。", 2, 3, 4),
    Say(2, kLibero, "[ 了解のリベロ ]", "いいだろう。", "だが、忘れるなよ、", "あまり時間はないぞ。",
        LiberoAtTheGateTalk::FlyBack),
    Say(3, kLiberoAngry, "[ 激昂のリベロ ]", "そういうことは女に言え！！", "遊んでいる暇はないんだぞ！", "さっさと行って来い！！", 6),
    Say(4, kLiberoAngry, "[ 激昂のリベロ ]", "いい声で囁くな！！", "気持ちが悪い！！", "さっさと行って来い！！", 6),
    EndTalk(6, kNoFlag),
};
// The flight back to the hangar.
const int16_t kLiberoAtTheGateOwnSteps[] = {LiberoAtTheGateTalk::FlyBack};

// ---- Room 170: the hall of the last fight ------------------------------------

const TalkStep kLastHallIntroSteps[] = {
    Authored(Say(LastHallIntroTalk::FirstWords, kMimiiAngry, "[ 気合のミミィ ]", "あ、いた！！", "ルナと、じいさん！",
                 LastHallIntroTalk::JiiTurns)),
    Authored(Say(LastHallIntroTalk::JiiTurns, kJii, "[ 黒幕のじい ]", "ふん、やはりこの程度の", "足止めでは無理じゃったか。", 13)),
    Say(13, kHakase, "[ 心配のハカセ ]", "ルナ、大丈夫かい！？", 14),
    Authored(Say(14, kLunaTired, "[ 衰弱のルナ ]", "うぅ……。", "みんな…来ちゃダメ…。", 15)),
    Say(15, kMimiiAngry, "[ 怒りのミミィ ]", "あんたルナに何したの！？", 16),
    Authored(Say(16, kJii, "[ 黒幕のじい ]", "殿下がなかなか強情でな、", "少々力を使わせて頂いた。", "鍵はもう開いたがのう。",
                 LastHallIntroTalk::JiiTurnsAway)),
    Say(LastHallIntroTalk::MimiiRuns, kMimiiAngry, "[ 心配のミミィ ]", "ルナ！！", 21),
    Authored(Say(21, kJii, "[ 黒幕のじい ]", "ふはは、安い友情じゃ。", "だが、それも今日で終わりよ。", 22)),
    Authored(Say(22, kJii, "[ 黒幕のじい ]", "この要塞が目覚めれば、", "地上も王国も", "ワシのものじゃ。", 23)),
    Authored(Say(23, kJii, "[ 黒幕のじい ]", "ニンゲンの力を継ぐのは", "このワシただ一人！", 24)),
    Authored(Say(24, kMimiiAngry, "[ 怒りのミミィ ]", "zudがあんたなんかに", "負けるわけないでしょ！", 25)),
    Authored(Say(25, kMimii, "[ 心配のミミィ ]", "…ルナ、大丈夫？", "立てる？", LastHallIntroTalk::LunaTrusts)),
    Authored(Say(LastHallIntroTalk::LunaTrusts, kLunaTired, "[ 衰弱のルナ ]", "みんな…その…", "ごめんね…私のせいで…。", 27)),
    Authored(Say(27, kMimiiGlad, "[ 笑顔のミミィ ]", "大丈夫！", "あとはzudに任せなさい！", 28)),
    Ask(28, "まかせろ。（渋い声で）", "まかせろ。（優しい声で）", "まかせろ。（甘い声で）", 29, 29, 29),
    Authored(Say(29, kLuna, "[ 微笑むルナ ]", "……うん。", "ありがとう、zud。", LastHallIntroTalk::JiiRises)),
    Authored(Say(LastHallIntroTalk::JiiRises, kJii, "[ 黒幕のじい ]", "茶番はそこまでじゃ、", "見るがいい！",
                 LastHallIntroTalk::MachineFalls)),
    Say(LastHallIntroTalk::MachineLanded, kHakaseSerious, "[ 驚愕のハカセ ]", "な、何だコイツは！？", 33),
    Authored(Say(33, kJii, "[ 黒幕のじい ]", "ニンゲンの残した決戦兵器", "その力、とくと味わえ！",
                 LastHallIntroTalk::JiiClimbsIn)),
    Authored(Say(LastHallIntroTalk::JiiGone, kJii, "[ 決戦のじい ]", "ニンゲンの支配がある限り、", "我らに未来は無い！", 37)),
    Authored(Say(37, kJii, "[ 決戦のじい ]", "ならばその遺産ごと、", "ワシが全てを支配するまで！", 38)),
    Authored(Say(38, kMimiiAngry, "[ 反抗のミミィ ]", "私達の未来にニンゲンなんて", "関係ないわよ！", 39)),
    Authored(Say(39, kHakase, "[ 反抗のハカセ ]", "あなたに未来を決められる", "筋合いはない！", LastHallIntroTalk::LunaPleads)),
    Say(LastHallIntroTalk::LunaPleads, kLuna, "[ 頼るルナ ]", "…zud、お願い！", LastHallIntroTalk::FriendsLeave),
    Say(LastHallIntroTalk::Fight, kJii, "[ 決戦のじい ]", "いくぞ！", LastHallIntroTalk::End),
};
// The set-up, the landing and the friends' walk before it, the moves, the
// waits, the fall and the end.
const int16_t kLastHallIntroOwnSteps[] = {LastHallIntroTalk::JiiTurnsAway, LastHallIntroTalk::MachineFalls,
                                          LastHallIntroTalk::JiiClimbsIn, LastHallIntroTalk::FriendsLeave,
                                          LastHallIntroTalk::End};

// The rows form three stretches split by the room's own steps. The first runs from 1 through
// LastWhole (6) to Warp (7). The second runs from AfterWarp (8) through 11 to Charge (12). The
// third is the single row Cry (18), which leads to BeamStart (19). Steps 12 to 17 have no rows, so
// RunTalkStep returns false there and the room's code plays them until it enters Cry.
const TalkStep kLastHallAfterSteps[] = {
    Authored(Say(LastHallAfterTalk::FirstWords, kJii, "[ 驚愕のじい ]", "おぉ…お！！", "ワシの兵器が…！？", 2)),
    Authored(Say(2, kJii, "[ 驚愕のじい ]", "馬鹿な…", "こんな子供らに…！", 3)),
    Say(3, kMimiiAngry, "[ 大声のミミィ ]", "よっしゃあーーー！！", 4),
    Authored(Say(4, kHakase, "[ 喜びのハカセ ]", "やった…！", "やったよ、zud！", 5)),
    Authored(Say(5, kLuna, "[ 交渉のルナ ]", "…お願い、もうやめて。", "じい、一緒に帰ろう？", LastHallAfterTalk::LastWhole)),
    Authored(Say(LastHallAfterTalk::LastWhole, kJii, "[ 怒りのじい ]", "ぬぅ、小娘がワシに情けを", "かけるつもりか…！",
                 LastHallAfterTalk::Warp)),
    // Warp moves the machine and opens this message in the same frame.
    Authored(Say(LastHallAfterTalk::AfterWarp, kJii, "[ 怒りのじい ]", "貴様らニンゲンを継ぐ者が", "おる限り、ワシは…！", 9)),
    Authored(Say(9, kHakaseSerious, "[ 慌てるハカセ ]", "ま、まずいよ！！", "エネルギーが暴走してる！", 10)),
    Say(10, kMimiiAngry, "[ 慌てるミミィ ]", "な、何とかなんないの！？", 11),
    Authored(Say(11, kHakaseSerious, "[ 慌てるハカセ ]", "待って、下手に攻撃したら", "要塞ごと吹き飛ぶ！", LastHallAfterTalk::Charge)),
    Say(LastHallAfterTalk::Cry, kJii, "[ 驚愕のじい ]", "な…なんじゃとぉ！！", LastHallAfterTalk::BeamStart),
};
// The set-up before it, the warp, the charge, the rescue and the beam.
const int16_t kLastHallAfterOwnSteps[] = {LastHallAfterTalk::Warp, LastHallAfterTalk::Charge,
                                          LastHallAfterTalk::BeamStart};

// ---- Room 171: the falling deck ---------------------------------------------------

const TalkStep kDeckIntroSteps[] = {
    Authored(Say(DeckIntroTalk::FirstWords, kMimiiAngry, "[ 脱力のミミィ ]", "あーー……", "死ぬかと思った…。", 11)),
    Authored(Say(11, kHakase, "[ 安堵のハカセ ]", "まさか、君達が助けに来て", "くれるなんて…。", 13)),
    Authored(Say(13, kLuna, "[ 喜びのルナ ]", "ホロ…ガニメデも…", "来てくれたんだね。", 14)),
    Say(14, kHoroThinking, "[ 無言のホロ ]", "………。", 15),
    Authored(Say(15, kGanymede, "[ 謝罪のガニメデ ]", "ゴ無事デ何ヨリデス、ルナ様。", "遅クナッテ申シ訳アリマセン。", 16)),
    Authored(Say(16, kLuna, "[ 喜びのルナ ]", "ううん、謝らないで、", "ありがとう、ガニメデ。", 17)),
    Authored(Say(17, kMimii, "[ 疑問のミミィ ]", "…あんたら、どこかへ", "行ってたんじゃないの？", 18)),
    Authored(Say(18, kGanymede, "[ 説明のガニメデ ]", "コノ要塞ノ動力部ヲ破壊", "シテキマシタ。", 19)),
    Authored(Say(19, kGanymede, "[ 説明のガニメデ ]", "モウスグ、コノ要塞ハ", "空カラ落チマス。", 20)),
    Authored(Say(20, kHoro, "[ 顔を向けないホロ ]", "王国はこの要塞の危険性を", "知りながら、放っておいた。", 21)),
    Authored(Say(21, kHoro, "[ 顔を向けないホロ ]", "私はそれを止めるために", "王国を離れたのです。", 22)),
    Authored(Say(22, kHoroThinking, "[ 顔を向けないホロ ]", "ですが、その為に殿下を", "危険な目に遭わせてしまった。", 23)),
    Authored(Say(23, kHoro, "[ 顔を向けないホロ ]", "私に殿下の前に立つ", "資格はありません。", 24)),
    Say(24, kLunaTimid, "[ 静かなルナ ]", "…ホロ、こっちを向いて。", DeckIntroTalk::HoroFaces),
    Say(DeckIntroTalk::HoroFaces, kHoro, "[ 考えるホロ ]", "殿下…私は……", 26),
    Authored(Say(26, kLuna, "[ 笑顔のルナ ]", "おかえりなさい…、", "ホロ。", 27)),
    Say(27, kHoro, "[ 考えるホロ ]", "殿下……。", 28),
    Authored(Say(28, kHoroThinking, "[ 考えるホロ ]", "…ただいま、", "戻りました。", 29)),
    Authored(Say(29, kHoro, "[ 決意のホロ ]", "…はい。", "この命に代えても、", "殿下をお守りします。", 30)),
    Authored(Say(30, kMimiiGlad, "[ 笑顔のミミィ ]", "よーし、綺麗にまとまった", "ところで、脱出しよっか！", 31)),
    Authored(Say(31, kHakase, "[ 慌てるハカセ ]", "完全に動力が落ちたら", "この要塞ごと墜落するよ！", 32)),
    Authored(Say(32, kGanymede, "[ 説明のガニメデ ]", "大丈夫デス。", "皆サンハ私ガ運ビマス。", 33)),
    Say(33, kHoro, "[ 察知のホロ ]", "……！", DeckIntroTalk::BeamSound),
    Say(DeckIntroTalk::HoroWounded, kHoro, "[ 負傷のホロ ]", "ぐ…！！", 37),
    Authored(Say(37, kLunaTimid, "[ 戸惑いのルナ ]", "え…！？", "ホロ！？", DeckIntroTalk::PanToMachine)),
    Say(DeckIntroTalk::JiiCurses, kJii, "[ 狂気のじい ]", "逃が…すかァ…！！", DeckIntroTalk::PanBack),
    Authored(Say(DeckIntroTalk::Escape, kMimiiAngry, "[ 衝撃のミミィ ]", "あいつまだ動いてる！！", "逃げるわよ、ガニメデ！",
                 DeckIntroTalk::GanymedeDash)),
    Authored(Say(DeckIntroTalk::GanymedeAnswers, kGanymede, "[ 決意のガニメデ ]", "勿論ソノツモリデス！", "皆サン、乗ッテクダサイ！", 44)),
    Authored(Say(44, kHoro, "[ 決意のホロ ]", "待て！！", "私が奴を食い止める。", 45)),
    Authored(Say(45, kHoro, "[ 決意のホロ ]", "お前は殿下達を連れて", "先に行け！", 46)),
    Say(46, kGanymede, "[ 決意のガニメデ ]", "ソンナ体デハ無茶デス！", DeckIntroTalk::PanToCharge),
    Say(DeckIntroTalk::ChargeTalk, kJii, "[ 狂気のじい ]", "全て吹き飛んでしまえ！！", 49),
    Authored(Say(49, kMimiiAngry, "[ 混乱のミミィ ]", "ちょ…ちょっと！！", "zud！？", DeckIntroTalk::PanBackToHero)),
    Say(DeckIntroTalk::AfterLeap, kMimiiAngry, "[ 全力のミミィ ]", "zudーーーー！！", 53),
    Authored(Say(53, kJii, "[ 狂気のじい ]", "…我が身を犠牲にして", "仲間を逃がすか…。", 54)),
    Authored(Say(54, kJii, "[ 狂気のじい ]", "その力…", "やはりニンゲンの兵器よ…！", 55)),
    Authored(Say(55, kJii, "[ 狂気のじい ]", "兵器が兵器を守るとは", "笑わせる…！", 56)),
    Ask(56, "わめくなよ。", "これは俺の力だ。", "お前が言うな。", kLastEpithet, kLastEpithet, kLastEpithet, 57, 57, 57),
    Authored(Say(57, kJii, "[ 狂気のじい ]", "ふ…ふははははは…！", "よかろう、ならば…", DeckIntroTalk::Quake)),
    Authored(Say(DeckIntroTalk::Sinking, kJii, "[ 狂気のじい ]", "この要塞もろとも", "地の底へ沈むがいい！", 60)),
    Authored(Say(60, kJii, "[ 狂気のじい ]", "ワシと共にな！！", DeckIntroTalk::End)),
};
// The fade-in before it, the beam, the pans, the leap, the quake and the
// end.
const int16_t kDeckIntroOwnSteps[] = {
    DeckIntroTalk::BeamSound,   DeckIntroTalk::PanToMachine,  DeckIntroTalk::PanBack, DeckIntroTalk::GanymedeDash,
    DeckIntroTalk::PanToCharge, DeckIntroTalk::PanBackToHero, DeckIntroTalk::Quake,   DeckIntroTalk::End,
};

// There are only three rows: 1 and 2 lead to Charge (3), and Curse (5) leads to Blast (6). Step 4
// has no row, so every frame between Charge and Curse belongs to the room. The table holds only
// the words; the charge, the blast and the end stay in the room's code.
const TalkStep kDeckEndingSteps[] = {
    Authored(Say(DeckEndingTalk::FirstWords, kJii, "[ 狂気のじい ]", "おのれ…！！", "おのれぇ…！！", 2)),
    Authored(Say(2, kJii, "[ 狂気のじい ]", "ワシは…まだ…", "終わらんぞ…！", DeckEndingTalk::Charge)),
    Authored(Say(DeckEndingTalk::Curse, kJii, "[ 狂気のじい ]", "ニンゲンの遺産と共に", "消え去れぇえ！！",
                 DeckEndingTalk::Blast)),
};
// The set-up before it, the charge and the white, the blast, the rescue
// and the end.
const int16_t kDeckEndingOwnSteps[] = {DeckEndingTalk::Charge, DeckEndingTalk::Blast};

// ---- Room 175: the ending flight ----------------------------------------------------

const TalkStep kEndingFlightSteps[] = {
    Authored(Say(EndingFlightTalk::FirstWords, kMimii, "[ ギリギリのミミィ ]", "はーーーーー…。", "間一髪だったわね…。", 40)),
    Authored(Say(40, kMimii, "[ ギリギリのミミィ ]", "まさかあんたが", "迎えに来てくれるなんてね。", 4)),
    Say(4, kLibero, "[ 無言のリベロ ]", "………。", 6),
    Authored(Say(6, kMimiiAngry, "[ 怒りのミミィ ]", "それよりも…", "zud！あんた無茶しすぎ！", 7)),
    Authored(Say(7, kHakase, "[ 擁護のハカセ ]", "でも、zudがああして", "くれなかったら、今頃…。", 8)),
    Authored(Say(8, kMimiiAngry, "[ 怒りのミミィ ]", "分かってる！", "でも心配したんだからね！", 9)),
    Authored(Say(9, kLuna, "[ 感謝のルナ ]", "zud…、みんな…、", "本当にありがとう。", 10)),
    Say(10, kMimiiGlad, "[ 喜びのミミィ ]", "ルナも無事でよかったー！", 11),
    Authored(Say(11, kLiberoAngry, "[ 怒鳴るリベロ ]", "あまりはしゃぐな！", "落ちても知らんぞ！", 12)),
    Authored(Say(12, kMimii, "[ 疑問のミミィ ]", "はーい…、あれ？", "何か後ろから来るわよ？", 13)),
    Say(13, kLunaTimid, "[ 嫌な予感のルナ ]", "え…、まさか！？", EndingFlightTalk::RidersDrift),
    Authored(Say(EndingFlightTalk::RidersTalk, kMimii, "[ ツッコミのミミィ ]", "シュールね…。", "ガニメデにホロが乗ってる…。", 16)),
    Authored(Say(16, kHoro, "[ ガニメデライダーホロ ]", "ニンゲンの歴史は終わった。", "これからは我々の時代です。", 17)),
    Authored(Say(17, kHoro, "[ ガニメデライダーホロ ]", "王国も地上も関係なく、", "共に生きる道を探しましょう。", 35)),
    Authored(Say(35, kHoroThinking, "[ ガニメデライダーホロ ]", "…殿下、私はもう", "迷いません。", 18)),
    Authored(Say(18, kLuna, "[ 考えるルナ ]", "ホロ…。", "うん、一緒に探そう。", 19)),
    Authored(Say(19, kHoro, "[ 先に行くホロ ]", "殿下、先に行っております。", "王国でお待ちしています。", 20)),
    Authored(Say(20, kGanymede, "[ 先に行くガニメデ ]", "了解デス！", "全速力デス！", EndingFlightTalk::RidersDash)),
    Say(EndingFlightTalk::AfterRiders, kMimii, "[ いつものミミィ ]", "せっかちねぇ。", 24),
    Say(24, kHakase, "[ 疑問のハカセ ]", "君はどうするの、リベロ？", 25),
    Authored(Say(25, kLibero, "[ 変わらないリベロ ]", "当然だ。…だが、元々", "私は地上に興味など無い。", 26)),
    Authored(Say(26, kMimiiGlad, "[ 提案のミミィ ]", "じゃあ諦めて、一度地上に", "遊びに来なさいよ！", 27)),
    Authored(Say(27, kLiberoAngry, "[ 激昂のリベロ ]", "だから地上へなど行かんと", "言っているだろう！", 28)),
    Authored(Say(28, kMimiiGlad, "[ 提案のミミィ ]", "ルナも皆連れて来なよ！", "村の皆に紹介するから！", 29)),
    Authored(Say(29, kLuna, "[ 乗り気のルナ ]", "うん！", "絶対に行くね！", 30)),
    Authored(Say(30, kMimiiGlad, "[ 決定のミミィ ]", "よーし、そうと決まれば", "このまま村へ直行よ！", 31)),
    Say(31, kLiberoAngry, "[ 激昂のリベロ ]", "だから行かんと…", 32),
    Say(32, kMimiiGlad, "[ いつものミミィ ]", "レッツゴー！！", EndingFlightTalk::EndingMusic),
};
// The flight in and the music before it, ホロ's and ガニメデ's departure and
// the end.
const int16_t kEndingFlightOwnSteps[] = {EndingFlightTalk::RidersDrift, EndingFlightTalk::RidersDash,
                                         EndingFlightTalk::EndingMusic};

}  // namespace

// MakeTalkTable takes the row count and the hand-over count from the array sizes, so no count is
// kept by hand. This table gets stepCount 20 (FirstWords plus steps 6 to 24) and handOverCount 1.
// In every table in this file, each row's next step either has a row in the same table or is in
// its own list. A step with neither has no row, and RunTalk ends the event at such a step. The
// first row jumps from 3 to 6, so steps 4 and 5 are never reached from here.
const TalkTable kNightFlightTalk = MakeTalkTable("room 156: the night flight", kNightFlightSteps, kNightFlightOwnSteps);
// Ten rows run one after another from FirstWords (2) through 11, then lead to End (12), which the
// room runs. The table itself has no EndTalk row.
const TalkTable kLandingTalk = MakeTalkTable("room 157: the landing", kLandingSteps, kLandingOwnSteps);
// Six rows with one hand-over step, FlyBack. Its EndTalk row at step 6 lets this talk end without
// the room's code, which no other table in this file does.
const TalkTable kLiberoAtTheGateTalk =
    MakeTalkTable("room 157: リベロ at the gate", kLiberoAtTheGateSteps, kLiberoAtTheGateOwnSteps);
// Row order here is not step order: 3 leads to 40, 40 back to 4, and 17 to 35 before 18. This
// works because FindTalkStep looks a row up by its step number wherever it stands. The talk falls
// into three runs, 3 to 13, 15 to 20 and 23 to 32. Each run ends at a step the room runs (14, 21,
// 33), and the room enters the next run at 15 or 23 once its own moves are done. Step 4 leads to
// 6, so 5 has no row.
const TalkTable kEndingFlightTalk = MakeTalkTable("room 175: the ending flight", kEndingFlightSteps, kEndingFlightOwnSteps);
// This is the longest table here, with 41 rows and eight steps handed to the room. The choice at
// 56 passes kLastEpithet for all three answers and sends each to 57, so every line gives the same
// epithet and the talk goes on the same way. The choice at 28 in the last hall's table keeps the
// epithet instead. Some runs are entered in the same frame the room finishes its step:
// GanymedeAnswers (43) after GanymedeDash (42), and Sinking (59) after Quake (58).
const TalkTable kDeckIntroTalk = MakeTalkTable("room 171: the deck's intro", kDeckIntroSteps, kDeckIntroOwnSteps);
// Three rows and two hand-over steps, Charge and Blast.
const TalkTable kDeckEndingTalk = MakeTalkTable("room 171: the ending on the deck", kDeckEndingSteps, kDeckEndingOwnSteps);
// The room enters this table at five steps: FirstWords, MimiiRuns, MachineLanded, JiiGone and
// Fight. No row leads to any of them; the room sets each after its own steps. The choice at 28
// sends all three answers to 29 with the epithet kept, so only the words of the choice differ. The
// last row, Fight (42), leads to End (43), which belongs to the room.
const TalkTable kLastHallIntroTalk =
    MakeTalkTable("room 170: the last hall's intro", kLastHallIntroSteps, kLastHallIntroOwnSteps);
// Seven rows. LastWhole (6) has a row here and is also the step up to which the room draws the
// machine whole. Both sides use the one name, so renumbering it moves both.
const TalkTable kLastHallAfterTalk =
    MakeTalkTable("room 170: after the war machine", kLastHallAfterSteps, kLastHallAfterOwnSteps);
