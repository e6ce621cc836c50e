// The deep-layer stretch of the story: from the vehicle's first flight out of
// the hangar to the sky fortress's gate, back to the hangar with リベロ, down
// for the orbs and the deep layer under the palace (the knight's forms, the
// great door and the mother), and up again to the hangar, whose second
// flight goes straight to the fortress gate.
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

// Each leg's stop condition is the event or the room change that ends it.
const Leg kLateDeepLayer[] = {
    // The flight toward the floating garden talked through; the vehicle
    // shrinks away and lands the party at the fortress's outer gate.
    {"the flight to the sky fortress", "1 -\n", "--talk 0 --frames 3000 --stop-when roomId=157", 157, 156, 21, 28,
     {StoryFlag::NightFlightSeen}},
    // The landing conversation with リベロ by the parked vehicle.
    {"the landing at the outer gate", "1 -\n", "--talk 0 --frames 1500 --stop-when flag[FortressLandingSeen]=1", 157,
     156, 21, 28,
     {StoryFlag::NightFlightSeen, StoryFlag::FortressLandingSeen}},
    // Left to リベロ; his first answer ("ああ、戦略的撤退だ。") flies the
    // party back to the hangar: the orbs and the deep layer come first.
    {"back to the hangar with リベロ", "1 -\n3 left\n18 -\n50 up\n51 -\n",
     "--talk 0 --frames 600 --stop-when roomId=140", 140, 157, 21, 28,
     {StoryFlag::NightFlightSeen, StoryFlag::FortressLandingSeen}},
    // From where the flight back sets him down, left past the four to the
    // hangar's door to the stairwell.
    {"the hangar's door to the stairwell", "1 -\n3 left\n57 -\n110 up\n111 -\n",
     "--frames 400 --stop-when roomId=139", 139, 140, 21, 28},
    // Up the stairwell's ladder, tread by tread, to its upper door.
    {"the stairwell up to the front corridor",
     "1 -\n3 left\n75 -\n100 left,z\n103 z\n108 -\n150 right\n159 -\n174 right,z\n180 z\n184 -\n"
     "224 left\n229 -\n249 left,z\n255 z\n259 -\n299 right\n302 -\n322 right,z\n328 z\n332 -\n"
     "372 left\n376 -\n396 left,z\n402 z\n406 -\n446 right\n450 -\n470 right,z\n476 z\n480 -\n"
     "520 left\n524 -\n544 left,z\n550 z\n554 -\n594 right\n598 -\n618 right,z\n624 z\n628 -\n"
     "668 left\n672 -\n692 left,z\n698 z\n702 -\n742 right\n746 -\n766 right,z\n772 z\n776 -\n"
     "816 left\n820 -\n840 left,z\n846 z\n850 -\n890 right\n894 -\n914 right,z\n920 z\n924 -\n"
     "964 left\n968 -\n988 left,z\n994 z\n998 -\n1038 left\n1058 -\n1108 up\n1110 -\n",
     "--frames 1300 --stop-when roomId=138", 138, 139, 21, 28, {}},
    // Left to the corridor's save point, whose touch fills the hit points
    // the palace's cannon took; he leaves the save screen without saving.
    {"the front corridor's save point", "1 -\n3 left\n26 -\n90 up\n91 -\n150 z\n151 -\n", "--frames 200",
     138, 139, 21, 28},
    // Right along the front corridor to its door to the junction.
    {"the corridor to the junction",
     "1 -\n3 right\n90 -\n150 up\n152 -\n",
     "--frames 400 --stop-when roomId=143", 143, 138, 21, 28, {}},
    // Right across the junction to its door to the palace's secret room.
    {"the junction to the secret room",
     "1 -\n3 right\n55 -\n115 up\n117 -\n",
     "--frames 500 --stop-when roomId=0", 0, 143, 21, 28, {}},
    // Right to the secret room's elevator, which rides to the village's
    // elevator hall; the arrival sets the hero down by the hall's door.
    {"the secret elevator down to the village",
     "1 -\n3 right\n154 -\n214 up\n216 -\n",
     "--talk 0 --frames 900 --stop-when roomId=7,previousRoomId=7,eventActive=0,eventStep=0", 7, 7, 21, 28, {}},
    // Left over the hall's steps to its walk-off exit into the square.
    {"the hall to the village square",
     "1 -\n3 left\n10 left,z\n20 left\n35 left,z\n45 left\n60 left,z\n70 left\n85 left,z\n"
     "95 left\n110 left,z\n120 left\n135 left,z\n145 left\n160 left,z\n170 left\n185 left,z\n"
     "195 left\n210 left,z\n220 left\n235 left,z\n245 left\n260 left,z\n270 left\n285 left,z\n"
     "295 left\n310 left,z\n320 left\n335 left,z\n345 left\n360 left,z\n370 left\n385 left,z\n"
     "395 left\n400 -\n",
     "--frames 500 --stop-when roomId=2", 2, 7, 21, 28, {}},
    // Up the square's ledges to テッケン; his stage-21 invitation, answered
    // "ＯＫ、戦ろう。", sends the hero to the training ground.
    {"up the square to テッケン",
     "1 -\n40 left,z\n55 left\n60 -\n135 left,z\n150 left\n165 -\n230 right,z\n245 right\n"
     "249 right,z\n250 z\n261 -\n325 right,z\n340 right\n344 right,z\n355 z\n356 -\n460 up\n"
     "462 -\n",
     "--talk 0 --frames 2500 --stop-when roomId=10", 10, 7, 21, 28, {}},
    // The lesson: "それ以外" twice, "テッケンと戦う", "いつでもいいぜ！": the fight
    // is accepted.
    {"the lesson's fight offer",
     "1 -\n",
     "--talk 2,2,0,0 --frames 1500 --stop-when flag[TrainerDuel]=1", 10, 7, 21, 28, {StoryFlag::TrainerDuel}},
    // The fight (テッケン's hit points cut to one): right into him with the
    // sword; the talk after it gives the oblivion orb and sends the hero back
    // to the square.
    {"the fight with テッケン",
     "1 -\n3 right\n10 right,x\n13 right\n16 right,x\n19 right\n22 right,x\n25 right\n"
     "28 right,x\n31 right\n34 right,x\n37 right\n40 right,x\n43 right\n46 right,x\n49 right\n"
     "52 right,x\n55 right\n58 right,x\n61 right\n64 right,x\n67 right\n70 right,x\n73 right\n"
     "76 right,x\n79 right\n82 right,x\n85 right\n88 right,x\n91 right\n94 right,x\n97 right\n"
     "100 right,x\n103 right\n106 right,x\n109 right\n112 right,x\n115 right\n118 right,x\n"
     "121 right\n124 right,x\n127 right\n130 right,x\n133 right\n136 right,x\n139 right\n"
     "142 right,x\n145 right\n148 right,x\n151 right\n154 right,x\n157 right\n160 right,x\n"
     "163 right\n166 right,x\n169 right\n172 right,x\n175 right\n178 right,x\n181 right\n"
     "184 right,x\n187 right\n190 right,x\n193 right\n196 right,x\n199 right\n202 right,x\n"
     "205 right\n208 right,x\n211 right\n214 right,x\n217 right\n220 right,x\n223 right\n"
     "226 right,x\n229 right\n232 right,x\n235 right\n238 right,x\n241 right\n244 right,x\n"
     "247 right\n250 right,x\n253 right\n256 right,x\n259 right\n262 right,x\n265 right\n"
     "268 right,x\n271 right\n274 right,x\n277 right\n280 right,x\n283 right\n286 right,x\n"
     "289 right\n292 right,x\n295 right\n298 right,x\n301 right\n304 right,x\n307 right\n"
     "310 right,x\n313 right\n316 right,x\n319 right\n322 right,x\n325 right\n328 right,x\n"
     "331 right\n334 right,x\n337 right\n340 right,x\n343 right\n346 right,x\n349 right\n"
     "352 right,x\n355 right\n358 right,x\n361 right\n364 right,x\n367 right\n370 right,x\n"
     "373 right\n376 right,x\n379 right\n382 right,x\n385 right\n388 right,x\n391 right\n"
     "394 right,x\n397 right\n400 right,x\n403 right\n",
     "--talk 0 --frames 3000 --set-at 5:enemy[0].hp=1 --stop-when roomId=2", 2, 10, 21, 28,
     {StoryFlag::TrainerBeaten, StoryFlag::TrainerAfterDuel}},
    // From テッケン's ledge down the square's ledges to its right exit.
    {"the square to the hall",
     "1 -\n3 left\n100 right\n500 -\n",
     "--frames 500 --stop-when roomId=7", 7, 2, 21, 28, {}},
    // Up the hall's steps to the elevator's panel; the stage-21 menu, turned
    // twice with "これ以外", takes "遺跡ゾルネ:中層･研究所前"; the arrival sets
    // the hero down in the resting room.
    {"the elevator to the ruins' middle stop",
     "1 -\n20 right\n40 right,z\n55 right\n59 right,z\n70 z\n71 -\n135 right,z\n150 right\n"
     "155 -\n230 right,z\n242 z\n245 -\n325 right,z\n340 right\n355 -\n420 right\n435 -\n"
     "495 up\n497 -\n",
     "--talk 2,2,0 --frames 1500 --stop-when roomId=58,previousRoomId=58", 58, 58, 21, 28, {}},
    // Right out of the resting room.
    {"the resting room to the laboratory's front",
     "1 -\n3 right\n200 -\n",
     "--frames 400 --stop-when roomId=59", 59, 58, 21, 28, {}},
    // Down into the front's hollow and through the laboratory's door.
    {"into the laboratory",
     "1 -\n5 right\n67 -\n127 up\n129 -\n",
     "--frames 400 --stop-when roomId=60", 60, 59, 21, 28, {}},
    // Over the laboratory's raised step to the scientist on his walk; with
    // the three orbs owned his stage-21 talk is the hand-over, which opens
    // the sealed door.
    {"the orb hand-over",
     "1 -\n10 left,z\n25 left\n40 -\n105 left\n113 -\n373 up\n375 -\n",
     "--talk 0 --frames 1500 --stop-when flag[LaboratorySealedDoorOpened]=1", 60, 59, 21, 28,
     {StoryFlag::LaboratorySealedDoorOpened}},
    // Left to the opened sealed door.
    {"the sealed door to the records room",
     "1 -\n3 left\n50 -\n110 up\n112 -\n",
     "--frames 600 --stop-when roomId=146", 146, 60, 21, 28, {StoryFlag::LaboratorySealedDoorOpened}},
    // Right into the records room: the old monitor's history read out; the
    // scene sets the hero at x 310 on the floor.
    {"the records room",
     "1 -\n3 right\n60 -\n",
     "--talk 0 --frames 4000 --stop-when flag[RecordsRoomSeen]=1", 146, 60, 21, 28,
     {StoryFlag::RecordsRoomSeen}, 310, 303},
    // Right to the records room's far door.
    {"the records room to レディ's chamber",
     "1 -\n3 right\n53 -\n113 up\n115 -\n",
     "--frames 600 --stop-when roomId=147", 147, 146, 21, 28, {StoryFlag::RecordsRoomSeen}},
    // Right to レディ: the meeting, answered "地上最強のzudです。", ends in
    // her fight; the scene sets the hero at x 335.
    {"the meeting with レディ",
     "1 -\n3 right\n90 -\n",
     "--talk 0 --frames 3000 --stop-when flag[LadyMeetingSeen]=1", 147, 146, 21, 28,
     {StoryFlag::LadyMeetingSeen}, 335, 425},
    // The fight (レディ's hit points cut to one): a run and a double jump
    // with the sword up at her; her fall, her fading and the rose.
    {"the fight with レディ",
     "1 -\n5 right\n10 right,x,z\n12 right,z\n14 right,x,z\n16 right,z\n18 right,x,z\n"
     "20 right,z\n22 right,x,z\n24 right,z\n25 -\n26 x\n28 -\n30 x\n32 -\n34 x\n36 -\n38 x\n"
     "40 z\n42 x,z\n44 z\n46 x,z\n48 z\n50 x,z\n52 -\n54 x\n56 -\n58 x\n60 -\n62 x\n64 -\n66 x\n"
     "68 -\n70 x\n72 -\n74 x\n76 -\n78 x\n80 -\n",
     "--talk 0 --frames 3000 --set-at 5:enemy[0].hp=1 --stop-when flag[LadySceneSeen]=1", 147, 146, 21, 28,
     {StoryFlag::LadyBeaten, StoryFlag::LadyFallShown, StoryFlag::LadySceneSeen}},
    // Left to the chamber's door, open once the rose is won.
    {"back to the records room",
     "1 -\n3 left\n70 -\n130 up\n132 -\n",
     "--frames 600 --stop-when roomId=146", 146, 147, 21, 28, {StoryFlag::LadySceneSeen}},
    // Left to the records room's door back to the laboratory.
    {"the records room back to the laboratory",
     "1 -\n3 left\n111 -\n171 up\n173 -\n",
     "--frames 600 --stop-when roomId=60", 60, 146, 21, 28, {}},
    // Right to the tea machine, whose talk heals the hero whole.
    {"the tea machine",
     "1 -\n3 right\n25 -\n85 up\n87 -\n",
     "--talk 0 --frames 900 --stop-when playerHp=60,eventActive=0", 60, 146, 21, 28, {}},
    // Over the raised step to the laboratory's door to its front.
    {"the laboratory to its front",
     "1 -\n3 right\n15 right,z\n30 right\n34 right,z\n45 z\n46 -\n110 right\n129 -\n189 up\n"
     "191 -\n",
     "--frames 600 --stop-when roomId=59", 59, 60, 21, 28, {}},
    // Up out of the front's hollow and left out of it.
    {"the front to the resting room",
     "1 -\n3 left\n33 left,z\n48 left\n52 left,z\n63 z\n64 -\n128 left\n228 -\n",
     "--frames 800 --stop-when roomId=58", 58, 59, 21, 28, {}},
    // Left to the resting room's elevator, which rides back to the hall.
    {"the elevator back to the hall",
     "1 -\n3 left\n20 -\n80 up\n82 -\n",
     "--frames 1200 --stop-when roomId=7,previousRoomId=7,eventActive=0,eventStep=0", 7, 7, 21, 28, {}},
    // Up at the panel: the menu turned to its fifth page, "天底ゾルネ:王宮内";
    // the arrival in the secret room leaves the previous room at 106.
    {"the elevator to the palace's secret room",
     "1 -\n30 up\n32 -\n",
     "--talk 2,2,2,2,0 --frames 1500 --stop-when roomId=0,previousRoomId=106", 0, 106, 21, 28, {}},
    // Left to the secret room's door to the junction.
    {"the secret room to the junction",
     "1 -\n3 left\n155 -\n215 up\n217 -\n",
     "--frames 800 --stop-when roomId=143", 143, 0, 21, 28, {}},
    // Left to the junction's door to the room of the locked door.
    {"the junction to the locked room",
     "1 -\n3 left\n119 -\n179 up\n181 -\n",
     "--frames 800 --stop-when roomId=141", 141, 143, 21, 28, {}},
    // Right off the upper ledge down to the floor and left to the lower door:
    // the rose answers the lock, which opens onto the next room.
    {"the rose opens the lock",
     "1 -\n3 right\n40 -\n150 left\n271 -\n331 up\n333 -\n",
     "--talk 0 --frames 1500 --stop-when roomId=142", 142, 141, 21, 28, {StoryFlag::RoseLockOpen}},
    // Right off the upper arm, down the ladder's side to the floor and on to
    // the lower door.
    {"down to the deep layer",
     "1 -\n3 right\n103 -\n193 up\n195 -\n",
     "--frames 1500 --stop-when roomId=148", 148, 142, 21, 28, {StoryFlag::RoseLockOpen}},
    // Right to x 500: the two who followed show themselves; any answer goes
    // on. The scene sets the hero at x 500.
    {"ギョクロ and ココア join",
     "1 -\n3 right\n130 -\n",
     "--talk 0 --frames 3000 --stop-when flag[DeepMeetingSeen]=1", 148, 142, 21, 28,
     {StoryFlag::DeepMeetingSeen}, 500, 524},
    // Right to the far door.
    {"on to the hall of the great door",
     "1 -\n3 right\n106 -\n166 up\n168 -\n",
     "--frames 800 --stop-when roomId=149", 149, 148, 21, 28, {StoryFlag::DeepMeetingSeen}},
    // Right to x 300: the great door will not open, the party tries the far
    // door ("何かヤバい予感が…"). The scene sets the hero at x 300.
    {"the great door shut",
     "1 -\n3 right\n80 -\n",
     "--talk 0 --frames 3000 --stop-when flag[GreatDoorFirstSeen]=1", 149, 148, 21, 28,
     {StoryFlag::GreatDoorFirstSeen}, 300, 524},
    // Right to the hall's door to the knight's chamber.
    {"the hall to the knight's chamber",
     "1 -\n3 right\n107 -\n167 up\n169 -\n",
     "--frames 800 --stop-when roomId=150", 150, 149, 21, 28, {StoryFlag::GreatDoorFirstSeen}},
    // Right to x 330: the knight speaks and the fight begins. The scene sets
    // the hero at x 330.
    {"the knight's intro",
     "1 -\n3 right\n80 -\n",
     "--talk 0 --frames 4000 --stop-when flag[KnightIntroSeen]=1", 150, 149, 21, 28,
     {StoryFlag::KnightIntroSeen}, 330, 524},
    // The knight's first form (its hit points cut to one): as it swoops low
    // the hero runs under it with a double jump and the sword.
    {"the knight's first form",
     "1 -\n106 right\n111 right,x,z\n113 right,z\n115 right,x,z\n116 x,z\n117 z\n119 x,z\n"
     "121 z\n123 x,z\n125 z\n126 -\n127 x\n129 -\n131 x\n133 -\n135 x,z\n137 z\n139 x,z\n141 z\n"
     "143 x,z\n145 z\n147 x\n149 -\n151 x\n153 -\n155 x\n157 -\n159 x\n161 -\n163 x\n165 -\n"
     "167 x\n169 -\n171 x\n173 -\n175 x\n177 -\n179 x\n181 -\n183 x\n185 -\n",
     "--talk 0 --frames 400 --set-at 5:enemy[0].hp=1 --stop-when flag[KnightFirstBeaten]=1", 150, 149, 21, 28,
     {StoryFlag::KnightIntroSeen, StoryFlag::KnightFirstBeaten}},
    // The second form blinks in after its pause and sinks onto the hero
    // (its hit points cut to one once it stands): a jump and the sword as it
    // comes down.
    {"the knight's second form",
     "1 -\n120 right\n122 z\n124 x,z\n126 z\n127 x,z\n129 z\n130 x,z\n132 z\n133 x,z\n135 z\n"
     "136 x,z\n137 x\n138 -\n139 x\n141 -\n142 x\n144 -\n145 x\n147 -\n148 x\n150 -\n151 x\n"
     "153 -\n154 x\n156 -\n157 x\n159 -\n",
     "--talk 0 --frames 400 --set-at 70:enemy[0].hp=1 --stop-when flag[KnightSecondBeaten]=1", 150, 149, 21, 28,
     {StoryFlag::KnightIntroSeen, StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten},
     -1, -1, -1,
     // In one unbroken game the form's pause counts from the first form's
     // fall with no room load between, so it blinks in a pass sooner: the
     // same jump a pass sooner.
     "1 -\n119 right\n121 z\n123 x,z\n125 z\n126 x,z\n128 z\n129 x,z\n131 z\n132 x,z\n134 z\n135 x,z\n136 x\n"
     "137 -\n138 x\n140 -\n141 x\n143 -\n144 x\n146 -\n147 x\n149 -\n150 x\n152 -\n153 x\n155 -\n156 x\n158 -\n"},
    // The final form and its hands blink in after the pause (the body's hit
    // points cut to one once it stands). Its body floats high: the hero
    // takes the stone (three presses of s from the boomerang), steps back
    // left, jumps twice under the body and throws at the top of the second
    // jump, so the stone's rise carries it into the body's lower edge. The
    // beaten knight speaks once the hero has landed, turns white and fades;
    // the party talks it over and the door back opens. (One leg: the knight
    // falls while the hero is still in the air, and a leg's start cannot
    // carry a jump.)
    {"the knight's final form and its after-scene",
     "1 -\n70 s\n71 -\n72 s\n73 -\n74 s\n75 -\n76 left\n80 -\n84 right\n85 -\n90 z\n105 -\n106 z\n"
     "128 x,z\n129 z\n130 x,z\n131 z\n135 -\n",
     "--talk 0 --frames 4400 --set-at 70:enemy[0].hp=1 --stop-when flag[KnightSceneSeen]=1", 150, 149, 21, 28,
     {StoryFlag::KnightIntroSeen, StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten,
            StoryFlag::KnightFinalBeaten, StoryFlag::KnightDefeatShown, StoryFlag::KnightSceneSeen},
      -1, -1, -1,
     // In one unbroken game the final form, like the second, blinks in a
     // pass sooner, and the ring that hits the hero at the top of his jump
     // no longer throws him up to where the stone reaches the body: レディ's
     // fall ended his hurt with her hit's throw-back arc part-run, and a hit
     // carries that arc on rather than starting it anew (a reload starts it
     // at rest). So he steps further left, where the ring passes him by,
     // and throws from the top of a double jump.
     "1 -\n69 s\n70 -\n71 s\n72 -\n73 s\n74 -\n75 left\n85 -\n89 right\n90 z\n110 -\n111 z\n126 x,z\n127 z\n"
     "128 x,z\n129 z\n133 -\n"},
    // Left to the door back to the hall of the great door.
    {"back to the hall of the great door",
     "1 -\n3 left\n90 -\n91 up\n93 -\n",
     "--frames 800 --stop-when roomId=149", 149, 150, 21, 28, {StoryFlag::KnightSceneSeen}},
    // Left to the hall's save point, whose touch fills the hit points the
    // knight took; he leaves the save screen without saving.
    {"the hall's save point", "1 -\n3 left\n20 -\n80 up\n81 -\n140 z\n141 -\n", "--frames 200", 149, 150, 21, 28,
     {StoryFlag::KnightSceneSeen}},
    // Left to x 500: the two flowers open the great door. The scene sets
    // the hero at x 500.
    {"the great door opens",
     "1 -\n3 left\n60 -\n",
     "--talk 0 --frames 3000 --stop-when flag[GreatDoorOpen]=1", 149, 150, 21, 28,
     {StoryFlag::KnightSceneSeen, StoryFlag::GreatDoorOpen}, 500, 524},
    // Left into the great door.
    {"through the great door",
     "1 -\n3 left\n28 -\n36 up\n38 -\n",
     "--frames 600 --stop-when roomId=152", 152, 149, 21, 28, {StoryFlag::GreatDoorOpen}},
    // Right across the antechamber to the mother's door.
    {"the antechamber to the mother's chamber",
     "1 -\n3 right\n137 -\n145 up\n147 -\n",
     "--frames 400 --stop-when roomId=153", 153, 152, 21, 28, {StoryFlag::GreatDoorOpen}},
    // The party calls the mother out as the hero comes in; she breaks down
    // and the fight begins. The scene sets the hero at x 400.
    {"the mother's intro", "1 -\n", "--talk 0 --frames 6000 --stop-when flag[MotherIntroSeen]=1", 153, 152, 21, 28,
     {StoryFlag::MotherIntroSeen}, 400, 524},
    // The mother stands at first (her hit points cut to one): the hero runs
    // at her, jumps and throws stones into her. Once he has landed she
    // vanishes in the white; two companions part from the party and the hero
    // takes his new epithet. (One leg, as for the knight: she falls while he
    // is in the air.)
    {"the mother's fight and her after-scene",
     "1 -\n3 right\n16 -\n20 z\n26 x,z\n27 z\n29 x,z\n30 z\n32 x,z\n33 z\n35 x\n36 -\n38 x\n39 -\n41 x\n42 -\n",
     "--talk 0 --frames 8300 --set-at 2:enemy[0].hp=1 --stop-when flag[MotherAfterSeen]=1", 153, 152, 21, 31,
     {StoryFlag::MotherIntroSeen, StoryFlag::MotherBeaten, StoryFlag::MotherDefeatShown, StoryFlag::MotherAfterSeen}},
    // The door back to the antechamber opens.
    {"back to the antechamber", "1 -\n40 up\n42 -\n", "--frames 300 --stop-when roomId=152", 152, 153, 21, 31,
     {StoryFlag::MotherAfterSeen}, -1, -1, -1,
     // In one unbroken game the fight leaves the hero past the door, some
     // 20 px further right than after a reload: a short walk left first.
     "1 -\n3 left\n12 -\n40 up\n42 -\n"},
    // Left across the antechamber to its door back to the hall.
    {"the antechamber back to the hall", "1 -\n3 left\n130 -\n145 up\n147 -\n",
     "--frames 300 --stop-when roomId=149", 149, 152, 21, 31, {StoryFlag::MotherAfterSeen}},
    // Right to the hall's save point for the hit points the mother took; he
    // leaves the save screen without saving.
    {"the hall's save point again", "1 -\n3 right\n64 -\n130 up\n131 -\n190 z\n191 -\n", "--frames 250", 149,
     152, 21, 31, {StoryFlag::MotherAfterSeen}},
    // Left across the hall to its door back to the deep layer's entrance.
    {"the hall back to the deep layer's entrance", "1 -\n3 left\n175 -\n200 up\n202 -\n",
     "--frames 400 --stop-when roomId=148", 148, 149, 21, 31, {StoryFlag::MotherAfterSeen}},
    // Left along the entrance to its door back to the deep stairs.
    {"the deep layer's entrance back to the stairs", "1 -\n3 left\n238 -\n260 up\n262 -\n",
     "--frames 400 --stop-when roomId=142", 142, 148, 21, 31, {StoryFlag::MotherAfterSeen}},
    // Up the stairs' ladder, tread by tread (a short walk to each tread's
    // edge, then a jump across to the next one up), left along the upper
    // arm to the door to the lock room.
    {"up the deep stairs to the lock room",
     "1 -\n3 left\n76 -\n100 left,z\n103 z\n110 -\n150 right\n156 right,z\n165 z\n166 -\n206 left\n"
     "216 left,z\n221 z\n226 -\n266 right\n272 right,z\n281 z\n282 -\n322 left\n332 left,z\n337 z\n342 -\n"
     "382 right\n388 right,z\n397 z\n398 -\n438 left\n448 left,z\n453 z\n458 -\n498 right\n504 right,z\n"
     "513 z\n514 -\n554 left\n564 left,z\n569 z\n574 -\n614 right\n620 right,z\n629 z\n630 -\n670 left\n"
     "682 left,z\n685 z\n692 -\n732 right\n738 right,z\n747 z\n748 -\n788 left\n794 left,z\n803 z\n804 -\n"
     "850 left\n866 -\n900 up\n902 -\n",
     "--frames 1100 --stop-when roomId=141", 141, 142, 21, 31, {StoryFlag::MotherAfterSeen}},
    // Right to the ladder under the upper door and up it, tread by tread: a
    // jump onto the lowest tread, then from each tread a short walk toward
    // the next column and a jump across to its tread one step up; off the
    // top arm onto the door's ledge.
    {"up the lock room to the junction",
     "1 -\n3 right\n70 -\n90 right,z\n93 z\n100 -\n125 right\n128 right,z\n136 z\n142 -\n"
     "175 left\n184 left,z\n190 z\n194 -\n225 right\n237 right,z\n239 z\n249 -\n275 left\n287 left,z\n"
     "289 z\n299 -\n325 right\n337 right,z\n339 z\n349 -\n375 left\n387 left,z\n389 z\n399 -\n"
     "425 right\n437 right,z\n439 z\n449 -\n475 left\n487 left,z\n489 z\n499 -\n525 right\n537 right,z\n"
     "539 z\n549 -\n575 left\n587 left,z\n589 z\n599 -\n625 right\n637 right,z\n639 z\n649 -\n"
     "675 left\n687 left,z\n689 z\n699 -\n725 right\n737 right,z\n739 z\n749 -\n780 right\n797 -\n"
     "840 up\n842 -\n",
     "--frames 900 --stop-when roomId=143", 143, 141, 21, 31, {StoryFlag::RoseLockOpen, StoryFlag::MotherAfterSeen}},
    // Right to the junction's middle door, to the front corridor: open since
    // the weapon scene.
    {"the junction to the front corridor", "1 -\n3 right\n55 -\n110 up\n112 -\n",
     "--frames 400 --stop-when roomId=138", 138, 143, 21, 31, {StoryFlag::HangarSceneSeen}},
    // Left along the corridor to the nearest door, down to the hangar.
    {"the front corridor to the stairwell", "1 -\n3 left\n57 -\n110 up\n112 -\n",
     "--frames 400 --stop-when roomId=139", 139, 138, 21, 31},
    // Right off the upper ledge, down the ladder's treads to the floor and
    // on to the lower door.
    {"down the stairwell to the hangar", "1 -\n3 right\n100 -\n180 up\n182 -\n",
     "--frames 400 --stop-when roomId=140", 140, 139, 21, 31},
    // Right to リベロ; his short talk ("準備は出来たか？") answered with its
    // first line, "当然だ、行こう。", takes the party aboard: the flight seen,
    // the vehicle goes straight to the fortress gate, entered from the
    // hangar. The landing conversation there was heard on the first flight,
    // so nothing plays on arrival.
    {"the flight back to the fortress gate", "1 -\n3 right\n65 -\n120 up\n122 -\n",
     "--talk 0 --frames 1500 --stop-when roomId=157", 157, 140, 21, 31,
     {StoryFlag::LiberoFirstTalkHeard, StoryFlag::NightFlightSeen, StoryFlag::FortressLandingSeen}, -1, -1, 2},
    // The record the stretch ends with (the load of room 157, entered from
    // room 140): stage 21; epithet 31; 60 of 60 hit points; the stone form
    // (3) chosen; every weapon at level 0; items: the oblivion orb (2), the
    // ruins orb (3) and the nadir orb (4), one each; chests 168 and 183
    // opened; 15 coins (no coin picked up on the way); event flags set: 7-9,
    // 11, 12, 20-22, 30-32, 40-50, 58-68, 77-97, 105-112, 121-129, 133, 142,
    // 143, 145-163, 166, 167 and 183 (144, the training ground's fight under
    // way, is cleared again by the talk after it).
};

}  // namespace

