#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameEndPopUpListener.h"
#include "Core/View/Interface/Vedozo/IVedozoGameEndView.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class RemoteUiImage;
}

namespace Quadrel::Core {

/// The result of a race game. Its leave runs by itself `AutomaticLeaveDelay` after the popup shows, on real time.
/// Fields of its QML: `titleText`, and `firstProfile` (the local player) and `secondProfile` (the opponent), each
/// with `playerNameText`, `experienceText`, `profilePictureImage`, `rotateObject`, `crown` and `particles`.
class VedozoGameEndPopUpView final : public MonoView, public IVedozoGameEndView
{
public:
    static constexpr TimeSpan AutomaticLeaveDelay = TimeSpan::FromSeconds(4.0);
    static constexpr double RotateDegreesPerSecond = 45;

    void SetListener(Handle<IVedozoGameEndPopUpListener> listener) override { _listener = std::move(listener); }
    void ShowPlayer(VedozoGameResult::Result result, const std::vector<VedozoGameResult::Player>& players) override;
    void KillDelayedLeave() override;
    Task<> Show() override;

    bool IsLeaving() const { return _leave && _leave->IsActive(); }

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    void Fill(const char* profile, const VedozoGameResult::Player& player);
    void Leave();

    Handle<IVedozoGameEndPopUpListener> _listener;
    Handle<Engine::RemoteUiImage> _pictures[2];
    Platform::TweenHandle _leave;
};

} // namespace Quadrel::Core
