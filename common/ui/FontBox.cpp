/*
 * Makes a read-only line act as a button: a left click or the space bar leads to Choose, which
 * passes an accepted font to ShowFont and then emits FontChosen.
 */
#include "common/ui/FontBox.h"

#include "common/ThemeColors.h"

#include <QFontDialog>
#include <QKeyEvent>

FontBox::FontBox(QString chooserTitle, QWidget* parent)
    : QLineEdit(parent)
    , m_chooserTitle(std::move(chooserTitle))
{
    setReadOnly(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_chooserTitle);
}

// Emits nothing, so a caller can set the font without hearing FontChosen back.
void FontBox::ShowFont(const QFont& font)
{
    m_shown = font;
    setText(FontDescription(font));
    // Setting the text leaves the cursor at its end, which would scroll a long description to its
    // tail.
    setCursorPosition(0);
}

void FontBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Choose();
}

void FontBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        Choose();
    else
        QLineEdit::keyPressEvent(event);
}

void FontBox::Choose()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, m_shown, window(), m_chooserTitle);
    if (!chosen)
        return;
    ShowFont(font);
    emit FontChosen(font);
}
