#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;

namespace game {

class BarButton;
class BigCardView;
class CardArt;
class ChatInput;
class HistoryView;
class Startup;
class Table;

/// The column beside the play area. Its boxes follow the table; what its buttons do is attached from outside.
class LeftPanel : public QWidget {
    Q_OBJECT

public:
    LeftPanel(Startup& startup, const Table& table, CardArt& art, QWidget* parent = nullptr);

    /// Gives the buttons the theme's style. Call it after the theme has been applied to the window.
    void LoadButtons();
    /// Takes back the colours and fonts of a theme.
    void UsePlainLook();

    BigCardView* imgCard;
    BarButton* cmdMain;
    BarButton* cmdDiceRoll;
    BarButton* cmdFlipCoin;
    BarButton* cmdDeckEditor;
    BarButton* cmdStart;
    BarButton* cmdNextCombat;
    BarButton* cmdNextPhase;
    BarButton* cmdEndOfTurn;
    BarButton* cmdUntapAll;
    QComboBox* cmbPhase;
    QComboBox* cmbCombat;
    HistoryView* richChat;
    ChatInput* txtChat1;
    QLabel* txtStatus;

private:
    std::array<BarButton*, 9> Buttons() const;
    void CreateButtons();
    void CreateTurnBoxes();
    void CreateTexts();
    void LayOut();
    void FitTexts();
    void ShowTurn();

    Startup& m_startup;
    const Table& m_table;
};

} // namespace game
