#pragma once

#include "Engine/Screens/ScreenHandler.h"
#include "Engine/Scrolls/ScrollableView.h"
#include "Engine/Scrolls/SnappingScrollView.h"
#include "Platform/Scene/SceneTest.h"

#include <memory>
#include <string>
#include <vector>

/// A carousel node on the screen, for scroll views of items to be made on it and dragged.
class ScrollViewsTest : public SceneTest
{
protected:
    ScrollViewsTest()
    {
        Quadrel::Engine::ScreenHandler::Instance();
        Step();
        _carousel->MakeRect();
    }

    template <class View> View& Make(int items)
    {
        auto& view = _carousel->Add<View>();
        for (int i = 0; i < items; ++i) {
            const auto item = Platform::Node::Create("item " + std::to_string(i), _carousel.get());
            _items.push_back(&item->Add<Quadrel::Engine::ScrollableView>());
            view.AddView(*_items.back());
        }
        return view;
    }

    /// A drag by `dx` pixels spread over `frames` frames.
    void Drag(Quadrel::Engine::SnappingScrollView& view, float dx, int frames)
    {
        Platform::PointerEvent event;
        event.Position = {600, 300};
        view.OnBeginDrag(event);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            event.Position.X += dx / static_cast<float>(frames);
            view.OnDrag(event);
        }
        view.OnEndDrag(event);
    }

    std::shared_ptr<Platform::Node> _carousel = Platform::Node::Create("carousel");
    std::vector<Quadrel::Engine::ScrollableView*> _items;
};
