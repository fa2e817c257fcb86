#include "Platform/Quick/StandInAd.h"

#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/ClickAction.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/ScreenCatcher.h"
#include "Runtime/IClock.h"

#include <cmath>
#include <utility>

namespace Platform {

namespace {

/// Above every screen of the game, the curtain and the loading overlay included.
constexpr Sorting AdSorting{SortingLayer::Transition, 2000};

Runtime::TimeSpan Now()
{
    return Runtime::Clock::Current().Elapsed();
}

} // namespace

StandInAd::StandInAd(bool rewarded, std::function<void(bool watched)> closed) :
    StandInAd(rewarded, rewarded ? RewardedLength : InterstitialLength, std::move(closed))
{}

StandInAd::StandInAd(bool rewarded, Runtime::TimeSpan length, std::function<void(bool watched)> closed) :
    _rewarded(rewarded), _closed(std::move(closed)), _endsAt(Now() + length)
{}

namespace {

/// The full-screen view `name` of the stand-ins, on a layer of its own above every screen of the game.
Task<std::shared_ptr<Node>> ShowFullScreen(const char* name)
{
    // The scene keeps its top nodes; this one goes when the view is closed.
    const std::shared_ptr<Node> layer = Node::Create(name);
    layer->Add<Canvas>(AdSorting);
    layer->Add<ScreenCatcher>();
    const std::shared_ptr<Node> view = co_await LoadView("StandIn", name, layer.get());
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    co_return view;
}

} // namespace

Task<std::shared_ptr<StandInAd>> StandInAd::Show(bool rewarded, std::function<void(bool watched)> closed)
{
    const std::shared_ptr<Node> view = co_await ShowFullScreen("StandInAd");
    StandInAd& ad = view->Add<StandInAd>(rewarded, std::move(closed));
    co_return Runtime::Self(&ad);
}

Task<std::shared_ptr<StandInAd>> StandInAd::ShowOfferWall(std::function<void(bool watched)> closed)
{
    const std::shared_ptr<Node> view = co_await ShowFullScreen("StandInOfferWall");
    StandInAd& wall = view->Add<StandInAd>(false, Runtime::TimeSpan(), std::move(closed));
    co_return Runtime::Self(&wall);
}

void StandInAd::Awake()
{
    const auto* visual = GetNode().Get<Visual>();
    QQuickItem* root = visual ? visual->Item() : nullptr;
    if (!root)
        return;
    root->setProperty("rewarded", _rewarded);
    _close = qvariant_cast<QQuickItem*>(root->property("closeButton"));
    if (_close)
        AddTouchTarget(GetNode(), *_close).Add<ClickAction>(Runtime::Weak(this, [this] { Close(); }));
    Update();
}

int StandInAd::SecondsLeft() const
{
    const double left = (_endsAt - Now()).TotalSeconds();
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void StandInAd::Update()
{
    if (const auto* visual = GetNode().Get<Visual>(); visual && visual->Item())
        visual->Item()->setProperty("secondsLeft", SecondsLeft());
}

std::optional<double> StandInAd::UpdateDueIn() const
{
    // Each whole second of the countdown, and nothing once it has run out.
    const double left = (_endsAt - Now()).TotalSeconds();
    if (left <= 0)
        return std::nullopt;
    const double toNextSecond = left - std::floor(left);
    return toNextSecond > 0 ? toNextSecond : 1.0;
}

void StandInAd::Close()
{
    if (SecondsLeft() > 0 || !_closed)
        return;
    const auto closed = std::exchange(_closed, nullptr);
    if (Node* layer = GetNode().Parent())
        layer->Destroy();
    closed(true);
}

} // namespace Platform
