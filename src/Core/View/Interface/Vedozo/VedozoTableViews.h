#pragma once

#include "Core/View/Interface/Game/TableScreenViews.h"

namespace Quadrel::Core {

/// What the race table's HUD reports besides the menu.
class IVedozoGameListener : public virtual IGameListener
{
public:
    virtual void OnChatPressed() = 0;
};

/// The race table's HUD: its chat button; a race table has no leave action.
class IVedozoGameUIView : public virtual IBaseGameUIView
{
public:
    virtual void SetListener(Handle<IVedozoGameListener> listener) = 0;
};

/// The race table's felt with the badge that tells whether the sorted rack holds sets and runs, and pairs.
class IVedozoGameBaseUIView : public virtual IView
{
public:
    virtual void FillSortedSign(bool isAnyGroupOrRun, bool isAnyPair) = 0;
};

} // namespace Quadrel::Core
