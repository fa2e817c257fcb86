#pragma once

#include "Core/View/Interface/IBasicPopupListener.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/ILoadingView.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/ITransitionView.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <map>
#include <vector>

namespace Quadrel::Core::Testing {

/// A view that records what was asked of it. Its fades end when the test says so, or at once when it has none.
class FakeView : public virtual IView
{
public:
    Task<> Show() override;
    Task<> Hide() override;
    void ChangeRenderMode(bool isRendering) override { Rendering = isRendering; }
    void Dispose() override { Disposed = true; }
    /// A view that has a close button counts each press of the back key on it.
    bool PressCloseButton() override
    {
        ClosePresses += HasCloseButton ? 1 : 0;
        return HasCloseButton;
    }

    /// Ends the running fade, if any.
    void FinishFade();

    bool Shown = false;
    bool Rendering = true;
    bool Disposed = false;
    bool HasFade = false;
    bool HasCloseButton = false;
    int ClosePresses = 0;
    int Shows = 0;
    int Hides = 0;

private:
    TaskCompletionSource<> _fade;
    bool _fading = false;
};

class FakePopupView final : public FakeView, public IBasicPopupView
{
public:
    void SetListener(Handle<IBasicPopupListener> listener) override { Listener = std::move(listener); }
    void SetMessage(const std::string& message) override { Message = message; }
    void AddLeftButton(PopupButtonType type, const std::string& text) override { Left = {true, type, text}; }
    void AddRightButton(PopupButtonType type, const std::string& text) override { Right = {true, type, text}; }
    void RemoveLeftButton() override { Left = {}; }
    void RemoveRightButton() override { Right = {}; }
    void SetCanClickForeground(bool canClick) override { CanClickForeground = canClick; }
    void SetCanShowBackground(bool canShow) override { CanShowBackground = canShow; }
    void SetCloseButton(PopupCloseButton which) override { Close = which; }

    /// What a press on each button does: the listener hears it as the scene would deliver it.
    void PressLeft() { Listener->OnLeftButtonPressed(); }
    void PressRight() { Listener->OnRightButtonPressed(); }

    struct Button
    {
        bool Present = false;
        PopupButtonType Type = PopupButtonType::Close;
        std::string Text;
    };

    Handle<IBasicPopupListener> Listener;
    std::string Message;
    Button Left, Right;
    bool CanClickForeground = true;
    bool CanShowBackground = true;
    PopupCloseButton Close = PopupCloseButton::None;
};

class FakeLoadingView final : public FakeView, public ILoadingView
{
public:
    bool IsActive() const override { return Shown; }
};

/// A curtain whose animations end when the test says so.
class FakeTransitionView final : public FakeView, public ITransitionView
{
public:
    void SetListener(Handle<ITransitionListener> listener) override { Listener = std::move(listener); }
    void EndOpen() { Listener->OnOpenAnimationEnded(); }
    void EndClose() { Listener->OnCloseAnimationEnded(); }

    Task<> Show() override;
    Task<> Hide() override;

    Handle<ITransitionListener> Listener;
    bool PlaysByItself = false;
};

class FakeServerUpdateView final : public FakeView, public IServerUpdateView
{
public:
    void Initialize(Handle<IServerUpdateListener> listener, int seconds) override
    {
        Listener = std::move(listener);
        Seconds = seconds;
    }

    Handle<IServerUpdateListener> Listener;
    int Seconds = -1;
};

/// Makes views by name, completing each request in the next frame (or when released, for held names), and drops a
/// disposed view at the end of the frame, as the scene does.
class FakeViewGenerator final : public IViewGenerator
{
public:
    FakeViewGenerator();

    Task<ViewData> GetView(ViewName name, LayerName layer, int sortingOrder, ViewType type) override;
    Task<ObjectViewData> GetViewInWorld(ViewName name, ViewType type) override;
    void OnViewDisposed(ViewName name, LayerName layer, int sortingOrder) override;
    void ChangeGameParentRenderState(bool isRendering) override { GameParentRendering = isRendering; }

    /// What a name makes; a plain `FakeView` when none is set.
    std::map<ViewName, std::function<std::shared_ptr<IView>()>> Makers;
    /// Names whose requests wait for `Release`.
    std::vector<ViewName> Held;
    /// Names whose requests fail.
    std::vector<ViewName> Failing;

    void Release(ViewName name);

    struct Request
    {
        ViewName Name;
        LayerName Layer;
        int SortingOrder;
    };

    template <class T = FakeView> std::shared_ptr<T> Last(ViewName name) const
    {
        for (auto view = _live.rbegin(); view != _live.rend(); ++view)
            if (view->first == name)
                return std::dynamic_pointer_cast<T>(view->second);
        return nullptr;
    }

    template <class T = FakeView> std::vector<std::shared_ptr<T>> All(ViewName name) const
    {
        std::vector<std::shared_ptr<T>> views;
        for (const auto& [viewName, view] : _live)
            if (viewName == name)
                views.push_back(std::dynamic_pointer_cast<T>(view));
        return views;
    }

    std::size_t LiveViews() const { return _live.size(); }

    std::vector<Request> Requests;
    std::vector<Request> Disposed;
    bool GameParentRendering = true;

private:
    struct Pending
    {
        Request Wanted;
        ViewType Type;
        TaskCompletionSource<ViewData> Source;
    };

    void Complete(const Pending& pending);
    void Sweep();

    std::vector<Pending> _held;
    std::vector<std::pair<ViewName, std::shared_ptr<IView>>> _live;
    Subscriptions _endOfFrame;
};

} // namespace Quadrel::Core::Testing
