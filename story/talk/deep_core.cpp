// The talks of the deep core: the knight's chamber (room 150) and the
// mother's chamber (room 153), before and after their fights.
#include "story/talk/talks.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
// Face numbers go in as the second argument of Say. kHakase is used for every ハカセ line in both
// rooms' talks, whatever mood his plate names. Speakers with no portrait (the knight, the mother
// and the narrator) take kNoFace instead. These constants sit in this file's unnamed namespace, so
// the other talk files keep their own copies, and a change here reaches none of them.
constexpr int8_t kHakase = 4;
// The face is chosen line by line, not by plate. The plate 訴えるミミィ goes with kMimii at step 10 of
// the knight's intro but with kMimiiAngry at steps 17 and 24. Editing a plate's text therefore
// never changes the face shown with it.
constexpr int8_t kMimii = 7;
// A second example of the same rule: in the mother's intro, the 心配のミミィ plate takes kMimii at step
// 29 and kMimiiAngry at step 32.
constexpr int8_t kMimiiAngry = 9;
// kGyokuro and kCocoa have the same numbers in the deep-layer talk file. The two lists are
// separate copies, so both files have to be changed together if the face images are renumbered.
constexpr int8_t kGyokuro = 29;
// kCocoa appears in the knight's after-talk and in both mother talks, but in no line of the
// knight's intro.
constexpr int8_t kCocoa = 30;

// ---- Room 150: the knight ---------------------------------------------------

const TalkStep kKnightIntroSteps[] = {
    Authored(Say(KnightIntroTalk::FirstWords, kMimiiAngry, "[ 仰天のミミィ ]", "あ、何かタマゴみたいなのが", "浮いてるわよ！？",
                 6)),
    Authored(Say(6, kHakase, "[ 思考のハカセ ]", "いや、多分レディの言ってた", "ナイトってヤツだよ。", 7)),
    Authored(Say(7, kGyokuro, "[ 思考のギョクロ ]", "もしもーし！", "起きてますかー？", 8)),
    Authored(Say(8, kNoFace, "[ 重々しいナイト ]", "………", "何者だ。", 9)),
    Authored(Say(9, kNoFace, "[ 重々しいナイト ]", "長き眠りを妨げるのは", "人間の手の者か。", 10)),
    Authored(Say(10, kMimii, "[ 訴えるミミィ ]", "そうだけど、別に私達は", "ケンカしに来たんじゃないの。", 11)),
    Authored(Say(11, kHakase, "[ 訴えるハカセ ]", "もう地上に人間はいないんだ。", "ずっと昔にいなくなった。", 12)),
    Authored(Say(12, kHakase, "[ 訴えるハカセ ]", "僕達はマザーに", "それを伝えに来たんだよ。", 13)),
    Authored(Say(13, kNoFace, "[ 重々しいナイト ]", "…長い眠り。", "その間に、人間は去ったか。", 14)),
    Authored(Say(14, kNoFace, "[ 重々しいナイト ]", "ならば我らの守るべきものも", "既に無いということか…。", 15)),
    Authored(Say(15, kMimii, "[ 訴えるミミィ ]", "信じてくれた？", "じゃあ通してくれる？", 16)),
    Authored(Say(16, kNoFace, "[ 重々しいナイト ]", "事の真偽に興味は無い、ただ", "マザーの眠りを守るのみ。", 17)),
    Authored(Say(17, kMimiiAngry, "[ 訴えるミミィ ]", "何でよ！", "もう関係ないじゃない！", 18)),
    Authored(Say(18, kNoFace, "[ 重々しいナイト ]", "無関係なものか…。", "お前達こそ、人間の遺した", "兵器そのものなのだからな。", 19)),
    Authored(Say(19, kNoFace, "[ 重々しいナイト ]", "その力、その花…", "お前達はニニマ。", "人間が造った戦うための命。", 20)),
    Authored(Say(20, kNoFace, "[ 重々しいナイト ]", "我らも同じく人間に造られ、", "人間のために在り続けた。", 21)),
    Authored(Say(21, kNoFace, "[ 重々しいナイト ]", "主を失ってなお、", "我らは役目を捨てられぬ。", 22)),
    Authored(Say(22, kNoFace, "[ 重々しいナイト ]", "マザーの元へ行きたくば、", "その力で示すがいい。", 23)),
    Authored(Say(23, kNoFace, "[ 重々しいナイト ]", "兵器として生まれた者の", "答えをな。", 24)),
    Authored(Say(24, kMimiiAngry, "[ 訴えるミミィ ]", "ちょっと！！", "勝手に話を進めないでよ！", 25)),
    Authored(Say(25, kNoFace, "[ 重々しいナイト ]", "マザーが用件を飲まなければ", "お前達はどうする。", 26)),
    Authored(Say(26, kNoFace, "[ 重々しいナイト ]", "力ずくで通るのだろう。", "ならば同じことだ。", 27)),
    Authored(Say(27, kNoFace, "[ 重々しいナイト ]", "来い、若きニニマよ。", "我が剣、受けてみよ！", 28)),
    Authored(Say(28, kHakase, "[ おろおろハカセ ]", "く、来るよ！！", "zud、頼んだ！", KnightIntroTalk::GatherBack)),
};
// The landing, the set-up, the walks and the first sound before it, the
// walk back and the end.
const int16_t kKnightIntroOwnSteps[] = {KnightIntroTalk::GatherBack};

