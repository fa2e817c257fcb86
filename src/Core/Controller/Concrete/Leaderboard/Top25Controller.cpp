/*
 * Shows this week's lists, last week's lists or the rules, one tab at a time. Choosing a tab sets
 * _currentTab, then either draws what the model holds or sends a request, whose answer comes back
 * through the model's update event. Drawing a week starts one timer for its end; when that fires,
 * both models are cleared and the same tab is chosen again. Hide ends both the subscriptions and
 * the timer.
 */
#include "Core/Controller/Concrete/Leaderboard/Top25Controller.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

const std::vector<std::string> Top25Controller::WeeklyLists{"ARN", "CHIP", "SAFE"};

Top25Controller::Top25Controller(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _thisWeek(serviceLocator->Get<Top25Model>()),
    _lastWeek(serviceLocator->Get<PreviousTop25Model>()), _requests(serviceLocator->Get<IRequestService>()),
    _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::Top25View;
}

Top25Controller::~Top25Controller()
{
    StopRefresh();
}

Task<std::optional<ViewData>> Top25Controller::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<ITop25View>(Core::ViewName::Top25View);
    if (const auto view = As<ITop25View>(data.View.Lock()))
        view->SetListener(Handle<ITop25Listener>(this));
    co_return data;
}

void Top25Controller::OnViewShown()
{
    BaseController::OnViewShown();
    // Emptied first, so a second show with no hide between does not leave an update handled twice.
    _whileShown.Clear();
    if (_thisWeek)
        _whileShown.Add(_thisWeek->OnTop100Updated, this, &Top25Controller::OnThisWeekUpdated);
    if (_lastWeek)
        _whileShown.Add(_lastWeek->OnTop100Updated, this, &Top25Controller::OnLastWeekUpdated);
    _currentTab = CurrentWeek;
    RequestThisWeek();
}

Task<> Top25Controller::Hide()
{
    const auto pin = Self(this);
    StopRefresh();
    _whileShown.Clear();
    _currentTab = CurrentWeek;
    return DisposableBaseController::Hide();
}

void Top25Controller::RequestThisWeek()
{
    // Lists still fresh are drawn at once. Otherwise nothing is drawn here: OnThisWeekUpdated runs
    // when the model reports the answer.
    if (_thisWeek && !_thisWeek->IsUpdateRequired())
        OnThisWeekUpdated();
    else if (_requests)
        _requests->SendWeeklyLeaderboard(WeeklyLists);
}

void Top25Controller::RequestLastWeek()
{
    if (_lastWeek && !_lastWeek->IsUpdateRequired())
        OnLastWeekUpdated();
    else if (_requests)
        _requests->SendPreviousWeekLeaderboard(WeeklyLists);
}

void Top25Controller::OnThisWeekUpdated()
{
    // A week's lists that arrive while another tab is shown wait in the model for that tab.
    const auto view = ViewAs<ITop25View>();
    if (!view || !_thisWeek || _currentTab != CurrentWeek)
        return;
    view->OpenCurrentWeekTab(_thisWeek->Tournament(), _thisWeek->Safe(), _thisWeek->Chip(), _thisWeek->ExpireTime(),
                             MyUserId());
    StartRefresh(_thisWeek->ExpireTime());
}

void Top25Controller::OnLastWeekUpdated()
{
    const auto view = ViewAs<ITop25View>();
    if (!view || !_lastWeek || _currentTab != PreviousWeek)
        return;
    view->OpenPrevWeekTab(_lastWeek->Tournament(), _lastWeek->Safe(), _lastWeek->Chip(), MyUserId());
    StartRefresh(_lastWeek->ExpireTime());
}

// Takes the week's end in Unix milliseconds and replaces the running timer, so at most one is
// pending. With 10 seconds left the timer is set for 12, as RefreshDelayAfterExpiry adds 2; with
// none left no timer is set.
void Top25Controller::StartRefresh(std::int64_t expireTime)
{
    StopRefresh();
    const TimeSpan left = DateTime::FromUnixMilliseconds(expireTime).ToLocalTime() - DateTime::Now();
    // A week already over would be asked for again at once, and again with each answer that is still over.
    if (left <= TimeSpan::Zero())
        return;
    _refresh = MainLoop::Schedule(left + RefreshDelayAfterExpiry, Weak(this, [this] { OnRefresh(); }));
}

void Top25Controller::StopRefresh()
{
    if (_refresh == TimerId{})
        return;
    MainLoop::Unschedule(_refresh);
    _refresh = {};
}

void Top25Controller::OnRefresh()
{
    // This timer has already fired, so its id is dropped and the StopRefresh inside OnTabSelected
    // finds nothing to unschedule.
    _refresh = {};
    Logger::Info("Timer fired and leaderboard updated {0}", _currentTab);
    const int tab = _currentTab;
    // No tab is numbered -1, so OnTabSelected below does not take the tab for the one already
    // shown and return early. An update raised during the clearing would draw nothing either.
    _currentTab = -1;
    if (_thisWeek)
        _thisWeek->Clear();
    if (_lastWeek)
        _lastWeek->Clear();
    OnTabSelected(tab);
}

void Top25Controller::OnTabSelected(int index)
{
    if (index == _currentTab)
        return;
    // The timer belongs to the week being left. The rules tab starts none, so no refresh is
    // pending while it is open.
    StopRefresh();
    _currentTab = index;
    switch (index) {
    case CurrentWeek: RequestThisWeek(); break;
    case PreviousWeek: RequestLastWeek(); break;
    case Rules:
        if (const auto view = ViewAs<ITop25View>())
            view->OpenRulesTab();
        break;
    default: break;
    }
}

void Top25Controller::OnClosed()
{
    if (const auto context = Context.Lock())
        context->Close<ITop25Controller>();
    else
        Hide().Forget();
}

std::string Top25Controller::MyUserId() const
{
    return _user && _user->UserId ? *_user->UserId : std::string();
}

} // namespace Quadrel::Core
