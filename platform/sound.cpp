// Placeholder until the mixer lands.
#include "dxlib.h"
#include "internal.h"
namespace plat {
void SoundInit(bool) {}
void SoundShutdown() {}
void MovieAudioPush(const int16_t*, int, int, int) {}
int MovieAudioQueuedMs() { return 0; }
void MovieAudioStop() {}
}  // namespace plat
int LoadSoundMem(const char*, int, int) { return -1; }
int SetCreateSoundDataType(int) { return 0; }
int SetLoopPosSoundMem(int, int) { return -1; }
int PlaySoundMem(int, int, int) { return -1; }
int StopSoundMem(int) { return -1; }
int CheckSoundMem(int) { return -1; }
int DeleteSoundMem(int, int) { return -1; }
int ChangeVolumeSoundMem(int, int) { return -1; }
HeadlessSoundInfo HeadlessGetSound(int) { return {}; }
namespace plat { int LiveSoundCount() { return 0; } }