// This is the one line of the narrator's GiftMessage step. No step in kKnightAfterSteps names
// GiftMessage as its next: AfterPause hands over to the room's own GiftNotice step instead.
// Reaching this line is therefore left to the room's script, and from GiftMessage the chain goes
// on at literal step 15.
const char* const kKnightGift = "百日紅を手に入れた。";

// Each Say ends with the number of the step to run next. Traced: FirstWords, 2 to 6, then
// LastWhole. LastWhole carries three lines, filling lines[0] to lines[2] as ShowMessage reads
// them, and then hands over to the room's WhiteIn. Farewell and AfterPause are named by no step
// here, so only the room's script enters them. Step 21 goes straight to 23 and there is no step
// 22. Literal numbers share one numbering with the named KnightAfterTalk steps, so a new literal
// must not take a named step's value.
const TalkStep kKnightAfterSteps[] = {
    Authored(Say(KnightAfterTalk::FirstWords, kNoFace, "[ 敗北のナイト ]", "何と…！！", "この私が、敗れるとは…。", 2)),
    Authored(Say(2, kNoFace, "[ 敗北のナイト ]", "これが…", "ニニマの力か…。", 3)),
    Authored(Say(3, kNoFace, "[ 敗北のナイト ]", "いや…", "お前達自身の力なのだな。", 4)),
    Authored(Say(4, kHakase, "[ 質問のハカセ ]", "どうして君達は、そこまで", "人間の命令に従うんだ？", 5)),
    Authored(Say(5, kHakase, "[ 質問のハカセ ]", "主はもう、", "どこにもいないのに。", 6)),
    Authored(Say(6, kNoFace, "[ 敗北のナイト ]", "…我々は人間の、", "願いから生まれた。", KnightAfterTalk::LastWhole)),
    Authored(Say(KnightAfterTalk::LastWhole, kNoFace, "[ 敗北のナイト ]", "願いを失えば、", "我々は何者でもなくなる。",
                 "…それが怖かったのだろう。", KnightAfterTalk::WhiteIn)),
    Say(KnightAfterTalk::Farewell, kNoFace, "[ 敗北のナイト ]", "見事だったぞ…", "若きニニマよ…", KnightAfterTalk::WhiteOut),
    Authored(Say(KnightAfterTalk::AfterPause, kMimii, "[ 複雑なミミィ ]", "また消えちゃったね…。", "レディの時と同じ…。",
                 KnightAfterTalk::GiftNotice)),
    Say(KnightAfterTalk::GiftMessage, kNoFace, "[ ナレーター ]", kKnightGift, 15),
    Authored(Say(15, kCocoa, "[ 花に詳しいココア ]", "サルスベリ…", "夏の間、長く咲き続ける花です。", 16)),
    Authored(Say(16, kHakase, "[ 戸惑うハカセ ]", "それより、あいつが", "最後に言ってたこと…。", 17)),
    Say(17, kMimii, "[ 複雑なミミィ ]", "私達が兵器だってこと？", 18),
    Authored(Say(18, kHakase, "[ 戸惑うハカセ ]", "うん…。", "ミミィは気にならないの？", 19)),
    Authored(Say(19, kMimii, "[ ブレないミミィ ]", "そりゃ、少しは驚いたけど…", "私は私だもん。", 20)),
    Authored(Say(20, kHakase, "[ ブレるハカセ ]", "そうだけど…何か", "落ち着かないんだよ。", 21)),
    Authored(Say(21, kCocoa, "[ 語りだすココア ]", "どれだけ考えても、", "生まれた理由は変えられません。", 23)),
    Authored(Say(23, kCocoa, "[ 語りだすココア ]", "でも、どう生きるかは", "自分で決められます。", 24)),
    Authored(Say(24, kCocoa, "[ 語りだすココア ]", "花だって、誰かのために", "咲くわけではありませんから。", 25)),
    Authored(Say(25, kCocoa, "[ 語りだすココア ]", "咲きたいから咲く。", "それで十分だと思います。", 26)),
    Authored(Say(26, kHakase, "[ 考えるハカセ ]", "…生まれてくること自体に", "意味なんて要らない、か。", 27)),
    Authored(Say(27, kGyokuro, "[ ハイなギョクロ ]", "まぁまぁ！ムズかしい話は", "後にしましょう！", 28)),
    Authored(Say(28, kGyokuro, "[ ハイなギョクロ ]", "まずは帰って", "お茶でも飲みましょう！", 29)),
    Authored(Say(29, kMimiiAngry, "[ 引いてるミミィ ]", "マイペースなヤツね…", "でも、ちょっと賛成かも。", 30)),
    Authored(Say(30, kHakase, "[ 考えるハカセ ]", "…そうだね、帰ろう。", "ありがとう、ココア。", 31)),
    Say(31, kCocoa, "[ 冷静なココア ]", "どういたしまして。", KnightAfterTalk::End),
};
// The music before it, the white fades with the wait, the gift notice and
// the end.
const int16_t kKnightAfterOwnSteps[] = {KnightAfterTalk::WhiteIn, KnightAfterTalk::WhiteOut,
                                        KnightAfterTalk::GiftNotice, KnightAfterTalk::End};

