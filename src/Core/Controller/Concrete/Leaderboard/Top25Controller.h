#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/View/Interface/Leaderboard/ITop25Listener.h"
#include "Core/View/Interface/Leaderboard/ITop25View.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

class IRequestService;
class UserModel;

/// The key under which the menu context registers the weekly top lists.
class ITop25Controller : public virtual Object
{};

/// The weekly top lists screen: asks for a week's lists only when the model's are stale, shows them as they come,
/// and asks again a moment after the week it shows has ended.
class Top25Controller final : public DisposableBaseController<>,
                              public ITop25Controller,
                              public ITop25Listener,
                              public IBackButtonClickable
{
public:
    enum Tab { CurrentWeek = 0, PreviousWeek = 1, Rules = 2 };
    /// How long after a week's end its lists are asked for again: the server needs a moment to close the week.
    static constexpr TimeSpan RefreshDelayAfterExpiry = TimeSpan::FromSeconds(2);

    /// The lists a weekly request asks for, in the order the server expects.
    static const std::vector<std::string> WeeklyLists;

    Top25Controller(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~Top25Controller() override;

    bool IsOpaque() const override { return true; }
    bool IsSuperior() const override { return true; }
    Task<> Hide() override;

    void OnTabSelected(int index) override;
    void OnClosed() override;
    void OnAndroidBack() override { OnClosed(); }

    int CurrentTab() const { return _currentTab; }
    bool IsRefreshPending() const { return _refresh != TimerId{}; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewShown() override;
    void OnViewUnloadStarted() override {}

private:
    void RequestThisWeek();
    void RequestLastWeek();
    void OnThisWeekUpdated();
    void OnLastWeekUpdated();
    void StartRefresh(std::int64_t expireTime);
    void StopRefresh();
    void OnRefresh();
    std::string MyUserId() const;

    std::shared_ptr<Top25Model> _thisWeek;
    std::shared_ptr<PreviousTop25Model> _lastWeek;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<UserModel> _user;
    int _currentTab = CurrentWeek;
    TimerId _refresh{};
    /// The two weeks' lists, heard from a show to the next hide.
    Subscriptions _whileShown;
};

} // namespace Quadrel::Core
