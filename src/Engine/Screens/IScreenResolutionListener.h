/*
 * Passes on the screen's resolution; through the virtual base, combined listeners share one
 * OnUnsubscribed.
 */
#pragma once

#include "Engine/Screens/IUnsubscriptionListener.h"

namespace Quadrel::Engine {

class IScreenResolutionListener : public virtual IUnsubscriptionListener
{
public:
    virtual void OnScreenResolutionChanged(int width, int height) = 0;
};

} // namespace Quadrel::Engine
