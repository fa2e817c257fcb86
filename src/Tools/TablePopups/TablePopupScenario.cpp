/*
 * Stages one table popup over a dealt sample table and fills it with fixed data. Creating the
 * shared Parts also creates the table; the constructor then sets the language and the kind. Show
 * raises the table first, because the popup is loaded through that table's generator, and then a
 * switch on the kind loads, shows and fills the matching view. The loaded view is kept in Parts,
 * from where the destructor disposes it.
 */
#include "Tools/TablePopups/TablePopupScenario.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/Game/Chat/ChatView.h"
#include "Core/View/Concrete/Game/InfoBar/InfoBarView.h"
#include "Core/View/Concrete/Game/Popups/EndGamePopupView.h"
#include "Core/View/Concrete/Game/Popups/StartGamePopUpView.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/LevelUp/HowToPlayView.h"
#include "Core/View/Concrete/LevelUp/LevelUpView.h"
#include "Core/View/Concrete/ServerUpdateView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Tools/Board/TableScenario.h"

namespace Quadrel::Tools {

using namespace Core;
using namespace Platform;

namespace {

// Sets just the id, the name and the gained experience; the other fields keep the defaults of
// TablePlayer.
TablePlayerPtr Player(std::int64_t id, std::string name, std::int64_t experience)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = id;
    player->UserName = std::move(name);
    player->GainedExperienceAmount = experience;
    return player;
}

/// Lines and listeners that the sample chat reads.
class SampleChat final : public IChatListener
{
public:
    SampleChat()
    {
        const auto line = [](std::string name, std::string text, int seat) {
            ChatMessageModel message;
            message.SenderName = std::move(name);
            message.Content = std::move(text);
            message.SenderPosition = seat;
            return message;
        };
        // The speaker at position -1 is the one who also appears in GetSpectators; the other three
        // have positions 1 to 3. Renaming him means changing both places.
        Lines = {line("Ada", "Merhaba herkese!", 1), line("Bora", "Bol şans :)", 2),
                 line("İzleyen Can", "Güzel el", -1), line("Cemre", "Teşekkürler, size de!", 3)};
    }
    // Hands out a reference to the member, so the list is valid only as long as this object, which
    // Parts holds.
    const std::vector<ChatMessageModel>& GetMessageList() const override { return Lines; }
    std::vector<TablePlayerPtr> GetSpectators() const override
    {
        auto can = std::make_shared<TablePlayer>();
        can->UserName = "İzleyen Can";
        can->Chips = 48'500;
        can->Level = 12;
        auto ece = std::make_shared<TablePlayer>();
        ece->UserName = "Ece";
        ece->Chips = 1'250'000;
        ece->Level = 31;
        return {can, ece};
    }
    void SendChatMessage(const std::string&) override {}
    void OnCloseButtonPressed() override {}

    std::vector<ChatMessageModel> Lines;
};

} // namespace

