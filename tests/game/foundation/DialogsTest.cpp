#include "common/ui/frmLanguage.h"
#include "game/foundation/ui/frmAbout.h"
#include "game/foundation/ui/frmOptions.h"
#include "game/foundation/ui/frmSelectFolder.h"
#include "game/foundation/ui/frmTheme.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

namespace game {
namespace {

void Click(const QWidget& window, const QString& name)
{
    // click() runs the button's handlers before it returns and does nothing on a disabled button.
    Find<QAbstractButton>(window, name).click();
}

// Builds a reply that picks a path in a file dialog. The path is captured by value because the
// reply runs later, when the dialog opens.
std::function<void(QFileDialog&)> Choose(const QString& path)
{
    return [path](QFileDialog& picker) {
        // The name belongs to the line edit inside Qt's own file dialog, so this does not work
        // with a native one.
        Find<QLineEdit>(picker, "fileNameEdit").setText(path);
        // QFileDialog makes accept protected while it is public in QDialog. The call is virtual,
        // so the file dialog's version still runs.
        static_cast<QDialog&>(picker).accept();
    };
}

class OptionsDialog : public testing::Test {
protected:
    OptionsDialog()
    {
        // Saving needs a picture folder, so the tests start with folders filled in and can leave
        // them alone.
        startup.SetOption(&GameOptions::MainDir, startup.File("catalogue"));
        startup.SetOption(&GameOptions::ImageDir, startup.File("db"));
    }

    frmOptions& Open()
    {
        // emplace destroys the dialog before it and builds one from the current options, so
        // references to earlier widgets are no longer valid after a call.
        dialog.emplace(startup, nullptr).show();
        return *dialog;
    }

    void Type(const QString& box, const QString& text) { Find<QLineEdit>(*dialog, box).setText(text); }
    // Reads the options afresh from the settings, so it can differ from startup.Options when a
    // change was not saved.
    GameOptions Stored() const { return GameOptions::Read(startup.Settings, startup.Folder); }

