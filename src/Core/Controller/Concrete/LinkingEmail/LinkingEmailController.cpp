#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Optimization/Experiments.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/ResultOr.h"
#include "Core/Utils/TextHelpers.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Enum.h"
#include "Runtime/Exception.h"

namespace Quadrel::Core {

namespace {

using Reply = std::pair<bool, std::int32_t>;
const Reply NoReply{false, -999};

} // namespace

void LinkingEmailSectionServices::ShowLoading() const
{
    if (Loading)
        Loading->Show();
}

void LinkingEmailSectionServices::HideLoading() const
{
    if (Loading)
        Loading->Hide();
}

void LinkingEmailSectionServices::LegalEnterEmail(const std::string& word, const std::string& family) const
{
    if (Analytics)
        Analytics->TriggerLegalEnterEmailEvent(word, family);
}

void LinkingEmailSectionServices::LegalVerification(const std::string& word, const std::string& family) const
{
    if (Analytics)
        Analytics->TriggerLegalVerificationEvent(word, family);
}

// The enter-e-mail section.

LinkingEnterEmailStateSectionController::LinkingEnterEmailStateSectionController(
    Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
    std::shared_ptr<IBasicPopupManager> popups, std::shared_ptr<UserModel> user,
    std::shared_ptr<SettingsModel> settings, std::shared_ptr<ILinkingEnterEmailView> view) :
    _popup(std::move(popup)), _services(std::move(services)), _popups(std::move(popups)), _user(std::move(user)),
    _settings(std::move(settings)), _view(std::move(view))
{}

void LinkingEnterEmailStateSectionController::OnStateEnter()
{
    _services.HideLoading();
    const auto& service = _services.Service;
    _isOpenedByUser = service && service->IsPopupManuallyTriggered();
    if (!_view || !service)
        return;
    _view->SetListener(Handle<ILinkingEnterEmailStateSectionListener>(this));
    const LinkingEmailState state = service->CurrentState();
    _lastEnteredEmail = service->GetEnteredEmail();
    _view->Fill(state, _lastEnteredEmail, Util::NameFormat(_user ? _user->GetName() : std::string()),
                service->GetChipReward());
    _services.LegalEnterEmail("view");
    if (_services.Analytics)
        _services.Analytics->TriggerInternalSeeEvent(_lastEnteredEmail, _isOpenedByUser,
                                                     state == LinkingEmailState::Verified);
    _view->Show();
}

Task<bool> LinkingEnterEmailStateSectionController::ValidateEmail(std::string email)
{
    if (!_services.Service)
        return Task<bool>::FromResult(false);
    return ResultOr(_services.Service->IsEmailValid(std::move(email)), false);
}

void LinkingEnterEmailStateSectionController::OnSubmitButtonPressed(const std::string& email)
{
    Submit(email).Forget();
}

Task<> LinkingEnterEmailStateSectionController::Submit(std::string email)
{
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto& service = _services.Service;
    const auto [sent, errorCode] = service ? co_await ResultOr(service->RequestCodeToEmail(email), NoReply) : NoReply;
    if (_services.Analytics)
        _services.Analytics->TriggerInternalClickEvent(false, _lastEnteredEmail, email, sent);
    if (!sent) {
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
        co_return;
    }
    _services.LegalEnterEmail("submit");
    const bool registered = co_await ResultOr(service->InitiateEmail(email), false);
    if (!registered) {
        _services.LegalEnterEmail("fail", std::to_string(errorCode));
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
        ShowGenericError();
        co_return;
    }
    if (const auto popup = _popup.Lock()) {
        popup->SetDataForEnterCode(_lastEnteredEmail, email, false);
        popup->EnterState(LinkingEmailSectionState::EnterCode);
    }
    if (_view)
        _view->Hide();
    _services.HideLoading();
}

void LinkingEnterEmailStateSectionController::OnEditButtonPressed(const std::string& email)
{
    if (_services.Service && email == _services.Service->GetEnteredEmail())
        return;
    Edit(email).Forget();
}

Task<> LinkingEnterEmailStateSectionController::Edit(std::string email)
{
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto& service = _services.Service;
    const auto [sent, errorCode] = service ? co_await ResultOr(service->RequestCodeToEmail(email), NoReply) : NoReply;
    if (_services.Analytics)
        _services.Analytics->TriggerInternalClickEvent(true, _lastEnteredEmail, email, sent);
    if (!sent) {
        _services.LegalEnterEmail("fail", std::to_string(errorCode));
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
        co_return;
    }
    _services.LegalEnterEmail("submit");
    if (const auto popup = _popup.Lock()) {
        popup->SetDataForEnterCode(_lastEnteredEmail, email, true);
        popup->EnterState(LinkingEmailSectionState::EnterCode);
    }
    if (_view)
        _view->Hide();
    _services.HideLoading();
}

void LinkingEnterEmailStateSectionController::OnCloseButtonPressed()
{
    if (_services.Service)
        _services.Service->CancelLinkingEmailProcess();
    if (_view)
        _view->Hide();
    _services.LegalEnterEmail("cancel");
}

void LinkingEnterEmailStateSectionController::OnPrivacyPolicyButtonPressed()
{
    OpenPrivacyPolicy(_settings);
}

void LinkingEnterEmailStateSectionController::OpenPrivacyPolicy(const std::shared_ptr<SettingsModel>& settings)
{
    const std::string host = Platform::Get<Platform::Settings>().GetString(PrivacyPolicyHostSetting, "");
    if (host.empty())
        return;
    UrlUtils::OpenUrl(host + "privacy/" + (settings ? settings->LanguageCode() : std::string("en")));
}

void LinkingEnterEmailStateSectionController::ShowGenericError() const
{
    if (!_popups)
        return;
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized("default_error_message_2"))
                                  .SetRightButton({.Type = PopupButtonType::GreenWithText,
                                                   .ButtonText = Util::Localized("feedbacks"),
                                                   .IsDisposableOnAction = true})
                                  .SetLeftButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                  .WithOnTop()
                                  .Build(),
                              false);
}

