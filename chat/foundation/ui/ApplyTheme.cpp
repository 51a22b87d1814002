/*
 * Colours a form's controls through their palettes and fonts. PaintTheme starts PaintChildren,
 * which walks down the widget tree and lets PaintControl choose a look by widget class. Where
 * PaintControl returns false the walk goes on into that widget's children; the inner widgets of a
 * control it has painted are not visited. ApplyTheme only puts the check of the theme switches in
 * front.
 */
#include "chat/foundation/ui/ApplyTheme.h"

#include "chat/foundation/Modthemes.h"
#include "platform/Units.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>

namespace chat {
namespace {

constexpr int kSmallestFontSize = 7;
constexpr float kDisabledOpacity = 0.45F;

// qobject_cast also accepts subclasses, so a test for a base class has to come after those for its
// special cases.
template <typename... Kinds>
bool IsAnyOf(const QWidget& control)
{
    return (... || qobject_cast<const Kinds*>(&control));
}

void SetColors(QWidget& control, std::initializer_list<QPalette::ColorRole> backgrounds, const QColor& background,
               std::initializer_list<QPalette::ColorRole> foregrounds = {}, const QColor& foreground = Qt::black)
{
    QColor faded = foreground;
    faded.setAlphaF(kDisabledOpacity);

    // Starting from the present palette keeps the roles that are not listed.
    QPalette palette = control.palette();
    for (const QPalette::ColorRole role : backgrounds)
        palette.setColor(role, background);
    for (const QPalette::ColorRole role : foregrounds) {
        // This sets the role for all colour groups, so the faded colour for disabled controls must
        // follow it.
        palette.setColor(role, foreground);
        palette.setColor(QPalette::Disabled, role, faded);
    }
    control.setPalette(palette);
}

void PaintAsButton(QWidget& control, const Modthemes& theme)
{
    SetColors(control, {QPalette::Button}, theme.Color(ThemeRole::Button), {QPalette::ButtonText},
              theme.Color(ThemeRole::ButtonText));
    FitButtonFont(control, theme);
}

void PaintAsLabel(QWidget& control, const Modthemes& theme, ThemeRole background)
{
    // A plain child widget does not fill its own background, so the Window colour would not show
    // without this.
    control.setAutoFillBackground(true);
    SetColors(control, {QPalette::Window, QPalette::Button}, theme.Color(background), {QPalette::WindowText},
              theme.Color(ThemeRole::LabelText));
    FitButtonFont(control, theme);
}

void PaintAsTextBox(QWidget& control, const Modthemes& theme)
{
    SetColors(control, {QPalette::Base, QPalette::Button}, theme.Color(ThemeRole::TextBG),
              {QPalette::Text, QPalette::ButtonText}, theme.Color(ThemeRole::Text));
    control.setFont(theme.TextFont);
}

/// False for a container, whose children are controls in their own right.
bool PaintControl(QWidget& control, const Modthemes& theme)
{
    if (auto* area = qobject_cast<QMdiArea*>(&control)) {
        // The area paints its backdrop from a brush of its own. Since it counts as painted, its
        // child windows are not entered.
        area->setBackground(theme.Color(ThemeRole::TextBG));
    } else if (IsAnyOf<QPushButton>(control)) {
        // Push buttons must be caught before the QAbstractButton test below, which gives the
        // remaining kinds, such as check boxes, the look of labels.
        PaintAsButton(control, theme);
    } else if (IsAnyOf<QTabBar>(control)) {
        SetColors(control, {QPalette::Button, QPalette::Window}, theme.Color(ThemeRole::Button), {QPalette::WindowText},
                  theme.Color(ThemeRole::ButtonText));
    } else if (IsAnyOf<QLabel>(control)) {
        // FitButtonFont starts from the control's present size, so a label is first given the
        // theme's size.
        control.setFont(theme.ButtonFont);
        PaintAsLabel(control, theme, ThemeRole::LabelBG);
    } else if (IsAnyOf<QAbstractButton>(control)) {
        PaintAsLabel(control, theme, ThemeRole::LabelBG);
    } else if (IsAnyOf<QLineEdit, QComboBox, QAbstractItemView>(control)) {
        PaintAsTextBox(control, theme);
    } else if (IsAnyOf<QTextEdit, QPlainTextEdit>(control)) {
        // Only the background changes; font and text colour stay as they are.
        SetColors(control, {QPalette::Base}, theme.Color(ThemeRole::TextBG));
    } else {
        return false;
    }
    return true;
}

void PaintChildren(QWidget& container, const Modthemes& theme)
{
    for (QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || PaintControl(*control, theme))
            continue;
        // Group boxes and stacked widgets get a background of their own and are still entered
        // afterwards.
        if (IsAnyOf<QGroupBox>(*control))
            PaintAsLabel(*control, theme, ThemeRole::Frame);
        else if (IsAnyOf<QStackedWidget>(*control))
            control->setAutoFillBackground(true);
        PaintChildren(*control, theme);
    }
}

} // namespace

void ApplyTheme(QWidget& form, const Modthemes& theme)
{
    if (theme.UseThemes && theme.ThemeFileLoaded)
        PaintTheme(form, theme);
}

void PaintTheme(QWidget& form, const Modthemes& theme)
{
    PaintChildren(form, theme);
    // The main window shows only its menus around the backdrop, and they are not themed.
    if (!IsAnyOf<QMainWindow>(form))
        SetColors(form, {QPalette::Window}, theme.Color(ThemeRole::BG));
}

void FitButtonFont(QWidget& control, const Modthemes& theme)
{
    const QString name = control.objectName();
    const bool isButton = name.contains("cmd", Qt::CaseInsensitive) || name.contains("chk", Qt::CaseInsensitive);
    // Estimates the caption's width for each point of font size. If kTwipsPerPixel were 15, a
    // button caption of ten characters would give (15 - 3) * 10 = 120, thus 1200 twips at size 10.
    const qsizetype twipsPerPoint = (kTwipsPerPixel - (isButton ? 3 : 4)) * control.property("text").toString().size();
    const bool wraps = control.property("wordWrap").toBool();

    int size = control.font().pointSize();
    // A control without a set maximum width has Qt's very large default, so an ordinary caption
    // does not shrink there.
    while (!wraps && size > kSmallestFontSize && twipsPerPoint * size > PixelsToTwips(control.maximumWidth()))
        --size;

    QFont font = theme.ButtonFont;
    // A font set in pixels reports the point size -1; the lower bound turns that, and sizes under
    // 7, into 7.
    font.setPointSize(std::max(size, kSmallestFontSize));
    control.setFont(font);
}

} // namespace chat
