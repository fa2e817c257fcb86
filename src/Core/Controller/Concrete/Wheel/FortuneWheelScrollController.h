#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"

#include <optional>

namespace Quadrel::Core {

class IAudioController;
class IBasicPopupManager;
class IFortuneWheelService;
class ILoadingController;
class IPrefs;
class ITrackService;
class IWebService;
class ProductsData;
class SettingsModel;
class TarvoErrorModel;
class UserModel;

/// What the wheel screen is known by.
class IFortuneWheelScrollController : public virtual Object
{};

/// The wheel screen, the popup of the wheel campaign: the wheels on sale in a list (the ad-paid free wheel first),
/// the purchase of a spin (an ad, the store or tickets), then the bought wheel turned to the slot that the server
/// chose, its prize collected and flown in, and on to the next bought spin, back to the list, or closed when
/// nothing is left. The wheel rules live in the wheel service.
class FortuneWheelScrollController final : public BaseCampaignController,
                                           public IFortuneWheelScrollController,
                                           public IFortuneWheelScrollListener
{
public:
    /// How long the overlay waits for an ad that is not ready before the player is told.
    static constexpr int RewardedVideoTimeoutSeconds = 7;
    static constexpr float MusicVolume = 0.3f;
    /// Above the main screen and below the top bar (50) on the bottom layer.
    static constexpr int SortingOrder = 40;

    FortuneWheelScrollController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                 const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;

    void OnClosePressed() override;
    void OnSwiped(int startIndex, int endIndex) override;
    void TEST_Claim() override;

    /// The preference that keeps the visit's funnel id of a bought spin not yet claimed.
    static std::string FunnelKey(const std::string& userId);
    /// A fresh funnel id: a random identifier's bytes in Base64, letters and digits only.
    static std::string NewFunnelId();

    const std::string& FunnelId() const { return _funnelId; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void ShowContent();
    void ShowClaimableWheel(const std::string& source);
    Task<> PurchaseWheel(WheelType type, std::int32_t segment);
    void OnSpin(WheelType type, std::int32_t segment);
    void OnClaim(std::int64_t claimId, bool isDouble);
    void OnClaimFailed();
    void CloseScreen();
    void StopMusic();

    std::string UserId() const;
    std::string LangCode() const;
    std::optional<ProductItem> ProductOf(const Wheel& wheel) const;
    /// The price label of a wheel: A for the list's "see" events, B for the others.
    std::optional<std::string> PriceLabel(const Wheel& wheel, bool labelB) const;
    std::string Family(WheelType type, std::int32_t segment, bool isDouble, const char* format) const;
    std::string SpinClass(const ClaimableWheel& spin, const Wheel& wheel) const;
    void Track(const std::string& kingdom, std::optional<std::string> phylum, const std::string& className,
               const std::string& family);

    CampaignPtr _campaign;
    std::string _funnelId;
    std::vector<WheelPtr> _availableWheels;
    bool _isRewardedVideoRequested = false;
    /// The screen's own closing has stopped the music already.
    bool _musicStopped = false;
    std::shared_ptr<IFortuneWheelService> _wheels;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<TarvoErrorModel> _errors;
    std::shared_ptr<ProductsData> _products;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IAudioController> _audio;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IWebService> _web;
};

} // namespace Quadrel::Core
