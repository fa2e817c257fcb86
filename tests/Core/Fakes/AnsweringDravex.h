/*
 * Stands in for the experiment service with answers that are ready before they are asked for: a
 * test fills the map through Assign, and Asked counts the requests.
 */
#pragma once

#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"

namespace Quadrel::Core::Testing {

/// An experiment service that answers every request at once with the assignments the test set.
class AnsweringDravex final : public Corvane::Services::DravexServiceBase
{
public:
    // The query is ignored, so a test sees all its assignments whatever was requested.
    Task<Corvane::Services::AssignmentsResult> Assignments(Corvane::Services::DravexAssignmentsQuery) override
    {
        ++Asked;
        return Task<Corvane::Services::AssignmentsResult>::FromResult(Corvane::Services::AssignmentsResult(Assigned));
    }
    Task<Corvane::Services::LogEventsResult> LogEvents(std::vector<std::optional<Corvane::Services::DravexEvent>>,
                                                       std::optional<Corvane::Services::Vyid>,
                                                       Corvane::Services::DravexEnvironment,
                                                       std::optional<std::string>) override
    {
        // Logging ends as cancelled, so callers meet a task that yields no result.
        return Task<Corvane::Services::LogEventsResult>::Canceled();
    }

    void Assign(std::string name, std::string variant, std::initializer_list<std::pair<std::string, std::string>> vars)
    {
        Corvane::Services::StringMap map;
        for (const auto& [key, value] : vars)
            map.Set(key, value);
        // Assigning a name again replaces its earlier variant. The name is copied, not moved,
        // because both the key and the result need it.
        Assigned.insert_or_assign(
            name, Corvane::Services::DravexAssignmentResult(name, std::move(variant), std::move(map), std::nullopt));
    }

    Corvane::Services::AssignmentsResult::Map Assigned;
    int Asked = 0;
};

} // namespace Quadrel::Core::Testing
