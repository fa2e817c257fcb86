/*
 * Gives invitation tests a fixture whose container holds the invitable players, the invitation
 * queue, the Vured model and a simple eligibility rule. The rule replaces the room's own check
 * with a fixed chip floor and remembers the limit it was last given, so a test can see both the
 * outcome and what the handler passed in.
 */
#pragma once

#include "Core/Model/TableInvitation/InviteFromTableQueue.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/TableInvitation/IInvitePlayersService.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

/// Takes players with at least 1000 chips, and asks nothing of the room.
class ChipFloorEligibility final : public IInvitePlayersService
{
public:
    void StartInvitableUserInterval(bool) override {}
    void CancelInvitableUserInterval() override {}
    bool IsOtherPlayerEligibleForInvitation(std::int64_t userChips, std::int64_t, std::int64_t maxChips) const override
    {
        // Recorded from a const method, which is why the field is mutable.
        LastMaxChips = maxChips;
        return userChips >= 1'000;
    }

    mutable std::int64_t LastMaxChips = 0;
};

class TableInvitationCommandsTest : public HandlerTest
{
protected:
    TableInvitationCommandsTest()
    {
        Services->Add<IInvitePlayersService>(Eligibility);
        Services->Add<InviteTablePlayers>(Invitable);
        Services->Add<InviteFromTableQueue>(Queue);
        Services->Add<VuredModel>(Vured);
        // A recognisable limit that a test can look for in LastMaxChips.
        CurrentRoom->MaxChips = -1;
    }

    std::vector<std::string> RoomList()
    {
        std::vector<std::string> list;
        // Writes a player as the uid, with a star if invited: uid 7 gives "7*" once invited and
        // "7" before.
        for (const InviteTablePlayer& player : Invitable->GetInvitationPlayers(InviteTableType::Room))
            list.push_back(Format("{0}{1}", player.Uid, player.IsInvited ? "*" : ""));
        return list;
    }

    std::shared_ptr<ChipFloorEligibility> Eligibility = New<ChipFloorEligibility>();
    std::shared_ptr<InviteTablePlayers> Invitable = New<InviteTablePlayers>();
    std::shared_ptr<InviteFromTableQueue> Queue = New<InviteFromTableQueue>();
    std::shared_ptr<VuredModel> Vured = New<VuredModel>(Prefs);
};

} // namespace Quadrel::Core::Testing
