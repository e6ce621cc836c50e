// The talks of the throne room (room 137) and the palace's front corridor
// (room 138): the audience of the captives, the rescue and じい's betrayal,
// the quake after it and the corridor's right edge.
#include "story/talk/talks.h"
#include "frame/story_flags.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
// ルナ has three faces here, 1 to 3. Each Say below passes one of them as its face argument, so the
// constant it names sets the mood of that line.
constexpr int8_t kLuna = 1;
constexpr int8_t kLunaAngry = 2;
constexpr int8_t kLunaTimid = 3;
// kHakase is used only in the rescue, at steps 22 and 24, and in the quake, at step 4.
constexpr int8_t kHakase = 4;
// ミミィ's faces are 7 to 9. kMimii is used only at rescue step 51 and kMimiiGlad only at rescue step
// 23. Her other lines in the rescue and the quake use kMimiiAngry.
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiGlad = 8;
constexpr int8_t kMimiiAngry = 9;
// kJiiya (10) and kJii (21) belong to two different speakers, じいや and じい, who have separate
// plates. Swapping the constants would put one speaker's face on the other's lines.
constexpr int8_t kJiiya = 10;
// kKoko is used at the rescue's KokoCries and step 100, and at quake step 9.
constexpr int8_t kKoko = 11;
constexpr int8_t kJii = 21;
constexpr int8_t kHoro = 23;
// kHoroThinking is used only at audience step 23. His later thoughts in parentheses, at 30, 34 and
// 35, keep kHoro.
constexpr int8_t kHoroThinking = 24;
constexpr int8_t kLibero = 25;
// Every Libero line of the audience uses kLibero. In the rescue he switches to kLiberoAngry from
// BurstIn onward, except at LiberoWonders.
constexpr int8_t kLiberoAngry = 26;
constexpr int8_t kKing = 27;
// The king switches from kKing to kKingSorrowful at audience step 12 and keeps it through step 15.
// The rescue uses kKingSorrowful at 7 and 54, and kKing at 92 and 102.
constexpr int8_t kKingSorrowful = 28;

// ---- Room 137, stage 19: the audience -------------------------------------------

