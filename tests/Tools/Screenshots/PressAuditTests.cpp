#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerInput.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/ScreenCatcher.h"
#include "Platform/Scene/TouchArea.h"
#include "Tools/Screenshots/Shots/Shots.h"

#include <QMetaProperty>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace {

using Platform::ItemTouchArea;
using Platform::Node;
using Platform::Scene;
using Quadrel::Tools::Shot;

/// Findings on screens that are being mended now, by the start of the shot's name and the finding's text; each goes
/// when its screen is mended. Any other finding fails.
const std::vector<std::pair<std::string_view, std::string_view>> KnownFindings;

bool Known(const std::string& shot, const std::string& finding)
{
    return std::ranges::any_of(KnownFindings, [&](const auto& known) {
        return shot.starts_with(known.first) && finding.find(known.second) != std::string::npos;
    });
}

/// Whether a player sees the item at a point of the window, by default its middle: shown up to the window, not
/// see-through, enabled, of some size, and not cut away there by a clipping ancestor. A button half scrolled out of
/// its row is seen where it is still drawn.
bool Seen(const QQuickItem& item, std::optional<QPointF> at = std::nullopt)
{
    if (!item.isVisible() || !item.isEnabled() || item.width() <= 0 || item.height() <= 0)
        return false;
    const QPointF point = at.value_or(item.mapToScene(QPointF(item.width() / 2, item.height() / 2)));
    for (const QQuickItem* up = &item; up; up = up->parentItem()) {
        if (up->opacity() <= 0)
            return false;
        if (up != &item && up->clip() && !up->contains(up->mapFromScene(point)))
            return false;
    }
    return true;
}

/// The view that a node belongs to: the nearest node up the tree that draws a packaged view.
const Node* ViewOf(const Node* node)
{
    for (; node; node = node->Parent())
        if (node->Get<Platform::Visual>())
            return node;
    return nullptr;
}

/// How a report names a control: its view's node and the view's property that holds it, or its object name.
std::string Describe(const Node& node)
{
    const auto* area = node.Get<ItemTouchArea>();
    const QQuickItem* item = area ? area->Item() : nullptr;
    const Node* view = ViewOf(&node);
    std::string name = item && !item->objectName().isEmpty() ? item->objectName().toStdString() : node.Name();
    const auto* visual = view ? view->Get<Platform::Visual>() : nullptr;
    if (const QQuickItem* root = visual ? visual->Item() : nullptr; root && item) {
        const QMetaObject* meta = root->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            if (qvariant_cast<QQuickItem*>(meta->property(i).read(root)) == item) {
                name = meta->property(i).name();
                break;
            }
    }
    return (view ? view->Name() : std::string("scene")) + "." + name;
}

/// Whether the view takes every press on the screen: a popup, a page, the curtain or the loading overlay.
bool TakesAllInput(const Node* view)
{
    if (!view)
        return false;
    for (const auto& child : view->Children())
        if (child->ActiveInHierarchy() && child->Get<Platform::ScreenCatcher>())
            return true;
    return false;
}

/// Whether the hit item spans the whole window, or the whole of the control's view where that is drawn, as a catcher
/// of presses around an open menu or a dialog does.
bool SpansTheWindow(const Node& hit, const Node* view, QSizeF window)
{
    const auto* area = hit.Get<ItemTouchArea>();
    const QQuickItem* item = area ? area->Item() : nullptr;
    if (hit.Get<Platform::ScreenCatcher>())
        return true;
    if (!item)
        return false;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF covered(QPointF(0, 0), window);
    const auto* visual = view ? view->Get<Platform::Visual>() : nullptr;
    if (const QQuickItem* root = visual ? visual->Item() : nullptr)
        covered &= root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    return rect.contains(covered);
}

/// The bars that stay over the screens of the bottom layer: a screen's control under one of them is out of reach.
bool IsLastingBar(const Node* view)
{
    return view && view->Name() == "HudView";
}

/// Whether an ancestor of the item scrolls, so that part of its content lies outside the window by design.
bool InScroller(const QQuickItem& item)
{
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem())
        if (at->inherits("QQuickFlickable"))
            return true;
    return false;
}

