#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

/// The felt behind the board, with its premium look for the special rooms.
class IBasicGameBaseUIView : public virtual IView
{
public:
    virtual void ShowPremiumView() = 0;
};

} // namespace Quadrel::Core
