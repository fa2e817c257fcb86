#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Vedozo/VedozoGameEndPopUpView.h"
#include "Core/View/Concrete/Vedozo/VedozoMatchMakeView.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"

#include <QQuickItem>

#include <algorithm>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The race's screens that show the two players, on a bare scene.
class VedozoPlayerFaceTest : public GeneratedViewTest
{
protected:
    VedozoPlayerFaceTest() : GeneratedViewTest(VedozoViews(), SortingLayer::UI)
    {
        ProvidePackagedTexts();
        Find<Localization>()->SetCurrentLanguageCode("en");
    }

    /// Serves the sample picture at `Picture()`.
    void ServePicture()
    {
        const auto http = New<FakeHttpClient>();
        http->On("/ada/picture", SamplePng());
        Provide<IHttpClient>(http);
        _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    }
    static std::string Picture() { return "https://pictures.example/ada/picture"; }
};

// A player without a picture, a bot or a guest, is shown by the first letter of his name, as his seat shows him.
TEST_F(VedozoPlayerFaceTest, AResultShowsAPlayerWithoutAPictureByTheFirstLetterOfHisName)
{
    const auto result =
        LoadView<VedozoGameEndPopUpView, IVedozoGameEndView>(ViewName::VedozoGameEndView, LayerName::MiddleUI);
    ASSERT_NE(result, nullptr);
    Open(*result);
    result->ShowPlayer(VedozoGameResult::Result::Lost, {{.Name = "şule", .Uid = "1", .ExpDelta = 5, .IsMe = true},
                                                        {.Name = "Ada", .Uid = "2", .IsWinner = true, .ExpDelta = 20}});
    result->KillDelayedLeave();
    AdvanceSeconds(0.5);
    for (const auto& [field, letter] : {std::pair{"firstProfile", "Ş"}, std::pair{"secondProfile", "A"}}) {
        QQuickItem* profile = qvariant_cast<QQuickItem*>(result->Root()->property(field));
        ASSERT_NE(profile, nullptr) << field;
        EXPECT_EQ(profile->property("initial").toString().toStdString(), letter) << field;
        const auto* picture = qvariant_cast<QQuickItem*>(profile->property("profilePictureImage"));
        ASSERT_NE(picture, nullptr) << field;
        EXPECT_TRUE(picture->property("source").toUrl().isEmpty()) << field << ": no faceless placeholder";
    }
    Save("vedozo-game-end-initials");
}

// The search shows the player, and then the opponent found, by the first letter of the name when there is no picture.
TEST_F(VedozoPlayerFaceTest, TheSearchShowsPlayersWithoutAPictureByTheFirstLetterOfTheirNames)
{
    const auto search =
        LoadView<VedozoMatchMakeView, IVedozoMatchMakeView>(ViewName::VedozoMatchMakeView, LayerName::MiddleUI);
    ASSERT_NE(search, nullptr);
    Open(*search);
    search->FillView("şule", "", false, "100");
    search->FillOpponent("Ada", "");
    AdvanceSeconds(3);
    for (const auto& [field, letter] : {std::pair{"playerPicture", "Ş"}, std::pair{"opponentPicture", "A"}}) {
        const auto* picture = qvariant_cast<QQuickItem*>(search->Root()->property(field));
        ASSERT_NE(picture, nullptr) << field;
        EXPECT_EQ(picture->property("initial").toString().toStdString(), letter) << field;
        EXPECT_TRUE(picture->property("source").toUrl().isEmpty()) << field << ": no faceless placeholder";
    }
    EXPECT_TRUE(search->IsOpponentShown());
}

