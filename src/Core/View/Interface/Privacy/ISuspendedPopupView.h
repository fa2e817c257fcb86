#pragma once

#include "Core/View/Interface/IView.h"

#include <string>

namespace Quadrel::Core {

/// The notice of a suspended account, with the player's maker id; nothing can be done from it.
class ISuspendedPopupView : public virtual IView
{
public:
    virtual void Fill(const std::string& vyid) = 0;
};

} // namespace Quadrel::Core
