#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// What the menu lays over and beside each of its screens, as a player sees it: the top bar (above every screen of
/// the bottom layer, under the pages and popups of the layers above), filled with the sample player, and the info
/// bar over everything, at rest. Beneath a popup that the menu opens over its main screen, the main screen too. It
/// talks to no server and lives until it is destroyed, which takes its views down.
class MenuFrame final : public Runtime::Object
{
public:
    struct Options
    {
        /// The popup or page opens over the main screen, which stays drawn beneath it.
        bool MainBeneath = false;
        /// The race lobby is open: the top bar takes the race's layout.
        bool RaceLobby = false;
    };

    explicit MenuFrame(Options options);
    ~MenuFrame() override;

    /// Completes once the top bar, the info bar and what lies beneath have loaded and been filled.
    Runtime::Task<> Show();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
