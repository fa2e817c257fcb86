/*
 * Extends the handler fixture with a reader that lists the ids of the current room cards in their
 * stored order.
 */
#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "HandlerTest.h"
#include "Platform/Json/Json.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

class RoomCommandsTest : public HandlerTest
{
protected:
    std::vector<RoomCardId> CardIds() const
    {
        std::vector<RoomCardId> ids;
        // The list is optional, and one that is not set reads as empty, so tests can compare ids
        // without checking for it first.
        for (const RoomCardPtr& card : Rooms->GetRoomCards().value_or(RoomCardList{}))
            ids.push_back(card->CardId);
        return ids;
    }
};

} // namespace Quadrel::Core::Testing