// ---- Room 153: the mother -------------------------------------------------------

const TalkStep kMotherIntroSteps[] = {
    Authored(Say(MotherIntroTalk::FirstWords, kMimiiAngry, "[ 身構えるミミィ ]", "なんじゃこりゃ！？", "部屋中キラキラしてる…。",
                 6)),
    Authored(Say(6, kHakase, "[ 緊張のハカセ ]", "マザーがいない…？", "ここが一番奥のはずだけど。", 7)),
    Authored(Say(7, kCocoa, "[ 冷静なココア ]", "星…？いや、情報ですか。", "光の一つ一つが記録です。", 8)),
    Authored(Say(8, kGyokuro, "[ 行動のギョクロ ]", "まーざーぁくーん！！", "あーそーぼー！！", MotherIntroTalk::CallOut)),
    Say(MotherIntroTalk::CallOut, kMimiiAngry, "[ ツッコミのミミィ ]", "友達ん家か！！", MotherIntroTalk::Entrance),
    // Entrance brings the mother in and opens this message in the same frame.
    Say(MotherIntroTalk::Appears, kNoFace, "[ マザー ]", "………？", "レディでもナイトでもない…", "私を呼ぶのは誰…？",
        MotherIntroTalk::Surprise),
    Authored(Say(MotherIntroTalk::Surprise, kMimiiAngry, "[ ツッコミのミミィ ]", "来た！？", "ホントに出てきた…。", 13)),
    Authored(Say(13, kNoFace, "[ マザー ]", "…その花、ニニマ…、", "私の子供達ね…。", 14)),
    Authored(Say(14, kHakase, "[ 訴えるハカセ ]", "待って！戦うつもりは", "ないんだ！", 15)),
    Authored(Say(15, kMimii, "[ 訴えるミミィ ]", "もうニンゲンはいないわよ。", "ずっと昔にいなくなったの。", 16)),
    Authored(Say(16, kHakase, "[ 訴えるハカセ ]", "僕達に敵意はない。", "話を聞いてほしいんだ。", 17)),
    Authored(Say(17, kNoFace, "[ マザー ]", "……人間がいない？", "では、私の主はどこへ…？", 18)),
    Authored(Say(18, kGyokuro, "[ 説明のギョクロ ]", "それは分かりません。", "記録も残っていませんので。", 19)),
    Authored(Say(19, kGyokuro, "[ 説明のギョクロ ]", "ただ、地上にも地下にも", "人間の姿はありませんな。", 20)),
    Authored(Say(20, kNoFace, "[ マザー ]", "確かに、強いエネルギーを", "感じなくなって久しい…。", 21)),
    Authored(Say(21, kNoFace, "[ マザー ]", "私は人間を導くために", "造られた…。", 22)),
    Authored(Say(22, kNoFace, "[ マザー ]", "導く相手がいないなら、", "私は何のために…？", 23)),
    Authored(Say(23, kGyokuro, "[ 思考のギョクロ ]", "ふぅむ？結果として", "お役御免、というわけですな。", 24)),
    Authored(Say(24, kMimii, "[ 訴えるミミィ ]", "そんなの知らないわよ。", "自分で決めればいいじゃない。", 25)),
    Authored(Say(25, kNoFace, "[ マザー ]", "そう…、そうよね…。", "自分で…決める…。", 26)),
    Authored(Say(26, kNoFace, "[ マザー ]", "でも…私には", "それが分からない…。", 27)),
    Say(27, kHakase, "[ 複雑なハカセ ]", "マザー…。", 28),
    Authored(Say(28, kNoFace, "[ マザー ]", "私…人間を…導か……", "ナければ……", 29)),
    Authored(Say(29, kMimii, "[ 心配のミミィ ]", "ちょ、ちょっと…", "大丈夫？", 30)),
    Authored(Say(30, kNoFace, "[ マザー ]", "人間…いない…導け…", "ナイ…ワタシ…", 31)),
    Authored(Say(31, kNoFace, "[ マザー ]", "導ク…ミチビク…", "ニンゲン…ヲ…", 32)),
    Say(32, kMimiiAngry, "[ 心配のミミィ ]", "ちょっと！！", 33),
    Authored(Say(33, kNoFace, "[ マザー ]", "アァ…そウだ…ワ…", "ニンゲンが…いなイなら…", 34)),
    Authored(Say(34, kNoFace, "[ マザー ]", "ツクレば…いいノよ…", "アナタたちヲ…ニンゲンに…", 35)),
    Say(35, kHakase, "[ 焦るハカセ ]", "ちょ…ちょっと！！", 36),
    Authored(Say(36, kCocoa, "[ 冷静なココア ]", "最初から壊れかけているよう", "でしたね。", 37)),
    Authored(Say(37, kGyokuro, "[ 考察のギョクロ ]", "思考能力があるが故に", "自らの矛盾に耐えられない…。", 38)),
    Authored(Say(38, kMimiiAngry, "[ 強引なミミィ ]", "zud！こうなったら", "一回止めるわよ！", 39)),
    Say(39, kNoFace, "[ マザー ]", "マス  ター ニ  ンゲ ン…", MotherIntroTalk::GatherBack),
};
// The landing, the set-up and the walks before it, the mother's entrance,
// the walk back and the end.
const int16_t kMotherIntroOwnSteps[] = {MotherIntroTalk::Entrance, MotherIntroTalk::GatherBack};