    // Declared before the dialog, which refers to it, so that it is destroyed after it.
    TestStartup startup;
    std::optional<frmOptions> dialog;
};

TEST_F(OptionsDialog, EveryControlReachesItsOwnSettingAndComesBack)
{
    // Each row gives the text stored after one click, so it also fixes the starting state: a "0"
    // means that the box was ticked. The last two rows share one key, and the 3 of the second has
    // to replace the 5 of the first.
    const std::tuple<QString, QString, QString> switches[] = {
        {"chkShowTooltips", "Tooltips", "0"},
        {"chkShowCounters", "Counters", "0"},
        {"chkLowerFront", "ZOrder", "1"},
        {"chkSizeToPlayArea", "DefaultPlayArea", "1"},
        {"chkVirtualResLimit", "ResolutionLimit", "1"},
        {"chkLandStack", "SeparateLands", "1"},
        {"chkCut", "CutDeck", "1"},
        {"chkSplitShuffle", "SplitShuffle", "1"},
        {"chkDownloadMissing", "Download", "1"},
        {"chkDownloadPicturesFromInternet", "DownloadFromInternet", "1"},
        {"chkWriteLog", "MakeLog", "0"},
        {"chkEnableSounds", "EnableSounds", "1"},
        {"chkUseAdvancedLog", "UseAdvancedLog", "True"},
        {"chkTimeStampChat", "TimeStampChat", "True"},
        {"chkCheckPubIP", "CheckPublicIP", "True"},
        {"chkServerInfo", "MakeServerInfoFile", "True"},
        {"chkDisableDisconnectPopup", "DisconnectSetting", "5"},
        {"optRemoveTray", "DisconnectSetting", "3"},
    };
    for (const auto& [control, key, value] : switches) {
        // A new dialog is opened for each control and shows what the previous rounds saved.
        Click(Open(), control);
        Click(*dialog, "cmdSave");
        EXPECT_EQ(startup.Settings.Text(key), value) << control;
    }

    QMap<QString, QString> boxes = {{"txtCDImagePath", "CDImageDir"},
                                    {"txtSearchPath", "SearchDir"},
                                    {"TxtDecksPath", "DecksPath"},
                                    {"TxtPredif1", "Sentence1"},
                                    {"TxtPredif2", "Sentence2"}};
    for (const QString sound :
         {"Active", "Chat", "Combat", "Defence", "Slap", "HandToGrave", "Phase", "Reset", "Shuffle"})
        boxes.insert("txtSound" + sound, "Sound" + sound);
    Open();
    // The text names its box, so two boxes that write each other's key would be noticed. The comma
    // checks that such a value comes back whole and not as a list.
    for (const QString& box : boxes.keys())
        Type(box, "typed, into " + box);
    Type("txtDefaultLife", "40");
    // The list goes in steps of five minutes and its position is what gets stored, so 60 minutes
    // become 12.
    Find<QComboBox>(*dialog, "cmbSIInterval").setCurrentText("60 Minutes");
    Find<QComboBox>(*dialog, "cmbIPChecker").setCurrentText("http://127.0.0.1/");
    Click(*dialog, "cmdSave");

    for (const auto& [box, key] : boxes.asKeyValueRange())
        EXPECT_EQ(startup.Settings.Text(key), "typed, into " + box);
    EXPECT_EQ(Stored().DefaultLife, 40);
    EXPECT_EQ(Stored().ServerInfoInterval, 12);
    EXPECT_EQ(Stored().IPAddressSite, "http://127.0.0.1/");
    // Saving has to bring the live options and the stored ones to the same state.
    EXPECT_TRUE(Stored() == startup.Options);
}

TEST_F(OptionsDialog, UnusableValuesKeepThoseInForce)
{
    // Both numbers go straight into the live options, past the dialog's lists. Saving with the
    // lists untouched must leave them as they are instead of putting another entry in their place.
    startup.Options.VirtualWidth = 1400;
    startup.Options.ServerInfoInterval = 99;
    Open();
    Type("txtDefaultLife", "plenty");
    Click(*dialog, "cmdSave");

    // A life total that is not a number does not hold up the saving; the dialog closes and the 20
    // in force stays.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(startup.Options.VirtualWidth, 1400);
    EXPECT_EQ(startup.Options.ServerInfoInterval, 99);
    EXPECT_EQ(startup.Options.DefaultLife, 20);
}

TEST_F(OptionsDialog, WithoutAPictureFolderNothingIsSavedButTheSliderHasActed)
{
    Click(Open(), "chkCut");
    Type("txtImagePath", "");
    // One key press moves the slider a step, from 3 to 2, and the live option follows at once.
    QTest::keyClick(&Find<QSlider>(*dialog, "sldVerbose"), Qt::Key_Left);
    DialogScript user;
    user.Answer(QMessageBox::Ok);
    Click(*dialog, "cmdSave");
    // The missing folder brings up a message, and the dialog stays open for a correction.
    EXPECT_TRUE(dialog->isVisible());

    Click(*dialog, "cmdCancel");
    EXPECT_FALSE(startup.Options.OptionsCutDeck);
    // Cancelling drops the ticked box but does not take back the slider's step, which holds for
    // this run while the settings still say 3.
    EXPECT_EQ(startup.Options.MessageLevel, 2);
    EXPECT_EQ(Stored().MessageLevel, 3);
}

TEST_F(OptionsDialog, AnotherCatalogueIsOpenedAndOneThatFailsEndsTheProgram)
{
    // Marks the first catalogue, so that its absence later shows that the database now reads the
    // other file.
    ASSERT_TRUE(startup.Db.Execute("INSERT INTO tlkpCardSets (CardSetName) VALUES ('Old')"));
    ASSERT_TRUE(CopyFile(startup.File("db/empty.mdb"), startup.File("other/mystral.mdb")));
    DialogScript user;
    // The picker answers the first click. The Ok is meant for the message about the folder that
    // cannot be opened, and opening the good catalogue must not use it up.
    user.On<QFileDialog>(Choose(startup.File("other/mystral.mdb"))).Answer(QMessageBox::Ok);
    Click(Open(), "cmdDatabasePath");
    Click(*dialog, "cmdSave");
    EXPECT_EQ(Stored().MainDir, startup.File("other"));
    EXPECT_EQ(startup.Db.DbLookup("SELECT Count(*) FROM tlkpCardSets WHERE CardSetName = 'Old'"), "0");

    // Open() builds a new dialog, so the spy has to be attached to that one.
    const QSignalSpy failed(&Open(), &frmOptions::Failed);
    Type("txtDatabasePath", "/nowhere");
    Click(*dialog, "cmdSave");
    EXPECT_EQ(failed.size(), 1);
    EXPECT_THAT(user.Texts(), testing::ElementsAre(HasText("/nowhere")));
}

TEST_F(OptionsDialog, AnotherWidthOrLanguageOffersARestart)
{
    const auto pick = [](int language) {
        return [language](frmLanguage& picker) {
            // Languages are numbered from 1 and list rows from 0.
            Find<QListWidget>(picker, "lstLanguages").setCurrentRow(language - 1);
            Click(picker, "cmdOK");
        };
    };
    DialogScript user;
    user.Answer(QMessageBox::No);
    Find<QComboBox>(Open(), "cmbVRes").setCurrentText("1600");
    Click(*dialog, "cmdSave");
    EXPECT_EQ(Stored().VirtualWidth, 1600);
    EXPECT_FALSE(startup.RestartOnExit);

    const QSignalSpy restart(&Open(), &frmOptions::RestartRequested);
    // Choosing English, the language already in use, must not ask anything. One Yes is therefore
    // enough for both clicks, and the restart is requested once.
    user.On<frmLanguage>(pick(kEnglish)).On<frmLanguage>(pick(kGerman)).Answer(QMessageBox::Yes);
    Click(*dialog, "cmdLanguage");
    Click(*dialog, "cmdLanguage");
    EXPECT_EQ(restart.size(), 1);
    EXPECT_TRUE(startup.RestartOnExit);
    // The question already appears in the language just chosen, and so do the labels of the open
    // dialog.
    EXPECT_EQ(user.Texts().last(), ShippedTexts(kGerman).GetLangText(8038));
    EXPECT_EQ(Find<QPushButton>(*dialog, "cmdLanguage").text(), ShippedTexts(kGerman).GetLangText(8112));
    // The change of language leaves a translator on the application object, which would outlive
    // this test and translate the texts of later ones.
    delete qApp->findChild<QTranslator*>();
}

TEST_F(OptionsDialog, TheIntervalIsPickedFromItsListAloneAndFollowsTheLanguage)
{
    startup.Options.ServerInfoInterval = 2;
    auto& list = Find<QComboBox>(Open(), "cmbSIInterval");
    // Typing on the closed list must not jump to an entry, so position 2 stays.
    QTest::keyClicks(&list, "5 N");
    EXPECT_EQ(list.currentIndex(), 2);
    list.showPopup();
    // The same holds for the open list. Had the 5 jumped to the five-minute entry at position 1,
    // the arrow key would end at 2 and not at 3.
    QTest::keyClicks(list.view(), "5");
    QTest::keyClick(list.view(), Qt::Key_Down);
    QTest::keyClick(list.view(), Qt::Key_Return);
    EXPECT_EQ(list.currentIndex(), 3);

    DialogScript user;
    user.On<frmLanguage>([](frmLanguage& picker) {
        Find<QListWidget>(picker, "lstLanguages").setCurrentRow(kGerman - 1);
        Click(picker, "cmdOK");
    });
    user.Answer(QMessageBox::No);
    Click(*dialog, "cmdLanguage");
    // The first entry has a text of its own; the others are made from one text and their minutes,
    // 15 for position 3.
    EXPECT_EQ(list.itemText(0), ShippedTexts(kGerman).GetLangText(20004));
    EXPECT_EQ(list.itemText(3), ShippedTexts(kGerman).GetLangText(20005, 15));
    Click(*dialog, "cmdSave");
    // Writing the entries anew in another language must keep the position, or another interval
    // would be saved.
    EXPECT_EQ(Stored().ServerInfoInterval, 3);
    delete qApp->findChild<QTranslator*>();
}

TEST_F(OptionsDialog, TheFolderPickerYieldsTheHighlightedFolder)
{
    QDir(startup.File("db")).mkpath("pictures/large");
    // The tree is filled over time, so the item is looked up repeatedly until it exists. Clicks go
    // to the viewport because visualItemRect is given in its coordinates.
    const auto clickOn = [](frmSelectFolder& picker, const QString& name, bool twice) {
        auto& list = Find<QTreeWidget>(picker, "dirDirectory");
        const auto item = [&] { return list.findItems(name, Qt::MatchRecursive).value(0); };
        ASSERT_TRUE(WaitUntil(item));
        const QPoint place = list.visualItemRect(item()).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place);
        if (twice)
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place);
    };
    DialogScript user;
    user.On<frmSelectFolder>([&](frmSelectFolder& picker) {
        // The double click opens the folder, which brings its subfolder "large" into the tree for
        // the next click.
        clickOn(picker, "pictures", true);
        clickOn(picker, "large", false);
        Click(picker, "cmdOKButton");
    });
    Click(Open(), "cmdImagePath");
    // Cancelling after another folder was highlighted must leave the box with the path from the
    // first round.
    user.On<frmSelectFolder>([&](frmSelectFolder& picker) {
        clickOn(picker, "db", false);
        Click(picker, "cmdCancelButton");
    });
    Click(*dialog, "cmdImagePath");
    EXPECT_EQ(Find<QLineEdit>(*dialog, "txtImagePath").text(), startup.File("db/pictures/large"));
}