// The enter-code section.

LinkingEmailEnterCodeStateSectionController::LinkingEmailEnterCodeStateSectionController(
    Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
    std::shared_ptr<ILinkingEmailEnterCodeView> view) :
    EmailCodeSection(std::move(view)), _popup(std::move(popup)), _services(std::move(services))
{}

void LinkingEmailEnterCodeStateSectionController::OnStateEnter()
{
    if (!_view)
        return;
    _view->SetListener(Handle<ILinkingEmailEnterCodeStateSectionListener>(this));
    _view->FillView(_step.NewEmail);
    _services.LegalVerification("view");
    _view->Show();
}

Task<> LinkingEmailEnterCodeStateSectionController::Submit(std::string code)
{
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto& service = _services.Service;
    const auto [verified, errorCode] =
        service ? co_await ResultOr(service->ValidateEmailCode(code, _step.NewEmail), NoReply) : NoReply;
    _services.LegalVerification("submit");
    if (_services.Analytics)
        _services.Analytics->TriggerInternalVerifyEvent(_step.IsEditingMode, _step.PreviousEmail, _step.NewEmail,
                                                        verified);
    if (!verified) {
        _services.LegalVerification("fail", std::to_string(errorCode));
        _services.HideLoading();
        if (_view)
            _view->OnEnteredCodeIsWrong();
        co_return;
    }
    const ShowConsentStatus consent =
        co_await ResultOr(service->GetConsentStatusForEmail(_step.NewEmail), ShowConsentStatus::DoNotShow);
    const bool asks = consent != ShowConsentStatus::DoNotShow;
    _services.LegalVerification("success", asks ? "optin_requested" : "na");
    if (asks) {
        if (const auto popup = _popup.Lock()) {
            popup->SetDataForConsentMail(_step.PreviousEmail, _step.NewEmail, _step.IsEditingMode);
            popup->EnterState(LinkingEmailSectionState::ConsentMail);
        }
        if (_view)
            _view->Hide();
        _services.HideLoading();
        co_return;
    }
    if (_view)
        _view->Hide();
    _services.HideLoading();
    service->OnFlowComplete(true, false);
}

Task<> LinkingEmailEnterCodeStateSectionController::Resend()
{
    const auto pin = Self(this);
    Task<Reply> request = _services.Service ? ResultOr(_services.Service->RequestCodeToEmail(_step.NewEmail), NoReply)
                                            : Task<Reply>::FromResult(NoReply);
    _services.LegalVerification("resend");
    const auto [sent, errorCode] = co_await request;
    ResendAnswered(sent);
}

void LinkingEmailEnterCodeStateSectionController::OnCloseButtonPressed()
{
    if (_services.Service)
        _services.Service->CancelLinkingEmailProcess();
    if (_view)
        _view->Hide();
    _services.LegalVerification("cancel");
}

// The consent section.

LinkingEmailConsentStateSectionController::LinkingEmailConsentStateSectionController(
    Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
    std::shared_ptr<OptimizationServiceBase> experiments, std::shared_ptr<SettingsModel> settings,
    std::shared_ptr<IPrefs> prefs, std::shared_ptr<ILinkingEmailConsentView> view) :
    _popup(std::move(popup)), _services(std::move(services)), _experiments(std::move(experiments)),
    _settings(std::move(settings)), _prefs(std::move(prefs)), _view(std::move(view))
{}

