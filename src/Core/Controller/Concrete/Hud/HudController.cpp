#include "Core/Controller/Concrete/Hud/HudController.h"

#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

namespace Quadrel::Core {

namespace {

constexpr int HudSortingOrder = 50;
constexpr int PictureSize = 128;

} // namespace

HudController::HudController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _userModel(serviceLocator->Get<UserModel>()),
    _facebookService(serviceLocator->Get<IFacebookService>()), _vipService(serviceLocator->Get<IVipService>()),
    _levelService(serviceLocator->Get<ILevelService>()),
    _linkingEmailService(serviceLocator->Get<ILinkingEmailService>())
{
    ViewName = Core::ViewName::HudView;
}

Task<std::optional<ViewData>> HudController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromBottom<IHudView>(Core::ViewName::HudView, HudSortingOrder);
}

void HudController::OnViewLoaded()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    view->SetMainLogo(HudMainLogoType::TarvoDefault);
    view->ResetAllCurrencyCanvas();
    DrawVip();
    RefreshStats();

    _userModel->OnChipsUpdated.Add(this, &HudController::RefreshStats);
    _userModel->OnTicketsUpdated.Add(this, &HudController::RefreshStats);
    if (_linkingEmailService)
        _linkingEmailService->OnUserProfileLinkStatusChanged.Add(this, [this](LinkingEmailState) { RefreshStats(); });
    // The VIP data may arrive after the bar has opened; before it the bar shows 0 of 0.
    if (_vipService)
        _vipService->OnVipDataReady().Add(
            this, [this](const std::optional<UserVipInfo>&, const std::optional<VipLevel>&) { OnVipDataReady(); });
    Platform::Get<Platform::Localization>().OnLanguageChanged.Add(this, &HudController::OnLanguageChanged);
}

void HudController::OnViewUnloadStarted()
{
    _userModel->OnChipsUpdated.RemoveAll(this);
    _userModel->OnTicketsUpdated.RemoveAll(this);
    if (_linkingEmailService)
        _linkingEmailService->OnUserProfileLinkStatusChanged.RemoveAll(this);
    if (_vipService)
        _vipService->OnVipDataReady().RemoveAll(this);
    Platform::Get<Platform::Localization>().OnLanguageChanged.RemoveAll(this);
}

void HudController::RefreshStats()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    const std::string userId = _userModel->UserId.value_or("");
    HudStats stats{
        .DisplayName = _userModel->GetName(),
        .Level = _userModel->Level,
        .Chips = _userModel->Chips(),
        .Tickets = _userModel->Tickets(),
        .Exp = _userModel->Percentage,
        .AvatarUrl = _facebookService ? _facebookService->GetProfilePictureUrl(userId, PictureSize, PictureSize) : "",
        .HasUserReachedLastLevel = _userModel->HasUserReachedMaxLevel(),
        // The e-mail linking offer is not part of the game yet, so its layout of the name stays hidden.
        .ShowEmailLinkSection = false,
        .IsEmailLinked = _linkingEmailService && _linkingEmailService->IsEmailLinked(),
    };

    ExperienceHistory before, after;
    std::int64_t gained = 0;
    const bool hasHistory = _levelService && _levelService->TryGetExperienceDelta(before, after, gained);
    if (hasHistory && gained > 0) {
        stats.Exp = before.Percentage;
        view->SetStats(stats);
        view->AnimateLevelProgressBar({
            .PreviousExperience = before.Experience,
            .CurrentExperience = after.Experience,
            .PreviousRequired = before.RequiredExperience,
            .CurrentRequired = after.RequiredExperience,
            .Gained = gained,
            .Level = _userModel->Level,
            .PreviousPercentage = before.Percentage,
            .CurrentPercentage = after.Percentage,
        });
    } else {
        view->SetStats(stats);
    }
    if (_levelService)
        _levelService->ClearGainedExperienceHistory();
}

void HudController::DrawVip()
{
    const auto view = ViewAs<IHudView>();
    if (!view || !_vipService)
        return;
    view->SetUserVipData(_vipService->GetProgressData());
    if (const auto info = _vipService->GetCurrentVipInfo())
        (void)view->SetVipGrade3dIcon(info->Level);
}

void HudController::OnVipDataReady()
{
    DrawVip();
}

void HudController::OnLanguageChanged()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    view->SetUserChips(_userModel->Chips());
    view->SetUserTickets(_userModel->Tickets());
    view->OnLanguageChanged();
    if (_vipService)
        view->SetUserVipData(_vipService->GetProgressData());
}

} // namespace Quadrel::Core
