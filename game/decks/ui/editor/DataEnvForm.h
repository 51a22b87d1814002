#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;

namespace game {

class CardPictureBox;
class DeckEditor;
class DeckInfoPanel;
class Grid;
class SearchPanel;
class Startup;

/// How the deck editor is arranged; the values are those of the setting.
enum class EditorMode { Columns = 0, Stacked = 1 };

/// The controls of the deck editor window: where they lie and which of them are on show.
class DataEnvForm : public QWidget {
    Q_OBJECT

public:
    DataEnvForm(Startup& startup, DeckEditor& editor, QWidget* parent);

    void Arrange(EditorMode mode);
    /// Call it when the fonts or the captions have changed.
    void FitControls();

    /// The result grid shares its place with the deck information, the search panel with the card's text.
    void ShowSearch();
    void ShowResults();
    void ShowDeckInfo();

    QPushButton* const cmdSelect;
    QPushButton* const cmdNew;
    QPushButton* const cmdDelete;
    QPushButton* const cmdImport;
    QPushButton* const cmdExport;
    QPushButton* const cmdInfo;
    QPushButton* const cmdTheme;
    QPushButton* const cmdSave;
    QPushButton* const cmdClose;
    QPushButton* const cmdSearch;
    QPushButton* const cmdCreateSpoiler;
    QPushButton* const cmdAddAll;
    QPushButton* const cmdDEMode;
    QPushButton* const cmdColumnDefault;
    QPushButton* const cmdDeck;
    QPushButton* const cmdOwned;
    QLabel* const lblNumberOwned;
    QLabel* const lblCardsInSearchText;
    QLabel* const lblCount;
    QLabel* const lblCardCount;
    Grid* const gridDecks;
    Grid* const gridDeckCards;
    Grid* const gridCards;
    DeckInfoPanel* const fraDeckInfo;
    CardPictureBox* const imgCardB;
    QPlainTextEdit* const lblCard3;
    SearchPanel* const fraSearch;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildDeckButtons();
    QWidget* BuildCardStrip();
    QWidget* BuildDeckColumn();
    QWidget* BuildCardColumn();
    void SetUpGrids();
    void ShowSearchPanel(bool shown);
    void ShareHeight();

    const Startup& m_startup;
    EditorMode m_mode = EditorMode::Columns;
    QGridLayout* m_areas;
    QWidget* m_deckButtons;
    QWidget* m_cardStrip;
    QWidget* m_deckColumn;
    QWidget* m_resultArea;
    QStackedLayout* m_resultPages;
    QWidget* m_cardColumn;
};

} // namespace game
