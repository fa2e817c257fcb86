#pragma once

#include "Core/Contexts/CommonContextInitializer.h"
#include "Core/Contexts/IMainStarter.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <functional>

namespace Quadrel::Core {

class IAppsFlyerTrackService;

/// Starts the app: sets the display options, has the composition root fill the master context, adds what needs the
/// finished master context, marks the first start after installation and, once the achievement catalogue has
/// loaded, switches to the login screen. Lives as long as the app; on its end the file log is closed. Invite links
/// are asked for through it, and their outcomes go on to the attribution tracking service.
class MainStarter final : public IMainStarter
{
public:
    static constexpr std::string_view FirstInstallKey = "PrefKeyIsFirstInstall";
    /// The frame rate is settled after this long, once the first screen has had its frames.
    static constexpr TimeSpan FrameRateDelay = TimeSpan::FromSeconds(1);
    static constexpr int TargetFrameRate = 60;

    /// `hideBackground` takes down the start-up background; it runs once, when the first screen is up.
    MainStarter(SceneServices scene, std::function<void()> hideBackground);
    ~MainStarter() override;

    void Start();

    DateTime AppStartTime() const { return _appStartTime; }
    bool IsFirstInstall() const { return _isFirstInstall; }
    const std::shared_ptr<MasterServiceLocator>& Master() const { return _master; }
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& Common() const { return _common; }

    void GenerateInviteUrl(const Corvane::Metrics::UserAcquisition::StringMap& parameters) override;
    void OnInviteLinkGenerated(std::string link);
    void OnInviteLinkGeneratedFailure(std::string error);
    void OnOpenStoreLinkGenerated(std::string link);

private:
    void OnFirstTransitionCompleted(ContextType previous, ContextType current);
    void OnUrlNotOpened(std::string url);
    void OnTransitionCompleted(ContextType previous, ContextType current);
    /// Tells the player, once per run and on the main screen, that what signs him in again could not be written.
    void ShowUnkeptDataNotice();

    SceneServices _scene;
    std::function<void()> _hideBackground;
    DateTime _appStartTime;
    bool _isFirstInstall = false;
    ContextType _currentContext{};
    bool _unkeptDataNoticeShown = false;
    std::shared_ptr<MasterServiceLocator> _master;
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _common;
    std::shared_ptr<ITransitionManager> _transitionManager;
    Handle<IAppsFlyerTrackService> _appsFlyerTrackService;
    /// The platform's unopened links, unkept data and the screen switches, for the app's life.
    Runtime::Subscriptions _listeners;
    /// The first transition, which hides the start-up background.
    Runtime::Subscriptions _firstTransition;
};

} // namespace Quadrel::Core
