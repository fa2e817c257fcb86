#pragma once

#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Leaderboard/ITop25LastWinnerListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// Last week's winners: the three lists of last week, the player's own rows marked.
class ITop25LastWinnersView : public virtual IView
{
public:
    virtual void SetListener(Handle<ITop25LastWinnerListener> listener) = 0;
    virtual void Fill(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                      const std::string& myUserId) = 0;
};

} // namespace Quadrel::Core
