// The asset catalogue: every strip, picture, sound effect and font loaded
// once at start-up and kept until exit.
//
// Everything is table-driven: kImageTable, kSoundTable and kFontTable (in
// asset_table.cpp) list each entry once, in loading order, and the ids below
// index both the tables and the handle arrays. The stand-in data generator
// and every later user read these same tables, so a file's name is written
// in exactly one place. Each id carries its file's base name as a comment.
#pragma once

#include <cstdint>

// ---- Images -----------------------------------------------------------------

// Image strips and single pictures, in the order LoadAssets loads them.
enum ImageId : int32_t {
    // "./dat/img/char/": the hero's five forms, 12 frames of 32 x 32 (playerFormFrames)
    kImgHeroNormal,              // ノーマルzud　繋ぎ
    kImgHeroSamurai,             // 侍zud　繋ぎ
    kImgHeroWestern,             // 西部zud　繋ぎ
    kImgHeroPrimitive,           // 原始zud　繋ぎ
    kImgHeroMafia,               // マフィアzud　繋ぎ
    // "./dat/img/char/": people of the events and the staff roll; some are also bosses
    kImgLuna,                    // ルナ　繋ぎ
    kImgHakase,                  // ハカセ　繋ぎ
    kImgMimii,                   // ミミィ　繋ぎ
    kImgJiiya,                   // じいや繋ぎ
    kImgKoko,                    // ココ　繋ぎ
    kImgTekkenStanding,          // テッケン立ち
    kImgPekejiStanding,          // ペケジ立ち
    kImgJohnnyStanding,          // ジョニー立ち
    kImgBessStanding,            // ベス立ち
    kImgMamaaStanding,           // ママァ立ち
    kImgMumuuStanding,           // ムムゥ立ち
    kImgMomooStanding,           // モモォ立ち
    kImgElderStanding,           // 長老立ち
    kImgJii,                     // じい　繋ぎ
    kImgGanymede,                // ガニメデ
    kImgHoro,                    // ホロ　繋ぎ
    kImgLibero,                  // リベロ繋ぎ
    kImgKing,                    // 国王　繋ぎ
    kImgGyokuro,                 // ギョクロ　繋ぎ
    kImgCocoa,                   // ココア　繋ぎ
    kImgSoldier,                 // 兵士
    kImgLady,                    // レディ
    kImgLadyWhite,               // レディ白
    // "./dat/img/char/": the hero's shots
    kImgBoomerang,               // ブーメラン
    kImgSlash1,                  // 斬撃01
    kImgSlash2,                  // 斬撃02
    kImgSlash3,                  // 斬撃03
    kImgGunShot,                 // 銃弾
    kImgStone,                   // 石
    kImgCannonball,              // 砲丸
    kImgBladeBoomerang,          // 刃のブーメラン
    kImgFireBoomerang,           // 炎のブーメラン
    kImgBlade,                   // 刃
    // "./dat/img/char/": the hero's faces by form (choice window, HUD)
    kImgHeroFace,                // zud顔普通
    kImgHeroHudFace,             // zud、、HP顔
    // "./dat/img/char/": the message faces, by face number (faceImages)
    kImgFaceLunaNormal,          // ルナ顔普通
    kImgFaceLunaAngry,           // ルナ顔怒り
    kImgFaceLunaTimid,           // ルナ顔弱気
    kImgFaceHakaseNormal,        // ハカセ顔普通
    kImgFaceHakaseReading,       // ハカセ顔読書
    kImgFaceHakaseSerious,       // ハカセ顔真剣
    kImgFaceMimiiNormal,         // ミミィ顔普通
    kImgFaceMimiiGlad,           // ミミィ顔喜び
    kImgFaceMimiiAngry,          // ミミィ顔怒り
    kImgFaceJiiyaNormal,         // じいや顔普通
    kImgFaceKokoNormal,          // ココ顔普通
    kImgFaceKokoCrying,          // ココ顔泣き
    kImgFaceTekkenNormal,        // テッケン顔普通
    kImgFacePekejiNormal,        // ペケジ顔普通
    kImgFaceJohnnyNormal,        // ジョニー顔普通
    kImgFaceBessNormal,          // ベス顔普通
    kImgFaceMamaaNormal,         // ママァ顔普通
    kImgFaceMumuuNormal,         // ムムゥ顔普通
    kImgFaceMomooNormal,         // モモォ顔普通
    kImgFaceElderNormal,         // 長老顔普通
    kImgFaceJiiNormal,           // じい顔普通
    kImgFaceGanymedeNormal,      // ガニメデ顔普通
    kImgFaceHoroNormal,          // ホロ顔普通
    kImgFaceHoroThinking,        // ホロ顔思考
    kImgFaceLiberoNormal,        // リベロ顔普通
    kImgFaceLiberoAngry,         // リベロ顔怒り
    kImgFaceKingNormal,          // 国王顔普通
    kImgFaceKingSorrowful,       // 国王顔哀愁
    kImgFaceGyokuroNormal,       // ギョクロ顔普通
    kImgFaceCocoaNormal,         // ココア顔普通
    kImgFaceLunaTired,           // ルナ顔疲れ
    // "./dat/img/bullet/": enemy bullets
    kImgBulletSmallBall8,        // 小玉8
    kImgBulletLaser,             // レーザー
    kImgBulletMeteor,            // メテオ
    kImgBulletMeiru,             // メイル
    kImgBulletShuriken,          // 手裏剣
    kImgBulletDimensionBall,     // ディメンションボール
    kImgBulletBigBall,           // 大玉
    kImgBulletHadou,             // ハドウ案０２
    kImgBulletKamaitachi,        // カマイタチ案０３
    kImgBulletShockwave,         // 衝撃波
    kImgBulletPhoenix,           // 鳳凰
    kImgBulletIce,               // 氷
    kImgBulletBeamCannon,        // ビームホウ０１案０２
    kImgBulletLargeShot,         // 大弾
    kImgBulletBlackPhoenix,      // 黒鳳凰
    kImgBulletLastMedo,          // ラスメド
    kImgBulletSecondFormArm,     // 第二形体腕パーツ
    kImgBulletThirdFormArm,      // 第三形体腕パーツ
    kImgBulletSmallBall2,        // 小玉2
    kImgBulletBomb,              // 爆弾
    kImgBulletFfb,               // FFB０１案０５
    kImgBulletGreen,             // 緑弾
    kImgBulletRed,               // 赤弾
    kImgBulletYellow,            // 黄弾
    kImgBulletThunder,           // 雷
    kImgBulletGun3,              // 銃3
    kImgBulletMedo,              // メド
    kImgBulletFfbBlue,           // FFB青
    kImgBulletSlashWave,         // 斬撃波
    // "./dat/img/enemy/": enemies and bosses
    kImgEnemyMinorEgg,           // ザコタマゴ
    kImgEnemyBat,                // コーモリ
    kImgEnemyFakeFlower,         // 花もどき
    kImgEnemyJumpman,            // ジャンプマン
    kImgEnemyBigEgg,             // デカタマゴ
    kImgEnemyUrchin,             // ウニ
    kImgEnemySeahorse,           // タツノコ
    kImgEnemyJumpmanLv2,         // ジャンプマンLV2
    kImgEnemyFakeFlowerLv2,      // 花もどきLv2
    kImgEnemyBatLv2,             // コーモリLv2
    kImgEnemyBlue03Draft21,      // BLUE０３案２１
    kImgEnemyBlue05,             // BLUE０５案０２
    kImgEnemyBlue04,             // BLUE０４案０１
    kImgEnemyToughEgg,           // タフタマゴ
    kImgEnemySpBall,             // SPボール
    kImgEnemyBlade,              // ブレード案０３
    kImgEnemyBlue03,             // BLUE０３
    kImgEnemyIronEgg,            // テツタマゴ
    kImgEnemyBuddha,             // 仏
    kImgEnemyBuddhaStaff,        // 仏杖
    kImgEnemyBlueUrchin,         // 青ウニ
    kImgEnemyMeteorCore,         // メテオコア
    kImgEnemyVolcanoCore,        // 火山コア
    kImgEnemyBossUrchin,         // ボスウニ
    kImgEnemyShaggyEgg,          // モサタマゴ
    kImgEnemyHpBall,             // HPボール
    kImgEnemyShootingStarCore,   // 流星コア
    kImgEnemyPropeller,          // プロペラ
    kImgEnemyBox,                // ボックス
    kImgEnemyNinja,              // 忍者
    kImgEnemyMinorBossBat,       // ザコボスコーモリ
    kImgEnemyCannon,             // 大砲
    kImgEnemyKingdomPizza,       // 王国ピザ
    kImgEnemyOgreEgg,            // オニタマゴ
    kImgEnemyFakeFlowerLv3,      // 花もどきLv3
    kImgEnemySlide,              // スライド
    kImgEnemyGroundRunner,       // 地走り
    kImgEnemySpider,             // 蜘蛛
    kImgEnemySpiderRod,          // 蜘蛛棒
    kImgEnemySpiderSpecial,      // 蜘蛛必殺
    kImgEnemyJoint,              // 連結部案０２
    kImgEnemyCoreCore,           // コアコア
    kImgEnemyCoreCore2,          // コアコア2
    kImgEnemyKnightForm1,        // ナイト第１形態
    kImgEnemyKnightForm2,        // ナイト第２形態
    kImgEnemyKnightFinalForm,    // ナイト最終形態
    kImgEnemyKnightRightHand,    // ナイト右手
    kImgEnemyKnightLeftHand,     // ナイト左手
    kImgEnemyMother,             // マザー
    kImgEnemyBlackCannon,        // 黒大砲
    kImgEnemyWhiteUrchin,        // 白ウニ
    kImgEnemySkySeahorse,        // スカイタツノコ
    kImgEnemyDt3,                // DT3
    kImgEnemyEggBoss,            // 卵ボス
    kImgEnemyBossBat,            // ボスコーモリ
    kImgEnemyBossTwoOne,         // 2-1ボス
    kImgEnemyPekoComplete,       // ペコ全部入れ０２
    kImgEnemyPekoLarge,          // ペコ大全体０２
    kImgEnemyPekoSmall,          // ペコ小案０１
    kImgEnemyGoldEgg,            // キンタマゴ
    kImgEnemyLastBoss1,          // ラスボス1
    kImgEnemyLastBoss2,          // ラスボス2
    kImgEnemyLastBoss3,          // ラスボス3
    // "./dat/img/enemy/": white silhouettes of the events
    kImgWhiteKnight,             // 白ナイト
    kImgWhiteMother,             // 白マザー
    kImgWhiteLastBoss,           // 白ラスボス
    kImgLastWhite,               // ラスト白
    // room objects
    kImgArchiveMonitor,          // 資料室モニター
    kImgConveyor,                // コンベア
    kImgLift,                    // 移動足場
    kImgPalaceDoorOpen,          // 王宮扉02開き
    kImgElevatorOpen,            // エレベーター01開き
    kImgDarkDoor,                // ドア闇
    kImgSavePenpen,              // セーブペンペン
    kImgWarpPenpen,              // ワープペンペン
    kImgTreasureChest,           // 宝箱
    // ---- loaded after the sound effects ----
    // "./dat/img/board/": boards and windows
    kImgMessageWindow,           // 会話ウィンドウ
    kImgPlaceWindow1,            // 場所ウィンドウ1
    kImgPlaceWindow2,            // 場所ウィンドウ2
    kImgMenuPanel,               // メニュー画面
    kImgMenuFormFrame,           // メニュー姿枠
    kImgArrow,                   // 矢印
    kImgTreasureBoard,           // 宝表
    kImgTitleLogo,               // タイトル
    kImgLogoBoard,               // ロゴ画面
    // burst effects, HUD digits 0..9, the game-over board
    kImgBurst,                   // コピー ～ 爆発０４案０１
    kImgDigits,                  // 数字０から９案０１
    kImgGameOverBoard,           // ゲームオーバー画面０２案０２
    // "./dat/img/map/": title backdrop and event pictures
    kImgFarForeground2,          // 遠景前景2
    kImgFarForeground1,          // 遠景前景1
    kImgPillars2,                // 柱２
    kImgPillar,                  // 柱
    kImgSkyGardenView,           // 空中庭園外観
    kImgPillar3,                 // 柱３
    kImgWhite,                   // 白
    // "./dat/img/char/": HUD and event pictures
    kImgHudHp,                   // HP
    kImgHudHpFrame,              // HP枠
    kImgHudHpBar,                // HPバー
    kImgHudSpecialFrame,         // HS枠
    kImgHudSpecialBar,           // HSバー
    kImgHudSpecialBar2,          // HSバー2
    kImgHudSpecialBar3,          // HSバー3
    kImgBossHpBar,               // boss_HPバー
    kImgBubble,                  // 泡
    kImgVehicle,                 // 乗り物
    kImgVehicle2,                // 乗り物２
    kImgVehicle3,                // 乗り物３
    // "./dat/img/item/": item icons by ItemKind (itemIcons), drops and coins
    kImgItemRareMetal,           // レアなメタル
    kImgItemSecondMetal,         // アレなメタル
    kImgItemOblivionOrb,         // 忘却宝玉
    kImgItemRuinsOrb,            // 遺跡宝玉
    kImgItemNadirOrb,            // 天底宝玉
    kImgItemDango,               // 団子
    kImgItemSuperDango,          // 超団子
    kImgItemManDango,            // 漢団子
    kImgItemLifeFragment,        // 命の器
    kImgLifeChip,                // ライフチップ
    kImgCoin,                    // 金
    kImageCount
};

