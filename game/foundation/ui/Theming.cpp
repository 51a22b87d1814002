/*
 * Gives the controls of a window the colours and fonts of the theme. ApplyTheme makes a Dresser,
 * which goes through the direct children, chooses a treatment by widget class and partly by object
 * name, and descends only through what it treats as a panel. Colours are written into each
 * control's palette, and captions get their font from FitButtonFont, which shrinks it to the room
 * there is. Object names therefore matter: renaming a control can change how it looks.
 */
#include "game/foundation/ui/Theming.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"
#include "platform/Units.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>

#include <algorithm>

namespace game {
namespace {

constexpr int kSmallestFittedSize = 5;

// A guess at a character's width, in twips for each point of the font's size.
constexpr int kButtonCharacterWidth = 12;
constexpr int kLabelCharacterWidth = 11;

bool NameHas(const QWidget& widget, const char* part)
{
    return widget.objectName().contains(part, Qt::CaseInsensitive);
}

bool NameBegins(const QWidget& widget, const char* prefix)
{
    return widget.objectName().startsWith(prefix, Qt::CaseInsensitive);
}

template <typename... Kinds>
bool IsA(const QWidget& widget)
{
    // True if the widget is of one of the kinds or derives from it.
    return (... || qobject_cast<const Kinds*>(&widget));
}

QColor Between(const QColor& a, const QColor& b)
{
    // Whole-number halves: 0 and 255 give 127.
    return {(a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2};
}

// The palette roles of a surface and of the text on it.
struct Surface {
    QPalette::ColorRole Back;
    QPalette::ColorRole Fore;
};

// Kinds of widgets draw with different pairs of roles, so a colour set in the wrong pair would not
// show.
constexpr Surface kPlain{QPalette::Window, QPalette::WindowText};
constexpr Surface kField{QPalette::Base, QPalette::Text};
constexpr Surface kRaised{QPalette::Button, QPalette::ButtonText};

// The characters that must fit side by side.
qsizetype CaptionLength(const QWidget& control)
{
    // A caption that wraps needs no fixed width. The length 0 keeps FitButtonFont from shrinking
    // it. A widget without this property counts as not wrapping.
    if (control.property("wordWrap").toBool())
        return 0;

    // A group box keeps its caption in another property. Only the longest line counts: "Yes" above
    // "Cancel" gives 6.
    const QString caption = control.property(IsA<QGroupBox>(control) ? "title" : "text").toString();
    qsizetype longest = 0;
    for (const QString& line : caption.split('\n'))
        longest = std::max(longest, line.size());
    return longest;
}

void GreyOut(QTextDocument& document)
{
    QTextCharFormat grey;
    grey.setForeground(kQuietHistoryColor);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    // This replaces the whole character format, so bold type and font sizes go along with the old
    // colours.
    all.setCharFormat(grey);
}

// Dresses the controls of one window.
class Dresser {
public:
    Dresser(const QWidget& form, const Startup& startup)
        : m_startup(startup)
        , m_theme(startup.Theme)
        , m_onTable(NameHas(form, "Main"))
    {
    }

    void DressChildren(const QWidget& parent) const
    {
        // Only direct children, since Dress decides whether to go deeper. A control that is
        // skipped here therefore keeps all that it holds out of the theme too.
        for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !control->property(kUnthemedProperty).toBool())
                Dress(*control);
        }
    }

    void Fill(QWidget& control, ThemeRole role) const
    {
        QPalette palette = control.palette();
        palette.setColor(QPalette::Window, m_theme.Color(role));
        control.setPalette(palette);
        // A plain widget does not paint its own background, so the colour alone would not show.
        control.setAutoFillBackground(true);
    }

private:
    using enum ThemeRole;

    void Dress(QWidget& control) const
    {
        // The order matters: a QTableView is also a QAbstractItemView and would be dressed as a
        // list if that were asked first.
        if (IsA<QAbstractButton, QTabBar>(control))
            DressButton(control);
        else if (auto* grid = qobject_cast<QTableView*>(&control))
            DressGrid(*grid);
        else if (IsA<QAbstractItemView>(control))
            DressList(control);
        else if (IsA<QLineEdit, QAbstractSpinBox, QComboBox, QTextEdit, QPlainTextEdit>(control))
            DressTextBox(control);
        else
            DressPanel(control);
    }

    // Whatever shows a caption or a picture, and may hold further controls.
    void DressPanel(QWidget& control) const
    {
        // The name is asked before the class, so a label named "pic..." is filled as a picture and
        // gets no caption font.
        if (NameBegins(control, "pic") || NameBegins(control, "img"))
            DressPicture(control);
        else if (IsA<QGroupBox>(control))
            DressCaption(control, Frame, LabelText);
        else if (IsA<QLabel>(control))
            DressLabel(control);
        DressChildren(control);
    }

    void DressPicture(QWidget& picture) const
    {
        // Off the table every picture without "Card" in its name is filled; on it, only those that
        // also have "Left".
        if (!NameHas(picture, "Card") && (!m_onTable || NameHas(picture, "Left")))
            Fill(picture, Picture);
    }

