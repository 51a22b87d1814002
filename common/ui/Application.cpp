#include "common/ui/Application.h"

#include <QFont>
#include <QProxyStyle>

namespace {

constexpr int kFontSize = 9;

// Qt keeps a reference to the count for as long as it lives.
int& ProgramNameOnly()
{
    static int count = 1;
    return count;
}

// Theme files name fonts that most systems lack, and the usual fallback is too wide for their sizes.
void SubstituteFonts()
{
    for (const char* family : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Small Fonts", "Tahoma", "Verdana"})
        QFont::insertSubstitution(family, "Liberation Sans");
    for (const char* family : {"MS Serif", "Times New Roman"})
        QFont::insertSubstitution(family, "Liberation Serif");
}

// Fusion, since other styles ignore the colours that a theme gives to buttons.
class ProductStyle : public QProxyStyle {
public:
    ProductStyle()
        : QProxyStyle("Fusion")
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        // The buttons of Qt's own boxes are to look like ours.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, details);
    }
};

} // namespace

Application::Application(char** argv, const QString& name)
    : QApplication(ProgramNameOnly(), argv)
{
    for (char** argument = argv + 1; *argument; ++argument)
        m_arguments << QString::fromLocal8Bit(*argument);

    setApplicationName(name);
    setStyle(new ProductStyle);
    setPalette(style()->standardPalette());
    SubstituteFonts();
    setFont(QFont("Liberation Sans", kFontSize));
}
