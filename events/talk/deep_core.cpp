// The talks of the deep core: the knight's chamber (room 150) and the
// mother's chamber (room 153), before and after their fights.
#include "events/talk/talks.h"

namespace {

// Faces by faceImages number.
constexpr int8_t kNoFace = 0;
// Each constant is a faceImages number, passed as the second argument of a Say. kNoFace (0) goes
// on every line spoken by the knight or by the narrator.
constexpr int8_t kHakase = 4;
constexpr int8_t kMimii = 7;
constexpr int8_t kMimiiAngry = 9;
constexpr int8_t kGyokuro = 29;
constexpr int8_t kCocoa = 30;

// ---- Room 150: the knight ---------------------------------------------------

const TalkStep kKnightIntroSteps[] = {
    Authored(Say(3, kMimiiAngry, "[ 仰天のミミィ ]", "あ、何かタマゴみたいなのが", "浮いてるわよ！？", 6)),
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
    Authored(Say(28, kHakase, "[ おろおろハカセ ]", "く、来るよ！！", "zud、頼んだ！", 29)),
};
// The landing, the set-up, the walks, the first sound and the end.
const int16_t kKnightIntroOwnSteps[] = {0, 100, 1, 2, 29, 59};

// This is the text of step 14, the narrator's line, which sits between the room's own step 13 and
// step 15. It is the step's only text line, so that Say has one line between the label and the
// next step.
const char* const kKnightGift = "百日紅を手に入れた。";

// A Say takes its step number, face, label, one to three text lines, and then the next step
// number. The chain runs 1 → 8, where step 8 belongs to the room. It resumes with 9 → 10, then 12
// → 13, then 14 → 21. It jumps from 21 → 23, because there is no step 22, and ends with 31 → 32,
// the room's end step. Some Says are wrapped in Authored and some are not.
const TalkStep kKnightAfterSteps[] = {
    Authored(Say(1, kNoFace, "[ 敗北のナイト ]", "何と…！！", "この私が、敗れるとは…。", 2)),
    Authored(Say(2, kNoFace, "[ 敗北のナイト ]", "これが…", "ニニマの力か…。", 3)),
    Authored(Say(3, kNoFace, "[ 敗北のナイト ]", "いや…", "お前達自身の力なのだな。", 4)),
    Authored(Say(4, kHakase, "[ 質問のハカセ ]", "どうして君達は、そこまで", "人間の命令に従うんだ？", 5)),
    Authored(Say(5, kHakase, "[ 質問のハカセ ]", "主はもう、", "どこにもいないのに。", 6)),
    Authored(Say(6, kNoFace, "[ 敗北のナイト ]", "…我々は人間の、", "願いから生まれた。", 7)),
    Authored(Say(7, kNoFace, "[ 敗北のナイト ]", "願いを失えば、", "我々は何者でもなくなる。", "…それが怖かったのだろう。", 8)),
    Say(9, kNoFace, "[ 敗北のナイト ]", "見事だったぞ…", "若きニニマよ…", 10),
    Authored(Say(12, kMimii, "[ 複雑なミミィ ]", "また消えちゃったね…。", "レディの時と同じ…。", 13)),
    Say(14, kNoFace, "[ ナレーター ]", kKnightGift, 15),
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
    Say(31, kCocoa, "[ 冷静なココア ]", "どういたしまして。", 32),
};
// The music, the white fades, the wait, the gift notice and the end.
const int16_t kKnightAfterOwnSteps[] = {0, 8, 10, 11, 13, 32};

}  // namespace

// The intro starts at step 3, which jumps to 6. It then counts up one by one to 28, whose next
// step 29 is one of the room's own. Own steps 0, 100, 1 and 2 come before step 3, and no Say in
// the table points to 100 or 59.
const TalkTable kKnightIntroTalk = MakeTalkTable("room 150: the knight's intro", kKnightIntroSteps, kKnightIntroOwnSteps);
// Each next step named in the after-fight chain that has no Say of its own is in the own-step
// list: 8, 10, 13 and 32. Own step 11 is not the next step of any Say.
const TalkTable kKnightAfterTalk =
    MakeTalkTable("room 150: after the knight", kKnightAfterSteps, kKnightAfterOwnSteps);
