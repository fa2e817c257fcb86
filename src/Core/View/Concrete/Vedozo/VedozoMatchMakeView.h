#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoMatchMakeListener.h"
#include "Core/View/Interface/Vedozo/IVedozoMatchMakeView.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Runtime/Handle.h"

#include <QPointF>
#include <QPointer>

namespace Quadrel::Engine {
class RemoteUiImage;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// The search for a race opponent. While searching, three placeholder faces turn in the opponent's frame; once the
/// opponent is found its picture shows at the next turn, the faces slow to half speed and stop at the turn after.
/// Fields of its QML: `playerName`, `playerPicture`, `playerCrown`, `opponentName`, `opponentPicture`,
/// `fakeAvatar0`..`fakeAvatar2`, `descriptionText`, `rotateObject0` and `rotateObject1`, and the UiButtons
/// `cancelButton` and `fillTableButton`.
class VedozoMatchMakeView final : public MonoView, public IVedozoMatchMakeView
{
public:
    /// Seconds of one move of the faces at full speed.
    static constexpr double MoveSpeed = 0.3;
    /// How fast the rays turn, in degrees a second.
    static constexpr double RotateDegreesPerSecond = 45;
    static constexpr int FakeAvatars = 3;

    void SetListener(Handle<IVedozoMatchMakeListener> listener) override { _listener = std::move(listener); }
    void FillView(const std::string& myUserName, const std::string& myUserUrl, bool hasCrown,
                  const std::string& vedozoInfo) override;
    void FillOpponent(const std::string& opponentName, const std::string& opponentUrl) override;

    bool IsSearching() const { return _carousel.IsRunning(); }
    bool IsOpponentShown() const;
    Engine::UiButton* CancelButton() const { return _cancel.Get(); }

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    Platform::Routine Carousel();
    /// Puts a face back at the start of its turn with the picture that follows its own.
    void Swap(int face);

    Handle<IVedozoMatchMakeListener> _listener;
    Handle<Engine::UiButton> _cancel, _fill;
    Handle<Engine::RemoteUiImage> _playerPicture, _opponentPicture;
    Platform::RoutineHandle _carousel;
    QPointF _first, _second, _third;
    bool _isOpponentFound = false;
    bool _isSlowMode = false;
};

} // namespace Quadrel::Core
