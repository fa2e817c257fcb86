#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Privacy/IAgeGateListener.h"
#include "Core/View/Interface/Privacy/IAgeGateView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IAgeGateService;
class ILegalDataProvider;
class ILoadingController;
class ITrackService;
class SettingsModel;

/// The key under which the login context registers the age gate.
class IAgeGateController : public virtual Object
{};

/// The age gate: shows the state the service decided, hands the chosen range to the service and shows the state
/// that follows, runs the countdown of a wait, and offers the privacy, terms, support and deletion pages. It closes
/// itself once the player is approved; it has no close button and ignores the back key.
class AgeGateController final : public DisposableBaseController<>, public IAgeGateController, public IAgeGateListener
{
public:
    /// Set in the packaged settings: the maker's customer-support page.
    static constexpr std::string_view CustomerSupportUrlSetting = "CustomerServiceUrl";

    AgeGateController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }

    void OnApprovePressed(int selectedIndex) override;
    void ChangeState(AgeGateState nextState) override;
    void OnPrivacyButtonPressed() override;
    void OnTermsOfServicePressed() override;
    void OnDeleteButtonClicked() override;
    void OnCustomerServicePressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void Present(AgeGateState state);
    void OnCooldownTick(std::int64_t remaining);

    std::shared_ptr<IAgeGateService> _ageGate;
    std::shared_ptr<ILegalDataProvider> _legalData;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<SettingsModel> _settings;
};

} // namespace Quadrel::Core
