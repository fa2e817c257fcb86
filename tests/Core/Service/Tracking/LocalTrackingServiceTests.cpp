/*
 * Checks the stack of open pages behind LocalTrackingService: opening pushes, closing acts on the
 * top page, and paths are read from the top downwards but written bottom first. The service does
 * not keep pages alive, so a test can destroy one while its entry is still on the stack.
 */
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;

namespace {

class Page final : public ITrackable
{
public:
    explicit Page(std::string name) : _name(std::move(name)) {}
    std::string TrackingName() const override { return _name; }

private:
    std::string _name;
};

class LocalTrackingServiceTest : public LoopTest
{
protected:
    std::shared_ptr<LocalTrackingService> _tracking = New<LocalTrackingService>();
    std::shared_ptr<Page> _lobby = New<Page>("L"), _profile = New<Page>("P"), _rules = New<Page>("R");
};

TEST_F(LocalTrackingServiceTest, PathsReadTheTopOfTheStack)
{
    EXPECT_EQ(_tracking->GetActivePath(1), "");
    // With nothing open the parent is an empty optional, while the active path is an empty string.
    EXPECT_FALSE(_tracking->GetParentPath());
    for (const auto& page : {_lobby, _profile, _rules})
        _tracking->PageOpened(page);
    EXPECT_EQ(_tracking->GetActivePath(1), "R");
    EXPECT_EQ(_tracking->GetActivePath(2), "P/R");
    // A depth beyond the stack is cut to what is open: 10 gives the three names.
    EXPECT_EQ(_tracking->GetActivePath(10), "L/P/R");
    EXPECT_EQ(_tracking->GetParentPath(), "P");
}

TEST_F(LocalTrackingServiceTest, OnlyTheTopPageCloses)
{
    for (const auto& page : {_lobby, _profile, _rules})
        _tracking->PageOpened(page);
    _tracking->PageClosed(_profile);
    EXPECT_EQ(_tracking->GetActivePath(10), "L/P/R");
    _tracking->PageClosed(_rules);
    _tracking->PageOpened(_lobby);
    _tracking->PageClosed(_lobby);
    // The stack was L/P/L. Closing L is allowed because L is on top, yet the bottom entry is the
    // one removed.
    EXPECT_EQ(_tracking->GetActivePath(10), "P/L") << "the older of two openings goes";
    _tracking->Clear();
    EXPECT_EQ(_tracking->GetActivePath(10), "");
}

TEST_F(LocalTrackingServiceTest, APageThatIsGoneIsSkippedAndDropped)
{
    auto popup = New<Page>("X");
    _tracking->PageOpened(_lobby);
    _tracking->PageOpened(popup);
    _tracking->PageOpened(_rules);
    // Drops the last reference to the page without closing it, so its entry stays behind with no
    // page.
    popup.reset();
    EXPECT_EQ(_tracking->GetActivePath(10), "L/R");
    _tracking->PageClosed(_rules);
    EXPECT_EQ(_tracking->GetActivePath(1), "") << "the gone page is on top, and names nothing";
    _tracking->PageOpened(_profile);
    // Were the dead entry still counted, the parent of P would be the nameless page instead of L.
    EXPECT_EQ(_tracking->GetParentPath(), "L");
}

} // namespace