// The pictures of both players stand within the rims of their frames, round at the result as everywhere else in the
// game.
TEST_F(VedozoPlayerFaceTest, TheResultAndTheSearchCutThePlayersPicturesToTheirRims)
{
    ServePicture();
    const auto result =
        LoadView<VedozoGameEndPopUpView, IVedozoGameEndView>(ViewName::VedozoGameEndView, LayerName::MiddleUI);
    ASSERT_NE(result, nullptr);
    Open(*result);
    result->ShowPlayer(VedozoGameResult::Result::Won,
                       {{.Name = "Ada", .Uid = "1", .PictureUrl = Picture(), .IsMe = true},
                        {.Name = "Can", .Uid = "2", .PictureUrl = Picture()}});
    result->KillDelayedLeave();
    AdvanceSeconds(0.5);
    for (const char* field : {"firstProfile", "secondProfile"}) {
        const auto* profile = qvariant_cast<QQuickItem*>(result->Root()->property(field));
        ASSERT_NE(profile, nullptr) << field;
        // The picture cache fills the hidden image of the round picture that draws it.
        const auto* image = qvariant_cast<QQuickItem*>(profile->property("profilePictureImage"));
        ExpectCutToItsRim(image ? image->parentItem() : nullptr, field);
        // Round, as at the table's end: a rounded square would cover the frame this near its corner.
        if (const QQuickItem* picture = image ? image->parentItem() : nullptr) {
            const double side = picture->width();
            EXPECT_FALSE(SamplePictureAt(*picture, {side * 0.12, side * 0.12})) << field << ": the picture is square";
            EXPECT_TRUE(SamplePictureAt(*picture, {side * 0.2, side * 0.5})) << field;
        }
    }
    Save("vedozo-game-end-pictures");
    Await(result->Hide());

    const auto search =
        LoadView<VedozoMatchMakeView, IVedozoMatchMakeView>(ViewName::VedozoMatchMakeView, LayerName::MiddleUI);
    ASSERT_NE(search, nullptr);
    Open(*search);
    search->FillView("Ada", Picture(), false, "100");
    search->FillOpponent("Can", Picture());
    AdvanceSeconds(3);
    ASSERT_TRUE(search->IsOpponentShown());
    for (const char* field : {"playerPicture", "opponentPicture"})
        ExpectCutToItsRim(qvariant_cast<QQuickItem*>(search->Root()->property(field)), field);
    Save("vedozo-match-found-pictures");
}

// While the search runs, the placeholder faces run through the opponent's frame one after the other: the frame
// never stands empty, from the first frame of the search on.
TEST_F(VedozoPlayerFaceTest, TheSearchsFacesKeepTheOpponentsFrameFilledAsTheyTurn)
{
    const auto search =
        LoadView<VedozoMatchMakeView, IVedozoMatchMakeView>(ViewName::VedozoMatchMakeView, LayerName::MiddleUI);
    ASSERT_NE(search, nullptr);
    Open(*search);
    const auto* first = qvariant_cast<QQuickItem*>(search->Root()->property("fakeAvatar0"));
    const auto* second = qvariant_cast<QQuickItem*>(search->Root()->property("fakeAvatar1"));
    ASSERT_TRUE(first && second && first->parentItem());
    const double width = first->parentItem()->width();
    ASSERT_GT(width, 0);
    // How much of the frame's width the two moving faces leave uncovered.
    const auto uncovered = [&] {
        const auto within = [&](double x) {
            return std::pair(std::clamp(x, 0.0, width), std::clamp(x + width, 0.0, width));
        };
        const auto [a0, a1] = within(first->x());
        const auto [b0, b1] = within(second->x());
        const double overlap = std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
        return width - ((a1 - a0) + (b1 - b0) - overlap);
    };
    search->FillView("Ada", "", false, "100");
    double worst = 0;
    for (int frame = 0; frame < 120; ++frame) {
        AdvanceSeconds(VedozoMatchMakeView::MoveSpeed * 4 / 120);
        worst = std::max(worst, uncovered());
    }
    EXPECT_LT(worst, width * 0.02) << "the opponent's frame stood partly empty";
}

// While the search runs, each placeholder face that comes round again wears the face after its own, so that the
// faces seem to change and none comes back as it left.
TEST_F(VedozoPlayerFaceTest, EachPlaceholderFaceComesRoundWearingTheFaceAfterItsOwn)
{
    const auto search =
        LoadView<VedozoMatchMakeView, IVedozoMatchMakeView>(ViewName::VedozoMatchMakeView, LayerName::MiddleUI);
    ASSERT_NE(search, nullptr);
    Open(*search);
    const auto face = [&](const char* field) {
        const auto* item = qvariant_cast<QQuickItem*>(search->Root()->property(field));
        return item ? item->property("source").toUrl().fileName().toStdString() : std::string();
    };
    ASSERT_EQ(face("fakeAvatar0"), "Face1.svg");
    ASSERT_EQ(face("fakeAvatar1"), "Face2.svg");
    search->FillView("Ada", "", false, "100");
    // One move of the faces, and the first face to come round.
    AdvanceSeconds(VedozoMatchMakeView::MoveSpeed * 1.5);
    EXPECT_EQ(face("fakeAvatar1"), "Face3.svg");
    AdvanceSeconds(VedozoMatchMakeView::MoveSpeed);
    EXPECT_EQ(face("fakeAvatar0"), "Face2.svg");
    AdvanceSeconds(VedozoMatchMakeView::MoveSpeed);
    EXPECT_EQ(face("fakeAvatar1"), "Face1.svg") << "after the last face comes the first";
}

} // namespace
