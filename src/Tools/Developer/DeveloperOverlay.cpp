/*
 * Puts a QML panel on screen and ties it to a GameTester. Presses arrive as signals of the view's
 * root item and become calls on the tester; the tester's change event comes back to Refresh, which
 * writes the state into the QML items again. The two start functions give the tester a locator, an
 * empty one or the running game's, and both end in ShowOverlay. The tester must be initialized
 * before that, because the component reads its panels and build text as it wakes.
 */
#include "Tools/Developer/DeveloperOverlay.h"

#include "Core/Contexts/MainStarter.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/View/Concrete/Startup/GameScene.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"
#include "Tools/Developer/GameTester.h"

#include <QVariantList>
#include <QVariantMap>

namespace Quadrel::Tools {

namespace {

/// Above every screen of the game, the curtain included.
constexpr Platform::Sorting OverlaySorting{Platform::SortingLayer::Transition, 1000};

} // namespace

DeveloperOverlay::DeveloperOverlay(std::shared_ptr<GameTester> tester) : _tester(std::move(tester)) {}

DeveloperOverlay::~DeveloperOverlay() = default;

QQuickItem* DeveloperOverlay::Root() const
{
    const auto* visual = GetNode().Get<Platform::Visual>();
    return visual ? visual->Item() : nullptr;
}

// The QML root offers its parts as properties, looked up by name. A name that leads to no item
// gives null, which lets callers skip that part.
QQuickItem* DeveloperOverlay::Part(const char* field) const
{
    QQuickItem* root = Root();
    return root ? root->property(field).value<QQuickItem*>() : nullptr;
}

std::string DeveloperOverlay::TextOf(const char* field) const
{
    QQuickItem* part = Part(field);
    return part ? part->property("text").toString().toStdString() : std::string();
}

void DeveloperOverlay::Awake()
{
    QQuickItem* root = Root();
    if (!root)
        return;
    for (const char* field : {"openButton", "panel"})
        if (QQuickItem* part = Part(field))
            Platform::AddTouchTarget(GetNode(), *part).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    const auto relay = [&](const char* signal, std::function<void()> action) {
        Engine::SignalRelay::Connect(*root, signal, Weak(this, std::move(action)));
    };
    relay(SIGNAL(openPressed()), [this] { _tester->Open(); });
    relay(SIGNAL(closePressed()), [this] { _tester->Close(); });
    relay(SIGNAL(injectPressed()), [this] { _tester->InjectSingleMessage(TextOf("messageField")); });
    // The script has waits in it, so it is started and left to run. The text is read once, at the
    // press; later edits to the field do not reach a running script.
    relay(SIGNAL(scriptPressed()), [this] { _tester->InjectMessageScript(TextOf("messageField")).Forget(); });
    relay(SIGNAL(sendFeedbackPressed()), [this] { _tester->SendFeedback(TextOf("feedbackField")); });
    // The signal carries no argument, so the row number travels as a property of the root.
    relay(SIGNAL(entryPressed()), [this] {
        if (QQuickItem* item = Root())
            PressEntry(item->property("pressedEntry").toInt());
    });
    // Subscribed before the first Refresh, which shows what the tester gathered before this
    // overlay listened.
    _testerChanges.Add(_tester->OnChanged, this, &DeveloperOverlay::Refresh);
    Refresh();
}

// Ignores a number outside the list and a header row, whose function is empty. With one panel of
// two operations, row 0 is the header and rows 1 and 2 run something.
void DeveloperOverlay::PressEntry(int entry)
{
    if (entry >= 0 && entry < static_cast<int>(_entries.size()) && _entries[static_cast<std::size_t>(entry)])
        _entries[static_cast<std::size_t>(entry)]();
}

void DeveloperOverlay::Refresh()
{
    QQuickItem* root = Root();
    if (!root)
        return;
    if (QQuickItem* panel = Part("panel"))
        panel->setVisible(_tester->IsActive());
    if (QQuickItem* feedback = Part("feedbackBox"))
        feedback->setVisible(_tester->IsFeedbackOnly());
    if (QQuickItem* info = Part("buildInfo")) {
        const std::vector<std::string> lines = _tester->BuildInfo();
        info->setVisible(_tester->IsTesterInfoActive());
        info->setProperty("environment", QString::fromStdString(lines.at(0)));
        info->setProperty("version", QString::fromStdString(lines.at(1)));
    }
    // Rows and _entries must grow in step, because PressEntry uses the row number as an index. The
    // empty function of a header keeps them equal: a panel with three operations adds four to
    // both.
    QVariantList rows;
    _entries.clear();
    for (const auto& container : _tester->Containers()) {
        rows.push_back(QVariantMap{{"label", QString::fromStdString(container->Name())}, {"header", true}});
        _entries.emplace_back();
        for (DebugOperation& operation : container->Operations()) {
            rows.push_back(QVariantMap{{"label", QString::fromStdString(operation.Name)}, {"header", false}});
            _entries.push_back(std::move(operation.Run));
        }
    }
    // Functions written in QML take their arguments as QVariant, so the model pointer is wrapped
    // too.
    if (QObject* model = root->property("entryModel").value<QObject*>())
        QMetaObject::invokeMethod(root, "setEntries", Q_ARG(QVariant, QVariant::fromValue(model)),
                                  Q_ARG(QVariant, rows));
}

namespace {

Task<> ShowOverlay(std::shared_ptr<GameTester> tester)
{
    // The scene keeps its top nodes.
    const std::shared_ptr<Platform::Node> layer = Platform::Node::Create("DeveloperOverlay");
    layer->Add<Platform::Canvas>(OverlaySorting);
    const std::shared_ptr<Platform::Node> view =
        co_await Platform::LoadView("Developer", "DeveloperOverlay", layer.get());
    // Added only once the view is loaded, since Awake looks for its Visual.
    view->Add<DeveloperOverlay>(std::move(tester));
}

} // namespace

Task<> ShowDeveloperPanel(bool feedbackBox)
{
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<Core::ContextInitializerType>;
    const auto master = New<Master>();
    const auto empty = New<Pellacor::ServiceLocating::ContextBoundServiceLocator<Core::ContextInitializerType>>(
        Core::ContextInitializerType::Master,
        Handle<Pellacor::ServiceLocating::IServiceLocatorOf<Core::ContextInitializerType>>(master));
    const auto tester = New<GameTester>();
    tester->Initialize(empty);
    if (feedbackBox)
        tester->OpenFeedback();
    else
        tester->Open();
    co_await ShowOverlay(tester);
}

Task<> StartDeveloperOverlay()
{
    // A running game may not have its common locator yet, and the tester is initialized from that,
    // so both are awaited.
    co_await Runtime::WaitUntil([] {
        const auto game = Core::RunningGame();
        return game && game->Common();
    });
    const auto game = Core::RunningGame();
    const auto tester = New<GameTester>();
    tester->Initialize(game->Common());
    co_await ShowOverlay(tester);
}

} // namespace Quadrel::Tools
