#pragma once

#include "Core/Contexts/IContext.h"

#include <typeinfo>

namespace Quadrel::Core {

// The side panels of the lobby screens (friends, leaderboards) open and close by the key they are registered under;
// a key the context does not hold is a panel this build does not have.

/// Closes the panel registered under `key` when it is up.
inline void ClosePanel(IContext& context, const std::type_info& key)
{
    if (const auto panel = context.Find(key); panel && panel->IsActive())
        context.CloseKey(key);
}

/// Opens the panel registered under `key`, or closes it when it is up; true only when it was opened.
inline bool TogglePanel(IContext& context, const std::type_info& key)
{
    const auto panel = context.Find(key);
    if (!panel)
        return false;
    if (panel->IsActive()) {
        context.CloseKey(key);
        return false;
    }
    return context.OpenKey(key) != nullptr;
}

} // namespace Quadrel::Core
