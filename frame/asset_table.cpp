// The catalogue's tables: every image, sound effect and font the game loads
// at start-up, in loading order, and the files it loads by name later.
//
// Each row is indexed by its id in frame/assets.h; the two lists must stay in
// the same order (the checks at the end catch a row added to one list only).
// Strip rows: path, frames, frames across, frames down, frame width, frame
// height. Picture rows (frames 0) are loaded whole.
#include "frame/assets.h"

constexpr ImageEntry kImageTable[kImageCount] = {
    // "./dat/img/char/": the hero's five forms, 12 frames of 32 x 32 (playerFormFrames)
    {"./dat/img/char/ノーマルzud　繋ぎ.png", 12, 12, 1, 32, 32},  // kImgHeroNormal
    {"./dat/img/char/侍zud　繋ぎ.png", 12, 12, 1, 32, 32},  // kImgHeroSamurai
    {"./dat/img/char/西部zud　繋ぎ.png", 12, 12, 1, 32, 32},  // kImgHeroWestern
    {"./dat/img/char/原始zud　繋ぎ.png", 12, 12, 1, 32, 32},  // kImgHeroPrimitive
    {"./dat/img/char/マフィアzud　繋ぎ.png", 12, 12, 1, 32, 32},  // kImgHeroMafia
    // "./dat/img/char/": people of the events and the staff roll; some are also bosses
    {"./dat/img/char/ルナ　繋ぎ.png", 4, 4, 1, 32, 32},  // kImgLuna
    {"./dat/img/char/ハカセ　繋ぎ.png", 6, 6, 1, 32, 32},  // kImgHakase
    {"./dat/img/char/ミミィ　繋ぎ.png", 3, 3, 1, 32, 32},  // kImgMimii
    {"./dat/img/char/じいや繋ぎ.png", 3, 3, 1, 32, 32},  // kImgJiiya
    {"./dat/img/char/ココ　繋ぎ.png", 5, 5, 1, 32, 32},  // kImgKoko
    {"./dat/img/char/テッケン立ち.png", 6, 6, 1, 32, 32},  // kImgTekkenStanding
    {"./dat/img/char/ペケジ立ち.png", 1, 1, 1, 32, 32},  // kImgPekejiStanding
    {"./dat/img/char/ジョニー立ち.png", 1, 1, 1, 32, 32},  // kImgJohnnyStanding
    {"./dat/img/char/ベス立ち.png", 1, 1, 1, 32, 32},  // kImgBessStanding
    {"./dat/img/char/ママァ立ち.png", 1, 1, 1, 32, 32},  // kImgMamaaStanding
    {"./dat/img/char/ムムゥ立ち.png", 1, 1, 1, 32, 32},  // kImgMumuuStanding
    {"./dat/img/char/モモォ立ち.png", 1, 1, 1, 32, 32},  // kImgMomooStanding
    {"./dat/img/char/長老立ち.png", 1, 1, 1, 32, 32},  // kImgElderStanding
    {"./dat/img/char/じい　繋ぎ.png", 5, 5, 1, 32, 32},  // kImgJii
    {"./dat/img/char/ガニメデ.png", 9, 9, 1, 48, 48},  // kImgGanymede
    {"./dat/img/char/ホロ　繋ぎ.png", 10, 10, 1, 32, 32},  // kImgHoro
    {"./dat/img/char/リベロ繋ぎ.png", 4, 4, 1, 32, 32},  // kImgLibero
    {"./dat/img/char/国王　繋ぎ.png", 3, 3, 1, 32, 32},  // kImgKing
    {"./dat/img/char/ギョクロ　繋ぎ.png", 5, 5, 1, 32, 48},  // kImgGyokuro
    {"./dat/img/char/ココア　繋ぎ.png", 3, 3, 1, 32, 48},  // kImgCocoa
    {"./dat/img/char/兵士.png", 3, 3, 1, 32, 32},  // kImgSoldier
    {"./dat/img/char/レディ.png", 10, 10, 1, 48, 48},  // kImgLady
    {"./dat/img/char/レディ白.png", 2, 2, 1, 48, 48},  // kImgLadyWhite
    // "./dat/img/char/": the hero's shots
    {"./dat/img/char/ブーメラン.png", 1, 1, 1, 28, 28},  // kImgBoomerang
    {"./dat/img/char/斬撃01.png", 4, 4, 1, 64, 32},  // kImgSlash1
    {"./dat/img/char/斬撃02.png", 4, 4, 1, 80, 32},  // kImgSlash2
    {"./dat/img/char/斬撃03.png", 4, 4, 1, 96, 32},  // kImgSlash3
    {"./dat/img/char/銃弾.png", 1, 1, 1, 10, 10},  // kImgGunShot
    {"./dat/img/char/石.png", 1, 1, 1, 20, 20},  // kImgStone
    {"./dat/img/char/砲丸.png", 1, 1, 1, 20, 20},  // kImgCannonball
    {"./dat/img/char/刃のブーメラン.png", 1, 1, 1, 28, 28},  // kImgBladeBoomerang
    {"./dat/img/char/炎のブーメラン.png", 1, 1, 1, 28, 28},  // kImgFireBoomerang
    {"./dat/img/char/刃.png", 1, 1, 1, 20, 20},  // kImgBlade
    // "./dat/img/char/": the hero's faces by form (choice window, HUD)
    {"./dat/img/char/zud顔普通.png", 5, 5, 1, 96, 96},  // kImgHeroFace
    {"./dat/img/char/zud、、HP顔.png", 5, 5, 1, 54, 51},  // kImgHeroHudFace
    // "./dat/img/char/": the message faces, by face number (faceImages)
    {"./dat/img/char/ルナ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceLunaNormal
    {"./dat/img/char/ルナ顔怒り.png", 0, 0, 0, 0, 0},  // kImgFaceLunaAngry
    {"./dat/img/char/ルナ顔弱気.png", 0, 0, 0, 0, 0},  // kImgFaceLunaTimid
    {"./dat/img/char/ハカセ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceHakaseNormal
    {"./dat/img/char/ハカセ顔読書.png", 0, 0, 0, 0, 0},  // kImgFaceHakaseReading
    {"./dat/img/char/ハカセ顔真剣.png", 0, 0, 0, 0, 0},  // kImgFaceHakaseSerious
    {"./dat/img/char/ミミィ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceMimiiNormal
    {"./dat/img/char/ミミィ顔喜び.png", 0, 0, 0, 0, 0},  // kImgFaceMimiiGlad
    {"./dat/img/char/ミミィ顔怒り.png", 0, 0, 0, 0, 0},  // kImgFaceMimiiAngry
    {"./dat/img/char/じいや顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceJiiyaNormal
    {"./dat/img/char/ココ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceKokoNormal
    {"./dat/img/char/ココ顔泣き.png", 0, 0, 0, 0, 0},  // kImgFaceKokoCrying
    {"./dat/img/char/テッケン顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceTekkenNormal
    {"./dat/img/char/ペケジ顔普通.png", 0, 0, 0, 0, 0},  // kImgFacePekejiNormal
    {"./dat/img/char/ジョニー顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceJohnnyNormal
    {"./dat/img/char/ベス顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceBessNormal
    {"./dat/img/char/ママァ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceMamaaNormal
    {"./dat/img/char/ムムゥ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceMumuuNormal
    {"./dat/img/char/モモォ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceMomooNormal
    {"./dat/img/char/長老顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceElderNormal
    {"./dat/img/char/じい顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceJiiNormal
    {"./dat/img/char/ガニメデ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceGanymedeNormal
    {"./dat/img/char/ホロ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceHoroNormal
    {"./dat/img/char/ホロ顔思考.png", 0, 0, 0, 0, 0},  // kImgFaceHoroThinking
    {"./dat/img/char/リベロ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceLiberoNormal
    {"./dat/img/char/リベロ顔怒り.png", 0, 0, 0, 0, 0},  // kImgFaceLiberoAngry
    {"./dat/img/char/国王顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceKingNormal
    {"./dat/img/char/国王顔哀愁.png", 0, 0, 0, 0, 0},  // kImgFaceKingSorrowful
    {"./dat/img/char/ギョクロ顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceGyokuroNormal
    {"./dat/img/char/ココア顔普通.png", 0, 0, 0, 0, 0},  // kImgFaceCocoaNormal
    {"./dat/img/char/ルナ顔疲れ.png", 0, 0, 0, 0, 0},  // kImgFaceLunaTired
    // "./dat/img/bullet/": enemy bullets
    {"./dat/img/bullet/小玉8.png", 1, 1, 1, 19, 19},  // kImgBulletSmallBall8
    {"./dat/img/bullet/レーザー.png", 1, 1, 1, 32, 2},  // kImgBulletLaser
    {"./dat/img/bullet/メテオ.png", 1, 1, 1, 32, 32},  // kImgBulletMeteor
    {"./dat/img/bullet/メイル.png", 1, 1, 1, 300, 200},  // kImgBulletMeiru
    {"./dat/img/bullet/手裏剣.png", 1, 1, 1, 20, 20},  // kImgBulletShuriken
    {"./dat/img/bullet/ディメンションボール.png", 1, 1, 1, 56, 56},  // kImgBulletDimensionBall
    {"./dat/img/bullet/大玉.png", 1, 1, 1, 50, 50},  // kImgBulletBigBall
    {"./dat/img/bullet/ハドウ案０２.png", 1, 1, 1, 40, 40},  // kImgBulletHadou
    {"./dat/img/bullet/カマイタチ案０３.png", 1, 1, 1, 125, 125},  // kImgBulletKamaitachi
    {"./dat/img/bullet/衝撃波.png", 1, 1, 1, 150, 150},  // kImgBulletShockwave
    {"./dat/img/bullet/鳳凰.png", 1, 1, 1, 250, 250},  // kImgBulletPhoenix
    {"./dat/img/bullet/氷.png", 1, 1, 1, 40, 40},  // kImgBulletIce
    {"./dat/img/bullet/ビームホウ０１案０２.png", 1, 1, 1, 36, 36},  // kImgBulletBeamCannon
    {"./dat/img/bullet/大弾.png", 1, 1, 1, 40, 40},  // kImgBulletLargeShot
    {"./dat/img/bullet/黒鳳凰.png", 1, 1, 1, 250, 250},  // kImgBulletBlackPhoenix
    {"./dat/img/bullet/ラスメド.png", 1, 1, 1, 100, 100},  // kImgBulletLastMedo
    {"./dat/img/bullet/第二形体腕パーツ.png", 1, 1, 1, 24, 10},  // kImgBulletSecondFormArm
    {"./dat/img/bullet/第三形体腕パーツ.png", 1, 1, 1, 24, 10},  // kImgBulletThirdFormArm
    {"./dat/img/bullet/小玉2.png", 2, 2, 1, 20, 20},  // kImgBulletSmallBall2
    {"./dat/img/bullet/爆弾.png", 2, 2, 1, 30, 30},  // kImgBulletBomb
    {"./dat/img/bullet/FFB０１案０５.png", 2, 2, 1, 32, 32},  // kImgBulletFfb
    {"./dat/img/bullet/緑弾.png", 2, 2, 1, 20, 20},  // kImgBulletGreen
    {"./dat/img/bullet/赤弾.png", 2, 2, 1, 20, 20},  // kImgBulletRed
    {"./dat/img/bullet/黄弾.png", 2, 2, 1, 20, 20},  // kImgBulletYellow
    {"./dat/img/bullet/雷.png", 2, 2, 1, 32, 32},  // kImgBulletThunder
    {"./dat/img/bullet/銃3.png", 2, 2, 1, 20, 20},  // kImgBulletGun3
    {"./dat/img/bullet/メド.png", 3, 3, 1, 100, 100},  // kImgBulletMedo
    {"./dat/img/bullet/FFB青.png", 2, 2, 1, 32, 32},  // kImgBulletFfbBlue
    {"./dat/img/bullet/斬撃波.png", 2, 2, 1, 64, 32},  // kImgBulletSlashWave
    // "./dat/img/enemy/": enemies and bosses
    {"./dat/img/enemy/ザコタマゴ.png", 4, 4, 1, 32, 32},  // kImgEnemyMinorEgg
    {"./dat/img/enemy/コーモリ.png", 3, 3, 1, 32, 32},  // kImgEnemyBat
    {"./dat/img/enemy/花もどき.png", 4, 4, 1, 32, 32},  // kImgEnemyFakeFlower
    {"./dat/img/enemy/ジャンプマン.png", 3, 3, 1, 32, 32},  // kImgEnemyJumpman
    {"./dat/img/enemy/デカタマゴ.png", 4, 4, 1, 64, 64},  // kImgEnemyBigEgg
    {"./dat/img/enemy/ウニ.png", 2, 2, 1, 32, 32},  // kImgEnemyUrchin
    {"./dat/img/enemy/タツノコ.png", 4, 4, 1, 48, 48},  // kImgEnemySeahorse
    {"./dat/img/enemy/ジャンプマンLV2.png", 3, 3, 1, 32, 32},  // kImgEnemyJumpmanLv2
    {"./dat/img/enemy/花もどきLv2.png", 4, 4, 1, 32, 32},  // kImgEnemyFakeFlowerLv2
    {"./dat/img/enemy/コーモリLv2.png", 3, 3, 1, 32, 32},  // kImgEnemyBatLv2
    {"./dat/img/enemy/BLUE０３案２１.png", 1, 1, 1, 72, 72},  // kImgEnemyBlue03Draft21
    {"./dat/img/enemy/BLUE０５案０２.png", 1, 1, 1, 32, 32},  // kImgEnemyBlue05
    {"./dat/img/enemy/BLUE０４案０１.png", 1, 1, 1, 150, 100},  // kImgEnemyBlue04
    {"./dat/img/enemy/タフタマゴ.png", 3, 3, 1, 64, 64},  // kImgEnemyToughEgg
    {"./dat/img/enemy/SPボール.png", 1, 1, 1, 48, 48},  // kImgEnemySpBall
    {"./dat/img/enemy/ブレード案０３.png", 1, 1, 1, 40, 40},  // kImgEnemyBlade
    {"./dat/img/enemy/BLUE０３.png", 1, 1, 1, 72, 72},  // kImgEnemyBlue03
    {"./dat/img/enemy/テツタマゴ.png", 3, 3, 1, 32, 32},  // kImgEnemyIronEgg
    {"./dat/img/enemy/仏.png", 2, 2, 1, 53, 144},  // kImgEnemyBuddha
    {"./dat/img/enemy/仏杖.png", 2, 2, 1, 126, 126},  // kImgEnemyBuddhaStaff
    {"./dat/img/enemy/青ウニ.png", 2, 2, 1, 32, 32},  // kImgEnemyBlueUrchin
    {"./dat/img/enemy/メテオコア.png", 3, 3, 1, 32, 32},  // kImgEnemyMeteorCore
    {"./dat/img/enemy/火山コア.png", 2, 2, 1, 32, 32},  // kImgEnemyVolcanoCore
    {"./dat/img/enemy/ボスウニ.png", 2, 2, 1, 64, 64},  // kImgEnemyBossUrchin
    {"./dat/img/enemy/モサタマゴ.png", 3, 3, 1, 64, 64},  // kImgEnemyShaggyEgg
    {"./dat/img/enemy/HPボール.png", 1, 1, 1, 48, 48},  // kImgEnemyHpBall
    {"./dat/img/enemy/流星コア.png", 3, 3, 1, 64, 64},  // kImgEnemyShootingStarCore
    {"./dat/img/enemy/プロペラ.png", 4, 4, 1, 32, 32},  // kImgEnemyPropeller
    {"./dat/img/enemy/ボックス.png", 2, 2, 1, 48, 32},  // kImgEnemyBox
    {"./dat/img/enemy/忍者.png", 7, 7, 1, 64, 64},  // kImgEnemyNinja
    {"./dat/img/enemy/ザコボスコーモリ.png", 3, 3, 1, 50, 50},  // kImgEnemyMinorBossBat
    {"./dat/img/enemy/大砲.png", 3, 3, 1, 64, 64},  // kImgEnemyCannon
    {"./dat/img/enemy/王国ピザ.png", 1, 1, 1, 72, 72},  // kImgEnemyKingdomPizza
    {"./dat/img/enemy/オニタマゴ.png", 3, 3, 1, 64, 64},  // kImgEnemyOgreEgg
    {"./dat/img/enemy/花もどきLv3.png", 4, 4, 1, 32, 32},  // kImgEnemyFakeFlowerLv3
    {"./dat/img/enemy/スライド.png", 4, 4, 1, 80, 80},  // kImgEnemySlide
    {"./dat/img/enemy/地走り.png", 3, 3, 1, 120, 120},  // kImgEnemyGroundRunner
    {"./dat/img/enemy/蜘蛛.png", 1, 1, 1, 220, 220},  // kImgEnemySpider
    {"./dat/img/enemy/蜘蛛棒.png", 1, 1, 1, 25, 360},  // kImgEnemySpiderRod
    {"./dat/img/enemy/蜘蛛必殺.png", 1, 1, 1, 361, 361},  // kImgEnemySpiderSpecial
    {"./dat/img/enemy/連結部案０２.png", 1, 1, 1, 29, 40},  // kImgEnemyJoint
    {"./dat/img/enemy/コアコア.png", 4, 4, 1, 40, 40},  // kImgEnemyCoreCore
    {"./dat/img/enemy/コアコア2.png", 4, 4, 1, 40, 40},  // kImgEnemyCoreCore2
    {"./dat/img/enemy/ナイト第１形態.png", 1, 1, 1, 56, 72},  // kImgEnemyKnightForm1
    {"./dat/img/enemy/ナイト第２形態.png", 2, 2, 1, 150, 150},  // kImgEnemyKnightForm2
    {"./dat/img/enemy/ナイト最終形態.png", 1, 1, 1, 200, 250},  // kImgEnemyKnightFinalForm
    {"./dat/img/enemy/ナイト右手.png", 1, 1, 1, 100, 100},  // kImgEnemyKnightRightHand
    {"./dat/img/enemy/ナイト左手.png", 1, 1, 1, 100, 100},  // kImgEnemyKnightLeftHand
    {"./dat/img/enemy/マザー.png", 3, 3, 1, 142, 164},  // kImgEnemyMother
    {"./dat/img/enemy/黒大砲.png", 3, 3, 1, 64, 64},  // kImgEnemyBlackCannon
    {"./dat/img/enemy/白ウニ.png", 2, 2, 1, 32, 32},  // kImgEnemyWhiteUrchin
    {"./dat/img/enemy/スカイタツノコ.png", 4, 4, 1, 48, 48},  // kImgEnemySkySeahorse
    {"./dat/img/enemy/DT3.png", 1, 1, 1, 150, 100},  // kImgEnemyDt3
    {"./dat/img/enemy/卵ボス.png", 6, 6, 1, 150, 150},  // kImgEnemyEggBoss
    {"./dat/img/enemy/ボスコーモリ.png", 4, 4, 1, 125, 125},  // kImgEnemyBossBat
    {"./dat/img/enemy/2-1ボス.png", 1, 1, 1, 147, 147},  // kImgEnemyBossTwoOne
    {"./dat/img/enemy/ペコ全部入れ０２.png", 1, 1, 1, 200, 200},  // kImgEnemyPekoComplete
    {"./dat/img/enemy/ペコ大全体０２.png", 1, 1, 1, 150, 150},  // kImgEnemyPekoLarge
    {"./dat/img/enemy/ペコ小案０１.png", 1, 1, 1, 32, 32},  // kImgEnemyPekoSmall
    {"./dat/img/enemy/キンタマゴ.png", 6, 6, 1, 150, 150},  // kImgEnemyGoldEgg
    {"./dat/img/enemy/ラスボス1.png", 1, 1, 1, 200, 200},  // kImgEnemyLastBoss1
    {"./dat/img/enemy/ラスボス2.png", 10, 10, 1, 200, 200},  // kImgEnemyLastBoss2
    {"./dat/img/enemy/ラスボス3.png", 5, 5, 1, 200, 200},  // kImgEnemyLastBoss3
    // "./dat/img/enemy/": white silhouettes of the events
    {"./dat/img/enemy/白ナイト.png", 0, 0, 0, 0, 0},  // kImgWhiteKnight
    {"./dat/img/enemy/白マザー.png", 0, 0, 0, 0, 0},  // kImgWhiteMother
    {"./dat/img/enemy/白ラスボス.png", 0, 0, 0, 0, 0},  // kImgWhiteLastBoss
    {"./dat/img/enemy/ラスト白.png", 0, 0, 0, 0, 0},  // kImgLastWhite
    // room objects
    {"./dat/img/map/資料室モニター.png", 2, 2, 1, 357, 128},  // kImgArchiveMonitor
    {"./dat/img/map/コンベア.png", 8, 4, 2, 60, 15},  // kImgConveyor
    {"./dat/img/back/忘却/移動足場.png", 0, 0, 0, 0, 0},  // kImgLift
    {"./dat/img/back/王宮/王宮扉02開き.png", 0, 0, 0, 0, 0},  // kImgPalaceDoorOpen
    {"./dat/img/back/王宮/エレベーター01開き.png", 0, 0, 0, 0, 0},  // kImgElevatorOpen
    {"./dat/img/back/ドア闇.png", 0, 0, 0, 0, 0},  // kImgDarkDoor
    {"./dat/img/back/セーブペンペン.png", 6, 6, 1, 32, 32},  // kImgSavePenpen
    {"./dat/img/back/ワープペンペン.png", 6, 6, 1, 32, 32},  // kImgWarpPenpen
    {"./dat/img/item/宝箱.png", 0, 0, 0, 0, 0},  // kImgTreasureChest
    // ---- loaded after the sound effects ----
    // "./dat/img/board/": boards and windows
    {"./dat/img/board/会話ウィンドウ.png", 0, 0, 0, 0, 0},  // kImgMessageWindow
    {"./dat/img/board/場所ウィンドウ1.png", 0, 0, 0, 0, 0},  // kImgPlaceWindow1
    {"./dat/img/board/場所ウィンドウ2.png", 0, 0, 0, 0, 0},  // kImgPlaceWindow2
    {"./dat/img/board/メニュー画面.png", 0, 0, 0, 0, 0},  // kImgMenuPanel
    {"./dat/img/board/メニュー姿枠.png", 0, 0, 0, 0, 0},  // kImgMenuFormFrame
    {"./dat/img/board/矢印.png", 0, 0, 0, 0, 0},  // kImgArrow
    {"./dat/img/board/宝表.png", 0, 0, 0, 0, 0},  // kImgTreasureBoard
    {"./dat/img/board/タイトル.png", 0, 0, 0, 0, 0},  // kImgTitleLogo
    {"./dat/img/board/ロゴ画面.png", 0, 0, 0, 0, 0},  // kImgLogoBoard
    // burst effects, HUD digits 0..9, the game-over board
    {"./dat/img/effect/コピー ～ 爆発０４案０１.png", 1, 1, 1, 32, 32},  // kImgBurst
    {"./dat/img/num/数字０から９案０１.png", 10, 10, 1, 8, 10},  // kImgDigits
    {"./dat/img/ゲームオーバー/ゲームオーバー画面０２案０２.png", 0, 0, 0, 0, 0},  // kImgGameOverBoard
    // "./dat/img/map/": title backdrop and event pictures
    {"./dat/img/map/遠景前景2.png", 0, 0, 0, 0, 0},  // kImgFarForeground2
    {"./dat/img/map/遠景前景1.png", 0, 0, 0, 0, 0},  // kImgFarForeground1
    {"./dat/img/map/柱２.png", 0, 0, 0, 0, 0},  // kImgPillars2
    {"./dat/img/map/柱.png", 0, 0, 0, 0, 0},  // kImgPillar
    {"./dat/img/map/空中庭園外観.png", 0, 0, 0, 0, 0},  // kImgSkyGardenView
    {"./dat/img/map/柱３.png", 0, 0, 0, 0, 0},  // kImgPillar3
    {"./dat/img/map/白.png", 0, 0, 0, 0, 0},  // kImgWhite
    // "./dat/img/char/": HUD and event pictures
    {"./dat/img/char/HP.png", 0, 0, 0, 0, 0},  // kImgHudHp
    {"./dat/img/char/HP枠.png", 0, 0, 0, 0, 0},  // kImgHudHpFrame
    {"./dat/img/char/HPバー.png", 0, 0, 0, 0, 0},  // kImgHudHpBar
    {"./dat/img/char/HS枠.png", 0, 0, 0, 0, 0},  // kImgHudSpecialFrame
    {"./dat/img/char/HSバー.png", 0, 0, 0, 0, 0},  // kImgHudSpecialBar
    {"./dat/img/char/HSバー2.png", 0, 0, 0, 0, 0},  // kImgHudSpecialBar2
    {"./dat/img/char/HSバー3.png", 0, 0, 0, 0, 0},  // kImgHudSpecialBar3
    {"./dat/img/char/boss_HPバー.png", 0, 0, 0, 0, 0},  // kImgBossHpBar
    {"./dat/img/char/泡.png", 0, 0, 0, 0, 0},  // kImgBubble
    {"./dat/img/char/乗り物.png", 0, 0, 0, 0, 0},  // kImgVehicle
    {"./dat/img/char/乗り物２.png", 0, 0, 0, 0, 0},  // kImgVehicle2
    {"./dat/img/char/乗り物３.png", 0, 0, 0, 0, 0},  // kImgVehicle3
    // "./dat/img/item/": item icons by ItemKind (itemIcons), drops and coins
    {"./dat/img/item/レアなメタル.png", 0, 0, 0, 0, 0},  // kImgItemRareMetal
    {"./dat/img/item/アレなメタル.png", 0, 0, 0, 0, 0},  // kImgItemSecondMetal
    {"./dat/img/item/忘却宝玉.png", 0, 0, 0, 0, 0},  // kImgItemOblivionOrb
    {"./dat/img/item/遺跡宝玉.png", 0, 0, 0, 0, 0},  // kImgItemRuinsOrb
    {"./dat/img/item/天底宝玉.png", 0, 0, 0, 0, 0},  // kImgItemNadirOrb
    {"./dat/img/item/団子.png", 0, 0, 0, 0, 0},  // kImgItemDango
    {"./dat/img/item/超団子.png", 0, 0, 0, 0, 0},  // kImgItemSuperDango
    {"./dat/img/item/漢団子.png", 0, 0, 0, 0, 0},  // kImgItemManDango
    {"./dat/img/item/命の器.png", 0, 0, 0, 0, 0},  // kImgItemLifeFragment
    {"./dat/img/item/ライフチップ.png", 2, 2, 1, 10, 10},  // kImgLifeChip
    {"./dat/img/item/金.png", 2, 2, 1, 20, 20},  // kImgCoin
};

constexpr SoundEntry kSoundTable[kSoundCount] = {
    // "./dat/se/": sound effects
    {"./dat/se/エレベーター移動.wav"},  // kSndElevatorMove
    {"./dat/se/エレベーター扉開閉.wav"},  // kSndElevatorDoor
    {"./dat/se/ドア.wav"},  // kSndDoor
    {"./dat/se/空.wav"},  // kSndSky
    {"./dat/se/侍攻撃.wav"},  // kSndSamuraiAttack
    {"./dat/se/西部攻撃.wav"},  // kSndWesternAttack
    {"./dat/se/ズゴォオン.wav"},  // kSndZugoon
    {"./dat/se/会話ON.wav"},  // kSndTalkOn
    {"./dat/se/決定.wav"},  // kSndDecide
    {"./dat/se/カーソル音1.wav"},  // kSndCursor
    {"./dat/se/携帯電話鳴る.wav"},  // kSndPhoneRing
    {"./dat/se/ブーメラン攻撃.wav"},  // kSndBoomerangAttack
    {"./dat/se/原始攻撃.wav"},  // kSndPrimitiveAttack
    {"./dat/se/マフィア攻撃.wav"},  // kSndMafiaAttack
    {"./dat/se/ダメージ与え014.wav"},  // kSndHit014
    {"./dat/se/ダメージ与え23.wav"},  // kSndHit23
    {"./dat/se/くらった.wav"},  // kSndHurt
    {"./dat/se/やられた.wav"},  // kSndDefeated
    {"./dat/se/メニュー開き.wav"},  // kSndMenuOpen
    {"./dat/se/メニュー閉じ.wav"},  // kSndMenuClose
    {"./dat/se/弾き.wav"},  // kSndParry
    {"./dat/se/姿決定.wav"},  // kSndFormDecide
    {"./dat/se/選択不可.wav"},  // kSndRefuse
    {"./dat/se/回復.wav"},  // kSndHeal
    {"./dat/se/ボス卵でバウンド.wav"},  // kSndEggBossBounce
    {"./dat/se/ボス卵ジャンプ.wav"},  // kSndEggBossJump
    {"./dat/se/ボス卵着地.wav"},  // kSndEggBossLand
    {"./dat/se/ボス卵壁激突.wav"},  // kSndEggBossWallCrash
    {"./dat/se/アイテム入手.wav"},  // kSndItemObtained
    {"./dat/se/セーブする？.wav"},  // kSndSavePrompt
    {"./dat/se/セーブデータ選択.wav"},  // kSndSaveSlotSelect
    {"./dat/se/セーブ決定.wav"},  // kSndSaveDecide
    {"./dat/se/タイトル選択.wav"},  // kSndTitleSelect
    {"./dat/se/敵消滅.wav"},  // kSndEnemyVanish
    {"./dat/se/ライフチップ取る.wav"},  // kSndLifeChip
    {"./dat/se/バサッ.wav"},  // kSndFlap
    {"./dat/se/着水.wav"},  // kSndSplash
    {"./dat/se/ガニメデダッシュ.wav"},  // kSndGanymedeDash
    {"./dat/se/ガニメデ衝突.wav"},  // kSndGanymedeCrash
    {"./dat/se/爆弾.wav"},  // kSndBomb
    {"./dat/se/爆弾投げ.wav"},  // kSndBombThrow
    {"./dat/se/カ.wav"},  // kSndKa
    {"./dat/se/レベルアップ.wav"},  // kSndLevelUp
    {"./dat/se/コイン.wav"},  // kSndCoin
    {"./dat/se/交換.wav"},  // kSndExchange
    {"./dat/se/めくる.wav"},  // kSndPageTurn
    {"./dat/se/レーザー.wav"},  // kSndLaser
    {"./dat/se/ジャンプ.wav"},  // kSndJump
    {"./dat/se/ＦＦＢ点火.wav"},  // kSndFfbIgnite
    {"./dat/se/ワープ.wav"},  // kSndWarp
    {"./dat/se/必殺ブーメラン.wav"},  // kSndSpecialBoomerang
    {"./dat/se/必殺侍.wav"},  // kSndSpecialSamurai
    {"./dat/se/必殺西部.wav"},  // kSndSpecialWestern
    {"./dat/se/必殺原始.wav"},  // kSndSpecialPrimitive
    {"./dat/se/必殺トンファー.wav"},  // kSndSpecialTonfa
    {"./dat/se/大爆発.wav"},  // kSndBigExplosion
    {"./dat/se/溜め.wav"},  // kSndCharge
    {"./dat/se/ペコ装着.wav"},  // kSndPekoAttach
    {"./dat/se/空中ダッシュ.wav"},  // kSndAirDash
    {"./dat/se/メイル滝.wav"},  // kSndMeiruFall
    {"./dat/se/スライディング.wav"},  // kSndSliding
    {"./dat/se/ＦＦＢ、ホーミング発射.wav"},  // kSndFfbHoming
    {"./dat/se/ホロ画面端まで.wav"},  // kSndHoroToEdge
    {"./dat/se/ホロ剣.wav"},  // kSndHoroSword
    {"./dat/se/ホロ必殺衝撃波.wav"},  // kSndHoroShockwave
    {"./dat/se/ホロ鳳凰.wav"},  // kSndHoroPhoenix
    {"./dat/se/ホロ溜め.wav"},  // kSndHoroCharge
    {"./dat/se/ホロ竜巻.wav"},  // kSndHoroTornado
    {"./dat/se/ハドウ、ビームホウ.wav"},  // kSndHadouBeam
    {"./dat/se/mecha00.wav"},  // kSndMecha00
    {"./dat/se/解除.wav"},  // kSndUnlock
    {"./dat/se/乗り物.wav"},  // kSndVehicle
    {"./dat/se/pi52.wav"},  // kSndPi52
    {"./dat/se/metal36_a.wav"},  // kSndMetal36a
    {"./dat/se/チーン.wav"},  // kSndChime
    // "./dat/se/": door and exit sounds, by sound index (doorSounds)
    {"./dat/se/ドア　ギィ～.wav"},  // kSndDoorCreak
    {"./dat/se/ドア　バン.wav"},  // kSndDoorBang
    {"./dat/se/走り去る足音.wav"},  // kSndRunningSteps
    {"./dat/se/ドア　ガチャ.wav"},  // kSndDoorClick
    {"./dat/se/ドア　プシュー.wav"},  // kSndDoorHiss
    {"./dat/se/デカドア.wav"},  // kSndBigDoor
};

constexpr const char* kFontName = "HGPｺﾞｼｯｸE";

constexpr FontEntry kFontTable[kFontCount] = {
    {23, 3, 3},  // kFontMessage
    {15, 8, 3},  // kFontPlate
    {23, 3, 2},  // kFontCard
    {15, 6, 3},  // kFontMenu
    {19, 3, 3},  // kFontSlot
};

constexpr ImageId kPlayerFormStrips[5] = {
    kImgHeroNormal, kImgHeroSamurai, kImgHeroWestern, kImgHeroPrimitive, kImgHeroMafia,
};

constexpr int32_t kFaceImageIds[33] = {
    kNoImage,
    kImgFaceLunaNormal, kImgFaceLunaAngry, kImgFaceLunaTimid,
    kImgFaceHakaseNormal, kImgFaceHakaseReading, kImgFaceHakaseSerious,
    kImgFaceMimiiNormal, kImgFaceMimiiGlad, kImgFaceMimiiAngry,
    kImgFaceJiiyaNormal, kImgFaceKokoNormal, kImgFaceKokoCrying,
    kImgFaceTekkenNormal, kImgFacePekejiNormal, kImgFaceJohnnyNormal,
    kImgFaceBessNormal, kImgFaceMamaaNormal, kImgFaceMumuuNormal,
    kImgFaceMomooNormal, kImgFaceElderNormal, kImgFaceJiiNormal,
    kImgFaceGanymedeNormal, kImgFaceHoroNormal, kImgFaceHoroThinking,
    kImgFaceLiberoNormal, kImgFaceLiberoAngry, kImgFaceKingNormal,
    kImgFaceKingSorrowful, kImgFaceGyokuroNormal, kImgFaceCocoaNormal,
    kNoImage,            // 31: no message uses it
    kImgFaceLunaTired,
};

constexpr int32_t kItemIconIds[10] = {
    kImgItemRareMetal, kImgItemSecondMetal, kImgItemOblivionOrb, kImgItemRuinsOrb,
    kImgItemNadirOrb, kImgItemDango, kImgItemSuperDango, kImgItemManDango,
    kNoImage,            // CostumeSet has no icon
    kImgItemLifeFragment,
};

constexpr SoundId kDoorSoundIds[6] = {
    kSndDoorCreak, kSndDoorBang, kSndRunningSteps, kSndDoorClick, kSndDoorHiss, kSndBigDoor,
};

constexpr const char* kRunTimeFiles[kRunTimeFileCount] = {
    "./dat/music/タイトル.ogg",
    "./dat/music/ロード.ogg",
    "./dat/img/board/操作説明.png",
    "./dat/img/map/ロード背景.png",
    "./dat/img/board/オプション.png",
    "./dat/ムービー.wmv",
};

// ---- Where each image's handles live ---------------------------------------

namespace {

constexpr ImageHandleLayout LayOutHandles() {
    ImageHandleLayout layout{};
    int32_t next = 0;
    for (int32_t id = 0; id < kImageCount; id++) {
        layout.first[id] = next;
        next += kImageTable[id].frames == kSinglePicture ? 1 : kImageTable[id].frames;
    }
    layout.first[kImageCount] = next;
    return layout;
}

}  // namespace

constexpr ImageHandleLayout kImageHandleLayout = LayOutHandles();

// Lifetime: the whole run; filled by LoadAssets, read-only afterwards.
int32_t imageHandles[kImageHandleLayout.first[kImageCount]];

// ---- Consistency of the lists, checked at compile time -----------------------

namespace {

constexpr bool EndsWith(const char* text, const char* tail) {
    int n = 0;
    int m = 0;
    while (text[n] != 0) n++;
    while (tail[m] != 0) m++;
    if (m > n) return false;
    for (int i = 0; i < m; i++) {
        if (text[n - m + i] != tail[i]) return false;
    }
    return true;
}

constexpr bool EveryRowFilled() {
    for (const ImageEntry& e : kImageTable) {
        if (e.path == nullptr) return false;
    }
    for (const SoundEntry& e : kSoundTable) {
        if (e.path == nullptr) return false;
    }
    for (const char* path : kRunTimeFiles) {
        if (path == nullptr) return false;
    }
    return true;
}

constexpr bool FrameGridsHoldTheirFrames() {
    for (const ImageEntry& e : kImageTable) {
        if (e.frames == kSinglePicture) {
            if (e.across != 0 || e.down != 0 || e.width != 0 || e.height != 0) return false;
        } else if (e.frames > e.across * e.down || e.width <= 0 || e.height <= 0) {
            return false;
        }
    }
    return true;
}

// A missing row would leave a null path; a row added to one list only shifts
// every later id, which these anchors catch.
static_assert(EveryRowFilled());
static_assert(FrameGridsHoldTheirFrames());
static_assert(EndsWith(kImageTable[kImgHeroMafia].path, "マフィアzud　繋ぎ.png"));
static_assert(EndsWith(kImageTable[kImgHeroHudFace].path, "zud、、HP顔.png"));
static_assert(EndsWith(kImageTable[kImgFaceLunaTired].path, "ルナ顔疲れ.png"));
static_assert(EndsWith(kImageTable[kImgBulletSlashWave].path, "斬撃波.png"));
static_assert(EndsWith(kImageTable[kImgEnemyLastBoss3].path, "ラスボス3.png"));
static_assert(EndsWith(kImageTable[kImgConveyor].path, "コンベア.png"));
static_assert(EndsWith(kImageTable[kImgTreasureChest].path, "宝箱.png"));
static_assert(EndsWith(kImageTable[kFirstImageAfterSounds].path, "会話ウィンドウ.png"));
static_assert(EndsWith(kImageTable[kImgWhite].path, "/白.png"));
static_assert(EndsWith(kImageTable[kImgVehicle3].path, "乗り物３.png"));
static_assert(EndsWith(kImageTable[kImgItemLifeFragment].path, "命の器.png"));
static_assert(EndsWith(kImageTable[kImageCount - 1].path, "金.png"));
static_assert(EndsWith(kSoundTable[kSndChime].path, "チーン.wav"));
static_assert(EndsWith(kSoundTable[kSndDoorCreak].path, "ドア　ギィ～.wav"));
static_assert(EndsWith(kSoundTable[kSoundCount - 1].path, "デカドア.wav"));

}  // namespace
