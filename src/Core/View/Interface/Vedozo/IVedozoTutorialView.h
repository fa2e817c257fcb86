#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The pages that introduce the race, which turn under the finger.
class IVedozoTutorialView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoPageListener> listener) = 0;
};

} // namespace Quadrel::Core
