/*
 * Feeds campaigns to their popups over three paths. An arrival fills _queue, and ShowNextCampaign
 * shows one popup, whose close event and closing task lead back to it until the queue is empty. A
 * player's request opens beside the queue, but is dropped while a run is on. An announced link
 * waits for a ping answer, then joins a busy queue or opens directly. _currentCampaign marks the
 * run and is the reference for the next campaign's prerequisite. Waits end in a check of _disposed
 * or of the current popup, as the state may have changed meanwhile.
 */
#include "Core/Controller/Campaign/CampaignControllerListener.h"

#include "Core/Controller/Campaign/CampaignControllerFactory.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/DeepLink/IDeepLinkService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

CampaignControllerListener::CampaignControllerListener(std::shared_ptr<ServiceLocator> serviceLocator,
                                                       std::shared_ptr<ICampaignControllerFactory> factory) :
    _campaignService(serviceLocator->Get<ICampaignService>()),
    _currencyAnimations(serviceLocator->Get<ICurrencyAnimationService>()),
    _deepLinks(serviceLocator->Get<IDeepLinkService>()), _remoteLayer(serviceLocator->Get<IRemoteLayer>()),
    _userModel(serviceLocator->Get<UserModel>()), _factory(std::move(factory))
{
    if (!_factory)
        _factory = New<CampaignControllerFactory>(serviceLocator, Handle<IControllerListener>(this));
    if (_campaignService) {
        _subscriptions.Add(_campaignService->OnLocationEntered(), this, [this](std::vector<CampaignPtr> campaigns) {
            OnLocationEntered(std::move(campaigns)).Forget();
        });
        _subscriptions.Add(_campaignService->OnPlayerRequestedToOpenCampaign(), this,
                           &CampaignControllerListener::OnPlayerRequestedToOpenCampaign);
    }
    if (_deepLinks)
        _subscriptions.Add(_deepLinks->OnDeepLinkAvailable(), this, &CampaignControllerListener::OnDeepLinkAvailable);
}

CampaignControllerListener::~CampaignControllerListener() = default;

void CampaignControllerListener::Dispose()
{
    if (_disposed)
        return;
    // Set before anything is torn down, so that a close heard on the way cannot start the next
    // popup and a second Dispose returns at once.
    _disposed = true;
    Clear();
    _requestedClosed.Clear();
    if (_requestedController) {
        _requestedController->Dispose();
        _requestedController.reset();
    }
    _requestedCampaign.reset();
    _nextRequested.reset();
    // A link's popup shown directly belongs to nobody else: it must not stay on in the next context.
    for (const auto& controller : std::exchange(_directDeepLinkControllers, {}))
        controller->Dispose();
    _pingPassesWaiting = 0;
    _pingAnswers.Clear();
    _subscriptions.Clear();
}

bool CampaignControllerListener::OnAndroidBack()
{
    // A link's popup shown directly opens only over an idle queue, the requested popup over a queued one: the latest
    // of each is the front one when several are up.
    std::vector<std::shared_ptr<BaseCampaignController>> front(_directDeepLinkControllers.rbegin(),
                                                               _directDeepLinkControllers.rend());
    front.push_back(_requestedController);
    front.push_back(_currentController);
    // The vector holds its own references: answering the key may close a popup, which takes it out
    // of the members while its method is still running.
    for (const auto& controller : front) {
        if (!controller || !controller->IsActive())
            continue;
        if (const auto clickable = As<IBackButtonClickable>(controller))
            clickable->OnAndroidBack();
        else
            // The popup has no answer of its own to the key: it closes as its close button closes it, if it has one
            // that can be pressed now.
            controller->PressCloseButton();
        return true;
    }
    return false;
}

Task<> CampaignControllerListener::OnLocationEntered(std::vector<CampaignPtr> campaigns)
{
    const auto pin = Self(this);
    // Each arrival waits for the fly-ins running when it came, whatever their end; the arrivals resume in the order
    // they came and each one clears what the one before started.
    if (_currencyAnimations) {
        const Task<> animations = _currencyAnimations->CurrentAnimationsTask();
        // This source completes with success even when the animations fail or are canceled, so the
        // await does not throw and the campaigns still come up.
        TaskCompletionSource<> landed;
        animations.Callback([landed](const Task<>&) { landed.TrySetResult(); });
        co_await landed.GetTask();
    }
    if (_disposed)
        co_return;
    Logger::Info("[CampaignControllerListener]::OnLocationEntered campaign count: {0}]", campaigns.size());
    // An arrival replaces the run before it: with two campaigns still queued, three new ones leave
    // three in the queue, not five, and the first one shown has no previous campaign.
    Clear();
    for (auto& campaign : campaigns)
        _queue.push_back(std::move(campaign));
    ShowNextCampaign();
}

