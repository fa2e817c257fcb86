#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vedozo/IVedozoMatchMakeListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The search for a race opponent: the player on one side, placeholder faces turning under "searching" on the
/// other until the opponent is found.
class IVedozoMatchMakeView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoMatchMakeListener> listener) = 0;
    virtual void FillView(const std::string& myUserName, const std::string& myUserUrl, bool hasCrown,
                          const std::string& vedozoInfo) = 0;
    virtual void FillOpponent(const std::string& opponentName, const std::string& opponentUrl) = 0;
};

} // namespace Quadrel::Core
