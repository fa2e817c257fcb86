#pragma once

#include "Core/Controller/Concrete/Profile/IUserProfileSectionController.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Feedback/ReportCategories.h"
#include "Core/Model/Vip/VipGrade.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Service/Feedback/DSAReportEvent.h"
#include "Core/Service/Profile/UserProfile.h"
#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Core/View/Interface/Profile/IReportProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Core/View/Interface/Profile/IUserProfileView.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class ActiveGameModel;
class IBasicPopupManager;
class ILoadingController;
class UserModel;

/// Reporting the shown player: the reasons depend on where the profile was opened (the legal complaint form for a
/// reported chat message, the table's reasons while playing, two general ones elsewhere). Send runs the legal
/// complaint first, then one profile report for each other reason.
class ReportSectionController final : public IUserProfileSectionController, public IReportProfileListener
{
public:
    /// How long the loading overlay waits for the reports at most.
    static constexpr TimeSpan LoadingTimeout = TimeSpan::FromSeconds(7);

    /// Makes the chained report operation; the context's own unless a test gives one.
    using SendFactory = std::function<std::shared_ptr<QueueableEvent<>>(
        std::optional<std::vector<ReportData>>, std::optional<std::vector<DSAReportEvent::Complaint>>)>;

    struct Services
    {
        std::shared_ptr<ActiveGameModel> ActiveGame;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IBasicPopupManager> Popups;
        std::shared_ptr<ILoadingController> Loading;
        SendFactory MakeSend;
    };

    ReportSectionController(std::shared_ptr<IReportProfileSectionView> view, Services services);

    void Show(const UserProfile& userProfile, const UserProfileOpenData& openData,
              const ProfileViewData& currentProfileViewData) override;
    void OnUserBlocked(bool) override {}
    void Clear() override;
    void Dispose() override { _categories.Dispose(); }

    void OnReportSendPressed(const ReportButtonPressedEventArgs& args) override;
    void OnDropdownDismissed() override;

    const ReportCategories& Categories() const { return _categories; }

private:
    ReportCategoryType TypeFor(const UserProfileOpenData& openData) const;
    void OnSent();
    void OnFailed(const ErrorPtr& error);
    void ShowMessage(const std::string& term, PopupButtonType button) const;

    std::shared_ptr<IReportProfileSectionView> _view;
    Services _s;
    std::string _myUid;
    ReportCategories _categories;
    std::string _reportedUid;
    std::string _reportedMessageId;
    std::shared_ptr<QueueableEvent<>> _send;
    Subscriptions _whileSending;
};

} // namespace Quadrel::Core
