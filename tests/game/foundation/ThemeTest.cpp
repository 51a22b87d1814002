/*
 * Checks that a colour theme survives saving and loading, that hand-written theme files are read
 * leniently, and that theme and screen scale reach the controls of a window. The fixture's theme
 * belongs to its TestStartup, so ApplyTheme() sees whatever a test loads or sets by hand. Sampler
 * supplies a window to apply it to, and its object name matters, since some windows are treated
 * differently.
 */
#include "common/ui/Controls.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Theming.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace game {
namespace {

class Theme : public testing::Test {
protected:
    void Load(const QStringList& lines)
    {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(WriteLines(theme.ThemePath, lines));
        theme.LoadTheme();
    }

    // Every role in a colour of its own.
    void UseDistinctColors()
    {
        // Role 1 becomes (20, 235, 8), for example. Red reaches 240 at role 12 and would pass 255
        // at role 13, so this works for at most 13 roles.
        for (int role = 0; role < kThemeRoles; ++role)
            theme.Colors[ThemeRole(role)] = QColor(20 * role, 255 - 20 * role, 7 + role);
        // Set by hand, as no file is read here and ordinary windows stay unthemed without a loaded
        // theme.
        theme.CustomText = theme.ThemeLoaded = true;
    }

    TestStartup startup;
    Modthemes& theme = startup.Theme;
};

TEST_F(Theme, ASavedThemeComesBackWholeInAnotherProgramFolder)
{
    UseDistinctColors();
    theme.GridFont = *ParseFontDescription("Courier|11|True|False|True|False");
    // The name holds a colon, which also parts key from value in the file, so a line may only be
    // split at its first one. The path comes back under the other program's folder, so it can't be
    // stored as an absolute one.
    theme.Background = startup.File("images/felt: green.jpg");
    theme.ButtonStyle = 6;
    ASSERT_TRUE(theme.SaveTheme(startup.File("Themes/mine.rgb")));

    TestStartup other;
    other.Theme.ThemePath = startup.Settings.Text("ThemePath");
    other.Theme.LoadTheme();
    EXPECT_TRUE(other.Theme.ThemeLoaded);
    EXPECT_EQ(other.Theme.Background, other.File("images/felt: green.jpg"));
    EXPECT_TRUE(other.Theme.Colors == theme.Colors);
    EXPECT_EQ(other.Theme.ToLines(other.File("images") + '/'), *ReadLines(theme.ThemePath));
    EXPECT_THAT(*ReadLines(theme.ThemePath),
                testing::IsSupersetOf({"-HScrollRedBack-:20", "-cmdButtonStyle:6", "-chkCustomtxt:1", "-END-"}));
}

TEST_F(Theme, AFailedSaveKeepsThePathInForce)
{
    const QString before = theme.ThemePath;
    // Language.dat is a file, so nothing can be created beneath it. Neither the path in use nor
    // the stored one may change when the save fails.
    EXPECT_FALSE(theme.SaveTheme(startup.File("db/Language.dat/inside.rgb")));
    EXPECT_EQ(theme.ThemePath, before);
    EXPECT_FALSE(startup.Settings.Find("ThemePath"));
}

TEST_F(Theme, HandMadeFiles)
{
    // 192 is the red in force when no line applies. Keys match in either case but need both
    // dashes, and "-END" without its last dash does not end the file. An unknown key or a short
    // font line is passed over and 300 is cut to 255, but a value that is no number, or an empty
    // key, stops the reading: what came before stays and ThemeLoaded is false.
    const struct {
        QStringList Lines;
        int Red;
        bool Loaded;
    } cases[] = {
        {{"-hscrollredback-:1"}, 1, true},
        {{"-HScrollRedBack:1", "HScrollRedBack-:2"}, 192, true},
        {{"-end-", "-HScrollRedBack-:1"}, 192, true},
        {{"-END", "-unknown:x", "-txtGridFont:Arial|9", "-HScrollRedBack-:300"}, 255, true},
        {{"-HScrollRedBack-:1", "-HScrollRedCol-:x", "-HScrollRedBack-:2"}, 1, false},
        {{"-", "-HScrollRedBack-:1"}, 192, false},
        {{"-:1", "-HScrollRedBack-:1"}, 192, false},
    };
    for (const auto& [lines, red, loaded] : cases) {
        // Without the reset a red left by the case before, such as 255, could show where 192 is
        // expected.
        ASSERT_TRUE(theme.ResetTheme());
        theme.LoadTheme();
        Load(lines);
        EXPECT_EQ(theme.Colors[ThemeRole::Back].red(), red) << lines.join(' ');
        EXPECT_EQ(theme.ThemeLoaded, loaded) << lines.join(' ');
    }
}

TEST_F(Theme, OlderSettingsFillTheGapsOfAFile)
{
    // The older settings separate font parts by commas, the file by bars. A font named in the file
    // wins over the setting, and its size of 8.25 becomes 8.
    startup.Settings.SetText("GridFont", "Courier,12,false,false,false,false");
    startup.Settings.SetText("ButtonFont", "Courier,12,false,false,false,false");
    startup.Settings.SetText("Background", "/old.jpg");
    Load({"-txtButtonFont:Serif|8.25|False|True|False|False"});
    EXPECT_EQ(FontDescription(theme.GridFont), "Courier|12|False|False|False|False");
    EXPECT_EQ(FontDescription(theme.ButtonFont), "Serif|8|False|True|False|False");
    EXPECT_EQ(theme.Background, "/old.jpg");
}

TEST_F(Theme, AFontNameWithACommaIsSavedWhole)
{
    // Splitting at commas, as the older settings need, would cut this name after "Grid".
    Load({"-txtGridFont:Grid, Narrow|9|False|False|False|False"});
    EXPECT_EQ(FontDescription(theme.GridFont), "Grid, Narrow|9|False|False|False|False");
}

// A window with one control of each kind.
struct Sampler : QWidget {
    explicit Sampler(const QString& name)
    {
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        // The controls exist by now, because member initialisers run before the constructor's
        // body. Adding them to a layout makes them children of the window, which then deletes
        // them.
        for (QWidget* control : std::initializer_list<QWidget*>{Frame, Box, Combo, List, Grid, History, Check, Picture})
            layout->addWidget(control);
        (new QVBoxLayout(Frame))->addWidget(Label);
        Frame->layout()->addWidget(Button);
    }

