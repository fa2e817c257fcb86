#pragma once

#include "Member.h"

namespace Sandbox {

/// A seat filler with chips of its own. It hears nothing: the table asks its brain for moves (see `BotBrain`).
class Bot final : public Member
{
public:
    Bot(std::int64_t uid, std::string name, std::int64_t chips) : Member(uid, std::move(name)), _chips(chips) {}

    bool IsBot() const override { return true; }
    bool IsConnected() const override { return true; }
    std::int64_t Chips() const override { return _chips; }
    void AddChips(std::int64_t delta) override { _chips += delta; }
    std::int64_t TotalExperience() const override { return _experience; }
    void RecordHand(std::int64_t experience, const HandOutcome&) override { _experience += experience; }
    void Send(const Json&) override {}

private:
    std::int64_t _chips;
    std::int64_t _experience = 0;
};

} // namespace Sandbox