// The first image loaded after the sound effects and the switch to streaming.
constexpr ImageId kFirstImageAfterSounds = kImgMessageWindow;
// "No picture" in the lookup tables below.
constexpr int32_t kNoImage = -1;

// One image of the catalogue. A strip is cut by LoadDivGraph into `frames`
// frames of width x height, `across` to a row and `down` rows, row by row
// from the top-left corner. A single picture (frames == kSinglePicture) is
// loaded whole with LoadGraph and has no frame size.
struct ImageEntry {
    const char* path;  // code page 932, as the game passes it
    int32_t frames;
    int32_t across;
    int32_t down;
    int32_t width;     // of one frame
    int32_t height;
};
constexpr int32_t kSinglePicture = 0;

extern const ImageEntry kImageTable[kImageCount];

// ---- Sound effects ------------------------------------------------------------

// Every sound effect, in loading order; all are held in memory.
enum SoundId : int32_t {
    // "./dat/se/": sound effects
    kSndElevatorMove,            // エレベーター移動
    kSndElevatorDoor,            // エレベーター扉開閉
    kSndDoor,                    // ドア
    kSndSky,                     // 空
    kSndSamuraiAttack,           // 侍攻撃
    kSndWesternAttack,           // 西部攻撃
    kSndZugoon,                  // ズゴォオン
    kSndTalkOn,                  // 会話ON
    kSndDecide,                  // 決定
    kSndCursor,                  // カーソル音1
    kSndPhoneRing,               // 携帯電話鳴る
    kSndBoomerangAttack,         // ブーメラン攻撃
    kSndPrimitiveAttack,         // 原始攻撃
    kSndMafiaAttack,             // マフィア攻撃
    kSndHit014,                  // ダメージ与え014
    kSndHit23,                   // ダメージ与え23
    kSndHurt,                    // くらった
    kSndDefeated,                // やられた
    kSndMenuOpen,                // メニュー開き
    kSndMenuClose,               // メニュー閉じ
    kSndParry,                   // 弾き
    kSndFormDecide,              // 姿決定
    kSndRefuse,                  // 選択不可
    kSndHeal,                    // 回復
    kSndEggBossBounce,           // ボス卵でバウンド
    kSndEggBossJump,             // ボス卵ジャンプ
    kSndEggBossLand,             // ボス卵着地
    kSndEggBossWallCrash,        // ボス卵壁激突
    kSndItemObtained,            // アイテム入手
    kSndSavePrompt,              // セーブする？
    kSndSaveSlotSelect,          // セーブデータ選択
    kSndSaveDecide,              // セーブ決定
    kSndTitleSelect,             // タイトル選択
    kSndEnemyVanish,             // 敵消滅
    kSndLifeChip,                // ライフチップ取る
    kSndFlap,                    // バサッ
    kSndSplash,                  // 着水
    kSndGanymedeDash,            // ガニメデダッシュ
    kSndGanymedeCrash,           // ガニメデ衝突
    kSndBomb,                    // 爆弾
    kSndBombThrow,               // 爆弾投げ
    kSndKa,                      // カ
    kSndLevelUp,                 // レベルアップ
    kSndCoin,                    // コイン
    kSndExchange,                // 交換
    kSndPageTurn,                // めくる
    kSndLaser,                   // レーザー
    kSndJump,                    // ジャンプ
    kSndFfbIgnite,               // ＦＦＢ点火
    kSndWarp,                    // ワープ
    kSndSpecialBoomerang,        // 必殺ブーメラン
    kSndSpecialSamurai,          // 必殺侍
    kSndSpecialWestern,          // 必殺西部
    kSndSpecialPrimitive,        // 必殺原始
    kSndSpecialTonfa,            // 必殺トンファー
    kSndBigExplosion,            // 大爆発
    kSndCharge,                  // 溜め
    kSndPekoAttach,              // ペコ装着
    kSndAirDash,                 // 空中ダッシュ
    kSndMeiruFall,               // メイル滝
    kSndSliding,                 // スライディング
    kSndFfbHoming,               // ＦＦＢ、ホーミング発射
    kSndHoroToEdge,              // ホロ画面端まで
    kSndHoroSword,               // ホロ剣
    kSndHoroShockwave,           // ホロ必殺衝撃波
    kSndHoroPhoenix,             // ホロ鳳凰
    kSndHoroCharge,              // ホロ溜め
    kSndHoroTornado,             // ホロ竜巻
    kSndHadouBeam,               // ハドウ、ビームホウ
    kSndMecha00,                 // mecha00
    kSndUnlock,                  // 解除
    kSndVehicle,                 // 乗り物
    kSndPi52,                    // pi52
    kSndMetal36a,                // metal36_a
    kSndChime,                   // チーン
    // "./dat/se/": door and exit sounds, by sound index (doorSounds)
    kSndDoorCreak,               // ドア　ギィ～
    kSndDoorBang,                // ドア　バン
    kSndRunningSteps,            // 走り去る足音
    kSndDoorClick,               // ドア　ガチャ
    kSndDoorHiss,                // ドア　プシュー
    kSndBigDoor,                 // デカドア
    kSoundCount
};