    QGroupBox* Frame = new QGroupBox;
    QLabel* Label = new QLabel;
    QPushButton* Button = new QPushButton;
    QLineEdit* Box = new QLineEdit;
    QComboBox* Combo = new QComboBox;
    QListWidget* List = new QListWidget;
    QTableWidget* Grid = new QTableWidget(1, 1);
    QTextEdit* History = Named<QTextEdit>("richChat", "<font color=red>red</font>");
    QCheckBox* Check = new QCheckBox;
    QFrame* Picture = Named<QFrame>("picIcon");
};

QColor Shown(const QWidget* control, QPalette::ColorRole role)
{
    return control->palette().color(role);
}

TEST_F(Theme, ReachesEveryKindOfControl)
{
    using enum ThemeRole;
    UseDistinctColors();
    Sampler form("frmSample");
    ApplyTheme(form, startup);

    const std::tuple<QWidget*, QPalette::ColorRole, ThemeRole> expected[] = {
        {&form, QPalette::Window, BG},
        {form.Frame, QPalette::Window, Frame},
        {form.Label, QPalette::Window, LabelBG},
        {form.Label, QPalette::WindowText, LabelText},
        {form.Button, QPalette::Button, Button},
        {form.Check, QPalette::WindowText, ButtonText},
        {form.Box, QPalette::Text, Text},
        {form.Combo, QPalette::Button, TextBG},
        {form.List, QPalette::Base, TextBG},
        {form.Grid, QPalette::Base, Back},
        {form.Grid->horizontalHeader(), QPalette::Button, Col},
        {form.History, QPalette::Base, TextBG},
        {form.Picture, QPalette::Window, Picture},
    };
    for (const auto& [control, paletteRole, role] : expected)
        EXPECT_EQ(Shown(control, paletteRole), theme.Colors[role]) << control->metaObject()->className();
    EXPECT_TRUE(form.Grid->horizontalHeader()->font().underline());
    EXPECT_EQ(form.Label->font().family(), theme.ButtonFont.family());
    // The text marked red in the history is shown in a grey that is none of the theme's colours.
    EXPECT_THAT(form.History->toHtml(), HasText("#c8c8c8;\">red"));
}

TEST_F(Theme, SparesTheTablesOwnLooksAndNeedsAFileForOrdinaryWindows)
{
    Sampler dialog("frmOptions");
    Sampler browser("frmDataEnv");
    ApplyTheme(dialog, startup);
    ApplyTheme(browser, startup);
    // With no theme loaded the ordinary dialog keeps Qt's own palette, while frmDataEnv is
    // coloured all the same.
    EXPECT_EQ(dialog.Box->palette(), QLineEdit().palette());
    EXPECT_EQ(Shown(browser.Box, QPalette::Base), Qt::black);

    UseDistinctColors();
    Sampler table("frmMain");
    ApplyTheme(table, startup);
    // The list in frmMain takes the theme's font but not its colours; the untouched dialog serves
    // as the measure.
    EXPECT_EQ(Shown(table.List, QPalette::Base), Shown(dialog.List, QPalette::Base));
    EXPECT_EQ(table.List->font().family(), theme.TextFont.family());
    EXPECT_FALSE(table.Label->autoFillBackground() || table.Picture->autoFillBackground());
}

TEST_F(Theme, AButtonFontShrinksOnlyWhereNoLayoutMakesRoom)
{
    Sampler form("frmSample");
    // A child of the form that is in no layout, unlike form.Button. Both get the same text, font
    // and size, so only the layout can account for the different results.
    QPushButton* placed = Named<QPushButton>("cmdPlaced", &form);
    for (QPushButton* button : {placed, form.Button}) {
        button->setText("Ten letter");
        button->setFont(QFont("Liberation Sans", 12));
        button->resize(67, 20);
        FitButtonFont(*button, startup);
    }
    EXPECT_EQ(placed->font().pointSize(), 8);
    EXPECT_EQ(form.Button->font().pointSize(), 12);

    form.Label->setText(QString("A paragraph wraps instead. ").repeated(9));
    form.Label->setWordWrap(true);
    form.Label->setFixedWidth(200);
    FitButtonFont(*form.Label, startup);
    EXPECT_EQ(form.Label->font().pointSize(), form.font().pointSize());
}

TEST_F(Theme, ASmallScreenShrinksControlsAndTheirFonts)
{
    startup.Screen = ScreenMetrics::For({576, 400}, 1152);
    QWidget form;
    auto* search = Named<QGroupBox>("fraSearch", &form);
    auto* combo = new QComboBox(&form);
    auto* cost = Named<QLabel>("lblCardCost", &form);
    // A fixed size sets the limits that Qt holds a widget's geometry to, so these must shrink as
    // well for the label to get to 100 by 20.
    cost->setFixedSize(200, 40);
    for (QWidget* control : std::initializer_list<QWidget*>{search, combo, cost}) {
        control->setGeometry(100, 60, 200, 40);
        control->setFont(QFont("Liberation Sans", 20));
        ApplyFormLayout(*control, startup);
    }
    // At half scale the search frame keeps its position and halves its size, the combo box keeps
    // its height, and the label halves throughout.
    EXPECT_EQ(search->geometry(), QRect(100, 60, 100, 20));
    EXPECT_EQ(combo->geometry(), QRect(50, 30, 100, 40));
    EXPECT_EQ(cost->geometry(), QRect(50, 30, 100, 20));
    EXPECT_EQ(combo->font().pointSize(), 7);
    EXPECT_EQ(cost->font().pointSize(), 10);
}

} // namespace
} // namespace game
