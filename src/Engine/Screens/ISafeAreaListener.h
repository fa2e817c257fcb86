#pragma once

#include "Engine/Screens/IUnsubscriptionListener.h"
#include "Platform/Scene/Rect.h"

namespace Quadrel::Engine {

class ISafeAreaListener : public virtual IUnsubscriptionListener
{
public:
    /// The effective safe area in screen pixels.
    virtual void OnSafeAreaChanged(Platform::Rect safeArea) = 0;
};

} // namespace Quadrel::Engine
