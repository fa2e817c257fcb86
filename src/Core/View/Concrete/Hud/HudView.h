#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Hud/IHudListener.h"
#include "Core/View/Interface/Hud/IHudView.h"
#include "Core/View/Interface/Hud/IVip3dObject.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Engine/Screens/ISafeAreaListener.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Engine {
class RemoteUiImage;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

class TextSizeSynchronizerComponent;

/// The lobby's top bar. Fields of its QML: `avatar` (with `pictureImage`, filled from the picture cache, and
/// `initial`, shown until the picture arrives), `playerName`, `playerLevel`, `levelBar`
/// (with `fill`, hidden with `levelBackground` at the top level), `playerGainedExpsText`, `star`, `playerChips`,
/// `playerTickets`, `logo` (with `condolences`), the VIP badge `vipBadge` (with `grade`) and its bar
/// `vipProgress` (with `fill` and `label`), the counters that a fly-in lifts: `chipsCanvas`,
/// `ticketsCanvas`, `profileCanvas` and `vipCanvas`, the experience booster's parts (`levelBackground` with
/// `boosted`, `expBoostVfx`, `expBoostRemainingTimeText`), and the tournament lobby's lists `passiveElementsInArena`
/// (hidden there) and `activeElementsSlidePositionInArena` (each slides by its `arenaOffset` into the place of the
/// next), the store button `storeButton` with its ribbon texts `shopRibbonText` and `shopRibbonPromoText`, and the
/// pluses `chipsPlusButton` and `ticketsPlusButton`, `vipButton` over the VIP grade, `profileButton` over the picture
/// and `profileNameButton` round the name (both open the player's profile), and `levelButton` round the level, whose
/// `boostSprite` and `boostPressedSprite` are its faces while a booster runs.
///
/// While enabled it hears the screen's safe area, and at every change puts its root back at the top of its anchors,
/// keeping its horizontal place.
class HudView final : public MonoView, public IHudView, public Engine::ISafeAreaListener
{
public:
    /// Before the gained experience flies to the star.
    static constexpr TimeSpan GainedExpDelay = TimeSpan::FromSeconds(1.0);
    static constexpr TimeSpan LevelAnimation = TimeSpan::FromSeconds(1.2);

    void SetListener(Handle<IHudListener> listener) override { _listener = std::move(listener); }
    void SetUserChips(std::int64_t chips) override;
    void SetUserTickets(std::int64_t tickets) override;
    void SetStats(const HudStats& stats) override;
    void SetMainLogo(HudMainLogoType logoType) override;
    void SetShopRibbonText(const std::string& text) override;
    void AnimateShopButton(bool tapjoyPromoMultiplierEnabled) override;
    void SetExpBoostData(const ExpBoostModel& model) override;
    void SetVedozoLobbyState(bool isActive) override;
    void AnimateLevelProgressBar(const LevelProgressAnimation& animation) override;
    void OnLanguageChanged() override;

    void OnCurrencyAnimationStarted(Currency currency) override;
    void OnCurrencyAnimationEnded(Currency currency) override;
    void ResetAllCurrencyCanvas() override;

    void SetUserVipData(const std::optional<VipProgress>& progress) override;
    Task<bool> SetProgressData(VipProgress old, VipProgress next) override;
    Task<> SetVipGrade3dIcon(VipGradeType grade) override;
    void SetVipGrade3dIconActive(bool isActive) override;
    std::shared_ptr<IVip3dObject> GetVip3dObject() override;

    /// Whether every button of the bar takes presses: not while a fly-in lands on it.
    bool AreButtonsInteractable() const;
    /// Whether the counter of `currency` is lifted above the other views.
    bool IsLifted(Currency currency) const;
    float LevelFill() const;
    float VipFillShown() const;

    void OnSafeAreaChanged(Platform::Rect safeArea) override;
    void OnUnsubscribed() override { _unsubscribed = true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    /// Styles the level button for the booster and starts or ends its countdown.
    void SetExpBoost(const ExpBoostModel& model);
    void DrawBoostStyle(bool active);
    void RefreshBoostCountdown();
    void StepShopBounce();
    /// The wait until the bounce's next step.
    TimeSpan ShopBounceStepDueIn() const;
    void SyncCurrencyTextSizes();
    QQuickItem* CanvasOf(Currency currency) const;
    void SetLifted(Currency currency, bool lifted);
    void SetButtonsInteractable(bool interactable);
    void ShowLevelText();
    void WriteStoreButtonText();
    void ShowVipLabel(std::int64_t current, std::int64_t required);
    void SetLevelFill(float fill);
    void SetVipFill(float fill);

    Handle<IHudListener> _listener;
    /// Every button of the bar, which a fly-in locks while it lands.
    std::vector<Handle<Engine::UiButton>> _buttons;
    Handle<Engine::UiButton> _levelButton;
    /// The level button's faces, plain and while a booster runs: at rest and pressed.
    std::pair<std::string, std::string> _levelSprites, _boostSprites;
    std::int32_t _level = 0;
    /// The screen handler is going away and has dropped its listeners.
    bool _unsubscribed = false;
    bool _isVip3DIconOpened = true;
    std::optional<VipGradeType> _grade;
    Handle<Engine::RemoteUiImage> _picture;
    /// Chips and tickets read at one size; equalised after a full redraw and at the end of a fly-in only.
    Handle<TextSizeSynchronizerComponent> _currencySizes;
    std::shared_ptr<IVip3dObject> _badge;
    /// While a booster runs: when it ends, and the whole seconds last written.
    std::optional<DateTime> _boostFinish;
    std::int64_t _shownBoostSeconds = -1;
    Platform::TweenHandle _gainedExpSequence;
    Platform::TweenHandle _countSequence;
    Platform::TweenHandle _levelBarTween;
    Platform::TweenHandle _vipSequence;
    /// While the store button bounces: the beat of the clock's grid at which the bounce began, the step of it last
    /// drawn, and the button, found once for the whole bounce rather than by name at each of its frames.
    std::optional<std::int64_t> _shopBounceStart;
    std::int64_t _shopBounceStep = -1;
    QPointer<QQuickItem> _bouncingStore;
};

} // namespace Quadrel::Core
