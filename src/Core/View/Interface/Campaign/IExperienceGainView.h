#pragma once

#include "Core/View/Interface/Campaign/IExperienceGainListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The level-up star: a big star flies off along its path when the popup is shown, and the popup reports the end of
/// its flight.
class IExperienceGainView : public virtual IView
{
public:
    virtual void SetListener(Handle<IExperienceGainListener> listener) = 0;
};

} // namespace Quadrel::Core
