#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The pages that introduce the Vured mode.
class IVuredTutorialView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVuredInfoListener> listener) = 0;
    virtual void UpdateVuredTime(const std::string& text) = 0;
};

} // namespace Quadrel::Core
