/*
 * Offers two ways to send feedback, both carried out by the `GameTester`: one sends an anonymous
 * report directly, the other brings up the feedback box.
 */
#include "Tools/Developer/DebugOptionsFeedback.h"

#include "Tools/Developer/GameTester.h"

namespace Quadrel::Tools {

using namespace Quadrel::Core;

// The tester is held by reference and must outlive the panel.
DebugOptionsFeedback::DebugOptionsFeedback(const Locator&, GameTester& tester) : _tester(tester) {}

std::vector<DebugOperation> DebugOptionsFeedback::Operations()
{
    // Both closures reach the tester through `this`, so the panel must still exist when a button
    // is pressed.
    return {{"SendAnonFeedback", [this] { _tester.SendAnonymousFeedback(); }}, {"SendFeedback", [this] {
                                                                                    // The options are listed on the
                                                                                    // tester's own panel: the box takes
                                                                                    // the list's place there rather
                                                                                    // than toggling the open panel
                                                                                    // shut.
                                                                                    if (_tester.IsActive())
                                                                                        _tester.Close();
                                                                                    // Comes after the closing, so the box opens from the
                                                                                    // same closed state whether or not the panel was
                                                                                    // showing.
                                                                                    _tester.OpenFeedback();
                                                                                }}};
}

} // namespace Quadrel::Tools
