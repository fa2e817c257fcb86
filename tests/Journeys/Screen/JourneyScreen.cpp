#include "JourneyScreen.h"

#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QQuickItem>

#include <algorithm>
#include <vector>

namespace Journeys {
namespace {

/// Every item under `item` in the order in which they are drawn, back to front, as Qt paints them: the children by
/// their z, those of equal z in the order of the tree, and those below zero before their parent. The order of the
/// tree alone is not the order on screen: the scene's layers are made as they are first used and stacked by z.
void Collect(QQuickItem* item, std::vector<QQuickItem*>& items)
{
    const QList<QQuickItem*> tree = item->childItems();
    std::vector<std::pair<qreal, qsizetype>> order;
    for (qsizetype index = 0; index < tree.size(); ++index)
        order.emplace_back(tree[index]->z(), index);
    std::ranges::sort(order);
    std::vector<QQuickItem*> children;
    for (const auto& [z, index] : order)
        children.push_back(tree[index]);
    const auto above = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto it = children.begin(); it != above; ++it)
        Collect(*it, items);
    items.push_back(item);
    for (auto it = above; it != children.end(); ++it)
        Collect(*it, items);
}

bool IsShown(const QQuickItem* item)
{
    return item && item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

bool ShownUpToTheWindow(const QQuickItem* item)
{
    if (!IsShown(item))
        return false;
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem())
        if (!parent->isVisible() || parent->opacity() <= 0)
            return false;
    return true;
}

QQuickItem* Part(const QQuickItem* owner, const QString& field)
{
    const QVariant value = owner->property(field.toUtf8().constData());
    return value.isValid() ? value.value<QQuickItem*>() : nullptr;
}

} // namespace

std::vector<QQuickItem*> FindAllShown(QQuickItem* root, const ItemQuery& query, std::size_t most)
{
    std::vector<QQuickItem*> found;
    if (!root)
        return found;
    std::vector<QQuickItem*> items;
    Collect(root, items);
    const QString& first = query.View.isEmpty() ? query.Field : query.View;
    // Later items draw above earlier ones.
    for (auto it = items.rbegin(); it != items.rend() && found.size() < most; ++it) {
        QQuickItem* owner = *it;
        QQuickItem* item = Part(owner, first);
        if (!ShownUpToTheWindow(item))
            continue;
        if (!query.View.isEmpty()) {
            owner = item;
            item = Part(owner, query.Field);
            if (!IsShown(item))
                continue;
        }
        if (!query.Label.isEmpty() && TextOf(owner, query.Label) != query.Text)
            continue;
        found.push_back(item);
    }
    return found;
}

QQuickItem* FindShown(QQuickItem* root, const ItemQuery& query)
{
    const auto found = FindAllShown(root, query, 1);
    return found.empty() ? nullptr : found.front();
}

QString TextOf(const QQuickItem* item, const QString& label)
{
    if (!item)
        return {};
    const QQuickItem* text = label.isEmpty() ? item : Part(item, label);
    return text ? text->property("text").toString() : QString();
}

QPointF Middle(const QQuickItem& item)
{
    Platform::LayOutPlacing(item);
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
}

bool Reaches(const QQuickItem& item)
{
    const QPointF window = Middle(item);
    const Platform::Scene& scene = Platform::Scene::Current();
    const Platform::Node* hit = scene.HitTest(
        {static_cast<float>(window.x()), scene.MainCamera().ScreenSize().Y - static_cast<float>(window.y())});
    const auto* area = hit ? hit->Get<Platform::ItemTouchArea>() : nullptr;
    const QQuickItem* target = area ? area->Item() : nullptr;
    return target && (target == &item || item.isAncestorOf(target) || target->isAncestorOf(&item));
}

} // namespace Journeys

#include "Platform/Quick/DesktopSession.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <mutex>

namespace Journeys {
namespace {

/// Views are compiled on Qt's loader thread, which a stepped frame waits for.
constexpr std::chrono::seconds LoaderLimit{30};
/// Real time each stepped frame spends on Qt's events.
constexpr std::chrono::milliseconds NetworkShare{1};

std::mutex WarningsMutex;
std::vector<std::string> Warnings;
QtMessageHandler PreviousHandler = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::string_view category = context.category ? context.category : "";
    const bool fromQml = category.starts_with("qml") || category.starts_with("js") || message.contains(".qml");
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml) {
        std::lock_guard lock(WarningsMutex);
        Warnings.push_back(message.toStdString());
    }
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace

QGuiApplication& OffscreenApplication(const char* name)
{
    static int argc = 1;
    static std::string program = name;
    static char* argv[] = {program.data(), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Never destroyed: Qt's input devices do not survive being torn down among the static destructors.
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

void StartCollectingQmlWarnings()
{
    {
        std::lock_guard lock(WarningsMutex);
        Warnings.clear();
    }
    PreviousHandler = qInstallMessageHandler(CollectWarnings);
}

std::vector<std::string> StopCollectingQmlWarnings()
{
    qInstallMessageHandler(PreviousHandler);
    std::lock_guard lock(WarningsMutex);
    return std::exchange(Warnings, {});
}

void RunClientFrame(Platform::DesktopSession* session)
{
    // The web servers answer on their own threads in real time, while the client's time-outs run on the stepped
    // clock: each frame lends the sockets a little real time, so that a reply on loopback is never "late".
    QEventLoop network;
    QTimer::singleShot(NetworkShare, &network, &QEventLoop::quit);
    network.exec();
    Platform::WaitForCompiledViews(LoaderLimit);
    if (session)
        session->RunFrame();
}

} // namespace Journeys
