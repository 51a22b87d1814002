#include "common/ui/Application.h"

#include <QFont>
#include <QStyle>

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

} // namespace

Application::Application(char** argv, const QString& name)
    : QApplication(ProgramNameOnly(), argv)
{
    for (char** argument = argv + 1; *argument; ++argument)
        m_arguments << QString::fromLocal8Bit(*argument);

    setApplicationName(name);
    // Other styles ignore the colours that a theme gives to buttons.
    setStyle("Fusion");
    setPalette(style()->standardPalette());
    SubstituteFonts();
    setFont(QFont("Liberation Sans", kFontSize));
}
