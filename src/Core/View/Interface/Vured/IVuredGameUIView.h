#pragma once

#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Vured/IVuredGameListener.h"
#include "Core/View/Interface/Vured/IVuredTileAnimationView.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

class IVuredGameUIView : public virtual IBaseGameUIView, public virtual IVuredTileAnimationView
{
public:
    virtual void SetListener(Handle<IVuredGameListener> listener) = 0;
    virtual void SetGameData(std::int64_t bet) = 0;
    /// Hides the HUD's controls once the hand is over.
    virtual void OnVuredGameEnded() = 0;
};

} // namespace Quadrel::Core
