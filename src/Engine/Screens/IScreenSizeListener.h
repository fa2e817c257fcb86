#pragma once

#include "Engine/Screens/IUnsubscriptionListener.h"
#include "Platform/Scene/Vector2.h"

namespace Quadrel::Engine {

class IScreenSizeListener : public virtual IUnsubscriptionListener
{
public:
    /// The effective safe area in world units.
    virtual void OnScreenSizeChanged(Platform::Vector2 size) = 0;
};

} // namespace Quadrel::Engine
