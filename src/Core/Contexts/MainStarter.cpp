/*
 * Starts the app and holds its shared services until it ends. `Start` sets up the host
 * application, builds the master locator and the common services, subscribes to the transition
 * manager and the host, queues start links, and switches to the login screen once the achievement
 * catalogue has finished loading. After that the object only reacts: transitions hide the
 * background and may bring up the unkept-data notice, unopened addresses become popups, and
 * invite-link results go to the tracking service. The destructor takes the services down in a
 * fixed order.
 */
#include "Core/Contexts/MainStarter.h"

#include "Core/Contexts/TransitionManager.h"
#include "Core/Controller/Concrete/ServerUpdate/ServerUpdateManager.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Logging/Logger.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/DeepLink/IDeepLinkService.h"
#include "Core/Service/DeepLink/LinkLogText.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Packages/CorvaneUserAcquisition/UATracker.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/UnkeptData.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

#include <string_view>

namespace Quadrel::Core {

namespace {

/// The entry object as the master context holds it: the context lives inside the entry object, so it must not
/// keep it alive.
class MainStarterLink final : public IMainStarter
{
public:
    explicit MainStarterLink(Handle<MainStarter> starter) : _starter(std::move(starter)) {}

    void GenerateInviteUrl(const Corvane::Metrics::UserAcquisition::StringMap& parameters) override
    {
        // Once the entry object is gone the lock yields null and the request is dropped without an
        // answer.
        if (const auto starter = _starter.Lock())
            starter->GenerateInviteUrl(parameters);
    }

private:
    Handle<MainStarter> _starter;
};

/// The address of a page that no browser opened, as the player is shown it: without its fragment, and of its query
/// only the parameters that pick the page and its language (the terms and the privacy policy are one address told
/// apart by its type). A sign-in token or a privacy PIN may stand in the rest.
std::string ShownAddress(std::string_view url)
{
    // The fragment goes first, so a '?' inside it is never taken for the start of the query. With
    // no '#', `find` gives `npos` and the whole address stays.
    url = url.substr(0, url.find('#'));
    const std::size_t question = url.find('?');
    std::string shown(url.substr(0, question));
    if (question == std::string_view::npos)
        return shown;
    // The first parameter kept gets '?' and later ones '&'. `page?id=7&type=terms&lang=en#top`
    // becomes `page?type=terms&lang=en`, and `page?id=7` becomes plain `page`, with no '?' left
    // hanging.
    char separator = '?';
    for (const std::string& parameter : Runtime::Split(url.substr(question + 1), '&')) {
        // A parameter without '=' counts as all name, so a bare `lang` is kept too.
        const std::string_view name = std::string_view(parameter).substr(0, parameter.find('='));
        if (name == "type" || name == "lang") {
            shown += separator;
            shown += parameter;
            separator = '&';
        }
    }
    return shown;
}

} // namespace

// The start time is taken at construction, not in `Start`, so the time reported there includes
// whatever ran between the two.
MainStarter::MainStarter(SceneServices scene, std::function<void()> hideBackground) :
    _scene(std::move(scene)), _hideBackground(std::move(hideBackground)), _appStartTime(DateTime::UtcNow())
{}

MainStarter::~MainStarter()
{
    // The subscriptions go before the services that raise the events, so no handler here runs
    // during the teardown below.
    _listeners.Clear();
    _firstTransition.Clear();
    // The app ends: the screen's context and then the shared services let go of each other.
    _transitionManager.reset();
    _common.reset();
    // Null when `Start` never ran.
    if (_master)
        _master->DisposeContext(ContextInitializerType::Master);
    // Comes last, so that the teardown above can still log.
    Logger::Terminate();
}

void MainStarter::OnUrlNotOpened(std::string url)
{
    // Shortened before anything else, so the full address never reaches the popup text.
    url = ShownAddress(url);
    const auto popups = _common ? _common->Get<IBasicPopupManager>() : nullptr;
    if (!popups)
        return;
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::LocalizedFormat("no_browser_message", url))
                     .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .WithBackground()
                     .WithUniqueId("no_browser")
                     .Build();
    popups->CreateBasicPopup(std::move(popup), false);
}

