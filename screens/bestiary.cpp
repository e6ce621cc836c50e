// The bestiary: its 57 pages and one pass of the book.
#include "screens/bestiary.h"

#include <cstdio>
#include <string_view>

#include "dxlib.h"
#include "frame/angles.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "frame/story_flags.h"

// Pages in book order: name, stats line, the three lines about the
// creature, the text column, whether the name comes before the pictures,
// and the pictures (strip, first frame, frame count, frames per second,
// centre, scale, mirrored, spin period).
constexpr BestiaryEntry kBestiaryEntries[kBestiaryPageCount] = {
    // NO.01
    {"ザコタマゴ", "ＨＰ:7　攻撃力:10", {"忘却ゾルネで一番弱い生物。近寄るものの後をずっと", "追いかけてくるが、実は甘えているだけ。殻が固いから", "ぶつかると痛いけど、怒ってあげないでほしい。"}, 100, true, 1,
     {{kImgEnemyMinorEgg, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.02 (authored lines)
    {"コーモリ", "ＨＰ:10　攻撃力:10", {"忘却ゾルネの暗がりに住むコウモリ。ふらふら飛んで", "近づいてくるが、本人はまっすぐ飛んでいるつもり。", "目が悪いので、たまに仲間とぶつかっている。"}, 100, true, 1,
     {{kImgEnemyBat, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.03 (authored lines)
    {"花もどき", "ＨＰ:14　攻撃力:10　弾の攻撃力:8", {"花のふりをして、通りがかる者を待ち構える植物。", "種を飛ばして攻撃してくるが、狙いはかなり適当。", "水をあげても懐かないので注意しよう。"}, 100, true, 1,
     {{kImgEnemyFakeFlower, 0, 4, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.04 (authored lines)
    {"カンガエル", "ＨＰ:14　攻撃力:10", {"ぴょんぴょん跳ねて迫ってくるカエル。いつも何かを", "考えているような顔をしているが、実は何も考えて", "いない。名前負けの代表格。"}, 100, true, 1,
     {{kImgEnemyJumpman, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.05 (authored lines)
    {"デカタマゴ", "ＨＰ:50　攻撃力:10", {"ザコタマゴが大きくなったもの。大きくなった分、", "殻も固く、体当たりも重い。中身も大きいのかは", "誰も確かめたことがない。"}, 100, true, 1,
     {{kImgEnemyBigEgg, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.06 (authored lines)
    {"ウニ", "ＨＰ:－　攻撃力:5～10", {"地面や天井にじっと張り付いているトゲの塊。", "どんな攻撃も跳ね返すので、倒すことは出来ない。", "触らなければ無害なので、そっとしておこう。"}, 100, true, 1,
     {{kImgEnemyUrchin, 0, 2, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.07 (authored lines)
    {"ボスタマゴ", "ＨＰ:200　攻撃力:12", {"忘却ゾルネのタマゴ達を束ねる親分。巨体を活かして", "跳ね回り、壁にぶつかっても平気な顔をしている。", "いつか孵る日を夢見ているらしい。"}, 100, true, 1,
     {{kImgEnemyEggBoss, 0, 4, 6.0f, 320, 115, 0.6, 0, 0}}},
    // NO.08 (authored lines)
    {"ＤＴ３", "ＨＰ:160　弾の攻撃力:18", {"忘却ゾルネの奥を守る戦闘機械。空中に浮かんだまま", "弾を撃ち続ける。型番のＤＴは何かの略らしいが、", "作った本人も忘れてしまったという。"}, 100, true, 1,
     {{kImgEnemyBlue04, 0, 1, 1.0f, 320, 115, 0.8, 1, 0}}},
    // NO.09 (authored lines)
    {"ドンコーモリ", "ＨＰ:200　攻撃力:12", {"コーモリ達のドン。子分を引き連れて空を舞う。", "威厳を保つために羽を大きく見せているが、", "実は高い所が少し苦手。"}, 100, true, 1,
     {{kImgEnemyBossBat, 0, 3, 6.0f, 320, 115, 0.8, 1, 0}}},
    // NO.10 (authored lines)
    {"タツノコ", "ＨＰ:40　攻撃力:15", {"水の中をゆらゆら泳ぐタツノオトシゴの仲間。", "見た目は可愛いが、近づくと容赦なく突っ込んでくる。", "陸に上がると何も出来ない。"}, 100, true, 1,
     {{kImgEnemySeahorse, 0, 4, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.11 (authored lines)
    {"ハネカエル", "ＨＰ:20　攻撃力:15", {"カンガエルより高く跳べるようになったカエル。", "跳ぶことに夢中で、考えることはやめてしまった。", "着地の時にいつも少しよろける。"}, 100, true, 1,
     {{kImgEnemyJumpmanLv2, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.12 (authored lines)
    {"タフタマゴ", "ＨＰ:120　攻撃力:12", {"とにかく打たれ強いタマゴ。何度叩かれても起き上がる", "その姿は、見る者に勇気を与える…かもしれない。", "割れない秘訣は毎日の牛乳らしい。"}, 100, true, 1,
     {{kImgEnemyToughEgg, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.13
    {"スーパーボール", "ＨＰ:100　攻撃力:12", {"忘却ゾルネ下層の扉をロックしている機械。万物は流転する", "と教えられたが、流転と回転を勘違いし、彼は回転を始めた。", "だが、回転しようがしまいが、結局万物は流転する。"}, 100, true, 1,
     {{kImgEnemySpBall, 0, 1, 1.0f, 320, 115, 1.0, 1, 60}}},
    // NO.14 (authored lines)
    {"ガニメデ", "ＨＰ:350　攻撃力:15　弾の攻撃力:15　爆弾の攻撃力:20", {"王国を守る護衛ロボ。爆弾と体当たりが得意技。", "融通は利かないが、仕える者には誰よりも忠実。", "止まれと言われても急には止まれない。"}, 100, true, 1,
     {{kImgGanymede, 0, 4, 6.0f, 320, 115, 1.0, 1, 0}}},
    // NO.15 (authored lines)
    {"パックン花", "ＨＰ:30　攻撃力:15　弾の攻撃力:12", {"花もどきが獲物を覚えて進化した姿。大きな口で", "パクリといくのが自慢だが、実は歯が一本もない。", "入れ歯を探して今日も口を開けている。"}, 100, true, 1,
     {{kImgEnemyFakeFlowerLv2, 0, 4, 6.0f, 320, 115, 1.0, 1, 0}}},
    // NO.16 (authored lines)
    {"バット", "ＨＰ:15　攻撃力:15", {"遺跡ゾルネに住み着いたコーモリの親戚。", "野球が好きでこの名前を名乗っているが、", "ルールはまだ覚えていない。"}, 100, true, 1,
     {{kImgEnemyBatLv2, 0, 3, 6.0f, 320, 115, 1.0, 1, 0}}},
    // NO.17 (authored lines)
    {"ピザ", "ＨＰ:60　攻撃力:15　弾の攻撃力:12", {"くるくる回りながら弾をばらまく円盤。その形から", "ピザと呼ばれているが、食べられるわけではない。", "チーズの香りがするという噂もある。"}, 100, true, 1,
     {{kImgEnemyBlue03Draft21, 0, 1, 1.0f, 320, 115, 1.0, 1, 100}}},
    // NO.18 (authored lines)
    {"レーザーボール", "ＨＰ:30　攻撃力:15　弾の攻撃力:10", {"遺跡の通路を見張る小さな砲台。光線を放って", "侵入者を追い払う。撃つたびに少し熱くなるので、", "休憩時間はきっちり守っている。"}, 100, true, 1,
     {{kImgEnemyBlue05, 0, 1, 1.0f, 320, 115, 1.0, 0, 0}}},
    // NO.19 (authored lines)
    {"超級ピザ", "ＨＰ:250　攻撃力:10　弾の攻撃力:15", {"ピザの中でも特に大きく育ったもの。回転も弾も", "ピザの比ではない。どこで焼かれたのかは謎だが、", "窯から出る時はさぞ大変だったろう。"}, 100, true, 1,
     {{kImgEnemyBlue03, 0, 1, 1.0f, 320, 115, 1.0, 1, 100}}},
    // NO.20 (authored lines)
    {"テンノコ", "ＨＰ:－　攻撃力:20", {"高速で回り続ける刃。どんな攻撃も受け付けず、", "ただひたすら回っている。止まった姿を見た者は", "いないが、本人も止まり方を知らない。"}, 100, true, 1,
     {{kImgEnemyBlade, 0, 1, 1.0f, 320, 115, 1.0, 1, 100}}},
    // NO.21 (authored lines)
    {"ＥＧＨ－Ｍ", "ＨＰ:600　攻撃力:15　弾の攻撃力:15", {"遺跡ゾルネの奥に鎮座する巨大兵器。その名の", "意味を知る者はいないが、頭文字だけは立派だ。", "見た目より打たれ強いので気を抜かないこと。"}, 100, true, 1,
     {{kImgEnemyBossTwoOne, 0, 1, 1.0f, 320, 115, 0.8, 0, 0}}},
    // NO.22 (authored lines)
    {"テツタマゴ", "ＨＰ:50　攻撃力:20", {"鉄のように固い殻を持つタマゴ。叩いた方の手が", "痛くなるほどの固さを誇る。ゆで卵にするには", "三日三晩かかるという。"}, 100, true, 1,
     {{kImgEnemyIronEgg, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.23 (authored lines)
    {"青ウニ", "ＨＰ:－　攻撃力:15～20", {"ウニが青く染まったもの。トゲはさらに鋭くなり、", "触れた時の痛みも増している。海の色に憧れて", "青くなったという説がある。"}, 100, true, 1,
     {{kImgEnemyBlueUrchin, 0, 2, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.24 (authored lines)
    {"ＤＴ３－β", "ＨＰ:250　弾の攻撃力:30", {"改良を重ねたＤＴ３。装甲も弾の威力も上がって", "いるが、型番の意味は相変わらず分からない。", "今度こそ忘れないよう、機体に書いておいたらしい。"}, 100, true, 1,
     {{kImgEnemyBlue04, 0, 1, 1.0f, 320, 115, 0.8, 0, 0}}},
    // NO.25 (authored lines)
    {"ＥＧＨ－Ｇ", "ＨＰ:350　攻撃力:20　弾の攻撃力:20", {"仏の姿を模した古代兵器。錫杖を回して身を守り、", "有り難い光を放って侵入者を退ける。拝んでも", "見逃してはくれないので、覚悟を決めよう。"}, 100, true, 2,
     {{kImgEnemyBuddhaStaff, 1, 1, 1.0f, 337, 115, 0.7, 0, 20},
      {kImgEnemyBuddha, 0, 1, 1.0f, 320, 115, 0.7, 0, 0}}},
    // NO.26 (authored lines)
    {"ＥＧＨ－Ｐ", "ＨＰ:1000　攻撃力:20　弾の攻撃力:15", {"大小のペコを組み合わせた合体兵器。部品が", "多すぎて、本体がどれなのかは本人も分からない。", "一つ外れるとしばらく落ち込む。"}, 100, true, 1,
     {{kImgEnemyPekoComplete, 0, 1, 1.0f, 320, 115, 0.6, 1, 150}}},
    // NO.27 (authored lines)
    {"メテオコア", "ＨＰ:400　攻撃力:20　弾の攻撃力:15", {"天底ゾルネに浮かぶ燃える核。流れ星の欠片を", "降らせて攻撃してくる。近づくと熱いので、", "寒い日にはちょっとありがたい。"}, 100, true, 1,
     {{kImgEnemyMeteorCore, 0, 3, 8.0f, 320, 115, 1.0, 1, 0}}},
    // NO.28 (authored lines)
    {"火山ポンプ", "ＨＰ:400　攻撃力:20　弾の攻撃力:10", {"火山の力を吸い上げて撃ち出すポンプ。", "休まず働き続ける真面目な機械だが、", "吸い上げすぎて時々むせている。"}, 100, true, 1,
     {{kImgEnemyVolcanoCore, 0, 2, 8.0f, 320, 115, 1.0, 1, 0}}},
    // NO.29 (authored lines)
    {"ボスウニ", "ＨＰ:300　攻撃力:20", {"ウニ達の頂点に立つ巨大なウニ。トゲの一本一本が", "若いウニの憧れだという。大きすぎて転がると", "止まれないのが悩み。"}, 100, true, 1,
     {{kImgEnemyBossUrchin, 0, 2, 8.0f, 320, 115, 1.0, 0, 0}}},
    // NO.30 (authored lines)
    {"モサタマゴ", "ＨＰ:250　攻撃力:25", {"毛むくじゃらのタマゴ。殻の代わりに毛で身を", "守っている。寒さには強いが、夏場は見ている方が", "暑くなってくる。"}, 100, true, 1,
     {{kImgEnemyShaggyEgg, 0, 3, 8.0f, 320, 115, 1.0, 0, 0}}},
    // NO.31 (authored lines)
    {"ハイパーボール", "ＨＰ:200　攻撃力:20", {"スーパーボールをさらに鍛えた回転機械。", "回転の速さは負けないと言い張っているが、", "目が回っていることは秘密にしている。"}, 100, true, 1,
     {{kImgEnemyHpBall, 0, 1, 1.0f, 320, 115, 1.0, 1, 150}}},
    // NO.32 (authored lines)
    {"ヒトデスター", "ＨＰ:300　攻撃力:20　弾の攻撃力:20", {"星の形をした核。流星のように飛び回り、", "光る弾を撃ち出す。海の生き物と間違えられるのが", "何よりも嫌い。"}, 100, true, 1,
     {{kImgEnemyShootingStarCore, 0, 3, 8.0f, 320, 115, 1.0, 0, 0}}},
    // NO.33 (authored lines)
    {"プロペラーノ", "ＨＰ:350　攻撃力:20　弾の攻撃力:15", {"プロペラで空を飛ぶ機械。風を起こして", "侵入者を吹き飛ばそうとするが、自分も", "よく飛ばされている。"}, 100, true, 1,
     {{kImgEnemyPropeller, 0, 4, 8.0f, 320, 115, 1.0, 0, 0}}},
    // NO.34 (authored lines)
    {"Ｍｒ．ＢＯＸ", "ＨＰ:300　攻撃力:25", {"箱の姿をした謎の紳士。礼儀正しく", "体当たりをしてくる。中に何が入っているかを", "尋ねると、とても怒る。"}, 100, true, 1,
     {{kImgEnemyBox, 0, 2, 2.0f, 320, 115, 1.0, 0, 0}}},
    // NO.35 (authored lines)
    {"ＳＨＩ・ＮＯ・ＢＩ", "ＨＰ:400　攻撃力:20　弾の攻撃力:15～40", {"影から影へと渡り歩く忍。手裏剣の腕は一流だが、", "名乗りを上げずにはいられない性分のため、", "忍んでいたことは一度もない。"}, 100, true, 1,
     {{kImgEnemyNinja, 0, 7, 8.0f, 320, 115, 1.0, 0, 0}}},
    // NO.36 (authored lines)
    {"本気ガニメデ", "ＨＰ:1300　攻撃力:25　弾の攻撃力:15～25", {"全力を出したガニメデ。守るべきもののために、", "全ての機能を戦いに注ぎ込んでいる。", "その一途さは、敵ながら見事と言う他ない。"}, 100, true, 1,
     {{kImgGanymede, 0, 4, 8.0f, 320, 115, 1.0, 1, 0}}},
    // NO.37 (authored lines)
    {"雪月花", "ＨＰ:45　攻撃力:20　弾の攻撃力:20", {"花もどきの最終進化形。雪と月と花の美しさを", "一身に備えているが、性格は相変わらず。", "花言葉は「油断大敵」。"}, 100, true, 1,
     {{kImgEnemyFakeFlowerLv3, 0, 4, 6.0f, 320, 115, 1.0, 1, 0}}},
    // NO.38 (authored lines)
    {"オニタマゴ", "ＨＰ:180　攻撃力:25", {"鬼のように荒々しいタマゴ。角のように見える", "殻の出っ張りが自慢で、毎朝欠かさず磨いている。", "意外と甘い物に目がない。"}, 100, true, 1,
     {{kImgEnemyOgreEgg, 0, 3, 8.0f, 320, 115, 1.0, 1, 0}}},
    // NO.39 (authored lines)
    {"幹部コーモリ", "ＨＰ:60　攻撃力:20", {"コーモリ達の幹部。ドンコーモリの右腕として", "部下の指導にあたっている。最近は部下が", "言うことを聞かないのが悩み。"}, 100, true, 1,
     {{kImgEnemyMinorBossBat, 0, 3, 7.0f, 320, 115, 1.0, 1, 0}}},
    // NO.40 (authored lines)
    {"カキラー", "ＨＰ:100　攻撃力:10　弾の攻撃力:30", {"殻に大砲を背負った貝。重たい弾を撃ち出すが、", "撃つたびに反動で少し後ろに下がってしまう。", "撃ち終わると元の場所まで歩いて戻る。"}, 100, true, 1,
     {{kImgEnemyCannon, 0, 3, 5.0f, 320, 115, 1.0, 1, 0}}},
    // NO.41 (authored lines)
    {"王国ピザ", "ＨＰ:120　攻撃力:20　弾の攻撃力:25", {"王国で焼き上げられた特製のピザ。王国の技術で", "回転も弾も一段と磨かれている。", "王様の好物だという噂は根も葉もない。"}, 100, true, 1,
     {{kImgEnemyKingdomPizza, 0, 1, 1.0f, 320, 115, 1.0, 1, 150}}},
    // NO.42 (authored lines)
    {"ＤＴ３－γ", "ＨＰ:450　攻撃力:25　弾の攻撃力:30", {"王国仕様に改められたＤＴ３。装甲も火力も", "これまでとは桁が違う。型番の意味は", "王国の機密として厳重に守られている。"}, 100, true, 1,
     {{kImgEnemyBlue04, 0, 1, 1.0f, 320, 115, 0.8, 0, 0}}},
    // NO.43 (authored lines)
    {"８ギャンブラー", "ＨＰ:750　攻撃力:35", {"回転しながら滑ってくる賭け事好きの機械。", "勝負の前には必ず八の字を描いて運を呼ぶ。", "負けが込むと回転が速くなる。"}, 100, true, 1,
     {{kImgEnemySlide, 0, 4, 7.0f, 320, 115, 1.0, 1, 250}}},
    // NO.44 (authored lines)
    {"プチ要塞プッチ", "ＨＰ:850　攻撃力:35　弾の攻撃力:15～20", {"地を走る小さな要塞。小さいと言っても、", "中には砲台がぎっしり詰まっている。", "名前の可愛さに騙されてはいけない。"}, 100, true, 1,
     {{kImgEnemyGroundRunner, 0, 3, 10.0f, 320, 115, 1.0, 1, 0}}},
    // NO.45
    {"ＥＧＨ－Ｐ２", "ＨＰ:1500　攻撃力:35　弾の攻撃力:12～50", {"吊るされているかのように見えるが、実は浮いている。", "整備不足故に、必殺技を使うと動作不良を起こすが、その", "一撃は凄まじい破壊力を持っている。実は蜘蛛が嫌い。"}, 100, false, 3,
     {{kImgEnemySpider, 0, 1, 1.0f, 320, 100, 0.7, 0, 0},
      {kImgEnemySpiderRod, 0, 1, 1.0f, 320, 28, 0.7, 0, 0},
      {kImgEnemyJoint, 0, 1, 1.0f, 320, 100, 0.7, 0, 0}}},
    // NO.46 (authored lines)
    {"コアコア壱式", "ＨＰ:60　攻撃力:25", {"深層を漂う核の一つ。回転しながら", "侵入者に体当たりしてくる。仕組みは単純だが、", "その分壊れにくい。"}, 100, true, 1,
     {{kImgEnemyCoreCore, 0, 4, 8.0f, 320, 115, 1.0, 1, 150}}},
    // NO.47 (authored lines)
    {"コアコア弐式", "ＨＰ:60　攻撃力:25", {"壱式を改良した二番目の核。改良点は", "色が変わったことだけだという噂がある。", "本人は性能も上がったと言い張っている。"}, 100, true, 1,
     {{kImgEnemyCoreCore2, 0, 4, 8.0f, 320, 115, 1.0, 1, 150}}},
    // NO.48 (authored lines)
    {"ホロ", "ＨＰ:2300　攻撃力:40　弾の攻撃力:25～70", {"王国護衛隊の隊長。剣の腕は王国一と言われ、", "鳳凰や竜巻さえも自在に操る。", "その心の内は、誰にも明かしたことがない。"}, 100, true, 1,
     {{kImgHoro, 4, 4, 4.0f, 320, 115, 1.0, 0, 0}}},
    // NO.49 (authored lines)
    {"黒豚", "ＨＰ:120　攻撃力:25　弾の攻撃力:35", {"黒い大砲を構えた頑丈な機械。黒い色は", "強さの証だと信じて、毎日磨いている。", "豚と呼ばれる理由は誰も知らない。"}, 100, true, 1,
     {{kImgEnemyBlackCannon, 0, 3, 6.0f, 320, 115, 1.0, 0, 0}}},
    // NO.50 (authored lines)
    {"白ウニ", "ＨＰ:－　攻撃力:35", {"雪のように白いウニ。どんな攻撃も受け付けない。", "白さを保つため、汚れる場所には決して", "近寄らない綺麗好き。"}, 100, true, 1,
     {{kImgEnemyWhiteUrchin, 0, 1, 1.0f, 320, 115, 1.0, 0, 0}}},
    // NO.51 (authored lines)
    {"スカイタツノコ", "ＨＰ:100　攻撃力:25　弾の攻撃力:25", {"空を泳ぐことを覚えたタツノコ。水から離れて", "自由を手に入れたが、時々息継ぎを忘れて", "慌てている。"}, 100, true, 1,
     {{kImgEnemySkySeahorse, 0, 4, 7.0f, 320, 115, 1.0, 0, 0}}},
    // NO.52 (authored lines)
    {"ＤＴ３－Σ", "ＨＰ:1200　攻撃力:40　弾の攻撃力:50", {"ＤＴ３の完成形。これまでの全ての改良が", "詰め込まれている。型番の意味は、", "最後の最後まで明かされなかった。"}, 85, true, 1,
     {{kImgEnemyDt3, 0, 1, 1.0f, 320, 115, 1.0, 0, 0}}},
    // NO.53 (authored lines)
    {"キンタマゴ", "ＨＰ:1300　攻撃力:40", {"金色に輝くタマゴ。その輝きは全てのタマゴの", "憧れの的。割ってみたいと思う者は多いが、", "誰一人として成功していない。"}, 100, true, 1,
     {{kImgEnemyGoldEgg, 0, 3, 6.0f, 320, 115, 0.6, 0, 0}}},
    // NO.54 (authored lines)
    {"テッケン", "ＨＰ:2500　攻撃力:40　弾の攻撃力:25～80", {"村の訓練場の主。口は悪いが面倒見は良く、", "村の若者達に戦い方を教えてきた。", "本気を出した時の強さは計り知れない。"}, 85, true, 1,
     {{kImgTekkenStanding, 1, 5, 7.0f, 320, 115, 1.0, 0, 0}}},
    // NO.55 (authored lines)
    {"レディ", "ＨＰ:2300　攻撃力:40　弾の攻撃力:30～100", {"優雅な物腰の女戦士。舞うような身のこなしで", "相手を翻弄する。その笑顔の裏に何があるのか、", "知る者はいない。"}, 85, true, 1,
     {{kImgLady, 0, 10, 8.0f, 320, 115, 1.0, 0, 0}}},
    // NO.56 (authored lines)
    {"ナイト", "ＨＰ:2500　攻撃力:40　弾の攻撃力:30～100", {"王国の騎士が最後に見せた姿。左右の手を", "自在に操り、容赦ない攻撃を仕掛けてくる。", "その忠誠心だけは、最後まで揺るがなかった。"}, 85, true, 3,
     {{kImgEnemyKnightFinalForm, 0, 1, 1.0f, 320, 115, 0.5, 0, 0},
      {kImgEnemyKnightRightHand, 0, 1, 1.0f, 250, 135, 0.5, 0, 0},
      {kImgEnemyKnightLeftHand, 0, 1, 1.0f, 390, 135, 0.5, 0, 0}}},
    // NO.57
    {"マザー", "ＨＰ:4000　攻撃力:50　弾の攻撃力:35～150", {"起動しているだけで全ての兵器が活性化する、全兵器の大元。", "あらゆる機能を新たに身につけ、機械に付与することも出来る。", "災厄の影響が大きく、目覚めた時にはすでに半壊状態だった。"}, 85, true, 1,
     {{kImgEnemyMother, 0, 3, 2.0f, 320, 115, 1.0, 0, 0}}},
};

// Keeps its value from pass to pass so the book stays on the same page while open;
// RunBestiaryScreen wraps it against BestiaryLastPage on each turn and sets it back to 0 if a
// stage change left it outside the book.
int32_t bestiaryPage = 0;
// Holds either 0 or kArrowDrop, and BobArrows flips it. Both arrows add it to kArrowY, so they
// rise and fall together.
int32_t bestiaryArrowOffset = 0;

namespace {

// A description line holds at most 58 bytes (29 double-byte characters).
constexpr size_t kMaxLineBytes = 58;

// Runs at compile time through the static_assert below, so a description line longer than
// kMaxLineBytes stops the build. Each line is measured in the bytes of its compiled literal, not
// in characters. Only the three description lines are checked; the name and stats strings are not.
constexpr bool LinesFit() {
    for (const BestiaryEntry& entry : kBestiaryEntries) {
        for (const char* line : entry.lines) {
            if (std::string_view(line).size() > kMaxLineBytes) return false;
        }
    }
    return true;
}
// The build fails here if LinesFit finds any line over kMaxLineBytes.
static_assert(LinesFit());

// The last page index by story stage; the elder offers the book at these
// stages only.
struct StageReach {
    // A story stage matched exactly against gameState.storyStage; stages between the listed ones
    // are not covered by this table.
    int32_t stage;
    // A zero-based page index, so the reach is inclusive. For example, {13, 20} opens the book
    // from NO.01 to NO.21.
    int32_t lastPage;
};
// Searched in order by BestiaryLastPage, and the first row whose stage matches wins. Each stage
// appears once here, so order does not change the result.
constexpr StageReach kStageReach[] = {
    {7, 6}, {9, 8}, {11, 13}, {13, 20}, {15, 25}, {17, 35}, {19, 44},
};
// At the last stage the book reaches NO.48, and NO.57 once the scene after
// the mother's battle has run and the hero has reached the fortress's last
// save room.
constexpr int32_t kFinalStage = 21;
// The index for NO.48, used at kFinalStage until both story flags are set.
constexpr int32_t kFinalStageLastPage = 47;
// Equals 56 with 57 pages, which is the index of NO.57.
constexpr int32_t kWholeBookLastPage = kBestiaryPageCount - 1;

// The arrows bob 3 pixels down and back, 45 passes each way.
constexpr float kArrowLowerAt = 45.0f;
// When the timer reaches kArrowLowerAt it jumps ahead to this value. The low phase then runs from
// 50 to kArrowRaiseAt, which is 45 passes, the same length as the raised phase from 0 to 45.
constexpr float kArrowLowTimer = 50.0f;
// Reaching this value raises the arrows and sets the timer back to 0, which closes the cycle.
constexpr float kArrowRaiseAt = 95.0f;
constexpr int32_t kArrowDrop = 3;
// The arrows' resting y. It is the same as the y centre used by most page layers.
constexpr int32_t kArrowY = 115;

// Used with blend mode 1 for the grey backing box only. The mode is set back to 0 right after the
// box is drawn.
constexpr int32_t kBackingAlpha = 220;

// Two full-width digits of a page number.
constexpr const char* kFullWidthDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Keeps the arrow bob's counter in slot 15 of the event's actorX array, so the count lives in the
// shared event state and not in this file. Closing the book writes 0 back through this same
// reference.
float& ArrowTimer() { return eventState.actorX[15]; }

// Picks the frames as layer.frameCount handles, starting layer.firstFrame past the start of the
// strip's handle array. It draws them centred at the layer's screen position.
void DrawLayer(const BestiaryLayer& layer) {
    // With spinPeriod 0 the angle stays 0, which also keeps the modulo below from dividing by
    // zero.
    double angle = 0.0;
    if (layer.spinPeriod > 0) {
        // Turns the frame clock into a fraction of kTwoPi13 that repeats every spinPeriod frames.
        // For example, with spinPeriod 60 and frameCounter 75: 75 % 60 = 15, and 15 * kTwoPi13 /
        // 60 is a quarter of kTwoPi13.
        angle = static_cast<double>(frameCounter % layer.spinPeriod) * kTwoPi13 / layer.spinPeriod;
    }
    DrawAnimAtWorld(static_cast<float>(layer.x), static_cast<float>(layer.y), layer.mirrored,
                    StripHandles(layer.strip) + layer.firstFrame, layer.frameCount, layer.fps, layer.scale, angle);
}

// Builds the header line: the page number as two full-width digits, a run of full-width spaces,
// and then the name. The whole line is drawn at (100, 25) in menuFont.
void DrawNameLine(int32_t page, unsigned int white) {
    // Page indices start at 0, but numbers shown start at 1. For example, page 0 shows as "０１" and
    // page 56 as "５７".
    const int32_t number = page + 1;
    // If a line ever came out longer than this buffer, snprintf would cut it short rather than
    // write past the end.
    char line[96];
    // The tens digit is number / 10 and the units digit is number % 10, which covers numbers up to
    // 99. For example, 21 gives "２" and "１".
    snprintf(line, sizeof line, "ＮＯ.%s%s　　　　　%s", kFullWidthDigits[number / 10], kFullWidthDigits[number % 10],
             kBestiaryEntries[page].name);
    DrawFormatStringToHandle(100, 25, white, menuFont, line);
}

// Layers are drawn in array order, so a later layer paints over an earlier one. nameFirst decides
// whether the name line goes under the layers or over them; NO.45 is the only page with it false.
// The stats line is drawn at y 165 and the three description lines at y 190, 215 and 240, all
// starting at the entry's textX.
void DrawPage(int32_t page, unsigned int white) {
    const BestiaryEntry& entry = kBestiaryEntries[page];
    // Drawn before the layers, so any layer that overlaps the name line covers it.
    if (entry.nameFirst) DrawNameLine(page, white);
    for (int32_t i = 0; i < entry.layerCount; ++i) DrawLayer(entry.layers[i]);
    // Drawn after the layers, so the name line stays on top of them.
    if (!entry.nameFirst) DrawNameLine(page, white);
    DrawFormatStringToHandle(entry.textX, 165, white, menuFont, entry.stats);
    for (int32_t i = 0; i < 3; ++i) DrawFormatStringToHandle(entry.textX, 190 + 25 * i, white, menuFont, entry.lines[i]);
}

// Moves the bob timer forward one step per pass and draws both arrows at the current offset.
void BobArrows() {
    float& timer = ArrowTimer();
    timer += 1.0f;
    // The timer goes up by exactly 1.0 from a whole number, so it lands on these thresholds
    // exactly and the == comparisons match.
    if (timer == kArrowLowerAt) {
        bestiaryArrowOffset = kArrowDrop;
        timer = kArrowLowTimer;
    } else if (timer == kArrowRaiseAt) {
        bestiaryArrowOffset = 0;
        timer = 0.0f;
    }
    // Both arrows share the first handle of kImgArrow as a single still frame.
    const int32_t* arrow = StripHandles(kImgArrow);
    const float y = static_cast<float>(kArrowY + bestiaryArrowOffset);
    // The left arrow, drawn unmirrored at x 45.
    DrawAnimAtWorld(45.0f, y, 0, arrow, 1, 1.0f, 1.0, 0.0);
    // The right arrow, at x 595, which is 640 minus 45. It is drawn mirrored so it points the
    // other way.
    DrawAnimAtWorld(595.0f, y, 1, arrow, 1, 1.0f, 1.0, 0.0);
}

}  // namespace

// Reads gameState.storyStage and returns the first kStageReach row that matches it. At kFinalStage
// the result depends on two story flags. Any other stage gives 0, and then the book holds only
// NO.01 and both turns wrap onto it. For example, stage 15 gives 25, which is NO.26.
int32_t BestiaryLastPage() {
    const int32_t stage = gameState.storyStage;
    for (const StageReach& reach : kStageReach) {
        if (reach.stage == stage) return reach.lastPage;
    }
    // kFinalStage is not listed in kStageReach, so this check is reached only when the table
    // search found nothing.
    if (stage == kFinalStage) {
        // Both flags must hold exactly 1. Any other value keeps the book at NO.48.
        const bool whole = gameState.eventFlags[StoryFlag::MotherAfterSeen] == 1 &&
                           gameState.eventFlags[StoryFlag::LastSaveRoomReached] == 1;
        return whole ? kWholeBookLastPage : kFinalStageLastPage;
    }
    return 0;
}

// The steps of each pass run in order: backing box, page turns, arrows, page check, page and close
// check. Because the close check comes last, the page is still drawn on the pass that closes the
// book.
void RunBestiaryScreen() {
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int boxColour = GetColor(55, 55, 55);
    // The backing box covers y from 20 to 275, across the full 640-pixel width. It is drawn first
    // so the arrows and page text land on top of it.
    SetDrawBlendMode(1, kBackingAlpha);
    DrawBox(0, 20, 640, 275, boxColour, 1);
    SetDrawBlendMode(0, 0);
    // Worked out every pass, so a change in stage or flags takes effect at once.
    const int32_t lastPage = BestiaryLastPage();
    // Right goes forward and wraps from the last page the book reaches back to 0. For example,
    // with lastPage 6, page 6 goes to 0.
    if (IsButtonPressed(LogicalButton::Right)) {
        PlayFieldSound(kSndPageTurn);
        bestiaryPage += 1;
        // Wraps at lastPage, not at kBestiaryPageCount, so pages beyond the stage's reach are
        // never shown.
        if (bestiaryPage > lastPage) bestiaryPage = 0;
    }
    // Left goes back and wraps from 0 to lastPage. If Right and Left are both pressed on one pass,
    // the two turns cancel out.
    if (IsButtonPressed(LogicalButton::Left)) {
        PlayFieldSound(kSndPageTurn);
        bestiaryPage -= 1;
        if (bestiaryPage < 0) bestiaryPage = lastPage;
    }
    BobArrows();
    // The page stays within the book whatever a stage change left in it.
    if (bestiaryPage < 0 || bestiaryPage > lastPage) bestiaryPage = 0;
    DrawPage(bestiaryPage, white);
    // Either button closes the book. Every field of the book's own state is reset, so the next
    // opening starts on NO.01 with the arrows raised and the bob timer at 0.
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C)) {
        PlayFieldSound(kSndMenuClose);
        eventState.actorX[10] = 0.0f;
        // Adding 1 to eventStep hands control back to the event that opened the book, which
        // carries on at its next step.
        eventState.eventStep += 1;
        eventState.actorY[10] = 0.0f;
        // Goes through the same eventState.actorX[15] slot that BobArrows counts in.
        ArrowTimer() = 0.0f;
        bestiaryPage = 0;
        eventState.messageWindowState = 0;
        bestiaryArrowOffset = 0;
    }
}
