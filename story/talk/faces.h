// The faces of the message window by faceImages number, for the talk
// tables. None shows an empty frame: narration and unseen speakers.
#pragma once

#include <cstdint>

namespace Face {
enum : int8_t {
    None = 0,
    Luna = 1,
    LunaAngry = 2,
    LunaTimid = 3,
    Hakase = 4,
    HakaseReading = 5,
    HakaseSerious = 6,
    Mimii = 7,
    MimiiGlad = 8,
    MimiiAngry = 9,
    Jiiya = 10,
    Koko = 11,
    KokoCrying = 12,
    Tekken = 13,
    Pekeji = 14,
    Johnny = 15,
    Bess = 16,
    Mamaa = 17,
    Mumuu = 18,
    Momoo = 19,
    Elder = 20,
    Jii = 21,
    Ganymede = 22,
    Horo = 23,
    HoroThinking = 24,
    Libero = 25,
    LiberoAngry = 26,
    King = 27,
    KingSorrowful = 28,
    Gyokuro = 29,
    Cocoa = 30,
    LunaTired = 32,
};
}
