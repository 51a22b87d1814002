/*
 * Shows one card's picture, scaled to the widget. A new card id or the arrival of a picture for
 * the shown card reloads the image and asks for a repaint; painting only uses the image already
 * held.
 */
#include "game/decks/ui/CardPictureBox.h"

#include "game/foundation/Startup.h"
#include "game/foundation/pictures/WholePicture.h"

#include <QPainter>
#include <QStyle>

#include <utility>

namespace game {
namespace {

constexpr QSize kCardSize{312, 445};
constexpr int kAccessibleName = 22515;

} // namespace

CardPictureBox::CardPictureBox(Startup& startup, QWidget* parent)
    : QWidget(parent)
    , m_startup(startup)
    , m_picture(ReadPicture(startup.Folder.File("images/tessmark.jpg")).Image)
{
    setObjectName("imgCardB");
    setAccessibleName(startup.GetLangText(kAccessibleName));
    setMaximumSize(kCardSize * startup.Screen.ScreenScale);
    connect(&startup.Pictures, &CardPictures::PictureArrived, this, [this](int cardId) {
        if (cardId == m_cardId)
            LoadPicture();
    });
}

void CardPictureBox::ShowCardPicture(int cardId)
{
    // exchange stores the new id before the comparison, so LoadPicture sees it; the same id again
    // loads nothing.
    if (std::exchange(m_cardId, cardId) != cardId)
        LoadPicture();
}

void CardPictureBox::LoadPicture()
{
    const CardPicture found = m_startup.Pictures.FindCardPicture(m_cardId);
    const DecodedPicture read = ReadPicture(found.Path);
    m_picture = read.Image;
    // An unreadable picture is replaced and read again at once. One that is merely cut stays on
    // show while its replacement is requested.
    if (m_picture.isNull() && found.IsReal)
        m_picture = ReadPicture(m_startup.Pictures.ReplaceUnreadable(m_cardId, found.Path).Path).Image;
    else if (!read.Whole && found.IsReal)
        m_startup.Pictures.ReplaceCut(m_cardId, found.Path);
    update();
}

void CardPictureBox::paintEvent(QPaintEvent*)
{
    const QSize shown = kCardSize.scaled(size(), Qt::KeepAspectRatio);
    if (m_picture.isNull() || shown.isEmpty())
        return;
    // Scaled to device pixels for sharpness: at ratio 2 a 312 by 445 area gets a 624 by 890 image.
    QPainter(this).drawImage(
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, shown, rect()),
        m_picture.scaled(shown * devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace game
