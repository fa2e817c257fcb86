#pragma once

#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"

#include <memory>

namespace Quadrel::Core {

class ITrackService;
class UserModel;

/// The purchase library's count events as the game's analytics events, and the signed-in user as its player.
class GamePurchaseTracker final : public Corvane::Payments::IAP::IPurchaseTracker
{
public:
    /// Without a tracking service the events are dropped.
    GamePurchaseTracker(std::shared_ptr<ITrackService> tracking, std::shared_ptr<UserModel> user);

    void LogEvent(const Corvane::Payments::IAP::PurchaseTrackEvent& event) override;
    std::optional<std::string> CurrentPlayerId() const override;

private:
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