/// The shot's screen laid out as the screenshot tool lays it out, and what goes wrong when a player presses it.
std::vector<std::string> Audit(const Shot& shot)
{
    Quadrel::Tools::ShotStage stage(shot);
    if (!stage.Failure().empty())
        return {stage.Failure()};
    Scene& scene = Scene::Current();
    const float height = scene.MainCamera().ScreenSize().Y;
    const QSizeF window = stage.Session().Window().Window().size();
    const auto pressAt = [&](QPointF at) {
        return Platform::PointerInput::RouteOf({static_cast<float>(at.x()), height - static_cast<float>(at.y())});
    };
    std::map<const Node*, std::size_t> drawn;
    for (const Platform::Placement& placement : scene.DrawingOrder())
        drawn.emplace(placement.Target, drawn.size());
    const auto above = [&](const Node* a, const Node* b) { return a && b && drawn[a] > drawn[b]; };
    const QRectF screen(QPointF(0, 0), window);

    // Where presses go on the screen as it stands, before anything here lays it out: the rows, columns and flows that
    // Qt lays out only as it draws may still hold their children where they stood before their last change, and a
    // press must find every item where it is drawn all the same.
    constexpr int Step = 16;
    std::map<std::pair<int, int>, const Node*> firstHits;
    for (int y = Step / 2; y < window.height(); y += Step)
        for (int x = Step / 2; x < window.width(); x += Step)
            firstHits[{x, y}] = pressAt(QPointF(x, y)).Hit;
    Platform::LayOutPositioners(*stage.Session().Window().Window().contentItem());

    std::vector<std::string> findings;
    std::set<const Node*> reported;
    for (ItemTouchArea* area : scene.FindAll<ItemTouchArea>()) {
        const Node& control = area->GetNode();
        QQuickItem* item = area->Item();
        if (!item || !drawn.contains(&control) || !area->IsActiveAndEnabled())
            continue;
        Platform::LayOutPlacing(*item);
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!Seen(*item)) {
            const Node* taker = pressAt(middle).Hit;
            if (taker == &control && reported.insert(&control).second)
                findings.push_back(Describe(control) + " is not seen, yet takes the press at its middle");
            continue;
        }
        if (!screen.contains(middle)) {
            // Wholly outside, or in a list that scrolls, it is out of sight by design; half out, it is cut.
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (rect.intersects(screen) && !InScroller(*item))
                findings.push_back(Describe(control) + " is cut at the window's edge");
            continue;
        }
        const auto target = pressAt(middle);
        // The press reaches the control's own handler; one without a handler (a list that Qt scrolls) is hit itself,
        // or what it holds.
        const Node* own = Platform::PointerInput::RouteOf(const_cast<Node*>(&control)).Taker;
        if (own ? target.Taker == own : target.Hit == &control)
            continue;
        const auto* hitArea = target.Hit ? target.Hit->Get<ItemTouchArea>() : nullptr;
        if (!own && hitArea && hitArea->Item() && item->isAncestorOf(hitArea->Item()))
            continue;
        // What lies above the control's view covers it: a popup, a page or a panel opened over it is its own
        // business, as is a catcher around an open menu. Only a bar that stays over the screens leaves one out of
        // reach.
        const Node* view = ViewOf(&control);
        const Node* cover = target.Hit ? ViewOf(target.Hit) : nullptr;
        if (target.Hit && SpansTheWindow(*target.Hit, view, window) && target.Hit != &control)
            continue;
        if (cover != view && above(cover, view) && !IsLastingBar(cover))
            continue;
        if (cover != view && TakesAllInput(cover))
            continue;
        findings.push_back(Describe(control) + ": a press at its middle reaches " +
                           (target.Hit ? Describe(*target.Hit) : std::string("nothing")));
    }

    // Anywhere on the screen, a press lands on nothing that the player does not see, and on what is drawn there
    // already before the screen was laid out.
    std::set<std::pair<const Node*, const Node*>> misplaced;
    for (int y = Step / 2; y < window.height(); y += Step)
        for (int x = Step / 2; x < window.width(); x += Step) {
            const auto target = pressAt(QPointF(x, y));
            const std::string at = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            const auto* area = target.Hit ? target.Hit->Get<ItemTouchArea>() : nullptr;
            if (area && area->Item() && !Seen(*area->Item(), QPointF(x, y)) && reported.insert(target.Hit).second)
                findings.push_back(Describe(*target.Hit) + " is not seen, yet takes presses, as at " + at);
            const Node* first = firstHits[{x, y}];
            if (first != target.Hit && misplaced.emplace(first, target.Hit).second)
                findings.push_back("a press at " + at + " reaches " +
                                   (first ? Describe(*first) : std::string("nothing")) + " where " +
                                   (target.Hit ? Describe(*target.Hit) : std::string("nothing")) +
                                   " is drawn, until the screen is laid out");
        }
    return findings;
}

class PressAudit : public testing::TestWithParam<Shot>
{};

// Every control that a player sees, on every screen in every shape and language, takes a press at its middle itself,
// unless a popup covers it; nothing hidden, see-through or disabled takes a press anywhere.
TEST_P(PressAudit, EveryControlSeenTakesItsPressAndNothingUnseenTakesAny)
{
    GuiApplication();
    std::string text;
    for (const std::string& finding : Audit(GetParam()))
        if (!Known(GetParam().Name, finding))
            text += "\n  " + finding;
    EXPECT_TRUE(text.empty()) << GetParam().Name << ":" << text;
}

std::vector<Shot> AuditedShots()
{
    GuiApplication();
    // A screen caught moving, as a popup fades out, is not one that a player presses.
    std::vector<Shot> shots = Quadrel::Tools::Shots();
    std::erase_if(shots, [](const Shot& shot) { return shot.Settle.has_value(); });
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Screens, PressAudit, testing::ValuesIn(AuditedShots()),
                         [](const testing::TestParamInfo<Shot>& info) {
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
