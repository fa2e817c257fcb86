/*
 * Deals a known hand for the tests of hand messages, and names a second fixture for balance tests,
 * which start without a deal.
 */
#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "HandlerTest.h"
#include "Platform/Json/JsonValue.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

class HandCommandsTest : public HandlerTest
{
protected:
    /// Seats four (or `seats`) and deals the user 0, 1 and 2 with seat `starter` to begin.
    void Deal(int seats = 4, int starter = 0)
    {
        SitAtTable(seats);
        // Format turns each doubled brace into a single one; {0} takes the starter.
        ASSERT_TRUE(Receive(MessageText(MessageId::GameStart, Format(R"({{"gameId":7,"gosterge":7,"starterPos":{0},)"
                                                                     R"("chipsForTARVO":900,"deck":[0,1,2]}})",
                                                                     starter))));
        // Drops the requests made by the deal, so that tests see their own.
        Requests->Take();
    }

    std::vector<std::string> Events;
};

class BalanceCommandsTest : public HandlerTest
{};

} // namespace Quadrel::Core::Testing
