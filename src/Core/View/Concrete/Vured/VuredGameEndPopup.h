#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vured/VuredMultiplierDigits.h"
#include "Core/View/Interface/Vured/IVuredGameBaseUIView.h"
#include "Core/View/Interface/Vured/IVuredGameEndListener.h"
#include "Core/View/Interface/Vured/IVuredGameEndPopup.h"
#include "Core/View/Interface/Vured/IVuredGameListener.h"
#include "Core/View/Interface/Vured/IVuredGameUIView.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Tween/Sequence.h"
#include "Runtime/Handle.h"

#include <array>
#include <vector>

namespace Quadrel::Engine {
class RemoteUiImage;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// The popup that ends a Vured hand; the players' pictures come through the scene's picture cache. Fields of its
/// QML: `popup`, `row0`..`row3` (each with the picture `userProfile`, its stand-in `initial`,
/// `username`, `userChip`, `experienceText`, `winnerText`, `drawText`, `crown`, `winnerBg`), `multiplierAnimation`
/// with its first digit `firstMultiplierText`, and
/// the UiButtons `newGameButton` and `leaveButton`.
class VuredGameEndPopup final : public AnimatedPopupMonoView, public IVuredGameEndPopup
{
public:
    static constexpr int Rows = 4;
    /// The pause after each star, in seconds.
    static constexpr TimeSpan StarPause = TimeSpan::FromSeconds(0.2);
    /// The body's offset on the narrowest screen and its rise up to the widest, in canvas units.
    static constexpr double BodyLowestOffset = -32;
    static constexpr double BodyAspectRise = 117;

    /// How far the body stands above the screen's centre, in canvas units, from the screen's aspect between the
    /// narrowest and the widest the game lays out for.
    static double BodyOffset(float aspect, float minAspect, float maxAspect);

    Task<> Show() override;
    void SetVuredGameEndListener(Handle<IVuredGameEndListener> listener) override { _listener = std::move(listener); }
    void Initialize(const std::vector<TileViewHandle>& tiles, const TileViewHandle& lastThrownTile,
                    const std::vector<VuredGameEndRow>& rows, int tableMultiplier,
                    Handle<IVuredAnimationManager> animationManager, bool isDraw, int totalMultiplier) override;
    void UpdatePlayers(const std::vector<VuredGameEndRow>& rows, bool isDraw) override;
    void SetMultiplier(int multiplier, bool triggerAnimation) override;
    std::optional<Platform::Vector3> MultiplierWorldPosition() const override;

    int ShownMultiplier() const { return _digits.Shown(); }
    /// Stars sent and not yet landed.
    int StarsInFlight() const { return _starsInFlight; }
    Engine::UiButton* NewGameButton() const { return _newGame.Get(); }
    Engine::UiButton* LeaveButton() const { return _leave.Get(); }

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void ShowRow(int index, const VuredGameEndRow* row, bool isWinner, bool isDraw);
    void SendStars(const std::vector<std::pair<TileViewHandle, bool>>& stars);
    void PlayStar(const TileViewHandle& tileView, bool isJoker);
    void OnStarLanded(int multiplier);

    Handle<IVuredGameEndListener> _listener;
    Handle<Engine::UiButton> _newGame, _leave;
    VuredMultiplierDigits _digits;
    std::array<Engine::RemoteUiImage*, Rows> _pictures{};
    Handle<IVuredAnimationManager> _animationManager;
    std::shared_ptr<Platform::Sequence> _multiplierSequenceTween;
    std::optional<Task<>> _opening;
    int _round = 0;
    int _starsInFlight = 0;
    bool _starsSent = false;
    int _totalMultiplier = 0;
};

} // namespace Quadrel::Core
