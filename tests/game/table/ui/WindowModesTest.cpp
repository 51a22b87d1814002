/*
 * Checks that the window's mode, frame, caption, menu marks and stored setting change together.
 * WindowModes runs on a plain QWidget with a real Table, so no game is needed. Start() repeats the
 * steps of a program start, and Join() changes the common play area by seating a player with a
 * screen of a given size. The tests then choose modes through the actions or let the table's
 * changes choose them.
 */
#include "game/table/ui/WindowModes.h"

#include "game/table/Table.h"
#include "platform/Units.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QAction>
#include <QScreen>
#include <QWidget>

namespace game {
namespace {

class Modes : public testing::Test {
protected:
    // The order matters: the setting and the screen are in place before WindowModes is built, the
    // caption is connected before the first one can be sent, and the play area is measured before
    // the mode is started.
    void Start(const QString& storedMode, int virtualWidth = 640)
    {
        startup.Settings.SetText("WindowMode", storedMode);
        startup.Screen = ScreenMetrics::For(window.screen()->size(), virtualWidth);
        modes.emplace(window, startup, table);
        QObject::connect(&*modes, &WindowModes::CaptionChanged, [this](const QString& text) { status = text; });
        table.MyPlayAreaWidth = PixelsToTwips(modes->MeasurePlayArea().width());
        table.CalcPlayArea();
        modes->Start(false);
    }

    // Takes pixels for readable tests and converts them, because the table counts in twips.
    void Join(int seat, const QSize& pixels)
    {
        Participant who;
        who.Width = PixelsToTwips(pixels.width());
        who.Height = PixelsToTwips(pixels.height());
        table.LoadSpectator(seat, who);
    }

    TestStartup startup;
    Table table{startup};
    QWidget window;
    // Declared after the window and the table, so that it is destroyed before both.
    std::optional<WindowModes> modes;
    QString status;
};

TEST_F(Modes, EachModeHasItsFrameCaptionAndSetting)
{
    Start("3");
    // With nobody else joined, the play area mode starts on the full screen.
    EXPECT_TRUE(window.isFullScreen());
    Join(0, {700, 500});
    modes->SetConnectionText("Connected");

    // Each row names the action, the setting it must store and whether the window keeps its title
    // bar. The last row repeats full screen, since triggering a checked action again must not
    // uncheck it.
    const std::tuple<QAction*, QString, bool> cases[] = {
        {modes->mnuMainFullscreenTitlebar, "2", true},  {modes->mnuMainPlayArea, "3", true},
        {modes->mnuMainFullscreenStartbar, "5", false}, {modes->mnuMainWindowed, "4", true},
        {modes->mnuMainFullscreen, "0", false},         {modes->mnuMainFullscreen, "0", false},
    };
    for (const auto& [action, stored, titled] : cases) {
        action->trigger();
        SCOPED_TRACE(stored);
        EXPECT_EQ(startup.Settings.Text("WindowMode"), stored);
        EXPECT_EQ(status, "Tavrune - 700x500 - Version 1.3.507 - Connected");
        // Without a frame the title is empty, yet the caption is still signalled to whoever shows
        // it elsewhere.
        EXPECT_EQ(window.windowTitle(), titled ? status : "");
        EXPECT_EQ(window.windowFlags().testFlag(Qt::FramelessWindowHint), !titled);
        EXPECT_TRUE(window.isVisible());
        for (const QAction* other : modes->findChildren<QAction*>())
            EXPECT_EQ(other->isChecked(), other == action) << other->objectName();
    }
}

TEST_F(Modes, TheWindowedPlaceSurvivesTheOtherModes)
{
    Start("4");
    const QRect place(40, 60, 500, 400);
    window.setGeometry(place);
    table.UnloadAll();
    EXPECT_EQ(modes->Mode(), WindowMode::Windowed);
    // Passes through two other modes, so that moving from one to the next must not overwrite the
    // place remembered on leaving the windowed one.
    modes->Choose(WindowMode::FullScreen);
    modes->Choose(WindowMode::Titlebar);
    modes->Choose(WindowMode::Windowed);
    EXPECT_EQ(window.geometry(), place);
}

TEST_F(Modes, ThePlayAreaModeFollowsWhoJoinsButNeverPopsUp)
{
    startup.Options.OptionsDefaultPlayarea = true;
    Start("0");
    // The default option turns the stored full screen into the play area mode as soon as someone
    // joins.
    Join(0, {700, 500});
    EXPECT_EQ(modes->Mode(), WindowMode::PlayArea);
    EXPECT_EQ(window.size(), QSize(700, 500));
    // Without them the table is as large as the screen, but the window must leave room for its title bar.
    table.UnloadSpectator(0);
    EXPECT_EQ(modes->Mode(), WindowMode::PlayArea);
    EXPECT_LT(window.height(), window.screen()->availableGeometry().height());
    Join(0, {700, 500});

    // There is no notification area here, so the window must stay within reach.
    startup.Options.MinimizeToTray = true;
    modes->mnuMainMinimize->trigger();
    // The common area takes the smaller of each side: 700x500 and 640x550 give 640x500. The
    // caption must follow while the window stays minimised.
    Join(1, {640, 550});
    EXPECT_TRUE(window.isMinimized() && window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Tavrune - 640x500 - Ver. 1.3.507");

    emit modes->TrayIcon.LDblClick();
    EXPECT_EQ(modes->Mode(), WindowMode::Windowed);
    EXPECT_FALSE(window.isMinimized() || modes->mnuMainMinimize->isChecked());
}

TEST_F(Modes, APlayAreaWiderThanOursNeedsTheWholeScreen)
{
    // Wide enough for a width in twips that 16 bits could not hold.
    Start("4", 2400);
    // At the usual 15 twips to a pixel, 2400 pixels make 36000, above the 16-bit limit of 32767.
    table.CalcPlayArea();
    EXPECT_EQ(modes->Mode(), WindowMode::FullScreen);
    EXPECT_FALSE(modes->mnuMainWindowed->isVisible());
    EXPECT_THAT(status, HasText("Tavrune - 2400x"));

    // The smaller screen shrinks the common area until it fits a window, so the windowed mode is
    // offered again.
    Join(0, {700, 500});
    EXPECT_TRUE(modes->mnuMainWindowed->isVisible());
}

} // namespace
} // namespace game
