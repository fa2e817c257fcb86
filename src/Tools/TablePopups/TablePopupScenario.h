#pragma once

#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Tools {

/// A table popup over the dealt table of `TableScenario`, filled with sample players in one language: the result
/// of a won hand, the pre-game popup (also as it closes), the level-up popup, the chat with a few lines, the info bar
/// with a text, or the rules screen. It talks to no server and lives until it is destroyed.
class TablePopupScenario final : public Runtime::Object
{
public:
    enum class Kind {
        EndGame,
        /// The result stepped aside to show the final table, its toggle pressed once.
        EndGameViewingTable,
        StartGame,
        /// The pre-game popup as it closes, from the moment it begins to fade.
        StartGameClosing,
        LevelUp,
        Chat,
        /// The chat with its ready-made phrases shown in the lines' place.
        ChatPhrases,
        ChatSpectators,
        InfoBar,
        Rules,
        /// The rules turned to their fourth page by a press on its mark.
        RulesFourthPage,
        LeaveQuestion,
        GoingDoubleQuestion,
        AlreadyStarted,
        ServerUpdate
    };

    TablePopupScenario(Kind kind, std::string language);
    ~TablePopupScenario() override;

    /// Completes once the table and the popup are on screen.
    Runtime::Task<> Show();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
