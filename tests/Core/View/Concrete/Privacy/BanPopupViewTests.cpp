/*
 * Loads the ban notice and checks, ban by ban, which of its two buttons it offers and that its
 * message comes through unchanged. The fixture awaits the generated view and shows it before the
 * test body runs. The test refills that one view for each case, so a button left over from the ban
 * before would be caught too.
 */
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Privacy/BanPopupView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The ban notice with its packaged looks and texts, on the offscreen window.
class BanPopupViewTest : public PackagedViewTest
{
protected:
    BanPopupViewTest()
    {
        _middle->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_middle);
        _generator = New<ViewGenerator>(*_factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::BanPopup, LayerName::MiddleUI, 0, ViewType::Of<IBanPopupView>()));
        _view = As<BanPopupView>(data.View.Lock());
        Await(_view->Show());
        Step();
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _middle = Node::Create("Middle");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Points into _scene, which holds the factory; the pointer is good only while that node lives.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<BanPopupView> _view;
};

TEST_F(BanPopupViewTest, EachBanOffersItsButtonsAndShowsItsMessageLiterally)
{
    struct Case
    {
        BanType Type;
        bool Close, DataRequest;
    };
    // Down this order the close button goes on, off, on, off, so each refill has to change it.
    for (const Case& ban :
         {Case{BanType::Chat, true, false}, Case{BanType::Permanent, false, true},
          Case{BanType::FacebookLoginLimitRestrictedDevice, true, true}, Case{BanType::Temporary, false, true}}) {
        // The tags are part of the text: what is read back must still contain them.
        _view->SetBanMessage(ban.Type, "<b>until</b> 01-01-2030");
        Step();
        EXPECT_EQ(_view->IsCloseOffered(), ban.Close) << EnumName(ban.Type);
        EXPECT_EQ(_view->IsDataRequestOffered(), ban.DataRequest) << EnumName(ban.Type);
        EXPECT_EQ(_view->Message(), "<b>until</b> 01-01-2030");
    }
}

} // namespace
