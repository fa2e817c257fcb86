#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The notice of an account whose deletion is under way, with the button to the deletion page.
class IDeleteRequestPopupView : public virtual IView
{
public:
    virtual void SetListener(Handle<IDeleteRequestPopupListener> listener) = 0;
};

} // namespace Quadrel::Core
