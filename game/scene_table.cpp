// The scene dispatcher: one handler per scene id.
#include <iterator>

#include "dxlib.h"
#include "game/frame_loop.h"
#include "game/in_game_frame.h"
#include "frame/scene.h"
#include "screens/game_over.h"
#include "screens/item_obtained.h"
#include "screens/load.h"
#include "screens/options.h"
#include "screens/return_to_title.h"
#include "screens/save.h"
#include "screens/staff_roll.h"
#include "screens/status_menu.h"
#include "screens/title.h"
#include "screens/trial_end.h"
#include "world/room_loader.h"

namespace {

// The dead hero's field runs on under the game-over overlay.
void RunGameOverScene() {
    UpdateInGame();
    UpdateGameOver();
}

using SceneHandler = void (*)();

// By scene id. The list sizes the table, so a scene left out cannot leave a
// null handler for DispatchScene to call: the count below stops it.
constexpr SceneHandler kSceneHandlers[] = {
    RunTitleStart,               // TitleStart
    UpdateTitleScreen,           // Title
    LoadRoom,                    // RoomLoad
    UpdateInGame,                // InGame
    RunGameOverScene,            // GameOver
    UpdateStatusMenu,            // StatusMenu
    UpdateItemObtained,          // ItemObtained
    UpdateSaveScreen,            // Save
    UpdateLoadScreen,            // Load
    UpdateReturnToTitlePrompt,   // ReturnToTitle
    UpdateStaffRoll,             // StaffRoll
    UpdateOptionsScreen,         // Options
    UpdateTrialEnd,              // TrialEnd
};
static_assert(std::size(kSceneHandlers) == SceneId::kCount, "one handler for every scene id");

}  // namespace

void DispatchScene() {
    if (sceneId < 0 || sceneId >= SceneId::kCount) return;
    kSceneHandlers[sceneId]();
}
