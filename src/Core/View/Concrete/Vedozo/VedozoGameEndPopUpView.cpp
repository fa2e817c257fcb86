/*
 * Shows the result of a race and leaves the table by itself after a delay. Awake binds the two
 * remote pictures, ShowPlayer fills the profiles, and Show starts the delayed leave. That leave
 * ends either by firing, which tells the listener, or by KillDelayedLeave, which cancels it
 * silently.
 */
#include "Core/View/Concrete/Vedozo/VedozoGameEndPopUpView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

namespace {

QQuickItem& PartOf(QQuickItem& profile, const char* field)
{
    return Platform::FieldOf(profile, field);
}

} // namespace

void VedozoGameEndPopUpView::Awake()
{
    MonoView::Awake();
    _pictures[0] = &GetNode().Add<Engine::RemoteUiImage>(PartOf(Field("firstProfile"), "profilePictureImage"));
    _pictures[1] = &GetNode().Add<Engine::RemoteUiImage>(PartOf(Field("secondProfile"), "profilePictureImage"));
}

Task<> VedozoGameEndPopUpView::Show()
{
    Task<> shown = MonoView::Show();
    Logger::Info("[VedozoGameEndPopUpView]:: Show");
    // A second Show restarts the countdown; without the kill the earlier one would still fire and
    // leave too soon.
    if (_leave)
        _leave->Kill();
    _leave = Platform::Tweens::DelayedCall(this, AutomaticLeaveDelay.TotalSeconds(), Weak(this, [this] { Leave(); }));
    return shown;
}

std::optional<double> VedozoGameEndPopUpView::UpdateDueIn() const
{
    // The rays turn without end while the view is up.
    return 0.0;
}

void VedozoGameEndPopUpView::Update()
{
    // The turn is scaled by the frame time, so the speed does not depend on the frame rate: a
    // frame of 1/60 second turns the rays 0.75 degrees, a full circle takes eight seconds.
    const double turn = RotateDegreesPerSecond * Runtime::MainLoop::DeltaTime();
    for (const char* profile : {"firstProfile", "secondProfile"})
        if (QQuickItem* item = OptionalField(profile)) {
            QQuickItem& rays = PartOf(*item, "rotateObject");
            rays.setRotation(rays.rotation() + turn);
        }
}

void VedozoGameEndPopUpView::ShowPlayer(VedozoGameResult::Result result,
                                        const std::vector<VedozoGameResult::Player>& players)
{
    const char* title = result == VedozoGameResult::Result::Tie   ? "vedozo_game_end_tie"
                        : result == VedozoGameResult::Result::Won ? "vedozo_game_end_won"
                                                                  : "vedozo_game_end_lost";
    Platform::SetPlainText(Field("titleText"), Util::Localized(title));
    for (const auto& player : players)
        Fill(player.IsMe ? "firstProfile" : "secondProfile", player);
}

void VedozoGameEndPopUpView::Fill(const char* profile, const VedozoGameResult::Player& player)
{
    QQuickItem& item = Field(profile);
    Platform::SetPlainText(PartOf(item, "playerNameText"), player.Name);
    Platform::SetPlainText(
        PartOf(item, "experienceText"),
        Runtime::Format("{0} {1}", player.ExpDelta, Util::Localized("experience_shortened_uppercase_text")));
    // Without a picture the frame shows the first letter of the name, as a seat at the table does.
    item.setProperty("initial", QString::fromStdString(player.Name).left(1).toUpper());
    // An empty URL leaves the picture component untouched. The string_view makes this compare the
    // characters of the field name, not the addresses of two literals.
    if (!player.PictureUrl.empty())
        _pictures[profile == std::string_view("firstProfile") ? 0 : 1]->SetImageUrl(player.PictureUrl);
    PartOf(item, "crown").setVisible(player.HasCrown);
    PartOf(item, "particles").setVisible(player.IsWinner);
    PartOf(item, "rotateObject").setVisible(player.IsWinner);
}

void VedozoGameEndPopUpView::Leave()
{
    // The listener is told first, then the handle is dropped, so IsLeaving is false afterwards
    // even when no listener was there.
    if (const auto listener = _listener.Lock())
        listener->LeaveTable();
    KillDelayedLeave();
}

void VedozoGameEndPopUpView::KillDelayedLeave()
{
    Logger::Info("[VedozoGameEndPopUpView]:: Kill Delayed Leave");
    if (_leave)
        _leave->Kill();
    _leave.reset();
}

} // namespace Quadrel::Core