void MainStarter::OnTransitionCompleted(ContextType /*previous*/, ContextType current)
{
    // Stored before the call, because the notice reads it to decide whether the main screen is up.
    _currentContext = current;
    ShowUnkeptDataNotice();
}

// Called from two sides, the host's report and each completed transition, and whichever comes
// later shows the notice. If the report arrives during login, this call returns at the context
// check, and the switch to `Menu` calls it again.
void MainStarter::ShowUnkeptDataNotice()
{
    // The login screen's terms and sign-in come first, and its popups go at the switch: the notice waits for the
    // main screen.
    const auto unkept = Platform::Find<Platform::UnkeptData>();
    if (_unkeptDataNoticeShown || !unkept || !unkept->IsReported() || _currentContext != ContextType::Menu)
        return;
    const auto popups = _common ? _common->Get<IBasicPopupManager>() : nullptr;
    if (!popups)
        return;
    // Set only once the popup manager is found, so an earlier return leaves the notice for the
    // next call; from here on it is not shown again by this object.
    _unkeptDataNoticeShown = true;
    Logger::Info("[MainStarter]::ShowUnkeptDataNotice");
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("unkept_data_message"))
                     .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .WithBackground()
                     .WithUniqueId("unkept_data")
                     .Build();
    popups->CreateBasicPopup(std::move(popup), false);
}

void MainStarter::Start()
{
    if (const auto application = Platform::Find<Platform::Application>()) {
        application->KeepAwake = true;
        application->MultiTouchEnabled = false;
        MainLoop::Schedule(FrameRateDelay, [application] {
            application->VSyncCount = 0;
            application->TargetFrameRate = TargetFrameRate;
        });
    }

    _master = New<Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>>();
    // A copy is changed and moved away, since `_scene` itself is still needed below for its
    // `GameContext`.
    SceneServices scene = _scene;
    // The common services get the link rather than this object, as they are owned from here and
    // would otherwise keep it alive.
    scene.MainStarter = New<MainStarterLink>(Handle<MainStarter>(this));
    _common = CommonContextInitializer(std::move(scene)).Initialize(_master);

    // Needs `_common` as its locator, so it can only be added after the initializer has returned.
    // The handlers subscribed below look it up there.
    _common->Add<IBasicPopupManager>(New<BasicPopupManager>(_common));
    if (const auto application = Platform::Find<Platform::Application>())
        _listeners.Add(application->OnUrlNotOpened, this, &MainStarter::OnUrlNotOpened);
    if (const auto unkept = Platform::Find<Platform::UnkeptData>())
        _listeners.Add(unkept->OnReported, this, &MainStarter::ShowUnkeptDataNotice);
    _common->Add<IServerUpdateManager>(New<ServerUpdateManager>(_common));

    _transitionManager = _common->Get<ITransitionManager>();
    const auto prefs = _common->Get<IPrefs>();
    const auto achievements = _common->Get<IAchievementInfoProvider>();
    // Reading comes before writing: a missing key reads as true, and the false stored next makes
    // every later start with the same preferences read false.
    _isFirstInstall = prefs->GetData<bool>(FirstInstallKey, true);
    prefs->SetData<bool>(FirstInstallKey, false);

    if (const auto sumo = _common->Get<ISumoLogicService>())
        sumo->OnAppStarted(_appStartTime, _isFirstInstall);

    _appsFlyerTrackService = _common->Get<IAppsFlyerTrackService>();

    // Kept apart from `_listeners` so that it can be dropped alone after the first transition.
    // Both subscriptions stand before the first switch, so that neither misses its completion.
    _firstTransition.Add(_transitionManager->OnTransitionCompleted(), this, &MainStarter::OnFirstTransitionCompleted);
    _listeners.Add(_transitionManager->OnTransitionCompleted(), this, &MainStarter::OnTransitionCompleted);
    _transitionManager->Initialize(_master);
    // The game screen's initializer comes from the scene; without one, or with another kind of
    // transition manager, nothing is replaced.
    if (const auto transitions = As<TransitionManager>(_transitionManager); transitions && _scene.GameContext)
        transitions->SetInitializer(ContextInitializerType::Game, _scene.GameContext);

    // Links that started the app wait in the deep-link queue until the lobby takes them.
    if (const auto deepLinks = _common->Get<IDeepLinkService>()) {
        const auto application = Platform::Find<Platform::Application>();
        const std::string url = application ? application->StartUrl : std::string();
        const auto notifications = _common->Get<IPushNotificationService>();
        const std::string payload =
            notifications ? notifications->GetLastRespondedNotificationPayload() : std::string();
        // Links carry sign-in secrets now and then; the log shows them masked.
        Logger::Info("[MainStarter]::DeeplinkService; absoluteUrl: {0}, respondedNotificationPayload: {1}",
                     MaskLinkSecrets(url), MaskLinkSecrets(payload));
        // The start address and the notification payload are independent: when both are present
        // both are handed over, the address first.
        if (!url.empty())
            deepLinks->SetDeepLink(url);
        if (!payload.empty())
            deepLinks->SetDeepLink(payload);
    }

    // Whatever the catalogue's outcome, the login screen comes next, and never inside this start.
    achievements->Init().ContinueOnMainThread(
        [transitions = Handle<ITransitionManager>(_transitionManager)](const Task<>&) {
            // The catalogue may finish after the app has begun to close; the handle then locks to
            // null and no switch is made.
            if (const auto manager = transitions.Lock())
                manager->Switch(ContextInitializerType::Login, false);
        });
}