namespace {

/// The table's popups and notices, laid out by the table's own generator as in the game.
std::vector<ViewRefPair> PopupViews()
{
    // Show asks the table's generator for BasicPopupView and ServerUpdate by name, so both are
    // registered here beside the table's own popups.
    std::vector<ViewRefPair> views = TablePopupViews();
    views.push_back({ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")});
    views.push_back({ViewName::ServerUpdate, ViewOf<ServerUpdateView>("Popup", "ServerUpdate")});
    return views;
}

} // namespace

// The table is built by a member initializer, so it exists before the constructor's body runs.
// Nothing of it is shown until Show awaits it.
struct TablePopupScenario::Parts
{
    Kind Kind = Kind::EndGame;
    std::shared_ptr<TableScenario> Table =
        New<TableScenario>(TableScenarioOptions{.TablePieces = true, .MoreViews = PopupViews()});
    std::shared_ptr<SampleChat> Chat = New<SampleChat>();
    // Null until Show has loaded a view; afterwards the one popup that the destructor has to
    // dispose.
    std::shared_ptr<IView> View;
    /// The popup's closing, which runs on while the screen is looked at.
    Task<> Closing;
};

TablePopupScenario::TablePopupScenario(Kind kind, std::string language) : _parts(std::make_unique<Parts>())
{
    // Set before Show looks up a text, since the popups' wording is fetched there through
    // Util::Localized and Util::LocalizedFormat.
    Get<Localization>().SetCurrentLanguageCode(language);
    _parts->Kind = kind;
}

TablePopupScenario::~TablePopupScenario()
{
    // The view is missing when Show was never started or failed before its popup had loaded.
    if (_parts->View)
        _parts->View->Dispose();
}

Task<> TablePopupScenario::Show()
{
    // Keeps the scenario alive while the coroutine is suspended: parts and the lambdas below refer
    // into it and would dangle if the last owner let go in the middle of a load.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    co_await parts.Table->Show();
    const auto load = [&](ViewName name, ViewType type) {
        // Popups of every kind share one layer and order, so a kind differs only in the name and
        // interface it asks for.
        return parts.Table->Generator()->GetView(name, LayerName::MiddleUI, 0, type);
    };
    // The table's questions and notices, as its controller words them.
    const auto message = [&](std::string text, PopupButtonType left, PopupButtonType right,
                             std::string rightText) -> Task<> {
        // This lambda is a coroutine that captures by reference. That holds because each use is
        // awaited directly, while the lambda and its captures still live in Show's frame.
        const ViewData data = co_await load(ViewName::BasicPopupView, ViewType::Of<IBasicPopupView>());
        const auto view = As<IBasicPopupView>(data.View.Lock());
        parts.View = data.View.Lock();
        // The text and buttons are set before the popup is shown, whereas the result, pre-game and
        // level-up popups are filled after their Show.
        view->SetMessage(text);
        view->AddLeftButton(left, "");
        view->AddRightButton(right, rightText);
        view->SetCanShowBackground(true);
        co_await view->Show();
    };
    // Each branch stores its view in Parts before it awaits the view's Show, so a failure while
    // showing still leaves the destructor a view to dispose.
    switch (parts.Kind) {
    case Kind::EndGame:
    case Kind::EndGameViewingTable: {
        const ViewData data = co_await load(ViewName::EndGamePopup, ViewType::Of<IEndGamePopupView>());
        const auto view = As<EndGamePopupView>(data.View.Lock());
        parts.View = view;
        co_await view->Show();
        view->Fill(
            {Player(10, "Ayşe Yılmaz", 40), Player(11, "Bora", 12), Player(12, "Cemre", 12), Player(13, "Deniz", 12)},
            12'500, false, 0, false, ActiveGameModel::GameMode::Default);
        // Both kinds share the same filled result; only this one presses the toggle, after the
        // fill.
        if (parts.Kind == Kind::EndGameViewingTable)
            view->ToggleBrowseTable();
        break;
    }
    case Kind::StartGame:
    case Kind::StartGameClosing: {
        const ViewData data = co_await load(ViewName::StartGamePopUp, ViewType::Of<IStartGamePopUpView>());
        const auto view = As<StartGamePopUpView>(data.View.Lock());
        parts.View = view;
        co_await view->Show();
        view->SetPotInfo(true, 3);
        view->SetText("owner_start_game", 2'500, 125'000, 5);
        view->SetLeaveButtonActive(true);
        view->SetStartButtonActive(true);
        // Hide is not awaited, so Show completes while the popup is still on its way out. Awaiting
        // it here would leave nothing of the closing to look at.
        if (parts.Kind == Kind::StartGameClosing)
            parts.Closing = view->Hide();
        break;
    }
    case Kind::LevelUp: {
        const ViewData data = co_await load(ViewName::LevelUp, ViewType::Of<ILevelUpView>());
        const auto view = As<LevelUpView>(data.View.Lock());
        parts.View = view;
        co_await view->Show();
        view->ShowLevelUp("Ayşe", 9, 10, 5'000);
        view->SetVip(VipGradeType::Gold, VipLevel{.LevelBonusGiftPercentage = 15});
        break;
    }
    case Kind::Chat:
    case Kind::ChatPhrases:
    case Kind::ChatSpectators: {
        const ViewData data = co_await load(ViewName::ChatView, ViewType::Of<IChatView>());
        const auto view = As<ChatView>(data.View.Lock());
        parts.View = view;
        // The listener is handed over before Show, so the sample lines and spectators are
        // available from the moment the chat appears.
        view->SetListener(parts.Chat, nullptr);
        co_await view->Show();
        view->SetActive(true);
        if (parts.Kind == Kind::ChatPhrases)
            view->PressPhraseToggle();
        if (parts.Kind == Kind::ChatSpectators)
            view->PressSpectatorsTab();
        break;
    }
    case Kind::Rules:
    case Kind::RulesFourthPage: {
        const ViewData data = co_await load(ViewName::HowToPlayView, ViewType::Of<IHowToPlayView>());
        const auto view = As<HowToPlayView>(data.View.Lock());
        parts.View = view;
        view->SetListener({});
        co_await view->Show();
        if (parts.Kind == Kind::RulesFourthPage) {
            // The list glides there on Qt's own animation clock, which an offscreen picture does not run: it is
            // put where the glide ends.
            view->TurnTo(3);
            // Pages count from 0, so the fourth is index 3. The last argument, 0, is the Beginning
            // mode of Qt Quick's item views, which lines the page's start up with the start of the
            // list.
            QMetaObject::invokeMethod(&FieldOf(*view->Root(), "pager"), "positionViewAtIndex", Q_ARG(int, 3),
                                      Q_ARG(int, 0));
        }
        break;
    }
    case Kind::LeaveQuestion:
        co_await message(Util::LocalizedFormat("exit", Util::ChipFormat(2'500, false, false)), PopupButtonType::Close,
                         PopupButtonType::Check, "");
        break;
    case Kind::GoingDoubleQuestion:
        // The label is translated first and then put into capitals; the other way round, the key
        // itself would be changed and not found.
        co_await message(Util::Localized("double"), PopupButtonType::Close, PopupButtonType::GreenWithText,
                         Util::ToUpper(Util::Localized("ingame_menu_gotodouble")));
        break;
    case Kind::AlreadyStarted:
        co_await message(Util::Localized("spectator_dialog"), PopupButtonType::Close, PopupButtonType::GreenWithText,
                         Util::Localized("sit_error_popup_cta_button"));
        break;
    case Kind::ServerUpdate: {
        const ViewData data = co_await load(ViewName::ServerUpdate, ViewType::Of<IServerUpdateView>());
        const auto view = As<IServerUpdateView>(data.View.Lock());
        parts.View = data.View.Lock();
        view->Initialize({}, 30);
        co_await view->Show();
        break;
    }
    case Kind::InfoBar: {
        const ViewData data = co_await load(ViewName::InfoBar, ViewType::Of<IInfoBarView>());
        const auto view = As<InfoBarView>(data.View.Lock());
        parts.View = view;
        co_await view->Show();
        view->Initialize();
        // The message comes last, once the bar has been shown and initialized. The name is put
        // into the localized text.
        view->ShowMessage(Util::LocalizedFormat("alert_joined_game", "Ayşe"));
        break;
    }
    }
}

} // namespace Quadrel::Tools
