/*
 * Passes on the screen's pixel-to-unit ratio; the virtual base lets one class combine several
 * listeners.
 */
#pragma once

#include "Engine/Screens/IUnsubscriptionListener.h"

namespace Quadrel::Engine {

class IScreenPtoUListener : public virtual IUnsubscriptionListener
{
public:
    virtual void OnScreenPixelToUnitRatioChanged(float ratio) = 0;
};

} // namespace Quadrel::Engine