const TalkStep kThroneAudienceSteps[] = {
    Authored(Say(ThroneAudienceTalk::FirstWords, kLibero, "[ 革命貴族リベロ ]", "いい加減に首を縦に", "振っていただけませんか、", "ルナ姫。", 3)),
    Authored(Say(3, kLunaAngry, "[ 抵抗のルナ ]", "何度言われても地上侵攻の", "手伝いなんてしないわ！", 6)),
    Authored(Say(6, kLibero, "[ 革命貴族リベロ ]", "困りましたね…", "兵器を目覚めさせられるのは", "貴女だけだというのに。", 7)),
    Authored(Say(7, kJiiya, "[ 激昂のじいや ]", "若造がぁああッ！！", "姫様に向かって何という", "口の利き方じゃ！", 8)),
    Authored(Say(8, kNoFace, "[ リベロ派の兵士 ]", "コラ！", "大人しくしていろ！", 9)),
    Authored(Say(9, kLibero, "[ 革命貴族リベロ ]", "…では、王にお尋ねします。", "地上を攻めよと、姫に", "一言命じてはいただけませんか？", 10)),
    Authored(Say(10, kKing, "[ 初登場の王様 ]", "…そうは言わぬ。", "ルナが嫌だと言うのなら、", "ワシも無理にとは言えん。", 11)),
    Authored(Say(11, kKing, "[ 初登場の王様 ]", "王国の民が地上の光を", "望んでおるのは知っておる。", "じゃが…", 12)),
    Authored(Say(12, kKingSorrowful, "[ 初登場の王様 ]", "ワシは争いなど望まぬ。", "地上の者と戦うなど…", 13)),
    Authored(Say(13, kLibero, "[ 革命貴族リベロ ]", "何の解決にもなりませんね。", "望まぬだけで民が救えるなら", "苦労はしません。", 14)),
    Authored(Say(14, kLuna, "[ 伝えるルナ ]", "お父様、地上は優しい方で", "いっぱいなのよ！", "戦う必要なんてないわ！", 15)),
    Say(15, kKingSorrowful, "[ 口無しの王様 ]", "……。", 16),
    Authored(Say(16, kLibero, "[ 革命貴族リベロ ]", "…どうやら、親子共々", "話にならないようですね。", 17)),
    Authored(Say(17, kLunaAngry, "[ 抵抗のルナ ]", "当然よ！", "誰があなたなんかに", "協力するもんですか！", 18)),
    Authored(Say(18, kLibero, "[ 腹黒いリベロ ]", "…貴女はそうでしょう。", "ですが、他の方は", "どうでしょうね？", 19)),
    Say(19, kLunaTimid, "[ 不安がよぎるルナ ]", "え…？", 20),
    Authored(Say(20, kLibero, "[ 腹黒いリベロ ]", "私が何のために彼らを", "ここに連れてきたと", "お思いですか？", 21)),
    Authored(Say(21, kLibero, "[ 腹黒いリベロ ]", "姫が首を縦に振るまで、", "王とじいやには少々", "痛い目を見てもらいます。", 22)),
    Say(22, kHoro, "[ 護衛隊長ホロ ]", "……。", 23),
    Say(23, kHoroThinking, "[ 護衛隊長ホロ ]", "（見てられんな…）", 24),
    Authored(Say(24, kJii, "[ 腹心のじい ]", "ひょひょ、どうされた？", "隊長殿、顔色が優れませんな。", 25)),
    Authored(Say(25, kHoro, "[ 護衛隊長ホロ ]", "…あれも貴方の入れ知恵か。", "人質を取るなど、", "騎士のやることではない。", 26)),
    Authored(Say(26, kJii, "[ 腹心のじい ]", "ひょひょ、そう仰るな。", "全てはリベロ様の", "大業のためですじゃ。", 27)),
    Authored(Say(27, kHoro, "[ 護衛隊長ホロ ]", "あれだけではない。", "姫を連れ戻す手引きも、", "兵器の話を吹き込んだのも…", 28)),
    Authored(Say(28, kHoro, "[ 護衛隊長ホロ ]", "全て貴方ではないのか？", "リベロ殿は貴方の言葉に", "踊らされているように見える。", 29)),
    Authored(Say(29, kJii, "[ 腹心のじい ]", "ひょひょ、隊長殿は怖いのぅ。", "ワシはただの老いぼれ", "ですじゃよ。", 30)),
    Say(30, kHoro, "[ 護衛隊長ホロ ]", "（この男…）", 31),
    CloseWindow(31, kNoSound, ThroneAudienceTalk::Pause),
    Say(ThroneAudienceTalk::AfterPause, kHoro, "[ 護衛隊長ホロ ]", "……？", 34),
    Say(34, kHoro, "[ 護衛隊長ホロ ]", "（気のせいか…？いや…", "　確かに裏口の方から…）", 35),
    Authored(Say(35, kHoro, "[ 護衛隊長ホロ ]", "（…何者かが", "　城に入り込んだか）", 58)),
    CloseWindow(58, kNoSound, ThroneAudienceTalk::End),
};
// The fade-in and the music before it, the wait and the fade-out to room
// 110.
const int16_t kThroneAudienceOwnSteps[] = {ThroneAudienceTalk::Pause, ThroneAudienceTalk::End};

// ---- Room 137, stage 21: the rescue and the betrayal ----------------------------

