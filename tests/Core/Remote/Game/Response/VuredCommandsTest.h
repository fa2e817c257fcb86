#pragma once

#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Vured/IVuredPopupService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "HandlerTest.h"
#include "Runtime/Handle.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

// Notes each popup by a short word. The error code is kept for the entry, but the chip amount is
// not, and the two callbacks of the "too good" popup are not run.
class RecordingVuredPopups final : public IVuredPopupService
{
public:
    void ShowEnterErrorPopup(int errorCode) override { Shown.push_back(Format("enter {0}", errorCode)); }
    void ShowClosedTablePopup() override { Shown.push_back("closed"); }
    void ShowVuredEndInfoPopup() override { Shown.push_back("end"); }
    void ShowOutOfChipsPopup(std::int64_t) override { Shown.push_back("chips"); }
    void ShowTooGoodPopup(std::function<void()>, std::function<void()>) override { Shown.push_back("too good"); }
    void ShowGenericErrorPopup() override { Shown.push_back("generic"); }
    void SetContext(Handle<IContext>) override {}

    std::vector<std::string> Shown;
};

// Records the three times it is given and stays Passive whatever they say. It raises no ticks
// itself.
class RecordingSchedule final : public IVuredTimeManager
{
public:
    VuredState State() const override { return VuredState::Passive; }
    const std::string& TimeLeft() const override { return _text; }
    void SetTimeData(std::int64_t currentEnd, std::int64_t upComingStart, std::int64_t upComingEnd) override
    {
        Calls.push_back(Format("{0} {1} {2}", currentEnd, upComingStart, upComingEnd));
    }
    Event<const std::string&>& OnVuredTick() override { return _tick; }
    Event<VuredState>& OnVuredTickEnd() override { return _tickEnd; }

    std::vector<std::string> Calls;

private:
    // Kept as members because the getters return references, which must stay valid after the call.
    std::string _text;
    Event<const std::string&> _tick;
    Event<VuredState> _tickEnd;
};

class VuredCommandsTest : public HandlerTest
{
protected:
    VuredCommandsTest()
    {
        Services->Add<VuredModel>(Vured);
        Services->Add<VuredTileHelper>(VuredTiles);
        Services->Add<IVuredPopupService>(VuredPopups);
        Services->Add<IVuredTimeManager>(Schedule);
    }

    // Built from the Prefs and Game of HandlerTest, so model and helper work on the objects the
    // tests can see.
    std::shared_ptr<VuredModel> Vured = New<VuredModel>(Prefs);
    std::shared_ptr<VuredTileHelper> VuredTiles = New<VuredTileHelper>(Game);
    std::shared_ptr<RecordingVuredPopups> VuredPopups = New<RecordingVuredPopups>();
    std::shared_ptr<RecordingSchedule> Schedule = New<RecordingSchedule>();
};

} // namespace Quadrel::Core::Testing
