/*
 * Checks that reported errors appear in message boxes one at a time, wait for other boxes and
 * outlive the dialog they came from. A box opens some time after ReportError, so the tests wait
 * for it with ShownBox, which gives null if none appears.
 */
#include "game/foundation/ui/ReportBoxes.h"

#include "common/ui/Prompts.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

namespace game {
namespace {

QMessageBox* ShownBox()
{
    return WaitUntil([] { return VisibleWindow<QMessageBox>() != nullptr; }) ? VisibleWindow<QMessageBox>() : nullptr;
}

TEST(ReportBoxes, ABurstOfReportsIsShownOneAtATime)
{
    TestStartup startup;
    new ReportBoxes(startup.Errors);
    // The repeated "first" gets no box of its own: three reports make two boxes.
    for (const char* report : {"first", "first", "second"})
        startup.ReportError(report);

    for (const char* expected : {"first", "second"}) {
        QMessageBox* box = ShownBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(VisibleWindows().size(), 1);
        EXPECT_EQ(box->text(), expected);
        // The next report appears only once this box is gone.
        delete box;
    }
}

// The reviewers saw a report's box go with the box that came next, and another one beside it.
TEST(ReportBoxes, AReportWaitsForTheBoxesThatFollowItAndOutlivesTheDialogItCameFrom)
{
    TestStartup startup;
    new ReportBoxes(startup.Errors);
    startup.ReportError("element missing");
    DialogScript user;
    QStringList shownWithIt;
    // Runs while ShowMessage blocks, so it lists the windows open at that moment. Accepting the
    // box lets ShowMessage return.
    user.On<QMessageBox>([&](QMessageBox& next) {
        for (QWidget* window : VisibleWindows())
            shownWithIt << window->windowTitle();
        next.accept();
    });
    ShowMessage(nullptr, {"next box of the same import", "Import"});
    EXPECT_THAT(shownWithIt, testing::ElementsAre("Import"));
    QMessageBox* box = ShownBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "element missing");
    delete box;

    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    // Unlike exec, show returns at once, so the report can be made while the dialog is open.
    dialog.show();
    startup.ReportError("not saved");
    box = ShownBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(QApplication::activeModalWidget() == box) << "it takes input over the dialog";
    dialog.close();
    // Gives a box that closes along with the dialog the chance to do so before the check.
    QApplication::processEvents();
    EXPECT_TRUE(box->isVisible());
    EXPECT_THAT(startup.Reports, testing::ElementsAre("element missing", "not saved"));
    delete box;
}

} // namespace
} // namespace game