std::span<const Leg> LateDeepLayerLegs() { return kLateDeepLayer; }

// The record the stretch before leaves: the hangar's talk with リベロ answered
// with his first line, which takes the party aboard and loads the flight.
std::string LateDeepLayerStart() {
    std::string start =
        // The departure loads the flight, entered from the hangar.
        " --set sceneId=2 --set roomId=156 --set previousRoomId=140"
        // The end of the warrior ホロ's fall raised the story to its last
        // stage.
        " --set storyStage=21"
        // The warrior's meeting answered with its first reply ("望むところ
        // だ！！") makes the hero "全力全開の"; no later choice on the way
        // changes it.
        " --set epithetIndex=28"
        // No life fragment is taken on the way: the new game's 60 hit
        // points, of which the maze's cannon took 30 on the way out of its
        // treasure room; no save point is touched after it.
        " --set playerMaxHp=60 --set-at 1:playerHp=30"
        // The ruins orb, from its chest in the ruins' corridors (chest 89),
        // and the nadir orb, from its chest in the palace maze (chest 168),
        // which the laboratory's hand-over asks for; the key of the maze's
        // chest 183 opened the hub's locked door.
        " --set itemOwned[3]=1 --set itemCount[3]=1 --set itemOwned[4]=1 --set itemCount[4]=1"
        " --set chest[89]=1 --set chest[168]=1 --set chest[183]=1"
        // The fifteen coins picked up in the maze (rooms 119 and 132).
        " --set coinCount=15";
    auto flags = [&start](std::initializer_list<StoryFlag::Id> list) {
        for (StoryFlag::Id flag : list) start += " --set " + FlagEntry(flag) + "=1";
    };
    auto flagRange = [&start](StoryFlag::Id first, StoryFlag::Id last) {
        for (int flag = first; flag <= last; flag++) start += " --set " + FlagEntry(flag) + "=1";
    };
    // The record the rest of the story starts from, at stage 15: the trial's
    // events it keeps (the gathering before the first ride, 7; the first
    // dungeon's upper stop, 8; the egg boss's arrival and the costume talk
    // that opened the switching of forms, 9 and 11; the middle stop's
    // elevator, 12; the bat's arrival and its talk, 20 and 21; the lower
    // stop's warning, 22; the robot's encounter and its talk, 30 and 31; the
    // ruins' upper stop, 32), the ruins' guardians beaten and their doors
    // open (40 to 47, 60 to 63), the first ruins boss's intro and lesson (48,
    // 49), the telephone handed over (50), the scientist met at his door and
    // the laboratory's entry (58, 59: without it the scientist is not there
    // for the hand-over), the ruins boss's talk and lesson (64, 65), the
    // capture, the village's meeting and the call at home (66 to 68).
    flags({StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen, StoryFlag::EggIntroSeen, StoryFlag::FormSwitchEnabled,
           StoryFlag::MiddleUnlockSeen, StoryFlag::BatIntroSeen, StoryFlag::DoubleJumpSeen, StoryFlag::LowerUnlockSeen,
           StoryFlag::GanymedeIntroSeen, StoryFlag::GanymedeAfterSeen, StoryFlag::SkySceneSeen});
    flagRange(StoryFlag::Guardian54Beaten, StoryFlag::PhoneEntrustedSeen);
    flagRange(StoryFlag::WhiteCoatSeen, StoryFlag::TelephoneCallSeen);
    // The lower ruins: the nine guardians beaten and their locks opened, the
    // guard robot's meeting and the scene after it.
    flagRange(StoryFlag::Guardian74Beaten, StoryFlag::GuardRobotAfterSeen);
    // The nadir: the entrance's stage-17 scene, the three guardians of the
    // defence line and their rooms cleared, the spider's intro and the scene
    // after its fight.
    flags({StoryFlag::KingdomEntranceSeen});
    flagRange(StoryFlag::Guardian96Beaten, StoryFlag::SpiderAfterSeen);
    // The palace: the back entrance's elevator stop (121), the throne room's
    // audience (122), the closed entrance (123), the warrior's intro and
    // after-scene (124, 125) and the throne-room door scene (126), the rescue
    // (127), the front corridor's conversation (128) and the hangar's weapon
    // scene (129).
    flagRange(StoryFlag::PalaceStopSceneSeen, StoryFlag::HangarSceneSeen);
    // The first talk with リベロ in the hangar, whose first answer departed.
    flags({StoryFlag::LiberoFirstTalkHeard});
    return start;
}

TEST_F(StoryRouteTest, LateDeepLayerFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(LateDeepLayerLegs(), "", LateDeepLayerStart()).empty());
}