struct SoundEntry {
    const char* path;  // code page 932
};

extern const SoundEntry kSoundTable[kSoundCount];

// ---- Fonts --------------------------------------------------------------------

enum FontId : int32_t {
    kFontMessage,                // message lines, game over, item obtained, save and load
    kFontPlate,    // speaker plates, confirm prompts, shop and upgrade texts
    kFontCard,     // area card, item counts, "NO DATA"
    kFontMenu,     // bestiary, treasure book, status menu, lists, prompts
    kFontSlot,     // save-slot summaries
    kFontCount
};

// CreateFontToHandle's size, thickness and font type (2 anti-aliased,
// 3 anti-aliased with an edge); every font is the face kFontName.
struct FontEntry {
    int32_t size;
    int32_t thickness;
    int32_t type;
};

extern const char* const kFontName;
extern const FontEntry kFontTable[kFontCount];

// ---- The named tables ---------------------------------------------------------

// Which catalogue entry fills each slot of the named tables.
extern const ImageId kPlayerFormStrips[5];   // by PlayerForm
extern const int32_t kFaceImageIds[33];      // by face number; kNoImage at 0 and 31
extern const int32_t kItemIconIds[10];       // by ItemKind; kNoImage at CostumeSet
extern const SoundId kDoorSoundIds[6];       // by door sound index