class ThemeEditor : public testing::Test {
protected:
    ThemeEditor() { editor.show(); }

    QScrollBar& Bar(const QString& name) { return Find<QScrollBar>(editor, "HScroll" + name); }

    TestStartup startup;
    // Built from startup, which must therefore be declared above it; the spy below likewise needs
    // the theme to exist.
    frmTheme editor{startup, nullptr};
    QSignalSpy changed{&startup.Theme, &Modthemes::Changed};
    DialogScript user;
};

TEST_F(ThemeEditor, PreviewsAtOnceAndSavesForTheNextRun)
{
    Bar("RedBG").setValue(200);
    // One bar changes one channel: red becomes 200 while green and blue keep 104 and 147.
    EXPECT_EQ(editor.palette().color(QPalette::Window), QColor(200, 104, 147));
    user.On<QColorDialog>([](QColorDialog& chooser) {
        chooser.setCurrentColor({1, 2, 3});
        chooser.accept();
    });
    Click(editor, "cmdTextBGPickColor");
    EXPECT_EQ(Find<QLineEdit>(editor, "Text1").palette().color(QPalette::Base), QColor(1, 2, 3));
    Click(editor, "chkUseThemes");
    Find<QComboBox>(editor, "cmdButtonStyle").setCurrentIndex(3);

    // The first file dialog is rejected, so the first OK must save nothing and leave the editor
    // open. The second gets a bare name, which has to end up in the Themes folder with the ending
    // .rgb.
    user.On<QFileDialog>(&QDialog::reject).On<QFileDialog>(Choose("mine"));
    Click(editor, "CmdOK");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(startup.Settings.Find("UseThemes"));
    Click(editor, "CmdOK");
    EXPECT_FALSE(editor.isVisible());
    // The previews do not emit Changed; it comes once, with the saving.
    EXPECT_EQ(changed.size(), 1);

    // A second Startup on the same folder and settings plays the next run, so these values can
    // only come from what was written.
    Startup next(startup.Folder, startup.SettingsPath());
    next.Theme.LoadTheme();
    EXPECT_EQ(next.Theme.ThemePath, startup.File("Themes/mine.rgb"));
    EXPECT_TRUE(next.Theme.UseThemes && next.Theme.ThemeLoaded);
    EXPECT_EQ(next.Theme.Colors[ThemeRole::BG].red(), 200);
    EXPECT_EQ(next.Theme.ButtonStyle, 3);
}

