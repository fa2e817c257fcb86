#pragma once

#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Model/Leaderboard/WeeklyTop25Model.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Leaderboard/ITop25Listener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