void LinkingEmailConsentStateSectionController::OnStateEnter()
{
    const auto experiment = _experiments ? _experiments->GetExperiment<MarketingConsentExperiment>() : nullptr;
    _togglePreChecked = experiment && experiment->IsTogglePreChecked;
    if (_prefs)
        _prefs->SetBool(Constants::PrefKeyMarketingConsentToggleInitialConfigTogglePreChecked, _togglePreChecked);
    if (!_view)
        return;
    _view->SetListener(Handle<ILinkingEmailConsentStateSectionListener>(this));
    const auto& service = _services.Service;
    _view->Fill(service && service->HasRewardGiven(), service ? service->GetChipReward() : 0, _togglePreChecked);
    TrackConsent(true, false);
    _view->Show();
}

void LinkingEmailConsentStateSectionController::OnReturnToGamePressed(bool isAccepted)
{
    Save(isAccepted).Forget();
}

Task<> LinkingEmailConsentStateSectionController::Save(bool isAccepted)
{
    const auto pin = Self(this);
    _isAccepted = isAccepted;
    _services.ShowLoading();
    const auto& service = _services.Service;
    if (!service) {
        _services.HideLoading();
        co_return;
    }
    const bool saved = co_await ResultOr(service->SaveConsentValue(isAccepted), false);
    const ShowConsentStatus status =
        co_await ResultOr(service->GetConsentStatusForEmail(service->GetEnteredEmail()), ShowConsentStatus::DoNotShow);
    TrackConsent(false, saved);
    if (status == ShowConsentStatus::ShowDoubleOptIn && _isAccepted) {
        if (const auto popup = _popup.Lock())
            popup->EnterState(LinkingEmailSectionState::LastConsentMail);
        if (_view)
            _view->Hide();
        _services.HideLoading();
        service->OnFlowComplete(false, true);
        co_return;
    }
    service->OnFlowComplete(true, false);
    _services.HideLoading();
}

void LinkingEmailConsentStateSectionController::TrackConsent(bool isSee, bool saved) const
{
    if (!_services.Analytics)
        return;
    const bool preChecked =
        _prefs && _prefs->GetBool(Constants::PrefKeyMarketingConsentToggleInitialConfigTogglePreChecked, false);
    _services.Analytics->TriggerInternalConsentGivenEvent(isSee, _step.IsEditingMode, _step.PreviousEmail,
                                                          _step.NewEmail, saved, preChecked, _isAccepted);
}

void LinkingEmailConsentStateSectionController::OnPrivacyPolicyButtonPressed()
{
    LinkingEnterEmailStateSectionController::OpenPrivacyPolicy(_settings);
}

// The last section.

LinkingEmailConsentLastEmailStateSectionController::LinkingEmailConsentLastEmailStateSectionController(
    LinkingEmailSectionServices services, std::shared_ptr<ILinkingEmailConsentLastEmailView> view) :
    _services(std::move(services)), _view(std::move(view))
{}

void LinkingEmailConsentLastEmailStateSectionController::OnStateEnter()
{
    if (!_view)
        return;
    _view->SetListener(Handle<ILinkingEmailConsentLastEmailStateSectionListener>(this));
    const auto& service = _services.Service;
    _view->Fill(service ? service->GetEnteredEmail() : std::string(), service ? service->GetChipReward() : 0);
    if (_services.Analytics) {
        _services.Analytics->TriggerLegalDoubleOptInSeenEvent();
        _services.Analytics->TriggerInternalDoubleOptInConsentSeeEvent(false, {}, {});
    }
    _view->Show();
}

void LinkingEmailConsentLastEmailStateSectionController::OnReturnToGamePressed()
{
    if (_view)
        _view->Hide();
    if (_services.Service)
        _services.Service->OnFlowComplete(true, false);
}

// The popup.

