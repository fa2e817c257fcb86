#pragma once

#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"

namespace Corvane::Ads::DebugMenu {

/// The manager that last woke, while it lives; else the first of its kind in the scene.
template <class T> T* Known(Runtime::Handle<T>& known)
{
    if (T* manager = known.Get(); manager && !manager->IsDestroyed())
        return manager;
    T* found = Platform::Scene::Current().FindFirst<T>();
    known = found;
    return found;
}

} // namespace Corvane::Ads::DebugMenu
