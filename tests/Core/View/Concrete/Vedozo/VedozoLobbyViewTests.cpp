#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

#include <QQuickItem>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The race lobby on a bare scene, as a developer opens it to look at it: no controller, no race data but what the
/// test gives it.
class VedozoLobbyViewTest : public GeneratedViewTest
{
protected:
    VedozoLobbyViewTest() : GeneratedViewTest(VedozoViews(), SortingLayer::UI)
    {
        ProvidePackagedTexts();
        Find<Localization>()->SetCurrentLanguageCode("en");
        _view = LoadView<VedozoLobbyView, IVedozoLobbyView>(ViewName::VedozoLobbyView, LayerName::MiddleUI);
    }

    static bool Visible(const Quadrel::Engine::UiButton* button)
    {
        return button && button->Item() && button->Item()->isVisible();
    }

    std::shared_ptr<VedozoLobbyView> _view;
};

TEST_F(VedozoLobbyViewTest, OpensOnABareSceneAndShowsARaceNotYetJoinedWithItsFeesAndLadder)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    EXPECT_TRUE(_view->Rows().empty()) << "nothing to climb before a race is given";
    EXPECT_EQ(_view->FrameRow(), -1);
    EXPECT_FALSE(_view->IsBlockerActive());
    for (const auto* button : {_view->CloseButton(), _view->RulesButton(), _view->PlayButton()})
        EXPECT_NE(button, nullptr);

    _view->FillNotStarted(3, 6,
                          {{.Step = 3, .Type = "CHEST", .Prizes = {{.Amount = 5'000, .Type = VedozoCurrency::Chip}}},
                           {.Step = 6, .Type = "CHEST", .Prizes = {{.Amount = 50'000, .Type = VedozoCurrency::Chip}}}},
                          {{.Amount = 2, .Type = VedozoCurrency::Ticket}}, 50'000);
    AdvanceSeconds(VedozoLobbyView::IntroScroll.TotalSeconds() + 0.1);
    EXPECT_FALSE(_view->Rows().empty()) << "every step of the race has its row";
    EXPECT_EQ(_view->FrameRow(), -1) << "a race not joined has nobody on the ladder";
    EXPECT_TRUE(Visible(_view->TicketJoinButton()));
    EXPECT_FALSE(Visible(_view->ChipJoinButton())) << "no chip fee was offered";
    EXPECT_FALSE(Visible(_view->PlayButton())) << "play waits for the join";
    Save("vedozo-lobby-not-joined");
}

} // namespace
