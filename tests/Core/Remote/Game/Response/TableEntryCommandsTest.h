#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

class TableEntryCommandsTest : public HandlerTest
{
protected:
    /// Seats four with the user at seat 0, a hand under way with seat 2 on turn.
    void PlayingAtFour()
    {
        SitAtTable(4);
        Game->IsGameActive = true;
        Game->GameState.SetValue(ActiveGameModel::State::Playing);
        Game->SetCurrentPlayingPosition(2);
    }
};

} // namespace Quadrel::Core::Testing
