#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Privacy/IGdprPopupListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The player's id and privacy PIN, to quote to the privacy service.
class IGdprPopupView : public virtual IView
{
public:
    virtual void Fill(const std::string& vyid, const std::string& pin) = 0;
    virtual void SetListener(Handle<IGdprPopupListener> listener) = 0;
};

} // namespace Quadrel::Core