void CampaignControllerListener::Clear()
{
    _queue.clear();
    _currentCampaign.reset();
    // The subscriptions go before the controller is disposed; a close heard from Dispose would
    // otherwise continue the run that is being ended here.
    _currentOpened.Clear();
    _currentClosed.Clear();
    if (const auto controller = std::exchange(_currentController, nullptr))
        controller->Dispose();
}

void CampaignControllerListener::ForgetCurrent()
{
    _currentCampaign.reset();
    _currentController.reset();
}

void CampaignControllerListener::ShowNextCampaign()
{
    Logger::Info("[CampaignControllerListener]::ShowNextCampaign campaign count: {0}]", _queue.size());
    while (!_queue.empty() && !_disposed) {
        const CampaignPtr campaign = _queue.front();
        _queue.pop_front();
        // _currentCampaign is still the last one shown, since skipped ones never become current.
        // Say the queue is A, B, C, D, E, where B, C and E follow A and D has no prerequisite. B
        // passes by A's Id and C by sharing B's prerequisite, but E comes after D and is dropped
        // from the run. B is marked ShowOnlyAfter and C FromQueue, because the mark compares the
        // Id alone.
        const CampaignId prerequisite = campaign->ShowOnlyAfterCampaign;
        // A follower shows only right after its prerequisite or after another follower of the same prerequisite.
        if (prerequisite != CampaignId::None &&
            !(_currentCampaign &&
              (_currentCampaign->Id == prerequisite || _currentCampaign->ShowOnlyAfterCampaign == prerequisite)))
            continue;
        const auto controller = _factory->Create(campaign);
        campaign->ShownSource = _currentCampaign && _currentCampaign->Id == prerequisite
                                    ? CampaignShownSource::ShowOnlyAfter
                                    : CampaignShownSource::FromQueue;
        // Filled in before CanShow is asked, so a controller that looks at its campaign there
        // finds it; a campaign that is not shown gets None back.
        campaign->PreviousCampaignId = _currentCampaign ? _currentCampaign->Id : CampaignId::None;
        if (!controller) {
            campaign->PreviousCampaignId = CampaignId::None;
            continue;
        }
        if (!controller->CanShow()) {
            campaign->PreviousCampaignId = CampaignId::None;
            controller->Dispose();
            continue;
        }
        Logger::Info("[CampaignControllerListener]::ShowNextCampaign campaign on show {0}", EnumName(campaign->Id));
        ++campaign->ShowCount;
        _currentCampaign = campaign;
        _currentController = controller;
        _currentOpened.Clear();
        _currentOpened.Add(controller->OnViewOpened(), this, [this] {
            Logger::Info("[CampaignControllerListener]:OnCurrentCampaignOpened");
            _currentOpened.Clear();
        });
        _currentClosed.Clear();
        // The handler sits in the controller's own event, so it holds only a Handle; a shared
        // pointer would let the controller keep itself alive. It is in place before Show, so that
        // a popup that closes at once still moves the queue on.
        _currentClosed.Add(controller->OnViewClosed(), this,
                           [this, closed = Handle<BaseCampaignController>(controller)] {
                               if (const auto live = closed.Lock())
                                   OnCurrentClosed(live);
                           });
        controller->Show().Forget();
        return;
    }
    ForgetCurrent();
}

void CampaignControllerListener::OnCurrentClosed(std::shared_ptr<BaseCampaignController> controller)
{
    _currentClosed.Clear();
    controller->PostCloseTask().Callback(
        Weak(this, [this, closed = Handle<BaseCampaignController>(controller)](const Task<>&) {
            // A new arrival may have taken the queue over meanwhile.
            if (_disposed || !closed || closed.Lock() != _currentController)
                return;
            // Reached only while the closed popup is still the current one. Otherwise an arrival
            // during the wait, whose first popup is already up, would get its second one shown
            // over it.
            ShowNextCampaign();
        }));
}

