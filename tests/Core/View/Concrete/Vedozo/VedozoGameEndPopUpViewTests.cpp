/*
 * Opens the game end popup with two players who have no picture and checks that each profile shows
 * an initial and an empty picture source. The fixture provides the texts and loads the popup; the
 * test then opens it, gives it the players, stops its delayed leave and lets half a second pass
 * before reading the QML properties.
 */
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Vedozo/VedozoGameEndPopUpView.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

#include <QQuickItem>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class VedozoGameEndPopUpViewTest : public GeneratedViewTest
{
protected:
    VedozoGameEndPopUpViewTest() : GeneratedViewTest(VedozoViews(), SortingLayer::UI)
    {
        // Has to come first: the next line uses the Localization service at once.
        ProvidePackagedTexts();
        Find<Localization>()->SetCurrentLanguageCode("en");
        _view = LoadView<VedozoGameEndPopUpView, IVedozoGameEndView>(ViewName::VedozoGameEndView, LayerName::MiddleUI);
    }

    std::shared_ptr<VedozoGameEndPopUpView> _view;
};

// A player without a picture, a bot or a guest, is shown by the first letter of his name, as his seat shows him.
TEST_F(VedozoGameEndPopUpViewTest, APlayerWithoutAPictureShowsTheFirstLetterOfHisName)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    // The small "ş" takes two bytes in UTF-8 and is expected as a capital "Ş", so the initial must
    // be a whole letter, upper-cased.
    _view->ShowPlayer(VedozoGameResult::Result::Lost, {{.Name = "şule", .Uid = "1", .ExpDelta = 5, .IsMe = true},
                                                       {.Name = "Ada", .Uid = "2", .IsWinner = true, .ExpDelta = 20}});
    _view->KillDelayedLeave();
    AdvanceSeconds(0.5);
    for (const auto& [field, letter] : {std::pair{"firstProfile", "Ş"}, std::pair{"secondProfile", "A"}}) {
        QQuickItem* profile = qvariant_cast<QQuickItem*>(_view->Root()->property(field));
        ASSERT_NE(profile, nullptr) << field;
        EXPECT_EQ(profile->property("initial").toString().toStdString(), letter) << field;
        const auto* picture = qvariant_cast<QQuickItem*>(profile->property("profilePictureImage"));
        ASSERT_NE(picture, nullptr) << field;
        EXPECT_TRUE(picture->property("source").toUrl().isEmpty()) << field << ": no faceless placeholder";
    }
    Save("vedozo-game-end-initials");
}

} // namespace
