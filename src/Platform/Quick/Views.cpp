/*
 * Turns QML files from the assets folder into nodes that carry a visual. One state holds the
 * engine and a cache of components by file; a load finds or compiles the component, and a posted
 * step then creates the item and its node and completes the caller's task. Requests still
 * compiling are counted, so that a caller can pump events until none remain. The remaining
 * functions work on created items: they fetch a view's item by property, force pending layout at
 * once and add touch nodes.
 */
#include "Platform/Quick/Views.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/BeatTimer.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Pulse.h"
#include "Platform/Quick/PulseClock.h"
#include "Platform/Quick/RingBand.h"
#include "Platform/Quick/RingSparks.h"
#include "Platform/Quick/RoundedPanel.h"
#include "Platform/Quick/SeeThroughFill.h"
#include "Platform/Quick/StillCopy.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/TilePicture.h"
#include "Platform/Quick/TintedImage.h"
#include "Platform/Quick/Visual.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/TimeSpan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTimer>

#include <map>

namespace Platform {
namespace {

struct EngineState
{
    std::filesystem::path Assets;
    std::unique_ptr<QQmlEngine> Engine;
    std::map<std::filesystem::path, std::shared_ptr<QQmlComponent>> Components;
    std::size_t Loading = 0;

    // Components belong to the engine they were compiled with, so they are let go before it.
    ~EngineState()
    {
        Components.clear();
        Engine.reset();
    }
};

EngineState& State()
{
    return RunScoped<EngineState>();
}

// Each error starts on a new line, so the text can follow a colon directly; with no errors it is
// empty.
std::string Describe(const QQmlComponent& component)
{
    std::string text;
    for (const QQmlError& error : component.errors())
        text += "\n  " + error.toString().toStdString();
    return text;
}

/// Makes the item once the component has loaded, in a later frame than the request.
void Finish(const std::shared_ptr<QQmlComponent>& component, const std::filesystem::path& file, std::string name,
            Handle<Node> parent, bool hasParent, ViewSpace space, TaskCompletionSource<std::shared_ptr<Node>> source)
{
    MainLoop::Post([=] {
        source.CompleteWith([&] {
            if (component->isError())
                throw ViewLoadException("The view " + file.string() + " does not load:" + Describe(*component));
            // The parent may go between the request and this step. An empty handle alone cannot
            // tell that from a view asked for without a parent, hence `hasParent`.
            if (hasParent && (!parent || parent->IsDestroyPending()))
                throw ViewLoadException("The view " + name + " was loaded for a parent that is gone");
            // The caller owns what `create` returns. It may be null or an object that is no item;
            // the cast gives null for both, and deleting null does nothing.
            QObject* made = component->create(QmlEngine::Get().rootContext());
            auto* item = qobject_cast<QQuickItem*>(made);
            if (!item) {
                delete made;
                throw ViewLoadException("The view " + file.string() + " is not an item:" + Describe(*component));
            }
            if (item->objectName().isEmpty())
                item->setObjectName(QString::fromStdString(name));
            // Each axis falls back to its implicit size on its own: width 0, implicit width 300
            // and height 80 give 300 x 80.
            const Vector2 size{static_cast<float>(item->width() > 0 ? item->width() : item->implicitWidth()),
                               static_cast<float>(item->height() > 0 ? item->height() : item->implicitHeight())};
            auto node = Node::Create(name, parent.Get());
            if (space == ViewSpace::Canvas)
                node->SetSize(size);
            node->Add<Visual>(item, component).PixelSize = size;
            return node;
        });
    });
}

} // namespace

QQmlEngine& QmlEngine::Get()
{
    EngineState& state = State();
    if (!state.Engine) {
        state.Engine = std::make_unique<QQmlEngine>();
        state.Engine->addImportPath(QString::fromStdString(Assets().string()));
        // The closing slash matters: relative to "/a/assets" the address "x.png" resolves to
        // "/a/x.png", relative to "/a/assets/" to "/a/assets/x.png".
        state.Engine->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(Assets().string() + "/")));
        state.Engine->addImageProvider("sprites", new SpriteImageProvider(Assets()));
        TintedImage::Register();
        BeatTimer::Register();
        PulseClock::Register();
        Pulse::Register();
        StillCopy::Register();
        RingBand::Register();
        RingSparks::Register();
        RoundedPanel::Register();
        SeeThroughFill::Register();
        TilePicture::Register();
    }
    return *state.Engine;
}