// This follows the same pattern as kKnightGift. It is the single line of GiftMessage, which no
// step names. Step 30 hands over to the room's own GiftNotice step, and GiftMessage continues at
// literal step 33.
const char* const kMotherGift = "カーネーションを手に入れた。";

// Traced: FirstWords through 20, then LastWhole, then the room's WhiteIn. LastWords runs to the
// room's WhiteOut. AfterPause runs through 28 to 30 and then to GiftNotice. GiftMessage runs from
// 33 to 44 and ends at End. LastWords, AfterPause and GiftMessage are named as next by no step, so
// each begins only from the room's script. The four targets with no step of their own are exactly
// the four entries of kMotherAfterOwnSteps.
const TalkStep kMotherAfterSteps[] = {
    Say(MotherAfterTalk::FirstWords, kNoFace, "[ マザー ]", "オ…ォ……！！", 2),
    Say(2, kHakase, "[ フラグのハカセ ]", "やったか！？", 3),
    Authored(Say(3, kGyokuro, "[ 違いの分かるギョクロ ]", "それは禁句ですが…", "どうやら止まったようです。", 4)),
    Authored(Say(4, kNoFace, "[ マザー ]", "そウか…同質のちかラ…", "アナタたちも…", 5)),
    Authored(Say(5, kNoFace, "[ マザー ]", "ワタシと同じ…", "ニンゲンに造らレた…", 6)),
    Say(6, kMimiiAngry, "[ 心配のミミィ ]", "しっかりしなさい！", 7),
    Authored(Say(7, kNoFace, "[ マザー ]", "災厄ハ…ハカいヲ", "もたラす…", 8)),
    Authored(Say(8, kNoFace, "[ マザー ]", "ワタシは…もう…", "もタない…", 9)),
    Authored(Say(9, kMimiiAngry, "[ 心配のミミィ ]", "な、何か今にも壊れそうよ！", "ハカセ、何とかして！", 10)),
    Authored(Say(10, kHakase, "[ 慌てるハカセ ]", "む、無理だよ！", "こんな機械見たことない！", 11)),
    Say(11, kMimiiAngry, "[ 心配のミミィ ]", "じゃあ、変態博士！！", 12),
    Authored(Say(12, kGyokuro, "[ 天才科学者ギョクロ ]", "…ふむ。", "直すことはお勧めしません。", 13)),
    Say(13, kMimiiAngry, "[ 疑問のミミィ ]", "へ？何でよ！", 14),
    Authored(Say(14, kGyokuro, "[ 天才科学者ギョクロ ]", "彼女は喪失により、", "自分を保てなくなっている。", 15)),
    Authored(Say(15, kGyokuro, "[ 天才科学者ギョクロ ]", "直しても、同じ苦しみを", "繰り返すだけでしょう。", 16)),
    Say(16, kMimiiAngry, "[ 心配のミミィ ]", "で、でも…！", 17),
    Authored(Say(17, kGyokuro, "[ 天才科学者ギョクロ ]", "それは、今の彼女を殺し、", "別のモノを造ることです。", 18)),
    Authored(Say(18, kGyokuro, "[ 天才科学者ギョクロ ]", "彼女の役目は", "もう終わったのですよ。", 19)),
    Authored(Say(19, kGyokuro, "[ 天才科学者ギョクロ ]", "静かに眠らせて", "あげましょう。", 20)),
    Say(20, kMimii, "[ 複雑なミミィ ]", "う………", MotherAfterTalk::LastWhole),
    Authored(Say(MotherAfterTalk::LastWhole, kNoFace, "[ マザー ]", "…アァ……ニンゲン…", "ワタシの…子供達…",
                 MotherAfterTalk::WhiteIn)),
    Authored(Say(MotherAfterTalk::LastWords, kNoFace, "[ マザー ]", "やっト……", "眠レる……", MotherAfterTalk::WhiteOut)),
    Authored(Say(MotherAfterTalk::AfterPause, kMimii, "[ 複雑なミミィ ]", "……なんか、スッキリ", "しないわね…。", 28)),
    Say(28, kHakase, "[ 複雑なハカセ ]", "うん……。", 29),
    Authored(Say(29, kGyokuro, "[ ハイなギョクロ ]", "まぁまぁ！！", "湿っぽいのはナシですぞ！", 30)),
    Say(30, kMimii, "[ 呆れるミミィ ]", "アンタはこんな時まで…", MotherAfterTalk::GiftNotice),
    Say(MotherAfterTalk::GiftMessage, kNoFace, "[ ナレーター ]", kMotherGift, 33),
    Authored(Say(33, kCocoa, "[ 花好きのココア ]", "それは…", "カーネーションですね。", 34)),
    Authored(Say(34, kMimii, "[ 複雑なミミィ ]", "うん…、でも焼けて", "焦げちゃってるわ…。", 35)),
    Authored(Say(35, kCocoa, "[ 花好きのココア ]", "マスターという人が", "彼女に贈った花でしょうか。", 36)),
    Authored(Say(36, kMimii, "[ 提案のミミィ ]", "……全部終わったら", "新しいのを植えてあげよっか。", 37)),
    Say(37, kHakase, "[ 賛同のハカセ ]", "そうだね。", 38),
    Authored(Say(38, kGyokuro, "[ ハイなギョクロ ]", "おぉ！？", "それは名案ですな！", 39)),
    Authored(Say(39, kGyokuro, "[ ハイなギョクロ ]", "では私は研究所で", "種を探しておきますぞ！", 40)),
    Authored(Say(40, kCocoa, "[ 冷静なココア ]", "じゃあ、さっさと研究所に", "帰りましょうか。", 41)),
    Say(41, kCocoa, "[ 応援のココア ]", "皆さん、頑張って下さいね。", 42),
    Say(42, kMimii, "[ 流されるミミィ ]", "あ、ちょっと！", 43),
    Authored(Say(43, kHakase, "[ 気合のハカセ ]", "大分寄り道しちゃったけど、", "ルナを助けに行こう！", 44)),
    Authored(Say(44, kMimii, "[ 気合のミミィ ]", "そうね、早いとこ", "ルナを迎えに行かなきゃ！", MotherAfterTalk::End)),
};
// The music before it, the white fades with the wait, the gift notice and
// the end.
const int16_t kMotherAfterOwnSteps[] = {MotherAfterTalk::WhiteIn, MotherAfterTalk::WhiteOut,
                                        MotherAfterTalk::GiftNotice, MotherAfterTalk::End};

}  // namespace

