/*
 * Shows one card at a fixed size that follows the screen scale. A new number or orientation, or a
 * changed face of the card on show, leads to LoadPicture, which fetches the picture and the
 * accessible description; painting only draws what was fetched.
 */
#include "game/table/ui/panel/BigCardView.h"

#include "game/foundation/Startup.h"
#include "game/table/ui/CardArt.h"
#include "game/table/ui/FrameTexts.h"
#include "game/table/ui/scene/TableLook.h"

#include <QPainter>

namespace game {

namespace {

constexpr qreal kCornerRadius = 12;

} // namespace

BigCardView::BigCardView(const Startup& startup, CardArt& art, QWidget* parent)
    : QWidget(parent)
    , m_startup(startup)
    , m_art(art)
{
    setFixedSize(kBigCardPixels * startup.Screen.ScreenScale);
    connect(&art, &CardArt::FaceChanged, this, [this](int cardId) {
        if (cardId == m_cardId)
            LoadPicture();
    });
    LoadPicture();
}

void BigCardView::ShowBigCard(int cardId, bool flipped)
{
    if (cardId == m_cardId && flipped == m_flipped)
        return;
    m_cardId = cardId;
    m_flipped = flipped;
    LoadPicture();
}

void BigCardView::LoadPicture()
{
    const clsCardInfo* info = m_startup.GetCardInfo(m_cardId);
    setAccessibleDescription(info ? info->GetToolTipText() : QString());
    // 0 is also the initial number, so the call in the constructor loads the back.
    m_picture = m_cardId == 0 ? m_art.LoadBlankCard(kBigCardPixels) : m_art.Face(m_cardId, kBigCardPixels);
    update();
}

void BigCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a turn about the origin alone would put the picture outside the widget. With the shift,
    // the corner (0, 0) lands on (width, height) and the opposite one on (0, 0).
    if (m_flipped)
        painter.setTransform(QTransform::fromTranslate(width(), height()).rotate(180));
    DrawCardPicture(painter, rect(), m_picture, kCornerRadius * m_startup.Screen.ScreenScale);
}

} // namespace game