// The engine takes its import path and base address from this folder when first made, so a later
// change moves only where `LoadView` looks for files.
void QmlEngine::SetAssets(std::filesystem::path folder)
{
    State().Assets = std::move(folder);
}

std::filesystem::path QmlEngine::Assets()
{
    if (!State().Assets.empty())
        return State().Assets;
    if (const auto application = Find<Application>())
        return application->AssetsFolder();
    throw InvalidOperationException("Views need an assets folder, and there is no application");
}

// A missing file fails through the task, in a posted step; a missing assets folder throws straight
// from the call.
Task<std::shared_ptr<Node>> LoadView(std::string feature, std::string name, Node* parent, ViewSpace space)
{
    const TaskCompletionSource<std::shared_ptr<Node>> source;
    const std::filesystem::path file = QmlEngine::Assets() / "Views" / feature / (name + ".qml");
    const Handle<Node> parentHandle(parent);
    if (!std::filesystem::is_regular_file(file)) {
        MainLoop::Post(
            [source, file] { source.TrySetException(ViewLoadException("There is no view " + file.string())); });
        return source.GetTask();
    }
    auto& components = State().Components;
    // A component that failed to compile stays cached too, so later requests for its file report
    // the same errors.
    auto& component = components[file];
    if (!component)
        component = std::make_shared<QQmlComponent>(
            &QmlEngine::Get(), QUrl::fromLocalFile(QString::fromStdString(file.string())), QQmlComponent::Asynchronous);
    if (!component->isLoading()) {
        Finish(component, file, name, parentHandle, parent != nullptr, space, source);
    } else {
        // Counts requests, not files: two loads of one file still compiling add 2, and each
        // handler takes off its own 1.
        ++State().Loading;
        // The handler needs its own connection to disconnect itself, but `connect` returns it only
        // after the handler is built; both share this holder.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            QObject::connect(component.get(), &QQmlComponent::statusChanged, [=](QQmlComponent::Status status) {
                if (status == QQmlComponent::Loading)
                    return;
                --State().Loading;
                QObject::disconnect(*connection);
                // Looked up again by file so that the handler holds no shared pointer to the
                // component it is connected to, which would keep that component alive.
                Finish(State().Components[file], file, name, parentHandle, parent != nullptr, space, source);
            });
    }
    return source.GetTask();
}

std::size_t CompilingViews()
{
    return State().Loading;
}

// True means compiled, not made: the nodes may still wait for their posted step. The limit is
// checked between passes, so a wait can overrun it by a pass.
bool WaitForCompiledViews(std::chrono::milliseconds limit)
{
    constexpr TimeSpan Slice = TimeSpan::FromMilliseconds(20);
    QElapsedTimer waited;
    waited.start();
    while (CompilingViews() > 0 && waited.elapsed() < limit.count()) {
        // The timer wakes the wait even if the loader posts nothing.
        QTimer::singleShot(static_cast<int>(Slice.WholeMilliseconds()), [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return CompilingViews() == 0;
}

// A property that is absent, null or not an item ends in the same exception.
QQuickItem& FieldOf(const QQuickItem& view, const char* field)
{
    auto* item = qvariant_cast<QQuickItem*>(view.property(field));
    if (!item)
        throw ViewLoadException("The view " + view.objectName().toStdString() + " leaves its field " + field +
                                " empty");
    return *item;
}

void LayOutNow(QQuickItem& item)
{
    // A shape lays out its path for its window's renderer, which it asks for without checking that it has a window;
    // out of a window it has nothing to lay out.
    const bool polish = item.window() || !item.inherits("QQuickShape");
    if (polish)
        item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        LayOutNow(*child);
    // A parent's layout depends on its children's sizes; one more pass settles it.
    if (polish)
        item.ensurePolished();
}

void LayOutPlacing(const QQuickItem& item)
{
    // A positioner whose children have not changed since it last laid them out does nothing.
    for (QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->inherits("QQuickBasePositioner"))
            ancestor->ensurePolished();
}

// Children go first, since a positioner places them by their sizes. A hidden item is skipped with
// its whole subtree.
void LayOutPositioners(QQuickItem& root)
{
    if (!root.isVisible())
        return;
    for (QQuickItem* child : root.childItems())
        LayOutPositioners(*child);
    if (root.inherits("QQuickBasePositioner"))
        root.ensurePolished();
}

Node& AddTouchTarget(Node& view, QQuickItem& item)
{
    const std::string name = item.objectName().isEmpty() ? "touch" : item.objectName().toStdString();
    auto node = Node::Create(name, &view);
    node->Add<ItemTouchArea>(item);
    return *node;
}

} // namespace Platform
