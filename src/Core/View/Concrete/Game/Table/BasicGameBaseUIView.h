#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"

namespace Quadrel::Core {

/// The felt behind the board, on the lowest canvas. Fields of its QML: the property `premium`.
class BasicGameBaseUIView final : public MonoView, public IBasicGameBaseUIView
{
public:
    void ShowPremiumView() override;
    Task<> Hide() override;
    bool IsPremium() const;
};

} // namespace Quadrel::Core
