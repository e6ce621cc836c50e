// The talks of the ruins: the elevator stops (rooms 44 and 58), the
// laboratory's front (59), the lessons of the two ruins bosses' rooms (53
// and 69), the talk before the ruins boss (69) and the capture at the lower
// ruins' entrance (70). The moves, sounds and set-ups between the lines are
// the rooms' own steps.
#include "story/talk/faces.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/story_flags.h"

namespace {

// Plate for the faceless narration steps (Face::None), such as the telephone handover and the two
// lessons. The capture's unseen speakers use "[ ？？？ ]" instead. Because it sits in the unnamed
// namespace, it is this file's own copy.
const char* const kVoiceOfHeaven = "[ 天の声 ]";

// The epithets of the answers that give one.
constexpr int8_t kCocky = 16;        // 調子乗りの
// Given three per Ask, in answer order. Numbers 16 to 18 go with the Ask at step 8 of the
// telephone talk, and 19 to 21 with the Ask at step 28 of the talk before the ruins boss. The
// other Asks in this file take no epithets.
constexpr int8_t kBashful = 17;      // 照れ隠しの
constexpr int8_t kCharmer = 18;      // 口説き落としの
// kOneMind opens the second set and pairs with the answer 応ッ！！, whose branch starts at step 29.
constexpr int8_t kOneMind = 19;      // 以心伝心の
constexpr int8_t kTactless = 20;     // 空気を読まない
// kOnePattern goes with the third answer, whose branch (43, 45, 46) is the shortest of the three.
constexpr int8_t kOnePattern = 21;   // ワンパターンな

// ---- Room 44: the land in the sky (stage 11) ------------------------------------

const TalkStep kSkyTalkSteps[] = {
    Say(SkyTalk::FirstWords, Face::MimiiAngry, "[ 驚愕のミミィ ]", "えっ！？", 3),
    Say(3, Face::HakaseSerious, "[ 驚愕のハカセ ]", "空！？", 6),
    Authored(Say(6, Face::MimiiAngry, "[ 驚愕のミミィ ]", "どど、どういうこと！？", "穴の下に空があるなんて！", 7)),
    Authored(Say(7, Face::Luna, "[ 説明のルナ ]", "あれ？もしかして、", "みんな知らなかったの？", 8)),
    Say(8, Face::Mimii, "[ 驚愕のミミィ ]", "な、何を？", 9),
    Say(9, Face::Luna, "[ 説明のルナ ]", "私達の住んでるこの大地は", "空にあるの。", 17),
    Authored(Say(17, Face::HakaseSerious, "[ 驚愕のハカセ ]", "空に！？…まさか、", "この下には何もないの？", 23)),
    Authored(Say(23, Face::Luna, "[ 説明のルナ ]", "ううん、私達の大地のずっと", "下に、もう一つの大地が", "あるの。", 24)),
    Authored(Say(24, Face::Luna, "[ 説明のルナ ]", "私の王国は、その下の大地の", "地底にあるのよ。", 25)),
    Authored(Say(25, Face::Hakase, "[ テンション高いハカセ ]", "大地と大地がえれべぇたぁで", "繋がってるってこと！？", 26)),
    Authored(Say(26, Face::Hakase, "[ テンション高いハカセ ]", "じゃあ、えれべぇたぁに", "乗れば王国まで", "行けるんじゃ…！", 27)),
    Authored(Say(27, Face::Luna, "[ 説明のルナ ]", "いえ、それが…出来ないの。", "王国まで降りる道は、", "今は閉ざされてるの。", 28)),
    Authored(Say(28, Face::Luna, "[ 説明のルナ ]", "私が昇ってきた時とは", "違って、王国の側で", "止められてるみたい。", 29)),
    Say(29, Face::Hakase, "[ テンション高いハカセ ]", "うーん、興味深い話だね…。", 30),
    Say(30, Face::Mimii, "[ 仰天のミミィ ]", "はー…。", 31),
    Authored(Say(31, Face::Hakase, "[ テンション高いハカセ ]", "何で大地が２つあるのか、", "どうやって浮いてるのか…",
                 "調べてみたいなぁ！", 32)),
    Authored(Say(32, Face::MimiiGlad, "[ 落ち着いたミミィ ]", "ま、一旦帰ろうよ！", "難しい話は村でゆっくり",
                 "聞かせてもらうわ。", 33)),
    Say(33, Face::Luna, "[ 賛同のルナ ]", "そうね、この先は遺跡ゾルネ。", "忘却ゾルネより入り組んでるし、",
        "準備無しじゃ危ないわ。", 34),
    Authored(Say(34, Face::Luna, "[ 思考のルナ ]", "（考えなくちゃ…）", "（王国へ戻る方法を…）", 35)),
    Authored(Say(35, Face::Luna, "[ 思考のルナ ]", "（みんなをこれ以上", "巻き込まないためにも…）", SkyTalk::Rejoin)),
};
// The set-up, the gathering and the talk sound before it, the parting and
// the end.
const int16_t kSkyTalkOwnSteps[] = {SkyTalk::Rejoin};

// ---- Room 58: ルナ's telephone (stage 13) ----------------------------------------

const TalkStep kPhoneEntrustedSteps[] = {
    Authored(Say(PhoneEntrustedTalk::FirstWords, Face::Mimii, "[ 安堵のミミィ ]", "いやー、いきなり襲って来る", "なんてビックリしたわね。", 6)),
    Authored(Say(6, Face::Luna, "[ 安堵のルナ ]", "私は逃げるので精一杯だった", "けど、みんな無事でよかった。", 7)),
    Authored(Say(7, Face::MimiiGlad, "[ 信頼のミミィ ]", "ま、いつものごとくzudの", "おかげね！", 8)),
    Ask(8, "いやぁ、最近大活躍だなー。", "気にするな、俺の役目だ。", "惚れるなよ？（甘い声で）", kCocky, kBashful,
        kCharmer, 9, 24, 27),
    // The first answer.
    Authored(Say(9, Face::MimiiGlad, "[ 信頼のミミィ ]", "そうね、テッケンとの修行の", "成果が出てるんじゃない？", 17)),
    Authored(Say(17, Face::Hakase, "[ 嫉妬のハカセ ]", "（zudばっかり活躍してる", "気がする…）", 23)),
    // The second answer.
    Say(24, Face::MimiiGlad, "[ シビれるミミィ ]", "わぉ！クール！", 25),
    Authored(Say(25, Face::HakaseSerious, "[ シビれるハカセ ]", "（か、かっこいい…！", "僕も一度言ってみたい…）", 26)),
    // The third answer.
    Authored(Say(27, Face::MimiiGlad, "[ 動じないミミィ ]", "大丈夫、大丈夫！", "それは絶対ないから！", 28)),
    Authored(Say(28, Face::Hakase, "[ 動じるハカセ ]", "（か、勘弁してくれよ…、", "zud…）", 29)),
    // The three answers meet again.
    Say(23, Face::Luna, "[ 沈黙のルナ ]", "……。", 30),
    Say(26, Face::Luna, "[ 沈黙のルナ ]", "……。", 30),
    Say(29, Face::Luna, "[ 沈黙のルナ ]", "……。", 30),
    Authored(Say(30, Face::Mimii, "[ 気付きのミミィ ]", "ん？", "ルナ、どうかした？", 31)),
    Authored(Say(31, Face::Luna, "[ 考えるルナ ]", "うん。", "…zud、ちょっといい？", 32)),
    Say(32, Face::Luna, "[ お願いのルナ ]", "このケータイ、預かってて", "もらえないかな？", 33),
    Say(33, Face::Mimii, "[ 疑問のミミィ ]", "zudに？どうして？", 34),
    Say(34, Face::Luna, "[ 答えあぐねるルナ ]", "それは…。", 35),
    Authored(Say(35, Face::Hakase, "[ 気遣うハカセ ]", "まぁ、いいんじゃないかな？", "ルナにも考えがあるんだよ。", 36)),
    Authored(Say(36, Face::Mimii, "[ 考えるミミィ ]", "んー、でも戦いながら", "落としたりしないでよ？", "zud、大丈夫？", 37)),
    Ask(37, "問題ない。", "分かった、預かろう。", "俺に任せておけ。", 38, 38, 38),
    Say(38, Face::Mimii, "[ 納得のミミィ ]", "幅の無い選択ね…。", 39),
    Authored(Say(39, Face::Luna, "[ 申し訳なさそうなルナ ]", "ごめんね、勝手なこと", "言って。", "…大事に持っててね。",
                 PhoneEntrustedTalk::LunaComes)),
    Say(PhoneEntrustedTalk::Entrusted, Face::None, kVoiceOfHeaven, "ルナからケータイを", "預かった。",
        PhoneEntrustedTalk::LunaGoesBack),
    Say(PhoneEntrustedTalk::LunaBack, Face::MimiiGlad, "[ 仕切り直しのミミィ ]", "よーし！そんじゃ行こっか！", 46),
    Authored(Say(46, Face::Luna, "[ 決意のルナ ]", "（これで、もし私が連れて", "行かれても…）", 47)),
    Authored(Say(47, Face::Luna, "[ 決意のルナ ]", "（ケータイがあれば、", "きっとみんなを王国まで", "導いてくれる…）", PhoneEntrustedTalk::Rejoin)),
};
// The set-up with its music, the gathering and the talk sound before it,
// ルナ's walk to the hero and back (with the wait and the gift's sound),
// the parting and the end.
const int16_t kPhoneEntrustedOwnSteps[] = {PhoneEntrustedTalk::LunaComes, PhoneEntrustedTalk::LunaGoesBack,
                                           PhoneEntrustedTalk::Rejoin};

// ---- Room 59: the man in the white coat (stage 13) --------------------------------

const char* const kWhiteCoat = "[ 白衣の男 ]";

// Branches at the Ask at step 28, which takes no epithets. The first answer goes to 29, the second
// to 30 and on to 31, the third to 32, and all three meet at the single step 33. The telephone
// talk instead gives each branch its own copy of the meeting line. Two hand-offs split the lines:
// step 6 leads to DoorOpens and the talk resumes at ManOutside, then step 39 leads to
// DoorOpensAgain and the lines resume at ManGone, running 43 to 46 and End.
const TalkStep kWhiteCoatTalkSteps[] = {
    Say(WhiteCoatTalk::FirstWords, Face::MimiiAngry, "[ 仰天のミミィ ]", "な…何この変な建物？", 3),
    Authored(Say(3, Face::Hakase, "[ 仰天のハカセ ]", "これもニンゲンの遺産なの", "かな…？", 6)),
    Authored(Say(6, Face::Luna, "[ 仰天のルナ ]", "私もこんな形の建物は初めて", "見たわ…。", WhiteCoatTalk::DoorOpens)),
    Say(WhiteCoatTalk::ManOutside, Face::MimiiAngry, "[ 仰天のミミィ ]", "な！何か出てきたわよ！？", 17),
    Authored(Say(17, Face::HakaseSerious, "[ 仰天のハカセ ]", "おおおおおおお落ち、落ち、", "落ち着いて！！", 23)),
    Say(23, Face::LunaTired, "[ 落ちるいたルナ ]", "ハカセが落ち着いて…。", 24),
    Say(24, Face::Hakase, "[ 落ち着けないハカセ ]", "う、うん。", 25),
    Say(25, Face::Gyokuro, kWhiteCoat, "いぃ～～～天気ですねぇ！！", 26),
    Authored(Say(26, Face::MimiiAngry, "[ パニックミミィ ]", "……え！？いや、ごめん！", "天気とか分かんないし！",
                 "ここ地下だし！", 27)),
    Say(27, Face::Gyokuro, kWhiteCoat, "こんばんわ！！", 28),
    Ask(28, "こんばんわ！！", "さっき朝とか言って…。", "少し黙ってくれ。", 29, 30, 32),
    Authored(Say(29, Face::MimiiAngry, "[ 仰天のミミィ ]", "いやいや！", "何で普通に返してんの！？", 33)),
    Say(30, Face::Gyokuro, kWhiteCoat, "いいぃぃいい～～月夜だ！！", 31),
    Say(31, Face::Mimii, "[ 呆れるミミィ ]", "もうヤダ、この変態…。", 33),
    Say(32, Face::Gyokuro, kWhiteCoat, "………………！！", 33),
    Authored(Say(33, Face::Gyokuro, kWhiteCoat, "あなた達、ニニマですね！？", "いやぁ、こんな所でお目に", "かかれるとは！", 34)),
    Say(34, Face::Hakase, "[ 疑問のハカセ ]", "ニニマ？", 35),
    Authored(Say(35, Face::Luna, "[ 答えるルナ ]", "ニニマは私達の種族名よ。", "…あなたは違うの？", 36)),
    Say(36, Face::Gyokuro, kWhiteCoat, "ええ、私は人間です！", 37),
    Say(37, Face::Hakase, "[ 仰天のハカセ ]", "ええーー！！", 38),
    Authored(Say(38, Face::Gyokuro, kWhiteCoat, "そう！この変態が人間！！", "…って、誰が変態ですか！", 39)),
    Authored(Say(39, Face::Gyokuro, kWhiteCoat, "まぁまぁ、立ち話も何です、", "中へどうぞ！", "お茶くらい出しますよ！",
                 WhiteCoatTalk::DoorOpensAgain)),
    Say(WhiteCoatTalk::ManGone, Face::Mimii, "[ 悩むミミィ ]", "…どーしよっか？", 43),
    Authored(Say(43, Face::Hakase, "[ 即答のハカセ ]", "行こうよ！あのニンゲン、", "色々知ってそうだし！", 44)),
    Say(44, Face::Mimii, "[ 悩むミミィ ]", "ま、あんたはそう言うわよね。", 45),
    Authored(Say(45, Face::Luna, "[ 了解のルナ ]", "いいんじゃないかな？", "悪い人じゃなさそうだし。", 46)),
    Say(46, Face::Mimii, "[ 了解のミミィ ]", "ルナがそう言うならいいかな。", WhiteCoatTalk::End),
};
// The set-up, the gathering and the talk sound before it, the door opening
// and closing around the man, and the end that leads inside.
const int16_t kWhiteCoatTalkOwnSteps[] = {WhiteCoatTalk::DoorOpens, WhiteCoatTalk::DoorOpensAgain, WhiteCoatTalk::End};

// ---- Room 53: the special attack (stage 13) -----------------------------------

const TalkStep kSpecialAttackLessonSteps[] = {
    // The lesson opens with the parry's ring, no window yet.
    CloseWindow(0, kSndParry, 110),
    Say(110, Face::None, kVoiceOfHeaven, "度重なる死線を越え、", "zudは必殺技を会得した！", 111),
    Say(111, Face::None, kVoiceOfHeaven, "ｘキーを押して、左上の青い", "ゲージが最大まで溜まったら", "キーを離そう！", 14),
    EndTalk(14, StoryFlag::SpecialAttackLessonSeen),
};

// ---- Room 69: the talk before the ruins boss (stage 13) -------------------------

const TalkStep kSpinningFigureTalkSteps[] = {
    Authored(Say(SpinningFigureTalk::FirstWords, Face::Mimii, "[ 疲労のミミィ ]", "けっこう疲れたわねー。",
                 "遺跡ゾルネも深いわ…。", 13)),
    Authored(Say(13, Face::Hakase, "[ 疲労のハカセ ]", "ギョクロさんも、最近急に", "ロボが増えたって", "言ってたしね…。", 14)),
    Authored(Say(14, Face::Luna, "[ 説明のルナ ]", "でも、もう遺跡ゾルネも", "半分は過ぎたはずよ。", 15)),
    Say(15, Face::MimiiAngry, "[ 気合のミミィ ]", "本番はこれからってことね！", 162),
    Authored(Say(162, Face::Mimii, "[ 疑問のミミィ ]", "でもルナ、国を助けるって", "具体的にはどうするの？", 163)),
    Authored(Say(163, Face::Luna, "[ 思考のルナ ]", "うん、それなんだけど…", "お父様…国王様に会って、", "話をしようと思うの。", 16)),
    Authored(Say(16, Face::Luna, "[ 思考のルナ ]", "今の王国は何かおかしいの。", "話せばきっと、分かって", "くれるはず…。", 165)),
    Authored(Say(165, Face::MimiiAngry, "[ 心配のミミィ ]", "それって大丈夫なの？", "ルナ、逃げてきたんでしょ？", 166)),
    Authored(Say(166, Face::Luna, "[ 思考のルナ ]", "うん、でも…少なくとも", "お父様は話を聞いて", "くれると思う。", 160)),
    Authored(Say(160, Face::Luna, "[ 思考のルナ ]", "私は王女だもの。", "逃げてばかりじゃ", "いられないわ。", 19)),
    Authored(Say(19, Face::Mimii, "[ 心配のミミィ ]", "もし話し合いを拒否されたら", "どうするの？", 22)),
    Say(22, Face::Luna, "[ 思考のルナ ]", "その時は……。", SpinningFigureTalk::FigureWarpsIn),
    Say(SpinningFigureTalk::AfterWarp, Face::LunaAngry, "[ 驚愕のルナ ]", "！！", 26),
    Authored(Say(26, Face::MimiiAngry, "[ 好戦的なミミィ ]", "もう！！話し合いの最中は", "空気読みなさいよ！！", "zud、やっちゃって！", 28)),
    Ask(28, "応ッ！！", "え、何？", "またこのパターンか…。", kOneMind, kTactless, kOnePattern, 29, 35, 43),
    // The first answer.
    Say(29, Face::Hakase, "[ 便乗のハカセ ]", "頼んだよzud！", 30),
    Authored(Say(30, Face::MimiiAngry, "[ 納得いかないミミィ ]", "あんた、何いつもサポート", "役みたいな顔してんのよ！", 31)),
    Authored(Say(31, Face::Hakase, "[ 焦りのハカセ ]", "べ、別にいいだろ！？", "僕は頭脳担当なんだから！", 32)),
    Authored(Say(32, Face::MimiiAngry, "[ 便乗のミミィ ]", "もう！私だっていつも通り", "応援するわよ！", "頑張って、zud！", 33)),
    Say(33, Face::Luna, "[ タイミングを逃したルナ ]", "（あ…便乗出来なかった。）", 34),
    Say(34, Face::MimiiAngry, "[ まとめるミミィ ]", "とにかく、よろしく！！", SpinningFigureTalk::FriendsRejoin),
    // The second answer.
    Authored(Say(35, Face::MimiiAngry, "[ プチギレミミィ ]", "ゴルァアァアアーッ！！", "敵が来てるでしょーが！！", 36)),
    Authored(Say(36, Face::LunaAngry, "[ 焦るルナ ]", "ミミィ！何かスゴい言葉使い", "になってるわよ！？", 37)),
    Say(37, Face::MimiiGlad, "[ 魔性の女ミミィ ]", "え？何がー？", 38),
    Say(38, Face::HakaseSerious, "[ 戦慄のハカセ ]", "（女ってコワイ…）", 39),
    Say(39, Face::MimiiAngry, "[ 魔性の女ミミィ ]", "とにかく勝って、zud！", 40),
    Say(40, Face::Hakase, "[ 黙するハカセ ]", "（応援だけじゃなぁ…）", SpinningFigureTalk::FriendsRejoin),
    // The third answer.
    Authored(Say(43, Face::Hakase, "[ 考察のハカセ ]", "確かに立ち止まって話すと", "敵が出てくるパターン、", "多いよね…。", 45)),
    Authored(Say(45, Face::MimiiAngry, "[ 激入れのミミィ ]", "フラグなんて意識するから", "来るのよ！", "ほら、さっさと行く！", 46)),
    Say(46, Face::Luna, "[ 黙するルナ ]", "（次からは歩いて喋ろ。）", SpinningFigureTalk::FriendsRejoin),
};
// The set-up, the drop, the landing, the friends' arrival and the talk
// sound with its music before it, the figure's warp, the parting and the
// end.
const int16_t kSpinningFigureTalkOwnSteps[] = {SpinningFigureTalk::FigureWarpsIn, SpinningFigureTalk::FriendsRejoin};

// ---- Room 69: the air dash (stage 15) -------------------------------------------

const TalkStep kAirDashLessonSteps[] = {
    Say(AirDashLessonTalk::Narration, Face::None, kVoiceOfHeaven, "度重なる死線を越え、", "zudは空中ダッシュを",
        "会得した！", 119),
    Say(119, Face::None, kVoiceOfHeaven, "ジャンプ中に素早く", "方向キーを２回押して", "みよう！",
        AirDashLessonTalk::TalkSound),
    Authored(Say(AirDashLessonTalk::FirstWords, Face::MimiiAngry, "[ 息切れのミミィ ]", "ゼハー、ゼハー…。", "な、何だったのよ、あれ…。", 102)),
    Authored(Say(102, Face::Luna, "[ 疲労のルナ ]", "きっと国境が近いから、", "警備も厳しくなってるのね。", 1)),
    Authored(Say(1, Face::Hakase, "[ 疲労のハカセ ]", "え？さっきの警備ロボは、", "王国のものなの？", 2)),
    Authored(Say(2, Face::Luna, "[ 説明のルナ ]", "ええ多分。国境付近の", "遺産は、王国の警備ロボ", "として使われてるの。", 3)),
    Authored(Say(3, Face::Luna, "[ 説明のルナ ]", "近付く者を、誰かれ構わず", "追い払うのよ。", 4)),
    Authored(Say(4, Face::Hakase, "[ 疑問のハカセ ]", "よくあんなのを管理出来る", "もんだね…。", 5)),
    Authored(Say(5, Face::Luna, "[ 説明のルナ ]", "大体ホロが倒してくれるわ。", "…暴れ出した時は、だけど。", 6)),
    Authored(Say(6, Face::Hakase, "[ 思考のハカセ ]", "ギョクロさんの言ってた", "轟音とも、何か関係", "あるのかな…？", 7)),
    Authored(Say(7, Face::Luna, "[ 気合を入れるルナ ]", "えぇ、ここから先の国境は", "もっと危険になるわ。", "みんな、気を付けて。", 8)),
    Authored(Say(8, Face::MimiiGlad, "[ まとめるミミィ ]", "よーし！次のえれべぇたぁで", "一旦村に戻って準備よ！", 14)),
    EndTalk(14, StoryFlag::AirDashLessonSeen),
};
// The parry's ring with the bullets' clearing before it, and the talk
// sound with the friends' music.
const int16_t kAirDashLessonOwnSteps[] = {AirDashLessonTalk::TalkSound};

// ---- Room 70: the capture (stage 15) --------------------------------------------

const char* const kHoroPlate = "[ 護衛隊長ホロ ]";
// These full-title plates are used once the speakers are named. Before that, step 8, HoroGreets
// and step 36 show "[ ？？？ ]", with Face::None at 8 and 36 and Face::Horo at HoroGreets.
const char* const kLiberoPlate = "[ 革命貴族リベロ ]";

// The lines stop at each own step and take up again at a named id. Step 9 goes to HoroComes and
// the lines resume at HoroGreets. Step 36 goes to LiberoComes and they resume at LiberoGreets.
// Step 77 goes to HeroSteps, then LiberoSizesUp to HoroSteps and HoroWarns to the Ask at 84, whose
// three answers all go to Strike, and the lines resume at AfterStrike. Step 87 goes to MimiiCries,
// which this table defines, so it is not an own step.
const TalkStep kCaptureTalkSteps[] = {
    Authored(Say(CaptureTalk::FirstWords, Face::Mimii, "[ 驚愕のミミィ ]", "おわっ、何ここ？", "急に雰囲気が変わったわね。", 3)),
    Authored(Say(3, Face::Luna, "[ 説明のルナ ]", "遺跡ゾルネの下層に入ったのね。", "この先は、もう国境よ。", 6)),
    Authored(Say(6, Face::Hakase, "[ 心配のハカセ ]", "国境が近いってことは", "王国の人達もいるのかな…？", 7)),
    Authored(Say(7, Face::Luna, "[ 考えるルナ ]", "出来ることなら、誰にも", "見つからずにお父様の所へ", "行きたいけど…。", 8)),
    Say(8, Face::None, "[ ？？？ ]", "そうはいきません。", 9),
    Say(9, Face::LunaAngry, "[ 緊張のルナ ]", "！！", CaptureTalk::HoroComes),
    Authored(Say(CaptureTalk::HoroGreets, Face::Horo, "[ ？？？ ]", "殿下、ご無事で何よりです。", "お迎えに上がりました。", 24)),
    Say(24, Face::LunaAngry, "[ 驚愕のルナ ]", "ホロ！！", 25),
    Say(25, Face::MimiiAngry, "[ 驚愕のミミィ ]", "え！？", 26),
    Say(26, Face::Hakase, "[ 早くも怯えるハカセ ]", "ひぇぇぇ…。", 27),
    Authored(Say(27, Face::LunaAngry, "[ 呼びかけのルナ ]", "…ホロ、教えて！！", "今、王国で何が", "起きているの！？", 28)),
    Authored(Say(28, Face::Horo, kHoroPlate, "……簡単に言えば、", "王国は生まれ変わるのです。", 29)),
    Say(29, Face::LunaAngry, "[ 戸惑うルナ ]", "え…？", 31),
    Authored(Say(31, Face::Horo, kHoroPlate, "…我々は王国創立以降", "ずっと、地の底で", "暮らしてきました。", 32)),
    Authored(Say(32, Face::Horo, kHoroPlate, "ですが、それももう", "終わりにするのです。", 33)),
    Authored(Say(33, Face::Horo, kHoroPlate, "殿下には、王国へ", "お戻りいただきます。", 34)),
    Say(34, Face::LunaAngry, "[ 戸惑うルナ ]", "え…、どうして？", 36),
    Say(36, Face::None, "[ ？？？ ]", "それは私から説明しましょう。", CaptureTalk::LiberoComes),
    Authored(Say(CaptureTalk::LiberoGreets, Face::Libero, kLiberoPlate, "お久しぶりです、殿下。", "お元気そうで何より。", 39)),
    Say(39, Face::LunaAngry, "[ 緊張のルナ ]", "リベロ！？", 40),
    Say(40, Face::MimiiAngry, "[ 驚きのミミィ ]", "あいつがラスボス！？", 41),
    Say(41, Face::Hakase, "[ 怯えるハカセ ]", "ひぇぇぇ…。", 42),
    Authored(Say(42, Face::LunaAngry, "[ 緊張のルナ ]", "まさか、あなたが来るとは", "思わなかったわ。", 43)),
    Say(43, Face::Libero, kLiberoPlate, "話を続けてもよろしいかな？", 44),
    Authored(Say(44, Face::Libero, kLiberoPlate, "我々は、王国の資源が", "尽きる日が近いことを", "知りました。", 46)),
    Authored(Say(46, Face::Libero, kLiberoPlate, "そこで、地上へ侵攻し、", "新たな資源を得ることに", "したのです。", 47)),
    Authored(Say(47, Face::Libero, kLiberoPlate, "そのためには、殿下の", "お力が必要なのですよ。", 48)),
    Say(48, Face::LunaAngry, "[ 驚愕のルナ ]", "地上侵攻！？", 49),
    Authored(Say(49, Face::Libero, kLiberoPlate, "ええ。我々の調べによると、", "地上の大地には豊かな", "資源が眠っています。", 50)),
    Authored(Say(50, Face::Libero, kLiberoPlate, "それを我々が使って", "何が悪いのです？", 51)),
    Authored(Say(51, Face::Libero, kLiberoPlate, "地上の者達は、その価値も", "知らずに暮らしている", "のですから。", 52)),
    Authored(Say(52, Face::LunaAngry, "[ 抗議のルナ ]", "当然よ！！いきなり侵攻", "なんて、許されるわけ", "ないじゃない！", 59)),
    Authored(Say(59, Face::Libero, kLiberoPlate, "我々は資源なしで暮らして", "いけるほど、強くはない。", 60)),
    Authored(Say(60, Face::Libero, kLiberoPlate, "王国の民を守るため、", "これは必要なことなのです。", 61)),
    Authored(Say(61, Face::Libero, kLiberoPlate, "もちろん、無益な争いは", "望みません。", 62)),
    Authored(Say(62, Face::Libero, kLiberoPlate, "殿下が我々に協力して", "くだされば、犠牲は", "最小限で済む。", 58)),
    Authored(Say(58, Face::Libero, kLiberoPlate, "さぁ、殿下。", "共に王国へ戻りましょう。", 64)),
    Authored(Say(64, Face::MimiiAngry, "[ 激昂のミミィ ]", "あんたの話は全部決め付け", "じゃない！", 65)),
    Authored(Say(65, Face::MimiiAngry, "[ 激昂のミミィ ]", "私達の村を勝手に", "奪おうなんて、", "そうはいかないわよ！", 66)),
    Say(66, Face::Libero, kLiberoPlate, "君の意見は聞いていない。", 67),
    Say(67, Face::MimiiAngry, "[ 激昂のミミィ ]", "ぬわぁんですってぇええ！！", 68),
    Say(68, Face::Hakase, "[ 抑制のハカセ ]", "ミミィ、お、落ち着いて！", 69),
    Authored(Say(69, Face::Libero, kLiberoPlate, "ふ、話はもういいでしょう。", "殿下、ご決断を。", 70)),
    Authored(Say(70, Face::LunaAngry, "[ 拒絶のルナ ]", "断るわ！", "あなた達に協力なんて", "絶対にしない！", 76)),
    Say(76, Face::MimiiAngry, "[ 激昂のミミィ ]", "そうよ！！", 77),
    Say(77, Face::Hakase, "[ 怯えるハカセ ]", "ひぇぇぇ…。", CaptureTalk::HeroSteps),
    Authored(Say(CaptureTalk::LiberoSizesUp, Face::Libero, kLiberoPlate, "ほぅ、貴様がガニメデを", "倒したという少年か。",
                 "…ホロ。", CaptureTalk::HoroSteps)),
    Say(CaptureTalk::HoroWarns, Face::Horo, kHoroPlate, "退け、少年。", 84),
    Ask(84, "断る！", "あ、やっぱり退きます。", "顔に傷ってベタですね。", CaptureTalk::Strike, CaptureTalk::Strike,
        CaptureTalk::Strike),
    Say(CaptureTalk::AfterStrike, Face::LunaAngry, "[ 衝撃のルナ ]", "！？", 87),
    Say(87, Face::HakaseSerious, "[ 衝撃のハカセ ]", "え…？", CaptureTalk::MimiiCries),
    Say(CaptureTalk::MimiiCries, Face::MimiiAngry, "[ 衝撃のミミィ ]", "zud！！", 89),
    Authored(Say(89, Face::Horo, kHoroPlate, "君達の冒険はここまでだ。", "…峰打ちだ、命に別状はない。", 90)),
    Authored(Say(90, Face::Horo, kHoroPlate, "殿下、参りましょう。", "陛下がお待ちです。", 91)),
    Say(91, Face::LunaTimid, "[ 失意のルナ ]", "ぁ……。", CaptureTalk::HoroStepsBack),
    Say(CaptureTalk::LunaSpeaks, Face::LunaTimid, "[ 失意のルナ ]", "…zud。", 95),
    Authored(Say(95, Face::Luna, "[ 決意のルナ ]", "…今までありがとう。", "すごく、楽しかった。", 113)),
    Authored(Say(113, Face::LunaTimid, "[ 決意のルナ ]", "それと…ごめんね。", "巻き込んじゃって。", CaptureTalk::MimiiRuns)),
    Authored(Say(CaptureTalk::MimiiPleads, Face::MimiiAngry, "[ 気合のミミィ ]", "ルナ行っちゃダメ！", "私達がついてるじゃない！", 98)),
    Authored(Say(98, Face::Luna, "[ 決意のルナ ]", "ミミィもありがとう…。", "ハカセも。", 102)),
    Authored(Say(102, Face::Luna, "[ 決意のルナ ]", "私が行けば、きっと", "誰も傷付かずに済むから。", CaptureTalk::LunaGoes)),
    Authored(Say(CaptureTalk::LunaFarewell, Face::Luna, "[ 決意のルナ ]", "みんな、今までありがとう。", "…さよなら。", 107)),
    Say(107, Face::Horo, kHoroPlate, "………。", CaptureTalk::LunaAndHoroLeave),
    Say(CaptureTalk::LeftBehind, Face::Mimii, "[ 心配のミミィ ]", "……zud。", 111),
    Say(111, Face::HakaseSerious, "[ 動揺のハカセ ]", "…と、とりあえず", "えれべぇたぁを探そう！", "zudを連れて帰らなきゃ！",
        CaptureTalk::End),
};
// The set-up before it, the moves, the music, the waits, the strike and
// the end that hands over to the trial end.
const int16_t kCaptureTalkOwnSteps[] = {
    CaptureTalk::HoroComes, CaptureTalk::LiberoComes,   CaptureTalk::HeroSteps, CaptureTalk::HoroSteps,
    CaptureTalk::Strike,    CaptureTalk::HoroStepsBack, CaptureTalk::MimiiRuns, CaptureTalk::LunaGoes,
    CaptureTalk::LunaAndHoroLeave, CaptureTalk::End,
};

}  // namespace

