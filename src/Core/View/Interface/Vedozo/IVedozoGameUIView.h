#pragma once

#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race table's HUD: the table's menu and the chat button.
class IVedozoGameUIView : public virtual IBaseGameUIView
{
public:
    virtual void SetListener(Handle<IVedozoGameListener> listener) = 0;
};

} // namespace Quadrel::Core
