/*
 * Loads the packaged settings screen through the view generator, drives it with mouse clicks on an
 * offscreen window and compares its reports with an ordered list of strings. The listener also
 * changes the language when told to, so a click on a language button travels from the view to the
 * listener, on to the localization and back into the visible texts. The first test fills the view
 * before wiring its switches; the second uses the privacy buttons as the fixture leaves them,
 * without filling.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Settings/SettingsView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Buttons/UiSwitchButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Notes reports as text in arrival order, so one comparison checks which reports came, how often
// and in what sequence. The vibration, friend and invite entries drop their on/off value, so a
// test on them could not tell the two directions apart.
class Listener final : public ISettingsListener
{
public:
    void OnBackButtonPressed() override { Heard.push_back("back"); }
    void OnTosButtonPressed() override { Heard.push_back("tos"); }
    void OnPrivacyPolicyButtonPressed() override { Heard.push_back("pp"); }
    void OnLogoutButtonPressed() override { Heard.push_back("logout"); }
    void OnLanguageButtonPressed(int index) override
    {
        Heard.push_back("language " + std::to_string(index));
        // Follows the order of the names given to FillView: index 0 is "Türkçe", index 1
        // "English". Without this call the click would be recorded but the title would stay
        // Turkish.
        Find<Localization>()->SetCurrentLanguageCode(index == 0 ? "tr" : "en");
    }
    void ChangeVolume(bool on) override { Heard.push_back(std::string("sound ") + (on ? "on" : "off")); }
    void ChangeVibration(bool) override { Heard.push_back("vibration"); }
    void ChangeChat(bool on) override { Heard.push_back(std::string("chat ") + (on ? "on" : "off")); }
    void ChangeFriendRequest(bool) override { Heard.push_back("friend"); }
    void ChangeInvite(bool) override { Heard.push_back("invite"); }
    void OnFeedbackButtonPressed() override { Heard.push_back("feedback"); }
    void OnDataRequestButtonPressed() override { Heard.push_back("data request"); }
    void OnCcpaButtonPressed() override { Heard.push_back("ccpa"); }
    void OnCmpConsentSettingsButtonPressed() override { Heard.push_back("consent"); }
    void OnDeleteAccountButtonPressed() override { Heard.push_back("delete"); }
    void OnAllowNotificationPressed() override { Heard.push_back("notifications"); }
    std::vector<std::string> Heard;
};

/// The settings screen with its packaged looks and texts, on the offscreen window.
class SettingsViewTest : public PackagedViewTest
{
protected:
    SettingsViewTest()
    {
        // Turkish is set before the view exists, so the first title is known to be "Ayarlar". The
        // canvas likewise goes on the top node before the factory receives that node.
        Find<Localization>()->SetCurrentLanguageCode("tr");
        _top->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_top);
        _generator = New<ViewGenerator>(*_factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::SettingsView, LayerName::TopUI, 10, ViewType::Of<ISettingsView>()));
        _view = As<SettingsView>(data.View.Lock());
        _view->SetListener(_listener);
        Await(_view->Show());
        Step();
    }

    // Maps the item's centre to window coordinates, so the press lands on whatever is there: the
    // item must be laid out and uncovered. The step afterwards lets the result settle before the
    // caller checks.
    void Click(QQuickItem& item)
    {
        const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, centre.toPoint());
        Step();
    }
    // The field must be a property of the view's root that holds an item, because the result is
    // dereferenced without a check.
    QQuickItem& Item(const char* field) const { return *qvariant_cast<QQuickItem*>(_view->Root()->property(field)); }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _top = Node::Create("Top");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<SettingsView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(SettingsViewTest, FillingReportsNothingThenSwitchesAndLanguagesReportAndTheTextsFollowTheLanguage)
{
    SettingsModel settings(std::make_shared<Quadrel::Core::Testing::MemoryPrefs>(), "tr");
    // Chat starts off while sound starts on, so the two switch clicks below cover both directions:
    // "sound off" and "chat on".
    settings.IsChatActive = false;
    _view->FillView(settings, {"Türkçe", "English"}, 0);
    _view->InitializeSwitchActions();
    Step();
    EXPECT_TRUE(_listener->Heard.empty()) << "setting the switches reports nothing";
    EXPECT_TRUE(_view->Switch(SettingsView::Option::Sound).IsOn());
    EXPECT_FALSE(_view->Switch(SettingsView::Option::Chat).IsOn());
    EXPECT_EQ(Item("titleText").property("text").toString(), "Ayarlar");

    Click(Item("soundSwitch"));
    Click(Item("chatSwitch"));
    Click(*_view->LanguageButton(1).Item());
    // Language 1 is already chosen by the click before, so four clicks leave three entries.
    Click(*_view->LanguageButton(1).Item());
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"sound off", "chat on", "language 1"}))
        << "the chosen language is not reported twice";
    EXPECT_EQ(Item("titleText").property("text").toString(), "Settings");

    // The sign-out button names the way the player came in.
    for (const auto& [type, text] :
         {std::pair{LoginType::Guest, "Sign out"}, std::pair{LoginType::Facebook, "Sign out of Facebook"},
          std::pair{LoginType::FacebookDown, "Sign out of Facebook"},
          std::pair{LoginType::Apple, "Sign out of Apple"}}) {
        // English is still active from the click above, which is why the expected texts are
        // English; passing index 1 keeps the selection in line with it.
        settings.CurrentLoginType = type;
        _view->FillView(settings, {"Türkçe", "English"}, 1);
        EXPECT_EQ(_view->LogoutButton().Item()->property("text").toString(), text) << EnumName(type);
    }
    _view->SetLogoutButtonActive(false);
    EXPECT_FALSE(_view->LogoutButton().Item()->isVisible());
}

TEST_F(SettingsViewTest, ThePrivacyToolsReportTheirPressesAndTheOptionalOnesShowOnlyWhenOffered)
{
    EXPECT_TRUE(_view->IsOffered("dataRequestButton"));
    EXPECT_TRUE(_view->IsOffered("deleteAccountButton"));
    for (const char* optional : {"ccpaButton", "cmpButton", "notificationButton"})
        EXPECT_FALSE(_view->IsOffered(optional)) << optional;
    _view->SetCcpaButtonStatus(CcpaState::InCaNoStatus);
    _view->SetAllowNotificationButtonActive(true);
    // The buttons' flow moves them on its next layout, which a drawn frame would run.
    QMetaObject::invokeMethod(Item("ccpaButton").parentItem(), "forceLayout");
    Step();
    EXPECT_TRUE(_view->IsOffered("ccpaButton"));
    // Clicks go by position, so the buttons just shown must already have their places; the order
    // here is the order expected in the list.
    for (const char* button : {"dataRequestButton", "ccpaButton", "notificationButton", "deleteAccountButton"})
        Click(Item(button));
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"data request", "ccpa", "notifications", "delete"}));
    _view->SetCcpaButtonStatus(CcpaState::None);
    EXPECT_FALSE(_view->IsOffered("ccpaButton"));
}

} // namespace
