#pragma once

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Feedback/ReportCategories.h"
#include "Core/Model/Vip/VipGrade.h"
#include "Core/Service/Feedback/FeedbackEvents.h"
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

/// What the profile popup was opened with: the profile, the tab to open on, the chat message being reported, and
/// for the user's own profile the VIP level and grade.
struct UserProfileOpenData
{
    UserProfile Profile;
    ProfileTab TabName = ProfileTab::Statics;
    std::optional<std::string> ReportedMessageId;
    std::optional<VipLevel> CurrentVipLevel;
    std::optional<Quadrel::Core::UserVipInfo> UserVipInfo;
};

/// One section of the profile popup: shown with the profile when its tab is chosen, told when the shown player is
/// blocked, and cleared as the popup closes.
class IUserProfileSectionController : public IDisposable
{
public:
    virtual void Show(const UserProfile& userProfile, const UserProfileOpenData& openData,
                      const ProfileViewData& currentProfileViewData) = 0;
    virtual void OnUserBlocked(bool isBlocked) = 0;
    virtual void Clear() = 0;
};

/// Games played, games won and the win percentage.
class StatisticsSectionController final : public IUserProfileSectionController
{
public:
    explicit StatisticsSectionController(std::shared_ptr<IStatisticProfileSectionView> view) : _view(std::move(view)) {}

    void Show(const UserProfile& userProfile, const UserProfileOpenData&, const ProfileViewData&) override;
    void OnUserBlocked(bool) override {}
    void Clear() override;
    void Dispose() override {}

    /// Wins over games, at least one game.
    static float WinRatio(std::int64_t wins, std::int64_t games);

private:
    std::shared_ptr<IStatisticProfileSectionView> _view;
};

/// The user's own progress towards the next level, and the VIP grade's level-up bonus.
class LevelSectionController final : public IUserProfileSectionController
{
public:
    explicit LevelSectionController(std::shared_ptr<ILevelProfileSectionView> view) : _view(std::move(view)) {}

    void Show(const UserProfile& userProfile, const UserProfileOpenData& openData, const ProfileViewData&) override;
    void OnUserBlocked(bool) override {}
    void Clear() override;
    void Dispose() override {}

private:
    std::shared_ptr<ILevelProfileSectionView> _view;
};

class IAchievementInfoProvider;
class IAchievementSpriteProvider;

/// The player's achievements by grade: those completed or started, and how many of each grade there are.
class AchievementsSectionController final : public IUserProfileSectionController
{
public:
    AchievementsSectionController(std::shared_ptr<IAchievementSectionView> view,
                                  std::shared_ptr<IAchievementInfoProvider> achievements,
                                  std::shared_ptr<IAchievementSpriteProvider> sprites);

    void Show(const UserProfile& userProfile, const UserProfileOpenData&, const ProfileViewData&) override;
    void OnUserBlocked(bool) override {}
    void Clear() override;
    void Dispose() override { _disposed = true; }

    /// The rows and the (completed, total) counts by grade of one profile.
    static std::pair<std::map<AchievementType, std::vector<AchievementStatus>>,
                     std::map<AchievementType, std::pair<int, int>>>
    Rows(const UserProfile& profile, const std::map<AchievementType, std::vector<Achievement>>& catalogue);

private:
    std::shared_ptr<IAchievementSectionView> _view;
    std::shared_ptr<IAchievementInfoProvider> _achievements;
    std::shared_ptr<IAchievementSpriteProvider> _sprites;
    bool _disposed = false;
};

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
    static constexpr int LoadingTimeoutSeconds = 7;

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