const TalkStep kThroneRescueSteps[] = {
    Authored(Say(ThroneRescueTalk::FirstWords, kLibero, "[ 卑怯なリベロ ]", "さぁ、どうされます？", "首を縦に振らねば、", "王の身がどうなるか…", 3)),
    Authored(Say(3, kLunaTimid, "[ 抵抗のルナ ]", "う……、でも……", "地上のみんなを", "傷つけるなんて…", 6)),
    Authored(Say(6, kJiiya, "[ 抵抗のじいや ]", "姫様ぁああッ！", "こやつの言うことなど", "聞いてはなりませぬぞ！", 7)),
    Say(7, kKingSorrowful, "[ チキンな王様 ]", "ワシ痛いの嫌じゃな。", 8),
    Authored(Say(8, kJiiya, "[ 憤慨のじいや ]", "王様、コラ、テメェ！！", "少しは威厳というものを！", 9)),
    Say(9, kNoFace, "[ 静寂を呼ぶ兵士 ]", "コラ！静かにしろ！", 10),
    Authored(Say(10, kLuna, "[ 説得のルナ ]", "リベロ…、あなたは", "地上のことを何も", "知らないだけよ。", 11)),
    Authored(Say(11, kLibero, "[ 聞く耳持たないリベロ ]", "言ったでしょう？", "地上のことなら", "十分に調べました。", 12)),
    Authored(Say(12, kLuna, "[ 説得のルナ ]", "あなたが知ったのは、", "本に書いてあることだけ。", "地上の人達の顔は知らない。", 13)),
    Authored(Say(13, kLibero, "[ 聞く耳持たないリベロ ]", "…あなたは、幼過ぎる。", "情で国は守れません。", 14)),
    Authored(Say(14, kLuna, "[ 説得のルナ ]", "答えを決め付けたり、", "諦めたりしないで。", "話せばきっと分かり合えるわ。", 15)),
    Authored(Say(15, kLibero, "[ 感情的なリベロ ]", "…知った風な口を。", "地上の光を知る貴女に、", "何が分かるというのです。", 16)),
    Authored(Say(16, kLibero, "[ 感情的なリベロ ]", "この暗い地の底で", "民がどれだけ耐えてきたか…", "もう待つのは終わりだ！", 17)),
    Say(17, kMimiiAngry, "[ 勢いのミミィ ]", "どりゃああああ！！", ThroneRescueTalk::DoorBursts),
    Say(ThroneRescueTalk::BurstIn, kLiberoAngry, "[ 驚愕のリベロ ]", "！？", 21),
    Authored(Say(21, kMimiiAngry, "[ アイドルミミィ ]", "地上のアイドル、ミミィよ！", "ルナを返してもらいに", "来たわ！", 22)),
    Authored(Say(22, kHakase, "[ 便乗のハカセ ]", "同じく地上の天才…", "ハカセです！", 23)),
    Authored(Say(23, kMimiiGlad, "[ 再会のミミィ ]", "あ、ルナー！！", "元気だった？", 24)),
    Authored(Say(24, kHakase, "[ 台無しのハカセ ]", "こんな時くらい、格好つけ", "させてよ…。", 25)),
    Authored(Say(25, kLunaAngry, "[ 驚愕のルナ ]", "ミ、ミミィ！？", "それにハカセも！", "どうしてここに…！？", 26)),
    Authored(Say(26, kLiberoAngry, "[ 驚愕のリベロ ]", "貴様らどうやって…！？", "城の兵は何をしている！", 27)),
    Authored(Say(27, kMimiiAngry, "[ ノリノリのミミィ ]", "あんな根暗な男、zudが", "とっくにやっつけたわよ！", 28)),
    Authored(Say(28, kJii, "[ 驚愕のじい ]", "な、何と…！", "あのホロが敗れたと", "いうのか…！", 29)),
    Authored(Say(29, kJii, "[ 腹黒いじい ]", "このままではいかん！", "リベロ様、衛兵を！", 30)),
    Say(30, kLiberoAngry, "[ 動転のリベロ ]", "あ、ああ…！", ThroneRescueTalk::PanToHall),
    Authored(Say(ThroneRescueTalk::HeroLands, kLiberoAngry, "[ 動転のリベロ ]", "くっ…！？", "今度は何だ！", 35)),
    Authored(Say(35, kLuna, "[ 安堵のルナ ]", "zud…！！", "来てくれたのね…！", 36)),
    Authored(Say(36, kJii, "[ 焦るじい ]", "なっ、ぐ…衛兵共！！", "何をしておる！", "早くそやつを捕らえい！", ThroneRescueTalk::PanToCaptives)),
    Authored(Say(ThroneRescueTalk::SoldierDoubts, kNoFace, "[ 動揺の兵士 ]", "し、しかし…", "あのホロ隊長を倒した", "相手ですよ…！？", 39)),
    Authored(Say(39, kJii, "[ 焦るじい ]", "ならば、王を人質に取る", "までじゃ！", "さっさと動かんか！", ThroneRescueTalk::HeroTurns)),
    Say(ThroneRescueTalk::SoldierACries, kNoFace, "[ 恐怖する兵士Ａ ]", "ひぃ！", 43),
    Authored(Say(43, kNoFace, "[ 恐怖する兵士Ｂ ]", "ご、ごめんなさいー！", "もう無理ですー！",
                 ThroneRescueTalk::SoldierBFlees)),
    Authored(Say(ThroneRescueTalk::SoldierAPanics, kNoFace, "[ 恐怖する兵士Ａ ]", "あ、ちょ…おまっ！！", "置いてくなー！",
                 ThroneRescueTalk::SoldierAFlees)),
    Authored(Say(ThroneRescueTalk::Regrouped, kMimiiAngry, "[ 勝気のミミィ ]", "形勢大逆転よ！", "観念しなさい！", 49)),
    Authored(Say(49, kJii, "[ 悔しいじい ]", "ぐぬぬ…、誰も来ぬと思い", "油断しておったわ…！", 50)),
    Authored(Say(50, kLiberoAngry, "[ 動転のリベロ ]", "貴様ら、えれべぇたぁ無しで", "どうやってここまで…！？", 51)),
    Say(51, kMimii, "[ 説明のミミィ ]", "残念でした！", "zudには、えれべぇたぁが", "使えるのよ！", 52),
    Authored(Say(52, kJii, "[ 驚愕のじい ]", "何…！？", "えれべぇたぁは王族にしか", "使えぬはず…！", 53)),
    Authored(Say(53, kJiiya, "[ 驚愕のじいや ]", "なんと…！王族以外に", "えれべぇたぁを使える者が", "おろうとは…！", 54)),
    Say(54, kKingSorrowful, "[ 黙する王様 ]", "………。", 55),
    Authored(Say(55, kLuna, "[ 疑問のルナ ]", "？？何の話？", "zudがどうかしたの？", 56)),
    Authored(Say(56, kLiberoAngry, "[ 動転のリベロ ]", "じいッ！", "どういうことだ！", 57)),
    Say(57, kJii, "[ 黙り込むじい ]", "…………。", ThroneRescueTalk::LiberoWonders),
    Say(ThroneRescueTalk::LiberoWonders, kLibero, "[ 動転のリベロ ]", "…じい？", ThroneRescueTalk::TensionAgain),
    Say(ThroneRescueTalk::JiiLaughs, kJii, "[ 笑い出すじい ]", "フハハハハハ！！", 62),
    Say(62, kMimiiAngry, "[ 身構えるミミィ ]", "な、何がおかしいのよ！", ThroneRescueTalk::JiiSnaps),
    Authored(Say(ThroneRescueTalk::JiiSnaps, kJii, "[ マジギレのじい ]", "何から何まで…", "忌々しい小僧共め！",
                 "もう我慢ならん！", ThroneRescueTalk::JiiVanishes)),
    Say(ThroneRescueTalk::LunaCaught, kLunaAngry, "[ 動転のルナ ]", "きゃッ…！！", ThroneRescueTalk::KokoCries),
    Say(ThroneRescueTalk::KokoCries, kKoko, "[ 動転のココ ]", "姫様！！", ThroneRescueTalk::JiiReturns),
    Authored(Say(ThroneRescueTalk::JiiRants, kJii, "[ マジギレのじい ]", "先代の時もそうじゃ…！", "ニンゲンの力を継ぐ者が", "地上に惑わされおって！", 70)),
    Authored(Say(70, kJii, "[ マジギレのじい ]", "ワシはこの日のために", "リベロ様を育て、", "王家に仕えてきたのじゃ！", 75)),
    Authored(Say(75, kJii, "[ 怒り心頭のじい ]", "ニンゲンの遺伝子を持つ者が、", "ニンゲンの兵器を動かす。", 76)),
    Authored(Say(76, kJii, "[ 怒り心頭のじい ]", "それこそがワシらを", "地の底に追いやった", "ニンゲンへの報いよ！", 77)),
    Authored(Say(77, kJii, "[ 怒り心頭のじい ]", "この時をどれほど", "待ちわびたことか…！", 79)),
    Authored(Say(79, kJiiya, "[ 怒り心頭のじいや ]", "そんな話どうでもよいわ！", "姫様を放さんか、", "このクソジジイ！", 82)),
    Authored(Say(82, kLiberoAngry, "[ 怒りのリベロ ]", "じい…！！", "私を騙していたのか！", 83)),
    Authored(Say(83, kJii, "[ あざ笑うじい ]", "ひょひょ…リベロ様、", "お役目ご苦労でしたな。", 84)),
    Authored(Say(84, kJii, "[ あざ笑うじい ]", "あなた様が王家を揺さぶり、", "姫を連れ戻したお陰で", "手間が省けましたわい。", 85)),
    Authored(Say(85, kJii, "[ あざ笑うじい ]", "もう用済みですじゃ。", 86)),
    Authored(Say(86, kLunaAngry, "[ 抵抗のルナ ]", "私に何をさせようとしてる", "の！？", 87)),
    Authored(Say(87, kJii, "[ あざ笑うじい ]", "ひょひょ…ワシの大業を", "手伝ってもらうだけですじゃ。", 88)),
    Authored(Say(88, kLunaAngry, "[ 反論のルナ ]", "何が大業よ！", "私は絶対に手伝わない！", 89)),
    Authored(Say(89, kLunaAngry, "[ 反論のルナ ]", "あなたの好きになんか", "させないんだから！", ThroneRescueTalk::Blast)),
    Say(ThroneRescueTalk::LunaStruck, kLunaAngry, "[ ダメージのルナ ]", "きゃあっ！", 92),
    Say(92, kKing, "[ 心配の王様 ]", "ル、ルナ！！", 93),
    Authored(Say(93, kJii, "[ あざ笑うじい ]", "ふん…！", "少し眠っていてもらおうか。", 94)),
    Authored(Say(94, kJii, "[ あざ笑うじい ]", "姫の意思など要らぬ。", "遺伝子さえあれば", "兵器は動くのじゃ。", 95)),
    Authored(Say(95, kJii, "[ 宣戦布告のじい ]", "聞け、ホロを倒した少年！", "ワシはこれより兵器を", "目覚めさせ、地上を討つ！", 96)),
    Authored(Say(96, kJii, "[ 宣戦布告のじい ]", "止めたくば、追ってくるが", "よい。", 97)),
    Say(97, kJii, "[ 宣戦布告のじい ]", "ニンゲンの最大の兵器の上で", "その忌まわしき呪縛との", "決着をつけてくれる！！", ThroneRescueTalk::BothVanish),
    Say(ThroneRescueTalk::JiiWaits, kJii, "[ あざ笑うじい ]", "待っておるぞ。", 100),
    Say(100, kKoko, "[ 叫びのココ ]", "姫様ーー！！", 101),
    Authored(Say(101, kJiiya, "[ 動転のじいや ]", "な…何ということじゃ！", "姫様が…！", 102)),
    Say(102, kKing, "[ 動転の王様 ]", "このままではルナが…！", 103),
    Authored(Say(103, kMimiiAngry, "[ 勢いのミミィ ]", "何でもいいわ！", "とにかく追いかけるわよ！", ThroneRescueTalk::End)),
};
// The fade-in before it, the pans and moves, the hero's drop, the sounds
// and flashes, the music change and the end in room 138.
const int16_t kThroneRescueOwnSteps[] = {
    ThroneRescueTalk::DoorBursts,    ThroneRescueTalk::PanToHall,    ThroneRescueTalk::PanToCaptives,
    ThroneRescueTalk::HeroTurns,     ThroneRescueTalk::SoldierBFlees, ThroneRescueTalk::SoldierAFlees,
    ThroneRescueTalk::TensionAgain,  ThroneRescueTalk::JiiVanishes,  ThroneRescueTalk::JiiReturns,
    ThroneRescueTalk::Blast,         ThroneRescueTalk::BothVanish,   ThroneRescueTalk::End,
};

