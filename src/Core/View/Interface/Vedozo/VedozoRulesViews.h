#pragma once

#include "Core/View/Interface/IView.h"

#include <string>

namespace Quadrel::Core {

/// The close button of the race's rules and of its tutorial.
class IVedozoPageListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
};

/// The race's rules, which scroll under the finger.
class IVedozoRulesView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoPageListener> listener) = 0;
};

/// The pages that introduce the race, which turn under the finger.
class IVedozoTutorialView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoPageListener> listener) = 0;
};

} // namespace Quadrel::Core
