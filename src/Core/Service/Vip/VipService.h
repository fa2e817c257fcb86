#pragma once

#include "Core/Service/Vip/FetchVipEvent.h"
#include "Core/Service/Vip/IVipService.h"
#include "Runtime/DateTime.h"
#include "Runtime/TimeSpan.h"

#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IWebService;
class ITrackService;
class UserModel;

/// Keeps the grade table and the player's VIP state in memory, adds points locally right after a gain so the
/// progress can show before the next fetch, and sends the VIP analytics events. Stores nothing on the device.
class VipService final : public IVipService
{
public:
    static constexpr TimeSpan CacheExpiryDuration = TimeSpan::FromSeconds(30);

    VipService(std::shared_ptr<IWebService> webService, std::shared_ptr<UserModel> userModel,
               std::shared_ptr<ITrackService> trackService);
    explicit VipService(const Pellacor::ServiceLocating::IServiceLocator& locator);

    Event<UserVipInfo, bool, std::optional<VipProgress>, std::optional<VipProgress>>& OnUserProgress() override
    {
        return _onUserProgress;
    }
    Event<std::optional<UserVipInfo>, std::optional<VipLevel>>& OnVipDataReady() override { return _onVipDataReady; }
    std::int64_t ConsumablePoint() const override { return _consumablePoint; }
    Task<> GetVipData(bool forceUpdate) override;
    std::optional<VipLevel> GetCurrentLevel() const override;
    std::optional<VipLevel> GetNextLevel() const override;
    std::optional<VipProgress> GetProgressData() const override;
    void AddVipPoint(std::int64_t amount, const std::string& vipSource) override;
    std::optional<UserVipInfo> GetCurrentVipInfo() const override;
    void ClearConsumablePoints() override { _consumablePoint = 0; }
    std::optional<std::vector<std::optional<VipLevel>>> GetAllLevels() const override;
    void TrackVipButtonClickedEvent(const std::string& source) override;
    void TrackVipEligibleEvent() override;
    void TrackVipCenterSeenEvent(const std::string& source) override;
    void TrackFaqSeenEvent() override;
    /// The awaiting callers see a cancelled task, and the killed fetch's answer is ignored when it comes.
    void KillVipDataRequest() override;

private:
    bool IsVipDataValid() const;
    void OnRequestCompleted(std::uint64_t fetch, const FetchVipEvent::FetchVipEventResult& result);
    void Track(std::string kingdom, std::string phylum, std::string className, std::string family = {});
    std::string GradeText() const;

    std::shared_ptr<IWebService> _webService;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<ITrackService> _trackService;
    std::optional<TaskCompletionSource<>> _requestTask;
    /// Numbers the fetches; only the answer of the latest one that was not killed is taken.
    std::uint64_t _fetchCount = 0;
    std::uint64_t _liveFetch = 0;
    std::optional<std::vector<std::optional<VipLevel>>> _vipLevels;
    bool _isRequestSuccess = false;
    std::int64_t _userCurrentPoint = 0;
    std::optional<VipGradeType> _userCurrentLevel;
    DateTime _lastRequestTime = DateTime::MinValue();
    std::int64_t _consumablePoint = 0;
    Event<UserVipInfo, bool, std::optional<VipProgress>, std::optional<VipProgress>> _onUserProgress;
    Event<std::optional<UserVipInfo>, std::optional<VipLevel>> _onVipDataReady;
};

} // namespace Quadrel::Core