TEST_F(ThemeEditor, CancelDiscardsEvenWhatTheFileDoesNotHold)
{
    // Copies just the values of the theme, to be compared after the editor has changed them.
    const ThemeValues before = startup.Theme;
    Bar("BlueButton").setValue(99);
    Click(editor, "chkCustomtxt");
    // Escape rejects the dialog and counts as cancelling. The previewed values go back without a
    // signal.
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_TRUE(startup.Theme.Values() == before);
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(ThemeEditor, LoadShowsAFileAndDefaultRemovesTheDefaultOne)
{
    const QString path = startup.File("Themes/default.rgb");
    // The two lines write their keys differently, one with a closing dash and one without, and
    // both have to be read. Values the file does not name keep their defaults, such as 174 for
    // RedPicture.
    ASSERT_TRUE(WriteLines(path, {"-HScrollGreenBG-:7", "-cmdButtonStyle:1"}));
    user.On<QFileDialog>(Choose(path));
    Click(editor, "cmdLoad");
    EXPECT_EQ(Bar("GreenBG").value(), 7);
    EXPECT_EQ(Bar("RedPicture").value(), 174);
    // Loading shows the file in the editor but does not yet store it as the chosen theme.
    EXPECT_FALSE(startup.Settings.Find("ThemePath"));

    Click(editor, "cmdDefault");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Bar("GreenBG").value(), 104);
    EXPECT_EQ(Find<QComboBox>(editor, "cmdButtonStyle").currentIndex(), 0);
    EXPECT_EQ(startup.Settings.Text("UseThemes"), "False");
    EXPECT_TRUE(editor.isVisible());
}