LinkingEmailController::LinkingEmailController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               const std::shared_ptr<IControllerListener>& owner,
                                               CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _services{.Service = serviceLocator->Get<ILinkingEmailService>(),
              .Analytics = serviceLocator->Get<ILinkingEmailAnalytics>(),
              .Loading = serviceLocator->Get<ILoadingController>()},
    _audio(serviceLocator->Get<IAudioController>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _user(serviceLocator->Get<UserModel>()), _settings(serviceLocator->Get<SettingsModel>()),
    _experiments(serviceLocator->Get<OptimizationServiceBase>()), _prefs(serviceLocator->Get<IPrefs>())
{
    ViewName = Core::ViewName::LinkingEmailPopupView;
}

bool LinkingEmailController::CanShow()
{
    const bool can = _services.Service && _services.Service->StartFlow() != LinkingEmailStartFlow::DoNotOpen;
    Logger::Info("[LinkingEmailPopupController]::CanShow; {0}", can);
    return can;
}

Task<std::optional<ViewData>> LinkingEmailController::LoadView()
{
    const auto pin = Self(this);
    if (_services.Loading && _services.Loading->IsActive())
        _services.Loading->Hide();
    const ViewData data = co_await ViewGenerator->GetViewFromTop<ILinkingEmailPopupView>(
        Core::ViewName::LinkingEmailPopupView, SortingOrder);
    const auto view = As<ILinkingEmailPopupView>(data.View.Lock());
    if (!view || !_services.Service)
        co_return data;
    const Handle<ILinkingEmailListener> self(this);
    _enterEmail = New<LinkingEnterEmailStateSectionController>(
        self, _services, _popups, _user, _settings,
        As<ILinkingEnterEmailView>(view->GetChildView(LinkingEmailSectionState::EnterEmail)));
    _enterCode = New<LinkingEmailEnterCodeStateSectionController>(
        self, _services, As<ILinkingEmailEnterCodeView>(view->GetChildView(LinkingEmailSectionState::EnterCode)));
    _consent = New<LinkingEmailConsentStateSectionController>(
        self, _services, _experiments, _settings, _prefs,
        As<ILinkingEmailConsentView>(view->GetChildView(LinkingEmailSectionState::ConsentMail)));
    _lastEmail = New<LinkingEmailConsentLastEmailStateSectionController>(
        _services,
        As<ILinkingEmailConsentLastEmailView>(view->GetChildView(LinkingEmailSectionState::LastConsentMail)));
    const LinkingEmailStartFlow flow = _services.Service->StartFlow();
    switch (flow) {
    case LinkingEmailStartFlow::AnswerConsent: {
        const std::string email = _services.Service->GetEnteredEmail();
        SetDataForConsentMail(email, email, false);
        EnterState(LinkingEmailSectionState::ConsentMail);
        break;
    }
    case LinkingEmailStartFlow::EnterEmail: EnterState(LinkingEmailSectionState::EnterEmail); break;
    default:
        Logger::Error("[LinkingEmailPopupController]::LoadView unhandled case. Development error. StartFlow: {0}",
                      EnumName(flow));
        break;
    }
    _services.Service->SetPopupShown();
    co_return data;
}

void LinkingEmailController::OnViewLoaded()
{
    const auto& service = _services.Service;
    if (!service)
        return;
    WhileLoaded.Add(service->OnRewardClaimed, this, &LinkingEmailController::OnRewardClaimed);
    WhileLoaded.Add(service->OnLinkingEmailProcessCancelled, this, [this] { Hide().Forget(); });
    WhileLoaded.Add(service->OnLinkingEmailEditCompleted, this, [this] { Hide().Forget(); });
}

void LinkingEmailController::OnViewUnloadStarted()
{
    _enterEmail.reset();
    _enterCode.reset();
    _consent.reset();
    _lastEmail.reset();
}

void LinkingEmailController::OnRewardClaimed(std::int64_t chips)
{
    const auto pin = Self(this);
    // The next campaign waits for the chips to land.
    TaskCompletionSource<> landed;
    SetPostCloseTask(landed.GetTask());
    if (_audio)
        _audio->PlaySfx(AudioClipType::InAppPurchase, 1, 0);
    Hide().Forget();
    if (!CurrencyAnimationService) {
        landed.TrySetResult();
        return;
    }
    CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, chips).Callback([landed](const Task<>&) mutable {
        landed.TrySetResult();
    });
}

ILinkingEmailSectionController* LinkingEmailController::Section(LinkingEmailSectionState state) const
{
    switch (state) {
    case LinkingEmailSectionState::EnterEmail: return _enterEmail.get();
    case LinkingEmailSectionState::EnterCode: return _enterCode.get();
    case LinkingEmailSectionState::ConsentMail: return _consent.get();
    case LinkingEmailSectionState::LastConsentMail: return _lastEmail.get();
    }
    throw ArgumentOutOfRangeException("state");
}

void LinkingEmailController::EnterState(LinkingEmailSectionState state)
{
    if (const auto section = Section(state))
        section->OnStateEnter();
}

void LinkingEmailController::SetDataForEnterCode(const std::string& previousEmail, const std::string& newEmail,
                                                 bool isEditingMode)
{
    if (_enterCode)
        _enterCode->SetStateData(previousEmail, newEmail, isEditingMode);
}

void LinkingEmailController::SetDataForConsentMail(const std::string& previousEmail, const std::string& newEmail,
                                                   bool isEditingMode)
{
    if (_consent)
        _consent->SetStateData(previousEmail, newEmail, isEditingMode);
}

} // namespace Quadrel::Core
