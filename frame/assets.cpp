// Loading the asset catalogue and reaching its handles.
//
// LoadAssets walks the tables of asset_table.cpp in order. Sound effects are
// loaded before the switch to streaming so that they are decoded into memory
// (three play buffers each); every sound loaded after start-up, all music,
// then streams from its file. No result is tested: a file that cannot be
// loaded leaves the library's failure value (-1) in its handles, which every
// later draw or play ignores.
#include "frame/assets.h"

#include "dxlib.h"

int32_t soundHandles[kSoundCount];
int32_t fontHandles[kFontCount];

int32_t playerFormFrames[5][12];
int32_t heroFaceImages[5];
int32_t faceImages[33];
int32_t itemIcons[10];
int32_t doorSounds[6];

int32_t messageFont = 0;
int32_t plateFont = 0;
int32_t cardFont = 0;
int32_t menuFont = 0;
int32_t slotFont = 0;

const int32_t* StripHandles(ImageId id) {
    return &imageHandles[kImageHandleLayout.first[id]];
}

int32_t StripFrameCount(ImageId id) {
    return kImageHandleLayout.first[id + 1] - kImageHandleLayout.first[id];
}

int32_t ImageHandle(ImageId id) {
    return imageHandles[kImageHandleLayout.first[id]];
}

namespace {

void LoadImage(int32_t id) {
    const ImageEntry& entry = kImageTable[id];
    int32_t* handles = &imageHandles[kImageHandleLayout.first[id]];
    if (entry.frames == kSinglePicture) {
        handles[0] = LoadGraph(entry.path, 0);
    } else {
        LoadDivGraph(entry.path, entry.frames, entry.across, entry.down, entry.width, entry.height, handles);
    }
}

// Copies the handles of the catalogue into the tables the game reads by
// number. Slots without a picture keep 0, which draws nothing.
void FillNamedTables() {
    for (int32_t form = 0; form < 5; form++) {
        const int32_t* frames = StripHandles(kPlayerFormStrips[form]);
        for (int32_t k = 0; k < 12; k++) playerFormFrames[form][k] = frames[k];
    }
    const int32_t* faces = StripHandles(kImgHeroFace);
    for (int32_t form = 0; form < 5; form++) heroFaceImages[form] = faces[form];
    for (int32_t face = 0; face < 33; face++) {
        int32_t id = kFaceImageIds[face];
        faceImages[face] = id == kNoImage ? 0 : ImageHandle(static_cast<ImageId>(id));
    }
    for (int32_t kind = 0; kind < 10; kind++) {
        int32_t id = kItemIconIds[kind];
        itemIcons[kind] = id == kNoImage ? 0 : ImageHandle(static_cast<ImageId>(id));
    }
    for (int32_t index = 0; index < 6; index++) doorSounds[index] = soundHandles[kDoorSoundIds[index]];
    messageFont = fontHandles[kFontMessage];
    plateFont = fontHandles[kFontPlate];
    cardFont = fontHandles[kFontCard];
    menuFont = fontHandles[kFontMenu];
    slotFont = fontHandles[kFontSlot];
}

}  // namespace

int LoadAssets() {
    for (int32_t id = 0; id < kFirstImageAfterSounds; id++) LoadImage(id);
    for (int32_t id = 0; id < kSoundCount; id++) soundHandles[id] = LoadSoundMem(kSoundTable[id].path, 3, -1);
    // Every sound loaded from here on (all music) streams from its file.
    SetCreateSoundDataType(3);
    for (int32_t id = kFirstImageAfterSounds; id < kImageCount; id++) LoadImage(id);
    for (int32_t id = 0; id < kFontCount; id++) {
        const FontEntry& font = kFontTable[id];
        fontHandles[id] = CreateFontToHandle(kFontName, font.size, font.thickness, font.type, -1, -1, 0, -1, -1);
    }
    FillNamedTables();
    return 0;
}

void PlayFieldSound(int32_t soundId) {
    PlaySoundMem(soundHandles[soundId], 1, 1);
}