// The sky talk runs as one stretch: FirstWords, 3, 6, 7, 8, 9, then 17, 23 and 24 to 35. Step 35's
// last argument hands over to Rejoin, the one id in kSkyTalkOwnSteps. Step 9 jumps straight to 17;
// the chain follows only each Say's last argument, so the gaps in the numbering need no filling.
const TalkTable kSkyTalk = MakeTalkTable("room 44: the land in the sky", kSkyTalkSteps, kSkyTalkOwnSteps);
// The first Ask, at step 8, sends its answers to 9, 24 and 27 with the epithets kCocky, kBashful
// and kCharmer. Each branch (9, 17, 23; 24, 25, 26; 27, 28, 29) ends on its own copy of the silent
// line at 23, 26 or 29, and each copy goes to 30. The second Ask, at 37, gives no epithets and
// sends all three answers to 38. Step 39 then leads to LunaComes, Entrusted to LunaGoesBack, and
// LunaBack through 46 and 47 to Rejoin.
const TalkTable kPhoneEntrustedTalk =
    MakeTalkTable("room 58: the telephone", kPhoneEntrustedSteps, kPhoneEntrustedOwnSteps);
// kWhiteCoatTalkOwnSteps lists the three targets the lines reach without defining them: DoorOpens,
// DoorOpensAgain and End. Every one of the man's lines pairs Face::Gyokuro with the kWhiteCoat
// plate.
const TalkTable kWhiteCoatTalk =
    MakeTalkTable("room 59: the man in the white coat", kWhiteCoatTalkSteps, kWhiteCoatTalkOwnSteps);
