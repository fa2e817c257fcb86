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
    _rewarded(rewarded), _closed(std::move(closed)), _endsAt(Now() + (rewarded ? RewardedLength : InterstitialLength))
{}

Task<std::shared_ptr<StandInAd>> StandInAd::Show(bool rewarded, std::function<void(bool watched)> closed)
{
    // The scene keeps its top nodes; the ad's goes when the ad is closed.
    const std::shared_ptr<Node> layer = Node::Create("StandInAd");
    layer->Add<Canvas>(AdSorting);
    layer->Add<ScreenCatcher>();
    const std::shared_ptr<Node> view = co_await LoadView("StandIn", "StandInAd", layer.get());
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    StandInAd& ad = view->Add<StandInAd>(rewarded, std::move(closed));
    co_return Runtime::Self(&ad);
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