// Stands in for the desktop's browser and mail program.
class Desktop : public QObject {
    Q_OBJECT

public:
    QList<QUrl> Opened;

    Desktop()
    {
        // Qt calls the handler by its name, which is why Open is a slot and the class needs the
        // moc file included at the end.
        for (const char* scheme : {"file", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }

    ~Desktop() override
    {
        // The handlers apply to the whole application and would otherwise still point to this
        // object after it is gone.
        for (const char* scheme : {"file", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

public slots:
    void Open(const QUrl& url) { Opened.append(url); }
};

TEST(AboutBox, ShowsOnlyLinksThatLeadSomewhere)
{
    const TestStartup startup;
    // Chat is present but empty, and TavruneCom is not named at all; neither may get a label.
    ASSERT_TRUE(WriteLines(startup.File("db/Links.ini"), {"Chat=", "Forum=https://forum.example/", "Mail=us@example"}));
    const frmAbout box(startup, nullptr);
    EXPECT_FALSE(box.findChild<QLabel*>("lblChat") || box.findChild<QLabel*>("lblTavruneCom"));

    Desktop desktop;
    for (const char* link : {"lblBy", "lblReadMe", "lblForum", "lblMailMe"})
        QTest::mouseClick(&Find<QLabel>(box, link), Qt::LeftButton);
    // Four labels are clicked but three addresses open, since one of the first two is not a link.
    // The space in the mail's subject has to arrive as %20.
    EXPECT_EQ(desktop.Opened, QList({QUrl::fromLocalFile(startup.File("tavrune.htm")), QUrl("https://forum.example/"),
                                     QUrl("mailto:us@example?subject=Tavrune%201.3.507")}));
    // A file address can be formed for a file that does not exist, so its presence is checked
    // separately.
    EXPECT_TRUE(QFile::exists(startup.File("tavrune.htm")));
}

} // namespace
} // namespace game

#include "DialogsTest.moc"
