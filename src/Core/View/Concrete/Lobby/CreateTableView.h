#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/Lobby/ICreateTableListener.h"
#include "Core/View/Interface/Lobby/ICreateTableView.h"
#include "Engine/Text/InputFieldFormatter.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Engine {
class InputFieldFormatter;
class TwoButtonField;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// The table creation popup. Fields of its QML: `contentParent`, `headerLabel`, `roomNameLabel`,
/// `playerCountLabel`, `stakeCaption`, `stakeField` (a TextInput), `stakeSlider` (with `position` and the signal
/// `moved()`), `minStakeLabel`, `minLevelRow`, `minLevelLabel`, `seatRow` with `seatLabel`, `seatLeft` and
/// `seatRight`, and the UiButtons `previousButton`, `nextButton`, `createButton` and `closeButton`.
class CreateTableView final : public AnimatedPopupMonoView, public ICreateTableView
{
public:
    void SetListener(Handle<ICreateTableListener> listener) override { _listener = std::move(listener); }
    void SetRoomContent(const CreateTableRoomContent& content) override;
    void SetNavigationButtonsActive(bool active) override;
    void SetHeader(const std::string& header, const std::string& roomName, const std::string& playerCount) override;
    void SetButtonsInteractable(bool previousEnabled, bool nextEnabled) override;

    /// A stake typed into the field, once the edit ends.
    void OnStakeEntered(std::int64_t stake);
    /// The slider at `position`, as a drag leaves it.
    void OnSliderMoved(float position);

    float SliderPosition() const;
    std::string StakeText() const;
    Engine::UiButton* CreateButton() const { return _create.Get(); }
    Engine::UiButton* PreviousButton() const { return _previous.Get(); }
    Engine::UiButton* NextButton() const { return _next.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Engine::UiButton& AttachButton(const char* field, void (ICreateTableListener::*report)());
    void SetSliderPosition(float position);
    /// Brings the field's number within the limits and reports it, as the end of its edit does.
    void EndStakeEdit();
    void Report(std::int64_t stake);

    Handle<ICreateTableListener> _listener;
    Handle<Engine::UiButton> _previous, _next, _create, _close;
    Handle<Engine::InputFieldFormatter> _stakeField;
    Handle<Engine::TwoButtonField> _seats;
    std::int64_t _minimum = 0;
    std::int64_t _maximum = 0;
    /// What the view follows until it is destroyed.
    Subscriptions _untilDestroyed;
};

} // namespace Quadrel::Core
