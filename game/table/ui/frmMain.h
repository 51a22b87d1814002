#pragma once

#include "game/table/ui/CardArt.h"
#include "game/table/ui/WindowModes.h"
#include "game/table/ui/input/TablePointer.h"
#include "game/table/ui/input/dlgLibrary.h"
#include "game/table/ui/panel/LeftPanel.h"
#include "game/table/ui/scene/TableScene.h"
#include "game/table/ui/scene/TableView.h"

#include <QWidget>

#include <memory>

namespace game {

class Game;
class TableControls;
class TableWindows;

/// The table window: puts the left panel, the play area and what works them together. Closing it ends the game.
class frmMain : public QWidget {
    Q_OBJECT

public:
    explicit frmMain(Game& game);
    ~frmMain() override;

    /// Measures the play area, seats the local user, shows the window and serves if the options say so.
    void Start();

    /// Draws the table anew after an option has changed. The theme is followed by itself.
    void ApplyOptions();
    /// Tells the size of the catalogue in the history.
    void ShowCardsDecks();

    CardArt& Art() { return m_art; }
    LeftPanel& Panel() { return picLeft; }
    TableView& View() { return imgBackground; }
    TablePointer& Pointer() { return m_pointer; }
    dlgLibrary& Viewer() { return m_viewer; }
    WindowModes& Modes() { return m_modes; }
    TableWindows& Windows();

signals:
    /// The game has shut down, and the program must end.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();
    void Wire();
    void OpenLog();
    void ApplyLook();
    void LoadBackground();
    void ShowConnection();
    void SendChat(const QString& line);

    Game& m_game;
    Startup& m_startup;
    CardArt m_art;
    TableScene m_scene;
    LeftPanel picLeft;
    TableView imgBackground;
    TablePointer m_pointer;
    dlgLibrary m_viewer;
    WindowModes m_modes;
    std::unique_ptr<TableControls> m_controls;
    /// A signal and /down may both ask; the game ends once.
    bool m_closed = false;
};

} // namespace game
