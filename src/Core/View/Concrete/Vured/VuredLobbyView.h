#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vured/VuredRoomView.h"
#include "Core/View/Interface/Vured/IVuredLobbyListener.h"
#include "Core/View/Interface/Vured/IVuredLobbyView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

class RadialCarousel;

/// The Vured lobby: up to three recycled table cards on a carousel that turns over the period's tables, the window's
/// countdown, the matchmaking overlay, and the buttons to leave, read the rules, see the tutorial and reach the
/// lobby's panels. Fields of its QML: `carousel` (the cards' parent, which catches the drags), `card0`..`card2`,
/// `vuredTimeText` and its holder `vuredTimeTextParent`, `matchMakingBackground`, `friendBadge` (with its
/// `countText`), `tosPpBadge`, and the UiButtons `backButton`,
/// `infoButton`, `tutorialButton`, `previousButton` and `nextButton`; optionally `settingsButton`,
/// `leaderboardButton`, `feedbackButton` and `friendsButton`.
class VuredLobbyView final : public MonoView, public IVuredLobbyView
{
public:
    static constexpr int MaxTableViewCount = 3;
    static constexpr int MinTableViewCount = 1;
    static constexpr float RotateMultiplier = 3650.0f;
    static constexpr float VelocityMultiplier = 3.5f;
    /// How long the automatic play waits after turning to its card, in seconds.
    static constexpr TimeSpan AutoPlayDelay = TimeSpan::FromSeconds(0.25);

    void SetListener(Handle<IVuredLobbyListener> listener) override { _listener = std::move(listener); }
    void UpdateTables(const std::vector<VuredTableModel>& tables, int index) override;
    void UpdateBadges(int onlineFriends, bool tosPpUpdated) override;
    void UpdateVuredTime(const std::string& text) override;
    void SetMatchMakingState(bool isActive) override;
    void SetAutoPlay(int index) override;
    void OnLanguageChanged() override;

    /// Turns the cards to the carousel index `index`.
    void OnScrollIndexChanged(int index);

    const std::vector<std::shared_ptr<VuredRoomView>>& Cards() const { return _roomViews; }
    int TableViewCount() const { return _tableViewCount; }
    /// The card in front.
    VuredRoomView* CurrentCard() const;
    Engine::UiButton* BackButton() const { return _back.Get(); }
    Engine::UiButton* NextButton() const { return _next.Get(); }
    Engine::UiButton* PreviousButton() const { return _previous.Get(); }
    RadialCarousel* Carousel() const { return _carousel.Get(); }
    int ScrollIndex() const { return _scrollIndex; }

protected:
    void Awake() override;

private:
    void FillContent();
    void PlaceCountdown();
    void LocalizeTitles();
    void Fill(int from, int to);
    void ApplyTurn(int previous, int index);
    void OnPlayRequested(VuredRoomView& card, std::int64_t tableId);
    void Report(void (IVuredLobbyListener::*report)());

    Handle<IVuredLobbyListener> _listener;
    std::vector<std::shared_ptr<VuredRoomView>> _roomViews;
    std::vector<VuredTableModel> _rooms;
    int _tableViewCount = 0;
    int _scrollIndex = 0;
    VuredRoomView* _currentActiveRoom = nullptr;
    bool _isMatchmaking = false;
    void ShowArrows();

    Handle<Engine::UiButton> _back, _info, _tutorial, _previous, _next;
    Handle<RadialCarousel> _carousel;
    Platform::TweenHandle _autoPlay;
};

} // namespace Quadrel::Core