// ---- Room 138, stage 21: the quake ----------------------------------------------

const TalkStep kCorridorQuakeSteps[] = {
    Say(CorridorQuakeTalk::FirstWords, kMimiiAngry, "[ 驚くミミィ ]", "な、何よ今の衝撃！？", 3),
    Authored(Say(3, kKing, "[ 推察の王様 ]", "恐らく、兵器が動き出した", "のじゃろう…。", 4)),
    Authored(Say(4, kHakase, "[ 驚愕のハカセ ]", "ええっ！？", "じゃあ、もう手遅れ…！？", 5)),
    Authored(Say(5, kJiiya, "[ 説明のじいや ]", "落ち着かれよ！動き出した", "とはいえ、まだ目覚めた", "ばかりのはずですじゃ。", 6)),
    Say(6, kMimiiAngry, "[ 疑問のミミィ ]", "？？どういうこと？", 7),
    Authored(Say(7, kJiiya, "[ 説明のじいや ]", "あの兵器も、動くだけなら、", "すぐに地上へ向かう", "わけではありませぬ。", 8)),
    Authored(Say(8, kMimiiAngry, "[ 分からんミミィ ]", "？？何か分かんないけど", "急げばいいのね！", 9)),
    Say(9, kKoko, "[ 案内のココ ]", "あの兵器なら、地下に", "あります！一番手前のドアに", "入ってください！", 10),
    EndTalk(10, StoryFlag::CorridorQuakeSeen),
};
// The quake and the pause before the first line are the room's.

