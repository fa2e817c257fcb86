#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/IBasicPopupListener.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/ILoadingView.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/ITransitionView.h"
#include "Engine/Buttons/ButtonBase.h"

namespace Quadrel::Core {

/// The app-wide loading overlay. It stays in the scene once made and keeps itself above everything on its canvas.
class LoadingView final : public MonoView, public ILoadingView
{
public:
    bool IsActive() const override;
    void Dispose() override {}

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
};

} // namespace Quadrel::Core