const TalkTable kSpecialAttackLessonTalk = MakeTalkTable("room 53: the special attack", kSpecialAttackLessonSteps);
// Stops once at FigureWarpsIn after step 22, having run FirstWords, 13, 14, 15, then 162, 163, 16,
// 165, 166, 160, 19 and 22. It resumes at AfterWarp, then 26 and the Ask at 28, whose answers go
// to 29, 35 and 43 with the epithets kOneMind, kTactless and kOnePattern. The branches never meet
// in a shared step: each one's last line (34, 40, 46) goes straight to FriendsRejoin.
const TalkTable kSpinningFigureTalk =
    MakeTalkTable("room 69: the spinning figure", kSpinningFigureTalkSteps, kSpinningFigureTalkOwnSteps);
// A second room-69 table, kept in its own array apart from the spinning-figure talk, so the ids
// they share, such as 14, never meet. Narration and 119 give the lesson, then the lines hand over
// to TalkSound, the only own step. They resume at FirstWords, run 102 and 1 to 8, and end at 14
// with StoryFlag::AirDashLessonSeen.
const TalkTable kAirDashLessonTalk =
    MakeTalkTable("room 69: the air dash", kAirDashLessonSteps, kAirDashLessonOwnSteps);
// The rest runs 89 to 91 into HoroStepsBack, LunaSpeaks to 113 into MimiiRuns, MimiiPleads to 102
// into LunaGoes, LunaFarewell and 107 into LunaAndHoroLeave, and LeftBehind and 111 into End. Each
// of the ten ids in kCaptureTalkOwnSteps is a target that no step here defines, and every such
// target is listed.
const TalkTable kCaptureTalk = MakeTalkTable("room 70: the capture", kCaptureTalkSteps, kCaptureTalkOwnSteps);
