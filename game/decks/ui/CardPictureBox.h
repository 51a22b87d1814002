#pragma once

#include <QImage>
#include <QWidget>

namespace game {

class Startup;

/// The large picture of one card. It shrinks, keeping its shape, when it is given less room than it asks for.
class CardPictureBox : public QWidget {
    Q_OBJECT

public:
    /// Shows the card back at first.
    explicit CardPictureBox(Startup& startup, QWidget* parent = nullptr);

    /// The card's data must be registered.
    void ShowCardPicture(int cardId);
    int CardID() const { return m_cardId; }

    QSize sizeHint() const override { return maximumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadPicture();

    Startup& m_startup;
    QImage m_picture;
    int m_cardId = 0;
};

} // namespace game
