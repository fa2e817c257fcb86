#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

/// The app-wide loading overlay. Never released once made.
class ILoadingView : public virtual IView
{
public:
    virtual bool IsActive() const = 0;
};

} // namespace Quadrel::Core
