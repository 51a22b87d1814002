/*
 * Checks the theme from both ends: the lines of its file, read into the live theme of the globals,
 * and the editor that previews, saves, loads and discards it. File, colour and font choosers are
 * answered by handlers queued before the click that opens them. The fixture's theme is a
 * reference, so a reload shows in it at once.
 */
#include "chat/foundation/Utilities.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/frmAbout.h"
#include "chat/foundation/ui/frmTheme.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/TestGlobals.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace testing;

namespace chat {
namespace {

struct Theme : Test {
    TestGlobals globals;
    Modthemes& theme = globals->Theme;

    void Load(const QStringList& lines)
    {
        ASSERT_TRUE(WriteLines(globals->Settings.ThemePath, lines));
        globals->LoadTheme();
    }
};

// Makes a handler that picks the given path. The path is copied, since the handler runs later,
// when the chooser opens.
std::function<void(QFileDialog&)> Choose(const QString& path)
{
    return [path](QFileDialog& chooser) {
        Find<QLineEdit>(chooser, "fileNameEdit").setText(path);
        // The chooser's own accept is protected, so the call goes through the base class; being
        // virtual, it still runs the chooser's.
        static_cast<QDialog&>(chooser).accept();
    };
}

TEST_F(Theme, TheShippedFileIsWhatTheEditorWouldWrite)
{
    const QStringList lines = theme.ToLines();
    EXPECT_EQ(lines, *ReadLines(globals->Settings.ThemePath));
    ASSERT_EQ(lines.size(), 69);
    EXPECT_THAT(lines[3], HasText("-ChatTextColor-19:"));
    EXPECT_THAT(lines[42], HasText("-ChatTextFont-1:"));
    EXPECT_THAT(lines[43], HasText("-HScrollBlueLabelText-:"));
}

TEST_F(Theme, WhatAFileLacksOrGarblesIsBuiltIn)
{
    // The theme file below has no button font, so this stored one is used.
    globals->Store.SetText("Orlisk/Chat/Settings/ButtonFont", "Old,12,true,false,false,false");
    // Tags match in either case and 300 is held to 255. Lines that lack a dash of their tag are
    // skipped, as are text colour 20 and value 16, which leaves the operator's built-in 2. A font
    // with too few parts is dropped; 8.25 points become 8 and 1 counts as true. What follows -end-
    // has no effect.
    Load({"-HSCROLLREDBACK-:300", "-HScrollRedBG:1", "-", "HScrollRedText-:9", "-ChatTextColor-19:12",
          "-ChatTextColor-20:1", "-ChatTextColor-2:16", "-txtGridFont-:Short|9|True|True",
          "-ChatTextFont-4:Mono|8.25|False|1|False|False", "-end-", "-chkCustomtxt-:1"});

    Modthemes expected;
    expected.ThemeColors[ThemeRole::Back].setRed(255);
    EXPECT_EQ(theme.ThemeColors, expected.ThemeColors);
    EXPECT_EQ(theme.ChatTextColor(TextType::Info2), 12);
    EXPECT_EQ(theme.ChatTextColor(TextType::Operator), 2);
    EXPECT_EQ(theme.GridFont, expected.GridFont);
    EXPECT_EQ(FontDescription(theme.ButtonFont), "Old|12|True|False|False|False");
    EXPECT_EQ(FontDescription(theme.ChatTextFont(TextType::ServerNotice)), "Mono|8|False|True|False|False");
    EXPECT_EQ(theme.Color(ThemeRole::Text), QColor(Qt::white));
}

TEST_F(Theme, ALineIsReadUpToItsTagAndItsValueUpToAColon)
{
    // The text after a closed tag is ignored and the value ends at the next colon, so the results
    // are 5, 6 and 8. The last line has no valid tag and leaves the 8.
    theme.ReadLines({"-ChatTextColor-3-x:5", "-ChatTextColor-4:6:7", "-HScrollRedBack-9-9:8", "--HScrollRedBack:9"});
    EXPECT_EQ(theme.ChatTextColor(TextType::Voice), 5);
    EXPECT_EQ(theme.ChatTextColor(TextType::ServerNotice), 6);
    EXPECT_EQ(theme.ThemeColors[ThemeRole::Back].red(), 8);
}

TEST_F(Theme, WindowsArePaintedOnlyWithThemesOnAndAFile)
{
    const auto isPainted = [&] {
        const frmAbout box(*globals, nullptr);
        return Find<QPushButton>(box, "cmdOK").palette().button().color() == theme.Color(ThemeRole::Button);
    };
    EXPECT_FALSE(isPainted());
    globals->ChatKey().SetBoolean("UseThemes", true);
    globals->LoadTheme();
    EXPECT_TRUE(isPainted());
    QFile::remove(globals->Settings.ThemePath);
    globals->LoadTheme();
    EXPECT_FALSE(isPainted());
}

TEST_F(Theme, ACaptionShrinksWhereItsButtonMayNotGrow)
{
    // Twelve letters fit at 8 points, 13 need 7, and 99 stop at 7 too: the caption shrinks by no
    // more than that.
    for (const auto& [length, size] : {std::pair{12, 8}, {13, 7}, {99, 7}}) {
        QPushButton button(QString(length, u'x'));
        button.setObjectName("cmdOK");
        button.setFixedWidth(80);
        button.setFont(QFont("Serif", 8));
        FitButtonFont(button, theme);
        EXPECT_EQ(button.font().pointSize(), size) << length;
    }
}

TEST_F(Theme, TheEditorPreviewsAndSavesColoursAndFonts)
{
    frmTheme editor(*globals, nullptr);
    editor.show();
    Find<QCheckBox>(editor, "chkUseThemes").setChecked(true);
    Find<QScrollBar>(editor, "HScrollRedBG").setValue(7);
    EXPECT_EQ(editor.palette().window().color().red(), 7);

    auto& sample = Find<QLineEdit>(editor, "ChatText15");
    QTest::mouseClick(&sample, Qt::LeftButton);
    QTest::mouseClick(&Find<QLineEdit>(editor, "txtColor4"), Qt::LeftButton);
    EXPECT_EQ(sample.palette().text().color(), ColorTable[4]);

    DialogScript user;
    user.On<QFontDialog>([](QFontDialog& chooser) {
        chooser.setCurrentFont(QFont("Liberation Serif", 14));
        chooser.accept();
    });
    // Sent to the window at the sample's place, so that the click takes the way a real one does.
    QTest::mouseClick(editor.windowHandle(), Qt::RightButton, {}, sample.mapTo(&editor, sample.rect().center()));
    user.On<QColorDialog>([](QColorDialog& chooser) {
        QColorDialog::setCustomColor(3, QColor(0, 200, 0));
        chooser.setCurrentColor(QColor(1, 2, 3));
        chooser.accept();
    });
    Find<QPushButton>(editor, "cmdTextBGPickColor").click();
    // The path has no suffix; the saved file gets one, as the check on Mine.OrlTheme shows.
    user.On<QFileDialog>(Choose(globals.Files.File("Themes/Mine")));
    Find<QPushButton>(editor, "CmdOK").click();
    EXPECT_FALSE(editor.isVisible());

    // A second set of globals has seen none of the edits, so the colours and the font checked
    // below came from the file.
    TestGlobals other;
    other->Settings.ThemePath = globals->ChatKey().GetRegValue("ThemePath");
    other->LoadTheme();
    EXPECT_THAT(other->Settings.ThemePath, HasText("Mine.OrlTheme"));
    EXPECT_EQ(other->Theme.ChatTextColor(TextType::Nick), 4);
    EXPECT_EQ(other->Theme.ChatTextFont(TextType::Nick).pointSize(), 14);
    EXPECT_EQ(other->Theme.Color(ThemeRole::TextBG), QColor(1, 2, 3));
    EXPECT_TRUE(theme.UseThemes);
    // A colour takes four bytes, so number 3 starts at 12: red 0, green 200 (C8), blue 0 and a
    // zero.
    EXPECT_EQ(globals->ChatKey().GetRegValue("CustomColors").mid(12, 4), QString::fromLatin1("\0\xC8\0\0", 4));
}

TEST_F(Theme, AFailedSaveStoresNothingAndCancelDiscardsTheEdits)
{
    const QStringList before = theme.ToLines();
    frmTheme editor(*globals, nullptr);
    editor.show();
    Find<QScrollBar>(editor, "HScrollRedBG").setValue(7);

    DialogScript user;
    user.On<QFileDialog>(Choose(globals.Files.File("Ignore.lst/below a file"))).Answer(QMessageBox::Ok);
    Find<QPushButton>(editor, "CmdOK").click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(globals->ChatKey().GetRegValue("ThemePath") + globals->ChatKey().GetRegValue("UseThemes"), "");

    editor.close();
    EXPECT_EQ(theme.ToLines(), before);
}

TEST_F(Theme, LoadLastsForTheRunAndDefaultIsFinal)
{
    const QString other = globals.Files.File("Themes/Other.OrlTheme");
    ASSERT_TRUE(WriteLines(other, {"-HScrollRedBG-:99"}));
    globals->ChatKey().SetBoolean("UseThemes", true);
    frmTheme editor(*globals, nullptr);
    const auto& red = Find<QScrollBar>(editor, "HScrollRedBG");

    DialogScript user;
    user.On<QFileDialog>(Choose(other));
    Find<QPushButton>(editor, "cmdLoad").click();
    EXPECT_EQ(red.value(), 99);
    // Loading changes the theme at hand but not the stored path.
    EXPECT_EQ(globals->ChatKey().GetRegValue("ThemePath"), "");

    Find<QPushButton>(editor, "cmdDefault").click();
    EXPECT_EQ(red.value(), 23);
    // Default cannot be taken back by leaving the editor: themes stay off and the default file is
    // gone, while the loaded file remains.
    editor.reject();
    EXPECT_FALSE(theme.UseThemes || QFile::exists(globals->DefaultThemePath()));
    EXPECT_TRUE(QFile::exists(other));
}

} // namespace
} // namespace chat
