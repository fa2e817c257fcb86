#include "Core/Controller/Concrete/Settings/SettingsController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/TextHelpers.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"

namespace Quadrel::Core {

SettingsController::SettingsController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                       Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _settings(serviceLocator->Get<SettingsModel>()),
    _tosPp(serviceLocator->Get<TosPpModel>()), _user(serviceLocator->Get<UserModel>()),
    _corvane(serviceLocator->Get<CorvaneModel>()), _feedback(serviceLocator->Get<FeedbackModel>()),
    _transitions(serviceLocator->Get<ITransitionManager>()), _loginService(serviceLocator->Get<ILoginService>()),
    _tracking(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>())
{
    ViewName = Core::ViewName::SettingsView;
}

SettingsController::~SettingsController()
{
    if (_settings)
        _settings->OnLanguageChanged.Remove(_languageSubscription);
}

Task<std::optional<ViewData>> SettingsController::LoadView()
{
    constexpr int SortingOrder = 10;
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<ISettingsView>(Core::ViewName::SettingsView, SortingOrder);
    if (const auto view = As<ISettingsView>(data.View.Lock()))
        view->SetListener(Handle<ISettingsListener>(this));
    co_return data;
}

void SettingsController::OnViewLoaded()
{
    if (const auto view = ViewAs<ISettingsView>())
        view->InitializeSwitchActions();
    if (_settings)
        _languageSubscription = _settings->OnLanguageChanged.Add(this, [this] { RefreshInfo(); });
}

void SettingsController::OnViewShown()
{
    BaseController::OnViewShown();
    RefreshInfo();
    Fill();
    _initialConfig = _settings ? _settings->GetConfig() : std::string();
    if (const auto view = ViewAs<ISettingsView>())
        view->SetLogoutButtonActive(ControllerOpenData && ControllerOpenData->IsLogoutButtonEnabled);
}

void SettingsController::OnViewUnloadStarted()
{
    if (_settings)
        _settings->OnLanguageChanged.Remove(_languageSubscription);
    _languageSubscription = {};
}

void SettingsController::Fill()
{
    const auto view = ViewAs<ISettingsView>();
    if (!view || !_settings)
        return;
    std::vector<std::string> languages;
    int selected = 0;
    for (std::size_t i = 0; i < LanguageCodes.size(); ++i) {
        languages.push_back(Util::Localized(LanguageCodes[i]));
        if (_settings->LanguageCode() == LanguageCodes[i])
            selected = static_cast<int>(i);
    }
    view->FillView(*_settings, languages, selected);
    if (_tosPp)
        view->ConfigureBadges(_tosPp->PpUpdated, _tosPp->TosUpdated);
}

void SettingsController::RefreshInfo()
{
    const auto view = ViewAs<ISettingsView>();
    if (!view)
        return;
    const auto application = Platform::Find<Platform::Application>();
    view->SetInfo(_corvane ? _corvane->Vyid : 0, application ? application->Version : std::string());
}

void SettingsController::TrackClick(std::string kind)
{
    if (!_tracking)
        return;
    _tracking->Track({.Counter = "click",
                      .Kingdom = _localTracking ? _localTracking->GetParentPath().value_or("") : "",
                      .Phylum = "settings",
                      .Class = std::move(kind),
                      .Genus = _user ? _user->Genus() : ""});
}

void SettingsController::OnBackButtonPressed()
{
    if (_settings)
        _settings->SaveAsPrefs();
    const std::string config = _settings ? _settings->GetConfig() : std::string();
    if (const auto context = Context.Lock())
        context->Close<ISettingsController>();
    if (!_initialConfig.empty() && config != _initialConfig && _tracking)
        _tracking->Track({.Counter = "click",
                          .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : "",
                          .Phylum = "settings",
                          .Class = _initialConfig,
                          .Family = config,
                          .Genus = _user ? _user->Genus() : ""});
}

void SettingsController::OnTosButtonPressed()
{
    TrackClick("terms_of_service");
    if (_settings)
        UrlUtils::OpenUrl(_settings->GetTermsOfServiceUrl());
}

void SettingsController::OnPrivacyPolicyButtonPressed()
{
    TrackClick("privacy_policy");
    if (_settings)
        UrlUtils::OpenUrl(_settings->GetPrivacyPolicyUrl());
}

void SettingsController::OnLogoutButtonPressed()
{
    if (!ControllerOpenData || !ControllerOpenData->IsLogoutButtonEnabled)
        return;
    // What the player switched in this visit is kept for the next start too, as a leave by back keeps it.
    if (_settings)
        _settings->SaveAsPrefs();
    if (_tracking)
        _tracking->Track({.Counter = "click", .Kingdom = "account_logout", .Genus = _user ? _user->Genus() : ""});
    const auto pin = Self(this);
    if (const auto transitions = _transitions.Lock())
        transitions->Switch(ContextInitializerType::Login, true);
    if (_user)
        _user->Source = "settings";
    if (_loginService)
        _loginService->Logout();
}

void SettingsController::OnFeedbackButtonPressed()
{
    TrackClick("feedback");
    if (_feedback)
        _feedback->Origin = "settings";
    if (const auto context = Context.Lock())
        context->Open<IFeedbackController>();
}

void SettingsController::OnLanguageButtonPressed(int index)
{
    if (_settings && index >= 0 && index < static_cast<int>(LanguageCodes.size()))
        _settings->SetLanguageCode(LanguageCodes[static_cast<std::size_t>(index)]);
}

void SettingsController::ChangeVolume(bool on)
{
    if (_settings)
        _settings->SetIsSoundActive(on);
}

void SettingsController::ChangeVibration(bool on)
{
    if (_settings)
        _settings->IsVibrationActive.SetValue(on);
}

void SettingsController::ChangeChat(bool on)
{
    if (_settings)
        _settings->IsChatActive = on;
}

void SettingsController::ChangeFriendRequest(bool on)
{
    if (_settings)
        _settings->IsFriendRequestActive = on;
}

void SettingsController::ChangeInvite(bool on)
{
    if (_settings)
        _settings->IsInvitationActive = on;
}

} // namespace Quadrel::Core
