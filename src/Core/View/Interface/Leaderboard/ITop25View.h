#pragma once

#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

class ITop25Listener : public virtual Object
{
public:
    /// 0 this week, 1 last week, 2 the rules.
    virtual void OnTabSelected(int index) = 0;
    virtual void OnClosed() = 0;
};

/// The weekly top lists: this week's three lists with the time left, last week's three lists, and the rules.
class ITop25View : public virtual IView
{
public:
    virtual void SetListener(Handle<ITop25Listener> listener) = 0;
    /// `expireTime` in Unix milliseconds.
    virtual void OpenCurrentWeekTab(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                                    std::int64_t expireTime, const std::string& myUserId) = 0;
    virtual void OpenPrevWeekTab(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                                 const std::string& myUserId) = 0;
    virtual void OpenRulesTab() = 0;
};

class ITop25LastWinnerListener : public virtual Object
{
public:
    virtual void OnClosed() = 0;
};

/// Last week's winners: the three lists of last week, the player's own rows marked.
class ITop25LastWinnersView : public virtual IView
{
public:
    virtual void SetListener(Handle<ITop25LastWinnerListener> listener) = 0;
    virtual void Fill(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                      const std::string& myUserId) = 0;
};

} // namespace Quadrel::Core
