#pragma once

#include "Core/Service/Legal/ILegalDataProvider.h"

namespace Quadrel::Core::Testing {

/// The privacy state and portal addresses as a test sets them; each address request is counted and answers at once
/// unless `Pending` holds it.
class FakeLegalData final : public ILegalDataProvider
{
public:
    GdprState GetGdprState() const override { return State; }
    void InitializeLegalData(std::string, std::string, std::string, std::int32_t status) override
    {
        State = status == 2 ? GdprState::Suspended : status == 0 ? GdprState::None : GdprState::Deleted;
        _initialized.Raise();
    }
    Task<std::string> GetAccountDeleteUrl() override { return Answer(DeleteUrl); }
    Task<std::string> GetDataRequestUrl() override { return Answer(DataRequestUrl); }
    Event<>& OnGdprDataInitialized() override { return _initialized; }
    CcpaState GetCcpaState() const override { return Ccpa; }
    Task<std::string> GetCcpaUrl() override { return Answer(CcpaUrl); }

    GdprState State = GdprState::None;
    CcpaState Ccpa = CcpaState::None;
    std::string DeleteUrl = "https://privacy.example/delete";
    std::string DataRequestUrl = "https://privacy.example/request";
    std::string CcpaUrl = "https://privacy.example/ccpa";
    /// When set, every address request waits for it.
    std::optional<TaskCompletionSource<std::string>> Pending;
    int Asked = 0;

private:
    Task<std::string> Answer(const std::string& url)
    {
        ++Asked;
        return Pending ? Pending->GetTask() : Task<std::string>::FromResult(url);
    }
    Event<> _initialized;
};

} // namespace Quadrel::Core::Testing
