#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Privacy/IAgeGateListener.h"
#include "Core/View/Interface/Privacy/IAgeGateView.h"
#include "Runtime/Handle.h"

#include <array>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The age gate's looks. Fields of its QML: `popup`, the range panel `approveRequiredPopup` with the UiButtons
/// `rangeButton0` to `rangeButton3` and `approveButton`; the waiting panel `waitingPopup` with `playerId`,
/// `countdownText` and the UiButton `updateButton`; the link buttons `privacyButton`, `termsButton`,
/// `supportButton` and `deleteButton`.
class AgeGateView final : public MonoView, public IAgeGateView
{
public:
    static constexpr int RangeButtonCount = 4;

    void SetListener(Handle<IAgeGateListener> listener) override { _listener = std::move(listener); }
    void SetAgeGateState(AgeGateState state) override;
    void SetAgeRanges(const std::vector<RegionalAgeRange>& ranges) override;
    void SetTimer(std::int64_t seconds) override;
    void SetPlayerId(const std::string& id) override;

    /// For tests and the screen tools: what the player would press.
    void PressRange(int index);
    void PressApprove();
    int ShownRangeCount() const;
    bool IsApproveEnabled() const;
    bool IsUpdateEnabled() const;
    bool IsWaitingShown() const;
    std::string CountdownText() const;

protected:
    void Awake() override;

private:
    Engine::UiButton& AttachButton(const char* field, const char* textKey, std::function<void()> press);
    void SelectRange(int index);

    Handle<IAgeGateListener> _listener;
    std::array<Engine::UiButton*, RangeButtonCount> _ranges{};
    Engine::UiButton* _approve = nullptr;
    Engine::UiButton* _update = nullptr;
    int _selected = -1;
};

} // namespace Quadrel::Core
