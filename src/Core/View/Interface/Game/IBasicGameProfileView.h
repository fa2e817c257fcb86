#pragma once

#include "Core/Service/Profile/Assets/ProfileAssets.h"
#include "Core/View/Interface/Game/IBasicGameProfileListener.h"
#include "Core/View/Interface/Game/IGiftButtonView.h"
#include "Core/View/Interface/Game/IGiftPlacement.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// One seat of the table: the seated player or an empty seat, with the turn timer around the picture.
namespace Quadrel::Core {

/// What a seat shows of its player. Names come from other players and are drawn literally.
struct SeatPlayerData
{
    std::int64_t UserId = 0;
    std::string UserName;
    std::int64_t Chips = 0;
    std::string Level;
    /// Empty for a player without a picture: the seat shows the name's initial.
    std::string AvatarUrl;
    /// "diamond", "gold", "silver", "bronze", or absent for no badge.
    std::optional<std::string> LeaderboardType;
    bool HasVedozoCrown = false;
    bool IsGiftAvailable = false;
    std::optional<Sprite> GiftIcon;
};

/// The view of one seat. It shows a seated player (look `Default`) or one of the empty-seat looks.
class IBasicGameProfileView : public virtual IView
{
public:
    enum class State { Default = 0, Sit = 1, Invite = 2, Continuous = 3 };

    virtual void SetGiftState(bool isGiftActive) = 0;
    virtual void SetListener(Handle<IBasicGameProfileListener> listener) = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    virtual void SetGift(const std::optional<Sprite>& sprite) = 0;
    /// Below a second gives ten.
    virtual void SetTimerDuration(TimeSpan duration) = 0;
    virtual void FillUserData(const SeatPlayerData& player) = 0;
    /// Only while the seat is shown; `onRemoved` runs when the bubble goes.
    virtual void ShowChatBubble(const std::string& message, std::function<void()> onRemoved, bool isGameNotPlaying) = 0;
    virtual void SwitchToInviteView() = 0;
    virtual void SwitchToSitView() = 0;
    virtual void SwitchToContinuousView() = 0;
    virtual void Reset() = 0;
    virtual void OnUserChipUpdated(std::int64_t chips) = 0;
    virtual void GoToDouble(bool isActive) = 0;
    virtual void SetSpectator(bool isSpectator) = 0;
    /// The gift button when `userId` is the player shown here, otherwise none.
    virtual std::shared_ptr<IGiftButtonView> GetGiftButtonView(std::int64_t userId) = 0;
    virtual void OnLevelUp(int newLevel) = 0;
    virtual Platform::Vector3 GetPosition() const = 0;
    virtual void SetChips(std::int64_t amount) = 0;
    /// Counts the chips up from `currentChips` by `added`; completes with true when done.
    virtual Task<bool> StartCoinPurchaseAnimation(std::int64_t currentChips, std::int64_t added) = 0;
    virtual Task<bool> StartTicketPurchaseAnimation(std::int64_t currentTickets, std::int64_t added) = 0;
    virtual State CurrentState() const = 0;
    /// The seat's gift slot for the flights of gifts; none for a seat that has no slot.
    virtual std::shared_ptr<IGiftPlacement> GetGiftPlacement() { return nullptr; }
};

QUADREL_ENUM(IBasicGameProfileView::State, Default, Sit, Invite, Continuous)

} // namespace Quadrel::Core
