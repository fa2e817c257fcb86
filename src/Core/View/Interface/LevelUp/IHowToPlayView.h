#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/LevelUp/IHowToPlayListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The rules screen: rule pages side by side with a row of step indicators.
class IHowToPlayView : public virtual IView
{
public:
    virtual void SetListener(Handle<IHowToPlayListener> listener) = 0;
};

} // namespace Quadrel::Core