// ---- Files loaded at run time by name -----------------------------------------

// Files that do not belong to the catalogue but that the game loads by name
// while it runs, whatever the room: their owners load and release them. The
// stand-in data generator writes these too.
enum RunTimeFileId : int32_t {
    kFileTitleMusic,     // タイトル.ogg: the title start
    kFileLoadMusic,      // ロード.ogg: the title's load choice
    kFileControlsBoard,          // 操作説明.png: the new-game controls card
    kFileLoadBackground, // ロード背景.png: the load screen
    kFileOptionsBoard,   // オプション.png: the options screen
    kFileDemoMovie,      // ムービー.wmv: the trial end
    kRunTimeFileCount
};

extern const char* const kRunTimeFiles[kRunTimeFileCount];  // code page 932

// ---- Handles ------------------------------------------------------------------

// Every graph handle of the catalogue, one per frame (a single picture has
// one): image `id` owns imageHandles[first[id]] up to, not including,
// imageHandles[first[id + 1]]; first[kImageCount] is the total.
struct ImageHandleLayout {
    int32_t first[kImageCount + 1];
};
extern const ImageHandleLayout kImageHandleLayout;
extern int32_t imageHandles[];

// The graph handles of a strip's frames (a single picture: one handle), valid
// after LoadAssets; a file that failed to load leaves -1 in its handles.
const int32_t* StripHandles(ImageId id);
int32_t StripFrameCount(ImageId id);
// The first (for a single picture, the only) graph handle of an image.
int32_t ImageHandle(ImageId id);

extern int32_t soundHandles[kSoundCount];
// Plays a catalogue sound in the background from its start.
void PlayFieldSound(int32_t soundId);
extern int32_t fontHandles[kFontCount];

// Frame k of form f is playerFormFrames[f][k].
extern int32_t playerFormFrames[5][12];
// The hero's 96 x 96 face by PlayerForm, cut from the zud顔普通 strip.
extern int32_t heroFaceImages[5];
// By face number; entries 0 and 31 stay 0 (no picture).
extern int32_t faceImages[33];
// By ItemKind; entry 8 (CostumeSet) stays 0.
extern int32_t itemIcons[10];
// The door and exit sounds by sound index.
extern int32_t doorSounds[6];

extern int32_t messageFont;
extern int32_t plateFont;
extern int32_t cardFont;
extern int32_t menuFont;
extern int32_t slotFont;

// Loads the whole catalogue: images up to kFirstImageAfterSounds, every sound
// effect, the switch to streaming (so every sound loaded later, all music,
// streams from its file), the remaining images, then the fonts; fills the
// named tables. Always 0: no load is tested, and a failed file leaves the
// library's failure value in its handle.
int LoadAssets();
