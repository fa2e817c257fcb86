#pragma once

#include "Core/View/Concrete/Lobby/LobbyTableCard.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Lobby/ILobbyListener.h"
#include "Core/View/Interface/Lobby/ILobbyView.h"
#include "Core/View/Interface/Lobby/ITableCard.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Engine {
class RemoteUiImage;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

class RadialCarousel;

/// A room's screen: the room's name and players online, three recycled table cards turning on a carousel over its
/// tables, and the lobby's buttons. Fields of its QML: `roomNameLabel`, `ccuLabel`, `plusBackground`, `carousel`
/// (the cards' parent, which catches the drags), `card0`..`card2`, and the UiButtons `backButton`, `playNowButton`,
/// `createTableButton`, `filterButton`, `previousButton` and `nextButton`; optionally `leaderboardButton`,
/// `settingsButton`, `feedbackButton`, `friendsButton`, `storeButton`, and the badges `friendsBadge` (with its
/// `friendsBadgeLabel`) and `legalBadge`.
class LobbyView final : public MonoView, public ILobbyView
{
public:
    static constexpr int MaxTableViewCount = 3;
    /// Set on the carousel when the view is made: how far a drag turns it and how far a flick carries on.
    static constexpr float RotateMultiplier = 3650.0f;
    static constexpr float VelocityMultiplier = 3.5f;

    void SetListener(Handle<ILobbyListener> listener) override { _listener = std::move(listener); }
    void SetLobbyParameters(const std::string& playerCountText, const std::string& userDisplayName,
                            RoomModel::SpecialRoomType roomType) override;
    void SetTablesStatus(const std::shared_ptr<TableList>& tables) override;
    void SetCcu(const std::string& playerCountText) override;
    void UpdateBadges(std::int64_t onlineFriends, bool legalUpdated) override;
    void SetRoom(std::int32_t roomId) override;
    void OpenAvailableRoom() override;
    void OnLanguageChanged(const std::string& playerCountText) override;

    const std::vector<std::shared_ptr<LobbyTableCard>>& Cards() const { return _cards; }
    Engine::UiButton* BackButton() const { return _back.Get(); }
    Engine::UiButton* PlayNowButton() const { return _playNow.Get(); }
    Engine::UiButton* CreateTableButton() const { return _create.Get(); }
    Engine::UiButton* FilterButton() const { return _filter.Get(); }
    Engine::UiButton* StoreButton() const { return _store.Get(); }
    Engine::UiButton* PreviousButton() const { return _previous.Get(); }
    Engine::UiButton* NextButton() const { return _next.Get(); }
    RadialCarousel* Carousel() const { return _carousel.Get(); }
    /// The carousel index last reported to the listener.
    int LastScrollIndex() const { return _lastScrollIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshCards();
    void LocalizeButtons();
    /// The view's own texts, which need no room data: the room name from the kept id and the buttons.
    void LocalizeOwnTexts();
    void OnCarouselIndexChanged(int index);

    Handle<ILobbyListener> _listener;
    Handle<Engine::UiButton> _back, _playNow, _create, _filter, _store, _previous, _next;
    Handle<RadialCarousel> _carousel;
    int _lastScrollIndex = 0;
    std::vector<std::shared_ptr<LobbyTableCard>> _cards;
    std::shared_ptr<TableList> _tables;
    RoomModel::SpecialRoomType _roomType = RoomModel::SpecialRoomType::None;
    std::string _userDisplayName;
    std::int32_t _roomId = -1;
    /// What the view follows until it is destroyed.
    Subscriptions _untilDestroyed;
};

} // namespace Quadrel::Core