    void DressLabel(QWidget& label) const
    {
        // On the table labels keep their fonts, and those without a filled background are left as
        // they are.
        if (!m_onTable)
            DressCaption(label, LabelBG, LabelText);
        else if (label.autoFillBackground() && !NameHas(label, "Card") && !NameHas(label, "Player"))
            Paint(label, kPlain, LabelBG, LabelText);
    }

    void DressButton(QWidget& button) const
    {
        // These are buttons by class but lie flat on the window, so they are dressed like labels.
        if (IsA<QCheckBox, QRadioButton>(button)) {
            DressCaption(button, LabelBG, ButtonText);
            return;
        }
        Paint(button, kRaised, Button, ButtonText);
        FitButtonFont(button, m_startup);
    }

    void DressCaption(QWidget& control, ThemeRole back, ThemeRole fore) const
    {
        Paint(control, kPlain, back, fore);
        // Makes the control draw with the very roles that Paint has just set, whatever roles it
        // had before.
        control.setBackgroundRole(kPlain.Back);
        control.setForegroundRole(kPlain.Fore);
        control.setAutoFillBackground(true);
        FitButtonFont(control, m_startup);
    }

    void DressList(QWidget& list) const
    {
        // On the table a list keeps its colours and takes only the font.
        if (!m_onTable)
            Paint(list, kField, TextBG, Text);
        list.setFont(m_theme.TextFont);
    }

    void DressTextBox(QWidget& box) const
    {
        if (NameHas(box, "lbl")) {
            Paint(box, kField, LabelBG, LabelText);
            box.setFont(m_theme.ButtonFont);
            return;
        }
        Paint(box, kField, TextBG, Text);
        // The style draws a closed list as a button.
        if (IsA<QComboBox>(box))
            Paint(box, kRaised, TextBG, Text);
        box.setFont(m_theme.TextFont);

        // Colours that were chosen for the old background may be unreadable on the new one.
        auto* document = box.findChild<QTextDocument*>();
        if (document && NameBegins(box, "rich"))
            GreyOut(*document);
    }

    void DressGrid(QTableView& grid) const
    {
        Paint(grid, kField, Back, ButtonText);
        // Paint starts from the palette the grid has now, so this second call keeps the cell
        // colours set by the first.
        Paint(grid, kPlain, BG, ButtonText);
        grid.setFont(m_theme.GridFont);

        QFont underlined = m_theme.GridFont;
        underlined.setUnderline(true);
        for (QHeaderView* header : {grid.horizontalHeader(), grid.verticalHeader()}) {
            Paint(*header, kRaised, Col, ButtonText);
            header->setFont(underlined);
        }
    }

    void Paint(QWidget& control, Surface surface, ThemeRole back, ThemeRole fore) const
    {
        const QColor faded = Between(m_theme.Color(back), m_theme.Color(fore));
        QPalette palette = control.palette();
        palette.setColor(surface.Back, m_theme.Color(back));
        palette.setColor(surface.Fore, m_theme.Color(fore));
        // The calls above set the colour for every state, so the one for disabled controls has to
        // come after them.
        palette.setColor(QPalette::Disabled, surface.Fore, faded);
        if (surface.Back == QPalette::Base)
            palette.setColor(QPalette::PlaceholderText, faded);
        control.setPalette(palette);
    }

    const Startup& m_startup;
    const ThemeValues& m_theme;
    bool m_onTable;
};

} // namespace

void PrepareForm(QWidget& form, const Startup& startup)
{
    // The texts come first, since a button's font is fitted to its caption.
    TranslateForm(form, startup.Language);
    if (startup.Theme.UseThemes)
        ApplyTheme(form, startup);
}

void ApplyTheme(QWidget& form, const Startup& startup)
{
    if (!startup.Theme.ThemeLoaded && !NameHas(form, "frmTheme") && !NameHas(form, "frmDataEnv"))
        return;

    const Dresser dresser(form, startup);
    dresser.DressChildren(form);
    dresser.Fill(form, ThemeRole::BG);
}

void FitButtonFont(QWidget& control, const Startup& startup)
{
    // A layout makes room for a caption, up to the control's limit.
    const double width = control.testAttribute(Qt::WA_LaidOut) ? control.maximumWidth() : control.width();
    const int characterWidth =
        NameHas(control, "cmd") || NameHas(control, "chk") ? kButtonCharacterWidth : kLabelCharacterWidth;
    const qsizetype twipsPerPoint = CaptionLength(control) * characterWidth;

    // Starts from the control's present size, not the theme font's. A second call starts from the
    // shrunk size, so the font does not grow back when a caption gets shorter.
    int size = QFontInfo(control.font()).pointSize();
    // Ten characters on a "cmd" button need 120 twips for each point. With 1200 twips of room, 12
    // points need 1440 and 11 need 1320, so the size ends at 10.
    while (size > kSmallestFittedSize && size * twipsPerPoint > PixelsToTwips(width))
        --size;

    QFont font = startup.Theme.ButtonFont;
    font.setPointSize(std::max(size, kSmallestFittedSize));
    control.setFont(font);
}

} // namespace game
