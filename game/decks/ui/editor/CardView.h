#pragma once

#include <QObject>

namespace game {

class DataEnvForm;
class DeckEditor;
class Grid;
class Startup;

/// Keeps the card's picture, its text and the counters in step with the two grids of cards.
class CardView : public QObject {
    Q_OBJECT

public:
    CardView(Startup& startup, DeckEditor& editor, DataEnvForm& form);

    void ShowSearchCard();
    void ShowDeckCard();

private:
    void ShowCardDetails(const Grid& grid);
    void ShowDeckCounts();
    void ShowCardCounts();
    void ShowNumberOwned();

    Startup& m_startup;
    DeckEditor& m_editor;
    DataEnvForm& m_form;
};

} // namespace game
