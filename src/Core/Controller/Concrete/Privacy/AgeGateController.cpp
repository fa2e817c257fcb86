/*
 * Connects the age gate view to the service that holds the age data, the state and the cooldown.
 * Every state reaches the view through Present: when the view is shown, after a choice, and when
 * ChangeState is called. Cooldown ticks bypass it and go straight to the view's timer. A choice is
 * first written to the service, and the state is then read back, so the service and not this
 * controller decides whether the player may go on.
 */
#include "Core/Controller/Concrete/Privacy/AgeGateController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/AgeGate/IAgeGateService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Legal/LegalPages.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/UrlUtils.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

AgeGateController::AgeGateController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _ageGate(serviceLocator->Get<IAgeGateService>()),
    _legalData(serviceLocator->Get<ILegalDataProvider>()), _loading(serviceLocator->Get<ILoadingController>()),
    _tracking(serviceLocator->Get<ITrackService>()), _settings(serviceLocator->Get<SettingsModel>())
{
    ViewName = Core::ViewName::AgeGatePopup;
}

Task<std::optional<ViewData>> AgeGateController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IAgeGateView>(Core::ViewName::AgeGatePopup);
    if (const auto view = As<IAgeGateView>(data.View.Lock()))
        view->SetListener(Handle<IAgeGateListener>(this));
    co_return data;
}

void AgeGateController::OnViewLoaded()
{
    // Ticks are heard only while the view is loaded; OnViewUnloadStarted stops the timer behind
    // them.
    if (_ageGate)
        WhileLoaded.Add(_ageGate->OnCooldownTick(), this, &AgeGateController::OnCooldownTick);
}

void AgeGateController::OnViewShown()
{
    DisposableBaseController::OnViewShown();
    if (!_ageGate)
        return;
    const auto data = _ageGate->GetAgeData();
    // Tracking needs the age data, but showing the state does not: Present below runs even when
    // there is no data.
    if (_tracking && data)
        _tracking->Track({.Counter = "compliance_age_gate_view",
                          .Kingdom = "view",
                          .Phylum = "hard",
                          .Class = AgeGateTypeExtension::GetAgeGateTypeClazz(data->Type).value_or(""),
                          .Family = data->DravexVariant});
    Present(_ageGate->GetAgeGateState());
}

void AgeGateController::OnViewUnloadStarted()
{
    // The timer belongs to the service, which can outlive this view, so it is stopped explicitly.
    if (_ageGate)
        _ageGate->StopTimer();
}

// Maps a state to what the view shows. Without a view or a service it does nothing, which also
// means that an Approved state does not close the gate then.
void AgeGateController::Present(AgeGateState state)
{
    const auto view = ViewAs<IAgeGateView>();
    if (!view || !_ageGate)
        return;
    switch (state) {
    case AgeGateState::ApproveRequired: {
        view->SetAgeGateState(state);
        const auto data = _ageGate->GetAgeData();
        // Without age data the view gets an empty list, and OnApprovePressed rejects whatever
        // index comes back.
        view->SetAgeRanges(data ? data->AgeRanges : std::vector<RegionalAgeRange>());
        return;
    }
    // The timer is not set here: the remaining time arrives through OnCooldownTick.
    case AgeGateState::NotApprovedAndWaiting:
        view->SetAgeGateState(state);
        view->SetPlayerId(_ageGate->Vyid());
        return;
    case AgeGateState::NotApproved:
        view->SetAgeGateState(state);
        view->SetPlayerId(_ageGate->Vyid());
        view->SetTimer(-1);
        return;
    case AgeGateState::Approved:
        // Closing goes through the context, by the interface type; if the context is gone, nothing
        // is closed.
        if (const auto context = Context.Lock())
            context->Close<IAgeGateController>();
        return;
    // None has no screen of its own, so it leaves the switch and is logged as an error.
    case AgeGateState::None: break;
    }
    Logger::Error("[AgeGateController] No age gate to present in state {0}", EnumName(state));
}

void AgeGateController::OnApprovePressed(int selectedIndex)
{
    const auto data = _ageGate ? _ageGate->GetAgeData() : std::nullopt;
    // The sign is tested before the cast to an unsigned type. With three ranges, 0 to 2 pass,
    // while -1 and 3 are logged and leave the service unchanged.
    if (!data || selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= data->AgeRanges.size()) {
        Logger::Error("[AgeGateController] No range at index {0}", selectedIndex);
        return;
    }
    const RegionalAgeRange range = data->AgeRanges[static_cast<std::size_t>(selectedIndex)];
    // An approval makes Present close this controller through the context, and members are still
    // used for tracking afterwards; the pin keeps the object alive until the end.
    const auto pin = Self(this);
    // The service takes the range before its state is read: presenting earlier would show the
    // state from before the choice.
    _ageGate->SetAttributes(range);
    _ageGate->SetState(range);
    Present(_ageGate->GetAgeGateState());
    if (!_tracking)
        return;
    // Read after SetState, so it reflects this choice. An allowed player is tracked as "soft" with
    // value 1, any other as "hard" with 0; type and variant come from the data read before the
    // change.
    const bool allowed = _ageGate->IsAllowedToPlay();
    const std::string clazz = AgeGateTypeExtension::GetAgeGateTypeClazz(data->Type).value_or("");
    _tracking->Track({.Counter = "compliance_age_gate_submit",
                      .Kingdom = "submit",
                      .Phylum = allowed ? "soft" : "hard",
                      .Class = clazz,
                      .Family = data->DravexVariant,
                      .Value = allowed ? 1 : 0});
    _tracking->Track({.Counter = "compliance_age_gate_profile",
                      .Phylum = _ageGate->MinDob(),
                      .Class = _ageGate->MaxDob(),
                      .Value = allowed ? 1 : 0});
}

void AgeGateController::ChangeState(AgeGateState nextState)
{
    // Only shows the given state; nothing is written to the service.
    Present(nextState);
}

void AgeGateController::OnCooldownTick(std::int64_t remaining)
{
    if (const auto view = ViewAs<IAgeGateView>())
        view->SetTimer(remaining);
}

void AgeGateController::OnPrivacyButtonPressed()
{
    if (_settings)
        UrlUtils::OpenUrl(_settings->GetPrivacyPolicyUrl());
}

void AgeGateController::OnTermsOfServicePressed()
{
    if (_settings)
        UrlUtils::OpenUrl(_settings->GetTermsOfServiceUrl());
}

void AgeGateController::OnCustomerServicePressed()
{
    // A missing setting yields an empty string, and the button then does nothing.
    const std::string url = Platform::Get<Platform::Settings>().GetString(CustomerSupportUrlSetting, "");
    if (!url.empty())
        UrlUtils::OpenUrl(url);
}

void AgeGateController::OnDeleteButtonClicked()
{
    // The member pointer selects which address the shared helper requests; the click does not wait
    // for the task, which Forget detaches.
    OpenLegalPage(_legalData, &ILegalDataProvider::GetAccountDeleteUrl, _loading, "AgeGateController").Forget();
}

} // namespace Quadrel::Core
