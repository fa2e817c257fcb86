#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race's rules, which scroll under the finger.
class IVedozoRulesView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoPageListener> listener) = 0;
};

} // namespace Quadrel::Core
