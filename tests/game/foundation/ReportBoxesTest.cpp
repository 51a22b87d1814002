#include "game/foundation/ui/ReportBoxes.h"

#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

namespace game {
namespace {

TEST(ReportBoxes, ABurstOfReportsIsShownOneAtATime)
{
    TestStartup startup;
    new ReportBoxes(startup.Errors);
    for (const char* report : {"first", "first", "second"})
        startup.ReportError(report);

    for (const char* expected : {"first", "second"}) {
        ASSERT_TRUE(WaitUntil([] { return VisibleWindow<QMessageBox>() != nullptr; }));
        EXPECT_EQ(VisibleWindows().size(), 1);
        EXPECT_EQ(VisibleWindow<QMessageBox>()->text(), expected);
        delete VisibleWindow<QMessageBox>();
    }
}

} // namespace
} // namespace game
