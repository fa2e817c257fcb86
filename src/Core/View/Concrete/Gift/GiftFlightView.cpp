/*
 * Flies gift pictures across the table, reusing their nodes between flights. A flight takes an
 * idle node or builds one from QML, resets its pose, runs its tweens together and, when they
 * complete, hides the node and puts it back. The list of made nodes holds handles to all of them
 * for disposal, while the idle list holds plain pointers to those free to take.
 */
#include "Core/View/Concrete/Gift/GiftFlightView.h"

#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Handle.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

using namespace Platform;

Task<> GiftFlightView::Show()
{
    GetNode().SetActive(true);
    return Task<>::Completed();
}

Task<> GiftFlightView::Hide()
{
    GetNode().SetActive(false);
    return Task<>::Completed();
}

void GiftFlightView::Dispose()
{
    for (const auto& made : std::exchange(_made, {}))
        if (const auto node = made.Lock())
            node->Destroy();
    // These are plain pointers to the nodes just destroyed, so none may stay for a later flight to
    // take.
    _idle.clear();
    ObjectView::Dispose();
}

Vector2 GiftFlightView::SpriteSize(const Sprite& sprite) const
{
    // A picture is drawn with its longer side one world unit long.
    const QSize size = QImageReader(QString::fromStdString((QmlEngine::Assets() / sprite.Reference).string())).size();
    // A picture whose size can't be read counts as a unit square, which also keeps the division
    // below from a zero side.
    if (size.width() <= 0 || size.height() <= 0)
        return {1, 1};
    // A 200 by 100 picture gives {1, 0.5}.
    const float longer = static_cast<float>(std::max(size.width(), size.height()));
    return {static_cast<float>(size.width()) / longer, static_cast<float>(size.height()) / longer};
}

Node& GiftFlightView::Take()
{
    if (!_idle.empty()) {
        Node* node = _idle.back();
        _idle.pop_back();
        return *node;
    }
    QQmlEngine& engine = QmlEngine::Get();
    const std::filesystem::path path = QmlEngine::Assets() / "Views" / "Gift" / "GiftFlightItem.qml";
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString::fromStdString(path.string())));
    auto* item = qobject_cast<QQuickItem*>(component.create(engine.rootContext()));
    if (!item)
        throw ViewLoadException("The view " + path.string() +
                                " does not load: " + component.errorString().toStdString());
    auto node = Node::Create("giftItem", &GetNode());
    node->Add<Visual>(item).PixelSize = {static_cast<float>(item->width()), static_cast<float>(item->height())};
    node->SetSorting(FlightSorting);
    _made.emplace_back(node);
    return *node;
}

Task<> GiftFlightView::Fly(GiftFlight flight)
{
    Node& item = Take();
    ++_flying;
    if (auto* visual = item.Get<Visual>(); visual && visual->Item())
        visual->Item()->setProperty("source", QString::fromStdString(flight.Picture.Reference));
    item.SetActive(true);
    // A reused node still has the pose its last flight ended in. The angle matters most: with no
    // spin, no tween below would touch it.
    item.SetPosition(flight.From);
    item.SetLocalScale({flight.StartScale, flight.StartScale, 1});
    item.SetLocalRotation(0);
    const auto sequence = Tweens::NewSequence(&item);
    sequence->Append(*Tweens::Move(item, flight.To, flight.Duration.TotalSeconds()));
    // Joined tweens run beside the move, so the flight lasts one duration, not the sum of three.
    if (flight.EndScale != flight.StartScale)
        sequence->Join(*Tweens::Scale(item, flight.EndScale, flight.Duration.TotalSeconds()));
    if (flight.SpinDegrees != 0)
        sequence->Join(*Tweens::Value(&item, 0, flight.SpinDegrees, flight.Duration.TotalSeconds(),
                                      [node = Handle<Node>(&item)](float degrees) {
                                          if (const auto live = node.Lock())
                                              live->SetLocalRotation(degrees);
                                      }));
    sequence->SetEase(Ease::Linear);
    // The node may be destroyed during the wait; the handle then fails to lock and the node stays
    // out of the pool.
    const Handle<Node> flown(&item);
    co_await sequence->Completion();
    --_flying;
    if (const auto node = flown.Lock()) {
        node->SetActive(false);
        _idle.push_back(node.get());
    }
}

} // namespace Quadrel::Core
