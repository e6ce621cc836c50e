// The talks of the sky fortress: the hall of the last fight (room 170), the
// falling deck (room 171) and the ending flight (room 175), the flight
// there and the gate (rooms 156 and 157).
#include "events/talk/talks.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kLuna = 1;
constexpr int8_t kLunaTimid = 2;
constexpr int8_t kLunaTired = 3;
constexpr int8_t kHakase = 4;
constexpr int8_t kHakaseSerious = 6;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;
constexpr int8_t kJii = 21;

// ---- Room 170: the hall of the last fight ------------------------------------

const TalkStep kLastHallIntroSteps[] = {
    Authored(Say(10, kMimiiAngry, "[ 気合のミミィ ]", "あ、いた！！", "ルナと、じいさん！", 11)),
    Authored(Say(11, kJii, "[ 黒幕のじい ]", "ふん、やはりこの程度の", "足止めでは無理じゃったか。", 13)),
    Say(13, kHakase, "[ 心配のハカセ ]", "ルナ、大丈夫かい！？", 14),
    Authored(Say(14, kLunaTired, "[ 衰弱のルナ ]", "うぅ……。", "みんな…来ちゃダメ…。", 15)),
    Say(15, kMimiiAngry, "[ 怒りのミミィ ]", "あんたルナに何したの！？", 16),
    Authored(Say(16, kJii, "[ 黒幕のじい ]", "殿下がなかなか強情でな、", "少々力を使わせて頂いた。", "鍵はもう開いたがのう。", 17)),
    Say(20, kMimiiAngry, "[ 心配のミミィ ]", "ルナ！！", 21),
    Authored(Say(21, kJii, "[ 黒幕のじい ]", "ふはは、安い友情じゃ。", "だが、それも今日で終わりよ。", 22)),
    Authored(Say(22, kJii, "[ 黒幕のじい ]", "この要塞が目覚めれば、", "地上も王国も", "ワシのものじゃ。", 23)),
    Authored(Say(23, kJii, "[ 黒幕のじい ]", "ニンゲンの力を継ぐのは", "このワシただ一人！", 24)),
    Authored(Say(24, kMimiiAngry, "[ 怒りのミミィ ]", "zudがあんたなんかに", "負けるわけないでしょ！", 25)),
    Authored(Say(25, kMimii, "[ 心配のミミィ ]", "…ルナ、大丈夫？", "立てる？", 26)),
    Authored(Say(26, kLunaTired, "[ 衰弱のルナ ]", "みんな…その…", "ごめんね…私のせいで…。", 27)),
    Authored(Say(27, kMimiiGlad, "[ 笑顔のミミィ ]", "大丈夫！", "あとはzudに任せなさい！", 28)),
    Ask(28, "まかせろ。（渋い声で）", "まかせろ。（優しい声で）", "まかせろ。（甘い声で）", 29, 29, 29),
    Authored(Say(29, kLuna, "[ 微笑むルナ ]", "……うん。", "ありがとう、zud。", 30)),
    Authored(Say(30, kJii, "[ 黒幕のじい ]", "茶番はそこまでじゃ、", "見るがいい！", 31)),
    Say(32, kHakaseSerious, "[ 驚愕のハカセ ]", "な、何だコイツは！？", 33),
    Authored(Say(33, kJii, "[ 黒幕のじい ]", "ニンゲンの残した決戦兵器", "その力、とくと味わえ！", 34)),
    Authored(Say(36, kJii, "[ 決戦のじい ]", "ニンゲンの支配がある限り、", "我らに未来は無い！", 37)),
    Authored(Say(37, kJii, "[ 決戦のじい ]", "ならばその遺産ごと、", "ワシが全てを支配するまで！", 38)),
    Authored(Say(38, kMimiiAngry, "[ 反抗のミミィ ]", "私達の未来にニンゲンなんて", "関係ないわよ！", 39)),
    Authored(Say(39, kHakase, "[ 反抗のハカセ ]", "あなたに未来を決められる", "筋合いはない！", 40)),
    Say(40, kLuna, "[ 頼るルナ ]", "…zud、お願い！", 41),
    Say(42, kJii, "[ 決戦のじい ]", "いくぞ！", 43),
};
// The set-up, the landing, the moves, the waits, the fall and the end.
const int16_t kLastHallIntroOwnSteps[] = {0, 1, 6, 7, 8, 9, 17, 18, 19, 31, 34, 35, 41, 43};

const TalkStep kLastHallAfterSteps[] = {
    Authored(Say(1, kJii, "[ 驚愕のじい ]", "おぉ…お！！", "ワシの兵器が…！？", 2)),
    Authored(Say(2, kJii, "[ 驚愕のじい ]", "馬鹿な…", "こんな子供らに…！", 3)),
    Say(3, kMimiiAngry, "[ 大声のミミィ ]", "よっしゃあーーー！！", 4),
    Authored(Say(4, kHakase, "[ 喜びのハカセ ]", "やった…！", "やったよ、zud！", 5)),
    Authored(Say(5, kLuna, "[ 交渉のルナ ]", "…お願い、もうやめて。", "じい、一緒に帰ろう？", 6)),
    Authored(Say(6, kJii, "[ 怒りのじい ]", "ぬぅ、小娘がワシに情けを", "かけるつもりか…！", 7)),
    // Step 7 warps the machine and opens this message in the same frame.
    Authored(Say(8, kJii, "[ 怒りのじい ]", "貴様らニンゲンを継ぐ者が", "おる限り、ワシは…！", 9)),
    Authored(Say(9, kHakaseSerious, "[ 慌てるハカセ ]", "ま、まずいよ！！", "エネルギーが暴走してる！", 10)),
    Say(10, kMimiiAngry, "[ 慌てるミミィ ]", "な、何とかなんないの！？", 11),
    Authored(Say(11, kHakaseSerious, "[ 慌てるハカセ ]", "待って、下手に攻撃したら", "要塞ごと吹き飛ぶ！", 12)),
    Say(18, kJii, "[ 驚愕のじい ]", "な…なんじゃとぉ！！", 19),
};
// The set-up, the warp, the charge, the rescue and the beam.
const int16_t kLastHallAfterOwnSteps[] = {0, 7, 12, 13, 14, 15, 16, 17, 19, 20};

}  // namespace

const TalkTable kLastHallIntroTalk =
    MakeTalkTable("room 170: the last hall's intro", kLastHallIntroSteps, kLastHallIntroOwnSteps);
const TalkTable kLastHallAfterTalk =
    MakeTalkTable("room 170: after the war machine", kLastHallAfterSteps, kLastHallAfterOwnSteps);
