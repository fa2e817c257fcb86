/*
 * Fills the report tab and sends what the user picks there. Show chooses the set of reasons and
 * hands their texts to the view; the view answers with indices into that list, which _categories
 * turns back into items and ids. A press on send splits them into legal complaints and plain
 * reports, runs both as one operation and shows a popup with the outcome. _send is set only while
 * that operation runs and doubles as the guard against a second one.
 */
#include "Core/Controller/Concrete/Profile/ReportSectionController.h"
#include "Core/Controller/Concrete/Profile/IUserProfileSectionController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

// _myUid reads from _s, not from the moved-from parameter, so _s must stay declared before _myUid
// in the class.
ReportSectionController::ReportSectionController(std::shared_ptr<IReportProfileSectionView> view, Services services) :
    _view(std::move(view)), _s(std::move(services)), _myUid(_s.User ? _s.User->UserId.value_or("") : std::string())
{}

// A reported message wins over the game state: with a message id the legal form is used even in
// the middle of a game. Spectators get the simple list, like users outside a game.
ReportCategoryType ReportSectionController::TypeFor(const UserProfileOpenData& openData) const
{
    if (openData.ReportedMessageId)
        return ReportCategoryType::Dsa;
    const bool playing = _s.ActiveGame && _s.ActiveGame->IsGameActive && !_s.ActiveGame->AmISpectator();
    return playing ? ReportCategoryType::Full : ReportCategoryType::Simple;
}

void ReportSectionController::Show(const UserProfile& userProfile, const UserProfileOpenData& openData,
                                   const ProfileViewData&)
{
    _reportedMessageId = openData.ReportedMessageId.value_or("");
    _reportedUid = std::to_string(userProfile.Uid);
    const ReportCategoryType type = TypeFor(openData);
    if (!_view)
        return;
    _view->SetSectionActive(true);
    _view->SetListener(Handle<IReportProfileListener>(this));
    // The category must be set before the text list is read, and stay set while the form is open,
    // because the indices coming back from the view are looked up in it.
    _categories.SetCategory(type);
    _view->SetComplaintCategories(_categories.GetReportTextList(), type == ReportCategoryType::Dsa,
                                  _s.User ? _s.User->Email.value_or("") : std::string());
}

void ReportSectionController::OnDropdownDismissed()
{
    if (!_view)
        return;
    const std::vector<std::int32_t> selected = _view->SelectedIndices();
    if (selected.empty())
        return;
    const auto legal = _categories.GetReportItems(selected, [](const ReportItem& item) { return item.IsDsa; });
    // The emptiness check is needed because all_of is true for an empty list. With two legal
    // reasons of which one does without an address, the mail field is hidden.
    const bool needsMail = !legal.empty() && std::ranges::all_of(legal, &ReportItem::IsEmailMandatory);
    _view->SetEmailAreaVisible(needsMail);
}

void ReportSectionController::OnReportSendPressed(const ReportButtonPressedEventArgs& args)
{
    // One operation at a time: presses are ignored until the completion handler resets _send.
    if (_send)
        return;
    const auto isDsa = [](const ReportItem& item) { return item.IsDsa; };
    const std::vector<std::int32_t> dsaIds = _categories.GetCategoryIds(args.Indices, isDsa);
    const std::vector<std::int32_t> reportIds =
        _categories.GetCategoryIds(args.Indices, [](const ReportItem& item) { return !item.IsDsa; });

    // Stays nullopt when no legal reason was chosen. Otherwise it holds a single complaint with
    // all the legal ids, while the other reasons get a report each: two legal and three other
    // reasons make one complaint and three reports.
    std::optional<std::vector<DSAReportEvent::Complaint>> complaints;
    if (!dsaIds.empty()) {
        // The address is required unless a chosen reason, legal or not, does without one.
        const bool mandatory =
            _categories.GetReportItems(args.Indices, [](const ReportItem& item) { return !item.IsEmailMandatory; })
                .empty();
        complaints = std::vector<DSAReportEvent::Complaint>{{.Data = {.Email = args.Mail,
                                                                      .ReportType = "chat",
                                                                      .CategoryIds = dsaIds,
                                                                      .UserComplaint = args.ComplaintMessage,
                                                                      .Data = _reportedMessageId},
                                                             .IsEmailMandatory = mandatory}};
    }
    std::optional<std::vector<ReportData>> reports;
    if (!reportIds.empty()) {
        const std::string chat = _s.ActiveGame ? _s.ActiveGame->Chat().value_or("") : std::string();
        reports.emplace();
        for (const std::int32_t id : reportIds)
            reports->push_back({.MyUserId = _myUid,
                                .UserId = _reportedUid,
                                .CategoryId = id,
                                .MessageTxt = args.ComplaintMessage,
                                .ChatStr = chat});
    }
    _send = _s.MakeSend ? _s.MakeSend(std::move(reports), std::move(complaints)) : nullptr;
    if (!_send)
        return;
    if (_s.Loading)
        _s.Loading->ShowWithTimeout(LoadingTimeout, [] {});
    // Subscribed before Execute, so that an operation which finishes during that call is still
    // noticed.
    _whileSending.Add(_send->OnSucceeded, this, &ReportSectionController::OnSent);
    _whileSending.Add(_send->OnFailed, this, &ReportSectionController::OnFailed);
    // Hides the overlay and frees _send, which is what lets the user send again.
    _whileSending.Add(_send->OnCompleted, this, [this] {
        if (_s.Loading)
            _s.Loading->Hide();
        _whileSending.Clear();
        _send.reset();
    });
    // The two locals keep the controller and the operation alive through Execute, since the
    // completion handler may reset _send during the call.
    const auto pin = Self(this);
    const auto send = _send;
    send->Execute();
}

void ReportSectionController::OnSent()
{
    ShowMessage("complaint_success", PopupButtonType::Check);
    if (_view)
        _view->ClearForm();
}

void ReportSectionController::OnFailed(const ErrorPtr& error)
{
    // A missing error counts as the default type and so gets the general failure message.
    const ErrorType kind = error ? error->Type() : ErrorType::Default;
    Logger::Error("[ReportSectionController]::OnReportSendFailed: {0};{1}", EnumName(kind),
                  error ? error->ErrorMessage() : std::string());
    // Only a rejected address has a message of its own. The form is not cleared, so the user can
    // correct it and send again.
    ShowMessage(kind == ErrorType::InvalidMail ? "profile_screen_invalid_mail_warning" : "complaint_failed",
                PopupButtonType::Close);
}

void ReportSectionController::ShowMessage(const std::string& term, PopupButtonType button) const
{
    if (!_s.Popups)
        return;
    _s.Popups->CreateBasicPopup(BasicPopupModel::Builder()
                                    .SetMessage(Util::Localized(term))
                                    .SetRightButton({.Type = button, .IsDisposableOnAction = true})
                                    .WithOnTop()
                                    .Build(),
                                false);
}

// Does not cancel a report in flight: _send and its subscriptions stay, so the outcome is still
// shown after the tab has been left.
void ReportSectionController::Clear()
{
    if (_view) {
        _view->ClearForm();
        _view->SetSectionActive(false);
    }
    // The reasons go with the form; the next Show sets the category again before reading from it.
    _categories.Dispose();
    _reportedUid.clear();
    _reportedMessageId.clear();
}

} // namespace Quadrel::Core
