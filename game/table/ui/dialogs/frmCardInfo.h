#pragma once

#include <QDialog>

class QLabel;

namespace game {

class CardArt;
class Startup;

/// Every field of one card beside its picture.
class frmCardInfo : public QDialog {
    Q_OBJECT

public:
    frmCardInfo(const Startup& startup, CardArt& art, QWidget* parent);

    /// The window follows the card's data and picture if they come later.
    void SetCard(int cardId);

private:
    QLayout* CreateFields();

    const Startup& m_startup;
    CardArt& m_art;
    int m_cardId = 0;
    /// The text boxes, in the order of their rows.
    QList<QWidget*> m_boxes;
    QLabel* imgCardPicture;
};

} // namespace game
