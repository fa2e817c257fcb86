#pragma once

#include "Core/Controller/Campaign/ICampaignControllerFactory.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Runtime/Subscriptions.h"

#include <deque>
#include <memory>

namespace Quadrel::Core {

class ICampaignService;
class ICurrencyAnimationService;
class IDeepLinkService;
class IRemoteLayer;
class UserModel;

/// The menu's campaign popup queue: on each arrival it waits for the running fly-ins, queues the place's campaigns
/// and shows them one at a time, each after the previous popup has closed and its closing task has ended. Beside the
/// queue it opens the single campaigns the player asks for, one at a time. Its popups live outside the context's
/// list of open controllers, so the context hands it the back key first.
class CampaignControllerListener final : public IControllerListener
{
public:
    using ServiceLocator = Pellacor::ServiceLocating::IServiceLocator;

    /// Without a factory it makes the game's own.
    explicit CampaignControllerListener(std::shared_ptr<ServiceLocator> serviceLocator,
                                        std::shared_ptr<ICampaignControllerFactory> factory = {});
    ~CampaignControllerListener() override;

    /// Empties the queue, takes down every popup it brought up (queued, asked for, or a link's shown directly), and
    /// lets go of the services; a wait still pending ends without effect.
    void Dispose() override;

    /// The back key: a popup of this queue that is on screen takes it (a popup that has no back answer swallows it,
    /// so that nothing behind it reacts). False when none is on screen.
    bool OnAndroidBack();

    /// A queue run is under way: a popup from an arrival was shown and the queue has not yet run empty.
    bool IsRunActive() const { return _currentCampaign != nullptr; }
    std::size_t QueuedCount() const { return _queue.size(); }

private:
    Task<> OnLocationEntered(std::vector<CampaignPtr> campaigns);
    void OnPlayerRequestedToOpenCampaign(CampaignPtr campaign, bool forced);
    void Clear();
    void ShowNextCampaign();
    void OnCurrentClosed(std::shared_ptr<BaseCampaignController> controller);
    void OpenRequested(const CampaignPtr& campaign, CampaignId previous, bool forced);
    void OnRequestedClosed();
    void ForgetCurrent();
    void OnDeepLinkAvailable();
    void OnPingAnswered();

    std::shared_ptr<ICampaignService> _campaignService;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimations;
    std::shared_ptr<IDeepLinkService> _deepLinks;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<UserModel> _userModel;
    /// Link popups shown at once after a ping answer, outside the queue; held until they close.
    std::vector<std::shared_ptr<BaseCampaignController>> _directDeepLinkControllers;
    /// One pass at the next ping answer for each link announced in the menu.
    int _pingPassesWaiting = 0;
    Subscriptions _pingAnswers;
    std::shared_ptr<ICampaignControllerFactory> _factory;
    std::deque<CampaignPtr> _queue;
    CampaignPtr _currentCampaign;
    std::shared_ptr<BaseCampaignController> _currentController;
    /// The current popup's opening and closing, each heard once.
    Subscriptions _currentOpened, _currentClosed;
    CampaignPtr _requestedCampaign;
    std::shared_ptr<BaseCampaignController> _requestedController;
    Subscriptions _requestedClosed;
    CampaignPtr _nextRequested;
    bool _nextForced = false;
    bool _disposed = false;
    /// The campaign service's requests, heard from construction to `Dispose`.
    Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