const TalkStep kCorridorEdgeSteps[] = {
    Say(0, kMimii, "[ ツッコミのミミィ ]", "こっちはお城の表側に", "繋がってるみたいね。", "こっちに用はないわ。", 1),
    EndTalk(1, kNoFlag),
};

}  // namespace

// The steps chain by their last argument. FirstWords goes to 3, then 6, and then on by one up to
// 31, whose CloseWindow hands to Pause. The talk picks up again at AfterPause, which no step here
// points to, and runs 34 and 35. Step 35 then jumps to 58, which closes the window with End. Pause
// and End are never defined as steps in this table, only named as targets, and
// kThroneAudienceOwnSteps lists exactly those two.
const TalkTable kThroneAudienceTalk =
    MakeTalkTable("room 137: the audience", kThroneAudienceSteps, kThroneAudienceOwnSteps);
// Each of the twelve own steps, End included, is named as a next target and none is defined here.
// The table also holds eleven steps besides FirstWords that nothing in it points to: BurstIn,
// HeroLands, SoldierDoubts, SoldierACries, SoldierAPanics, Regrouped, JiiLaughs, LunaCaught,
// JiiRants, LunaStruck and JiiWaits. These are written in the same order as the own steps they
// follow; for example, step 17 hands to DoorBursts and the next line written is BurstIn.
const TalkTable kThroneRescueTalk = MakeTalkTable("room 137: the rescue", kThroneRescueSteps, kThroneRescueOwnSteps);
// The quake talk has no own-steps list. Its steps run FirstWords and then 3 to 10 by one, with no
// menu and no target outside the table, and EndTalk at 10 records StoryFlag::CorridorQuakeSeen.
const TalkTable kCorridorQuakeTalk = MakeTalkTable("room 138: the quake", kCorridorQuakeSteps);
// The right edge's talk is a single line at step 0 followed by EndTalk at 1 with kNoFlag. So,
// unlike the quake talk, it names no story flag when it ends.
const TalkTable kCorridorEdgeTalk = MakeTalkTable("room 138: the right edge", kCorridorEdgeSteps);