void MainStarter::GenerateInviteUrl(const Corvane::Metrics::UserAcquisition::StringMap& parameters)
{
    // The result comes back later through one of these two callbacks, which pass it on to the
    // tracking service.
    Corvane::Metrics::UserAcquisition::UATracker::GenerateInviteUrl(
        parameters, Corvane::Metrics::UserAcquisition::InviteLinkListener{
                        .OnInviteLinkGenerated = Weak(this, &MainStarter::OnInviteLinkGenerated),
                        .OnInviteLinkGeneratedFailure = Weak(this, &MainStarter::OnInviteLinkGeneratedFailure)});
}

void MainStarter::OnInviteLinkGenerated(std::string link)
{
    Logger::Info("[MainStarter]::[onInviteLinkGenerated]; link: {0}", link);
    // The tracking service is held by a handle, so a result that arrives after it is gone is only
    // logged.
    if (const auto tracker = _appsFlyerTrackService.Lock())
        tracker->OnInviteLinkGenerated(std::move(link));
}

void MainStarter::OnInviteLinkGeneratedFailure(std::string error)
{
    Logger::Info("[MainStarter]::[onInviteLinkGeneratedFailure]; error: {0}", error);
    if (const auto tracker = _appsFlyerTrackService.Lock())
        tracker->OnInviteLinkGeneratedFailure(std::move(error));
}

void MainStarter::OnOpenStoreLinkGenerated(std::string link)
{
    if (const auto tracker = _appsFlyerTrackService.Lock())
        tracker->OnOpenStoreLinkGenerated(std::move(link));
}

void MainStarter::OnFirstTransitionCompleted(ContextType /*previous*/, ContextType /*current*/)
{
    // The member is emptied before the callback runs, so the background is hidden at most once,
    // even if the callback leads back here.
    if (_hideBackground)
        std::exchange(_hideBackground, nullptr)();
    // Ends this subscription from within its own handler; later transitions reach only
    // `OnTransitionCompleted`.
    _firstTransition.Clear();
}

} // namespace Quadrel::Core
