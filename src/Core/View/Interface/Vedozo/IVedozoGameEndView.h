#pragma once

#include "Core/Model/Vedozo/VedozoGameResult.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameEndPopUpListener.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

/// The result of a race game: its title and the two players, the local one first; it leaves the table by itself
/// a few seconds after it shows.
class IVedozoGameEndView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoGameEndPopUpListener> listener) = 0;
    virtual void ShowPlayer(VedozoGameResult::Result result, const std::vector<VedozoGameResult::Player>& players) = 0;
    /// Stops the automatic leave, so that the popup stays.
    virtual void KillDelayedLeave() = 0;
};

} // namespace Quadrel::Core
