#pragma once

#include "Core/Contexts/BaseContext.h"
#include "Core/Model/Campaign/CampaignBase.h"
namespace Quadrel::Core {

class CampaignControllerListener;

/// The lobby and the screens around it. Its start is guarded: a second `ShowMain` while the first is under way gets
/// the first one's task.
class MenuContext final : public BaseContext
{
public:
    /// How long the arrival after sign-in waits for last week's lists, so that their winners may be offered.
    static constexpr TimeSpan LastWeeksListsTimeout = TimeSpan::FromSeconds(5);

    explicit MenuContext(std::shared_ptr<ServiceLocatorType> serviceLocator);
    ~MenuContext() override;

    Task<> ShowMain(ContextType previous) override;
    /// Also takes the campaign popups down, after the screens.
    void Dispose() override;

    /// Where the lobby announces the player's arrival: by the context he came from and the screen he lands on.
    static CampaignShowLocation ArrivalLocation(ContextType previous, bool inRoom, bool inVured);

protected:
    bool TakesBackFirst() override;

private:
    Task<> Start(ContextType previous);
    /// Tells the campaigns where the player arrived; after sign-in, once last week's lists are in when they were due.
    Task<> AnnounceArrival(CampaignShowLocation location);
    Task<> LastWeeksLists();
    /// Back from a table to the room the player sat down from, while the chips still fit the room.
    bool ReturnsToRoom() const;

    Task<> _start;
    std::shared_ptr<CampaignControllerListener> _campaignPopups;
    /// The timed mode's and the race's lobby states, which open their lobbies, until the context is disposed.
    Runtime::Subscriptions _lobbyStates;
};

} // namespace Quadrel::Core
