#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The lobby's screens, built from the real views and filled with sample rooms and tables: the main screen or a room's
/// table list, and the popups over them; the top bar over them is the menu frame's. It talks to no server and lives
/// until it is destroyed, which takes its views down.
class LobbyScenario final : public Runtime::Object
{
public:
    /// `PlusTableList`: the Plus room's table list, two-seat tables among them, with the changed-terms mark.
    /// `SelectRoom` and `SelectLockedRoom`: the room selection card over the main screen, on a room the player may
    /// enter and on one that his level and chips lock.
    enum class Screen {
        Main,
        /// The main screen with its card row dragged to its far end.
        MainScrolled,
        MainWithPopup,
        TableList,
        PlusTableList,
        CreateTable,
        CreatePlusTable,
        TableFilter,
        SelectRoom,
        SelectLockedRoom
    };

    LobbyScenario();
    ~LobbyScenario() override;

    /// Completes once every view of the screen has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
