#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Game/Table/BaseGameUIView.h"
#include "Core/View/Concrete/Vured/VuredMultiplierDigits.h"
#include "Core/View/Interface/Vured/IVuredGameBaseUIView.h"
#include "Core/View/Interface/Vured/IVuredGameEndListener.h"
#include "Core/View/Interface/Vured/IVuredGameEndPopup.h"
#include "Core/View/Interface/Vured/IVuredGameListener.h"
#include "Core/View/Interface/Vured/IVuredGameUIView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The Vured table's HUD: the table's menu with its way out, the stake, the multiplier, and the chat and go-double
/// buttons. Fields of its QML: those of every table's menu, `gameUiElements`, `betCaption`, `betText`,
/// `multiplierCaption`, the multiplier animation `multiplierAnimation` with its first digit `firstMultiplierText`
/// (where the stars fly), and the UiButtons `chatButton` and `doubleButton`.
class VuredGameUIView final : public BaseGameUIView, public IVuredGameUIView
{
public:
    void SetListener(Handle<IVuredGameListener> listener) override { _listener = std::move(listener); }
    void SetGameData(std::int64_t bet) override;
    void SetMultiplier(int multiplier, bool triggerAnimation) override;
    void OnVuredGameEnded() override;

    std::optional<Platform::Vector3> MultiplierWorldPosition() const override;
    int ShownMultiplier() const { return _digits.Shown(); }

protected:
    void Awake() override;
    std::shared_ptr<IGameListener> GameListener() const override { return _listener.Lock(); }

private:
    Handle<IVuredGameListener> _listener;
    VuredMultiplierDigits _digits;
};

} // namespace Quadrel::Core
