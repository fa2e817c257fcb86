#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Lobby/IMainListener.h"
#include "Core/View/Interface/Lobby/IMainView.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <map>
#include <optional>
#include <set>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

class TextSizeSynchronizerComponent;

/// The main screen: the players online, play now, and one card per game mode that the menu offers. Fields of its
/// QML: `ccuLabel`, `playNowButton`, `howToPlayButton`, `cardRow`, and per card (`classicCard`, `specialCard`,
/// `vuredCard`, `watchAndPlayCard`, `continuousPlayCard`) an item with the fields `titleLabel`, `subtitleLabel`,
/// `playerCountLabel`, `durationLabel` (with its text, `durationTextLabel`), `joinButton`, `secondaryButton` (create a
/// table), `lockedBadge` and `lockedLabel`; per cross-promotion card (`tesmorCard`, `drovaneCard`, `quilletCard`)
/// `titleLabel`, `subtitleLabel` and `playButton`. Every text follows a change of language; a while without a touch is
/// reported as idleness.
class MainView final : public MonoView,
                       public IMainView,
                       public Platform::IBeginDragHandler,
                       public Platform::IDragHandler
{
public:
    void SetListener(Handle<IMainListener> listener) override { _listener = std::move(listener); }
    void SetCcu(std::int64_t ccu) override;
    void SetMenuItems(const MenuItemList& items) override;
    void UpdateMenuItem(const MenuItemPtr& item) override;
    void UpdateBadges(int onlineFriends, bool legalUpdated) override;
    Handle<IRewardCenterButton> RewardCenterButton() override
    {
        return Handle<IRewardCenterButton>(_rewardCenterButton);
    }
    Handle<ISpecialOfferProxyButton> SpecialOfferButton() override
    {
        return Handle<ISpecialOfferProxyButton>(_specialOfferButton);
    }
    Task<> Show() override;
    /// While the screen is not drawn (under an opaque one) its cards and offer button keep what they are told without
    /// writing it, since a change to a hidden text still redraws the window; on coming back they show it.
    void ChangeRenderMode(bool isRendering) override;
    /// A drag that starts over the card row scrolls it, also one that starts on a card's button.
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    /// Writes every text of the screen again in the current language.
    void OnLanguageUpdate();

    /// Room for the fortune wheel's button at the start of the card row: the row's left inset becomes
    /// `WheelShownInset` or `WheelHiddenInset` at the end of this frame, or at once when `rebuildNow`.
    void SetFortuneWheelButtonStatus(bool wheelShown, bool rebuildNow);
    void SetFortuneWheelButtonActive(bool isActive, bool rebuildNow) override
    {
        SetFortuneWheelButtonStatus(isActive, rebuildNow);
    }
    /// The shown cards' titles, and their subtitles, each take one common size (over the next frames; also whenever
    /// the screen is shown and the language changes).
    void SyncTextSizeOfScrollItems();

    static constexpr double WheelShownInset = 150;
    static constexpr double WheelHiddenInset = 20;

    Engine::UiButton* PlayNowButton() const { return _playNow.Get(); }
    Engine::UiButton* HowToPlayButton() const { return _howToPlay.Get(); }
    /// The join button of the card of that type, or null when the layout has no such card.
    Engine::UiButton* JoinButton(MenuItemType type) const;
    Engine::UiButton* SecondaryButton(MenuItemType type) const;
    QQuickItem* Card(MenuItemType type) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// What a card's parts were last given to show.
    struct CardLook
    {
        /// The players counted (the entries left, on the watch-and-play card), as the item gives them.
        std::string Players;
        std::optional<std::string> Duration;
        std::optional<bool> PlayersShown;
        std::optional<std::string> JoinText;
        bool JoinInteractable = false;
        bool SecondaryInteractable = false;
        bool Locked = false;
        std::string LockText;
    };
    /// A card's parts, looked up once, and the keys of its fixed texts.
    struct CardParts
    {
        QPointer<QQuickItem> Item;
        Handle<Engine::UiButton> Join;
        Handle<Engine::UiButton> Secondary;
        QPointer<QQuickItem> Players, Duration, LockedBadge, LockedLabel;
        /// The countdown's text, of a card that has one; it is told again at every tick of its count.
        std::optional<Platform::CountdownText> Countdown;
        std::string Title, Subtitle, JoinText, SecondaryText;
        /// The item last drawn, for a change of language.
        MenuItemPtr Drawn;
        /// What its parts show, as far as the view wrote them; nothing before the first drawing and after a change of
        /// language, which writes everything again.
        std::optional<CardLook> Written;
    };

    void AttachCard(MenuItemType type, const char* field, void (IMainListener::*report)(),
                    void (IMainListener::*reportSecondary)());
    void AttachCrossPromoCard(MenuItemType type, const char* field, std::string_view game);
    void SetRowInset(double inset);
    Platform::Routine SetRowInsetAtEndOfFrame(double inset);
    void WriteTexts(const CardParts& card) const;

    Handle<IMainListener> _listener;
    std::shared_ptr<IRewardCenterButton> _rewardCenterButton;
    /// The players online that the screen shows, written again in a new language.
    std::optional<std::int64_t> _ccu;
    std::shared_ptr<ISpecialOfferProxyButton> _specialOfferButton;
    /// The current drag began over the card row.
    bool _draggingRow = false;
    Handle<Engine::UiButton> _playNow;
    Handle<Engine::UiButton> _howToPlay;
    std::map<MenuItemType, CardParts> _cards;
    /// The cards that the last menu items show.
    std::set<MenuItemType> _shown;
    Handle<TextSizeSynchronizerComponent> _titleSizes, _subtitleSizes;
    Platform::RoutineHandle _insetRoutine;
    /// What the view follows until it is destroyed.
    Subscriptions _untilDestroyed;
};

} // namespace Quadrel::Core
