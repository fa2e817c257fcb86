#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

class IExperienceGainListener : public virtual Object
{
public:
    /// The star has landed and the popup may go.
    virtual void OnAnimationEnded() = 0;
};

/// The level-up star: a big star flies off along its path when the popup is shown, and the popup reports the end of
/// its flight.
class IExperienceGainView : public virtual IView
{
public:
    virtual void SetListener(Handle<IExperienceGainListener> listener) = 0;
};

} // namespace Quadrel::Core
