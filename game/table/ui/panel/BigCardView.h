#pragma once

#include <QPixmap>
#include <QWidget>

namespace game {

class CardArt;
class Startup;

/// The card that the user last pointed at, large enough to read. It starts with the card back.
class BigCardView : public QWidget {
    Q_OBJECT

public:
    BigCardView(const Startup& startup, CardArt& art, QWidget* parent = nullptr);

    void ShowBigCard(int cardId, bool flipped = false);
    /// 0 for the card back.
    int BigCardID() const { return m_cardId; }
    bool IsFlipped() const { return m_flipped; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadPicture();

    const Startup& m_startup;
    CardArt& m_art;
    int m_cardId = 0;
    bool m_flipped = false;
    QPixmap m_picture;
};

} // namespace game
