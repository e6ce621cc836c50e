// Angles, radians, as the game's code writes them.
//
// The same angle comes in several precisions on purpose. The fights, the
// scenes and the pictures were written with these exact values, and their
// results depend on every bit: a bullet's direction, a turned picture's
// angle or a bob's phase feeds every later position, and the replays and
// tests compare those positions exactly. So each value keeps the literal it
// was written with, each name stands for one type and one value, and no
// name is worked out from another (scaling by a power of two would be
// exact, any other arithmetic would not).
//
// How the names read:
//   k...PiF    the float nearest the angle;
//   k...Pi     the double nearest the angle;
//   k...13     a double written to 13 decimal places, 12 to 16 units in
//              the last place above the double nearest the angle;
//   kSpread...DegN   the half-width of a random spread, in degrees,
//              written to N decimal places (N = 17 is not the nearest
//              double either: it is 14 units above it);
//   the slants at the end are one float off a multiple of pi and are named
//              for what they do.
#pragma once

#include <numbers>

// ---- Floats: the nearest float to each angle ----------------------------------

constexpr float kPiF = 3.14159274f;
constexpr float kTwoPiF = 6.28318548f;
constexpr float kHalfPiF = 1.57079637f;
constexpr float kThreeHalvesPiF = 4.71238899f;      // straight up (y grows downward)
constexpr float kQuarterPiF = 0.785398185f;
constexpr float kThreeQuarterPiF = 2.3561945f;
constexpr float kThirdPiF = 1.04719758f;            // a ring of 6
constexpr float kTwoThirdsPiF = 2.09439516f;        // a wheel of 3
constexpr float kFifthPiF = 0.628318548f;           // a ring of 10
constexpr float kSixthPiF = 0.52359879f;            // a ring of 12
constexpr float kEighthPiF = 0.39269909262657166f;  // a ring of 16
constexpr float kTwelfthPiF = 0.2617993950843811f;  // 15 degrees
constexpr float kTwentiethPiF = 0.157079637f;       // 9 degrees
constexpr float kTwoSeventhsPiF = 0.897597909f;
constexpr float kTwoFifteenthsPiF = 0.418879032f;   // a ring of 15
constexpr float kSixtiethPiF = 0.0523598790f;       // 3 degrees
constexpr float kHundredthPiF = 0.0314159281551838f;

// ---- Doubles: the nearest double to each angle --------------------------------

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kEighthPi = 0.39269908169872414;

// ---- Doubles written to 13 decimal places -------------------------------------

constexpr double kPi13 = 3.1415926535898;
constexpr double kTwoPi13 = 6.2831853071796;
constexpr double kHalfPi13 = 1.5707963267949;
constexpr double kThreeHalvesPi13 = 4.7123889803847;

// ---- Half-widths of random spreads, doubles -----------------------------------

constexpr double kSpread5Deg10 = 0.0872664626;
constexpr double kSpread10Deg17 = 0.17453292519943334;
constexpr double kSpread10Deg9 = 0.174532925;
constexpr double kSpread22HalfDeg15 = 0.392699081698725;
constexpr double kSpread22HalfDeg9 = 0.392699082;
constexpr double kSpread30Deg13 = 0.5235987755983;
constexpr double kSpread30Deg9 = 0.523598776;
constexpr double kSpread45Deg9 = 0.785398163;
constexpr double kSpread90Deg7 = 1.5707963;
constexpr double kSpread180Deg8 = 3.14159265;

// ---- Slants one float above a multiple of pi, kept as written -----------------

// Meteors falling down and to the left: 5 pi / 8 and one float more.
constexpr float kMeteorSlantF = 1.96349549f;
// Horo's slanted waves, up and to the left or right: 5 pi / 4 and 7 pi / 4,
// each one float more.
constexpr float kWaveUpLeftF = 3.926991f;
constexpr float kWaveUpRightF = 5.4977875f;
