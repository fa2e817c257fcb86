/*
 * Keeps tile views for reuse, so that dealing and moving tiles need not build QML items each time.
 * Initialize loads a template and fills the idle queue with copies; GetTileView moves a view from
 * there to the in-use list, and AddToPool resets it and moves it back. Both lists hold strong
 * references, and the disposed flag turns all three paths into no-ops once the pool is torn down.
 */
#include "Core/View/Concrete/Game/TilePool.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

using namespace Platform;

namespace {

Task<> LoadTemplate(std::shared_ptr<IViewGenerator> generator, ViewName name,
                    std::function<void(Handle<TileView>)> adopt)
{
    // The parameters are taken by value, so the coroutine frame owns the generator and the
    // callback while the load is suspended.
    const ObjectViewData data = co_await generator->GetViewInWorld<TileView>(name);
    adopt(As<TileView>(data.ObjectView));
}

} // namespace

TilePool::TilePool(std::shared_ptr<IViewGenerator> viewGenerator, std::shared_ptr<ActiveGameModel> game,
                   std::shared_ptr<VuredTileHelper> vuredTileHelper) :
    _viewGenerator(std::move(viewGenerator)), _game(std::move(game)), _vuredTileHelper(std::move(vuredTileHelper))
{}

bool TilePool::IsVuredTable() const
{
    return _game && _game->GameType == ActiveGameModel::GameMode::Vured;
}

TilePool::~TilePool() = default;

Task<> TilePool::Initialize()
{
    Logger::Info("TilePool Initialize " + std::to_string(_game ? static_cast<int>(_game->GameType) : 0));
    return LoadTemplate(_viewGenerator, IsVuredTable() ? ViewName::VuredTile : ViewName::Tile,
                        Weak(this, [this](Handle<TileView> loaded) {
                            const auto view = loaded.Lock();
                            // The load may finish after Dispose; adopting the template then would
                            // fill a pool that is already torn down.
                            if (!view || _disposed)
                                return;
                            _template = view;
                            view->GetNode().SetActive(false);
                            // Running Initialize again starts a fresh idle queue instead of adding
                            // another 50 views to it.
                            _idle.clear();
                            for (int made = 0; made < PoolSize; ++made)
                                if (auto copy = MakeCopy()) {
                                    copy->GetNode().SetActive(false);
                                    _idle.push_back(std::move(copy));
                                }
                        }));
}

// Clones the template's node beside it, under the same parent. Returns null while no template is
// loaded, so a request made before Initialize has finished yields an empty handle.
std::shared_ptr<TileView> TilePool::MakeCopy()
{
    const auto prototype = _template.Lock();
    if (!prototype)
        return nullptr;
    Node& source = prototype->GetNode();
    const auto node = Node::Clone(source, source.Parent());
    auto* view = node->Get<TileView>();
    if (!view)
        return nullptr;
    // The template is inactive, so the copy is switched on before it is initialized; Initialize
    // then hides the copies it stores.
    node->SetActive(true);
    view->Initialize();
    return Self(view);
}

TileViewHandle TilePool::GetTileView()
{
    if (_disposed)
        return {};
    std::shared_ptr<TileView> view;
    if (!_idle.empty()) {
        view = std::move(_idle.front());
        _idle.pop_front();
    } else {
        view = MakeCopy();
    }
    // Callers must be ready for an empty handle.
    if (!view || view->IsDestroyed())
        return {};
    view->GetNode().SetActive(true);
    // The helper has to be set before the caller gives the view a tile, because SetTile is what
    // marks the tile.
    if (IsVuredTable())
        view->SetVuredHelper(_vuredTileHelper);
    _inUse.push_back(view);
    return view;
}

void TilePool::AddToPool(const TileViewHandle& tileView)
{
    const auto view = tileView.Lock();
    if (!view || _disposed || view->IsDestroyed())
        return;
    // Reset runs while the view is still listed as in use, so it is neutral before it can be
    // handed out again.
    view->Reset();
    std::erase(_inUse, view);
    view->GetNode().SetActive(false);
    // A view returned twice is queued once; otherwise two callers could be given the same view.
    if (std::find(_idle.begin(), _idle.end(), view) == _idle.end())
        _idle.push_back(view);
}

void TilePool::Dispose()
{
    // Set before the nodes are destroyed, so that a return arriving meanwhile cannot change the
    // lists being walked.
    _disposed = true;
    for (const auto& view : _idle)
        if (!view->IsDestroyed())
            view->GetNode().Destroy();
    for (const auto& view : _inUse)
        if (!view->IsDestroyed())
            view->GetNode().Destroy();
    _idle.clear();
    _inUse.clear();
    if (const auto prototype = _template.Lock())
        prototype->Dispose();
    _template.Reset();
}

} // namespace Quadrel::Core
