#pragma once

#include "Core/Controller/Concrete/Profile/IUserProfileSectionController.h"
#include "Runtime/IDisposable.h"

#include <chrono>

namespace Quadrel::Core {

class ActiveGameModel;
class IGiftInfoProvider;
class IGiftSpriteProvider;
class ILocalTrackingService;
class IRequestService;
class ITimingManager;
class ITrackService;
class UserModel;
struct TablePlayer;

/// The gift tab of a profile at a table: the priced gifts by category. Choosing one sends it to the shown player and
/// holds every card for a few seconds, until the gift has had time to arrive.
class GiftsSectionController final : public IUserProfileSectionController, public IGiftSectionListener
{
public:
    static constexpr std::chrono::seconds WaitAfterChoice{3};

    struct Services
    {
        std::shared_ptr<IGiftInfoProvider> Gifts;
        std::shared_ptr<IGiftSpriteProvider> Sprites;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<ActiveGameModel> ActiveGame;
        std::shared_ptr<IRequestService> Requests;
        std::shared_ptr<ITrackService> Track;
        std::shared_ptr<ILocalTrackingService> LocalTracking;
        std::shared_ptr<ITimingManager> Timing;
    };

    GiftsSectionController(std::shared_ptr<IGiftSectionView> view, Services services);
    ~GiftsSectionController() override;

    /// Subscribes to the chips, the table's seats and its gifts; call once after construction.
    void Start();

    void Show(const UserProfile& userProfile, const UserProfileOpenData&, const ProfileViewData&) override;
    void OnUserBlocked(bool) override {}
    void Clear() override;
    /// Drops the subscriptions and the pending end of the wait.
    void Dispose() override;

    void OnGiftSelected(std::int32_t giftId) override;
    void OnGiftSectionEnabled() override;

    bool IsWaitingForAnimation() const { return _isWaitingForAnimation; }

private:
    bool IsMe() const;
    std::int64_t CurrentBet() const;
    std::shared_ptr<TablePlayer> ShownPlayer() const;
    GiftCardState State() const;
    void RefreshCells();
    void OnGiftSent(const std::shared_ptr<TablePlayer>& sender, const std::shared_ptr<TablePlayer>& receiver);

    std::shared_ptr<IGiftSectionView> _view;
    Services _services;
    std::int64_t _currentUserId = 0;
    bool _isWaitingForAnimation = false;
    bool _started = false;
    /// What the section follows from its start until it is disposed.
    Subscriptions _whileStarted;
    std::shared_ptr<IDisposable> _waitEnd;
};

} // namespace Quadrel::Core
