/*
 * Lets a test steer view fades and view creation. A fading Show or Hide opens a fresh completion
 * source, which FinishFade ends or the next Show or Hide cancels. The generator notes a request,
 * then completes it from the main loop or, for a held name, from Release. Both routes end in
 * Complete, which makes the view, checks its type and lists it as live until Sweep finds it
 * disposed.
 */
#include "Core/Fakes/FakeViews.h"

#include "Core/Utils/TarvoException.h"

#include <algorithm>

namespace Quadrel::Core::Testing {

Task<> FakeView::Show()
{
    ++Shows;
    Shown = true;
    // Cancelled before the source is replaced below, or whoever awaits the earlier fade would wait
    // forever.
    if (_fading)
        _fade.TrySetCanceled();
    _fading = HasFade;
    if (!HasFade)
        return Task<>::Completed();
    _fade = {};
    return _fade.GetTask();
}

Task<> FakeView::Hide()
{
    ++Hides;
    if (_fading)
        _fade.TrySetCanceled();
    _fading = HasFade;
    if (!HasFade) {
        Shown = false;
        return Task<>::Completed();
    }
    _fade = {};
    // With a fade, Shown stays true until the fade has finished; without one it drops at once.
    return _fade.GetTask().Then([this] { Shown = false; });
}

void FakeView::FinishFade()
{
    if (std::exchange(_fading, false))
        _fade.TrySetResult();
}

Task<> FakeTransitionView::Show()
{
    if (PlaysByItself)
        MainLoop::Post(Weak(this, [this] { EndOpen(); }));
    return FakeView::Show();
}

Task<> FakeTransitionView::Hide()
{
    if (PlaysByItself)
        MainLoop::Post(Weak(this, [this] { EndClose(); }));
    return FakeView::Hide();
}

FakeViewGenerator::FakeViewGenerator()
{
    _endOfFrame.Add(MainLoop::Current().OnEndOfFrame, this, [this] { Sweep(); });
}

Task<ViewData> FakeViewGenerator::GetView(ViewName name, LayerName layer, int sortingOrder, ViewType type)
{
    Pending pending{{name, layer, sortingOrder}, type, {}};
    Requests.push_back(pending.Wanted);
    // Held is read now, but Failing and Makers only in Complete, so a test can still change those
    // two while the request waits.
    if (std::ranges::find(Held, name) != Held.end())
        _held.push_back(pending);
    else
        MainLoop::Post(Weak(this, [this, pending] { Complete(pending); }));
    return pending.Source.GetTask();
}

Task<ObjectViewData> FakeViewGenerator::GetViewInWorld(ViewName name, ViewType type)
{
    return GetView(name, LayerName::Game, 0, type).Then([](const ViewData& data) {
        return ObjectViewData(data.View, data.ViewName);
    });
}

void FakeViewGenerator::Release(ViewName name)
{
    // Emptied first, so a held request made while Complete runs joins the new list and leaves this
    // loop undisturbed. With A, B, A held, releasing A completes both and keeps B.
    auto held = std::exchange(_held, {});
    for (const Pending& pending : held)
        if (pending.Wanted.Name == name)
            Complete(pending);
        else
            _held.push_back(pending);
}

void FakeViewGenerator::Complete(const Pending& pending)
{
    if (std::ranges::find(Failing, pending.Wanted.Name) != Failing.end()) {
        pending.Source.TrySetException(TarvoException("no such view"));
        return;
    }
    const auto maker = Makers.find(pending.Wanted.Name);
    std::shared_ptr<IView> view = maker != Makers.end() ? maker->second() : New<FakeView>();
    if (!pending.Type.Accepts(*view)) {
        pending.Source.TrySetException(TarvoException("wrong view type"));
        return;
    }
    // Listed before the result is set, so code that runs on the result already finds the view
    // through Last.
    _live.emplace_back(pending.Wanted.Name, view);
    pending.Source.TrySetResult(ViewData{view, pending.Wanted.Name, pending.Wanted.Layer, pending.Wanted.SortingOrder});
}

void FakeViewGenerator::OnViewDisposed(ViewName name, LayerName layer, int sortingOrder)
{
    Disposed.push_back({name, layer, sortingOrder});
}

void FakeViewGenerator::Sweep()
{
    std::erase_if(_live, [](const auto& entry) {
        // A maker may return a view that is no FakeView; the cast then gives null and the view
        // stays listed.
        const auto* fake = dynamic_cast<const FakeView*>(entry.second.get());
        return fake && fake->Disposed;
    });
}

} // namespace Quadrel::Core::Testing