void CampaignControllerListener::OnPlayerRequestedToOpenCampaign(CampaignPtr campaign, bool forced)
{
    Logger::Info("[CampaignControllerListener]::OnPlayerRequestedToOpenCampaign campaign: {0}", EnumName(campaign->Id));
    if (IsRunActive())
        return;
    // Only the latest request is kept: if the player asks for B and then C while A is open, C
    // opens after A and B is forgotten.
    if (_requestedController) {
        _nextRequested = std::move(campaign);
        _nextForced = forced;
        return;
    }
    OpenRequested(campaign, CampaignId::None, forced);
}

void CampaignControllerListener::OpenRequested(const CampaignPtr& campaign, CampaignId previous, bool forced)
{
    const auto controller = _factory->Create(campaign);
    campaign->ShownSource = CampaignShownSource::UserClicked;
    campaign->PreviousCampaignId = previous;
    if (!controller) {
        campaign->PreviousCampaignId = CampaignId::None;
        _requestedCampaign.reset();
        _requestedController.reset();
        return;
    }
    if (!forced && !controller->CanShow()) {
        campaign->PreviousCampaignId = CampaignId::None;
        _requestedCampaign.reset();
        _requestedController.reset();
        controller->Dispose();
        return;
    }
    _requestedCampaign = campaign;
    _requestedController = controller;
    _requestedClosed.Clear();
    _requestedClosed.Add(controller->OnViewClosed(), this, &CampaignControllerListener::OnRequestedClosed);
    controller->Show().Forget();
}

void CampaignControllerListener::OnRequestedClosed()
{
    _requestedClosed.Clear();
    const CampaignPtr closed = std::exchange(_requestedCampaign, nullptr);
    _requestedController.reset();
    // The members were emptied above because OpenRequested fills them again. The kept request
    // opens with the closed campaign as its previous one, unless a queue run has begun meanwhile,
    // which drops it.
    if (_nextRequested && !IsRunActive()) {
        const CampaignPtr next = std::exchange(_nextRequested, nullptr);
        OpenRequested(next, closed ? closed->Id : CampaignId::None, std::exchange(_nextForced, false));
        return;
    }
    _nextRequested.reset();
    _nextForced = false;
}

void CampaignControllerListener::OnDeepLinkAvailable()
{
    // Elsewhere than in the menu the link waits for the menu's next arrival, whose list offers it.
    if (_disposed || !_userModel || _userModel->CurrentContext != ContextType::Menu || !_remoteLayer)
        return;
    // Three links announced before one answer make the count 3 but subscribe once; the answer then
    // leads to up to three passes.
    if (_pingPassesWaiting++ == 0)
        _pingAnswers.Add(_remoteLayer->OnPingResponseReceived(), this, &CampaignControllerListener::OnPingAnswered);
}

void CampaignControllerListener::OnPingAnswered()
{
    // Each announcement made one pass at this same answer.
    const int passes = std::exchange(_pingPassesWaiting, 0);
    // Ended before the passes, when the count is 0 again: a link announced during one of them then
    // subscribes anew and waits for the next answer.
    _pingAnswers.Clear();
    for (int pass = 0; pass < passes && !_disposed; ++pass) {
        if (!_userModel || _userModel->CurrentContext != ContextType::Menu || !_campaignService)
            return;
        const CampaignPtr campaign = _campaignService->GetCampaign(CampaignId::DeeplinkCampaign);
        if (!campaign)
            return;
        // A queue at work takes the link at its end. Over an idle queue the popup opens directly
        // and does not become _currentController, so two passes can bring up two popups, both held
        // in the list.
        if (!_queue.empty() || _currentController) {
            _queue.push_back(campaign);
            continue;
        }
        const auto controller = _factory->Create(campaign);
        if (!controller)
            continue;
        _directDeepLinkControllers.push_back(controller);
        controller->OnViewClosed().AddForEventLifetime(
            this, [this, shown = Handle<BaseCampaignController>(controller)] {
                std::erase_if(_directDeepLinkControllers,
                              [&](const auto& held) { return !shown || held.get() == shown.Lock().get(); });
            });
        controller->Show().Forget();
    }
}

} // namespace Quadrel::Core
