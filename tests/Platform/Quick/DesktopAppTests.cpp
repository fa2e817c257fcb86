#include "Platform/Quick/DesktopApp.h"
#include "Platform/Quick/QuickTest.h"

#include <QQuickWindow>

#include <cstdlib>

namespace {

TEST(DesktopAppTest, AWindowDrawsWhatItWasAskedForInTheSamePassOfTheEventLoop)
{
    // Qt reads its settings once, with its first window: the program is started afresh for this test alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Platform::ChooseQtDefaults();
            GuiApplication();
            QQuickWindow window;
            window.resize(64, 64);
            window.show();
            QCoreApplication::processEvents();
            EventCounter requests(QEvent::UpdateRequest);
            window.installEventFilter(&requests);
            window.requestUpdate();
            QCoreApplication::processEvents();
            std::exit(requests.Count == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