// Entrance and GatherBack are the only targets in kMotherIntroSteps that have no entry of their
// own, and they are the two values listed in kMotherIntroOwnSteps. Appears is named by no step, so
// the room's Entrance handling opens it. The string names the room and the scene.
const TalkTable kMotherIntroTalk = MakeTalkTable("room 153: the mother's intro", kMotherIntroSteps, kMotherIntroOwnSteps);
// This pairs the after-steps with their four own steps. Unlike the intro, it gives control back to
// the room three times before End: at WhiteIn, WhiteOut and GiftNotice.
const TalkTable kMotherAfterTalk =
    MakeTalkTable("room 153: after the mother", kMotherAfterSteps, kMotherAfterOwnSteps);
// Only GatherBack is handed back here. From FirstWords, every step runs through 6 to 28 with no
// gap, and step 28 names GatherBack, so the room regains control just once.
const TalkTable kKnightIntroTalk = MakeTalkTable("room 150: the knight's intro", kKnightIntroSteps, kKnightIntroOwnSteps);
// This is built like kMotherAfterTalk: the own steps WhiteIn, WhiteOut and GiftNotice each pause
// the talk for the room's script before the final End.
const TalkTable kKnightAfterTalk =
    MakeTalkTable("room 150: after the knight", kKnightAfterSteps, kKnightAfterOwnSteps);
