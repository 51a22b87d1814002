#pragma once

#include "game/decks/sealed/SealedPool.h"

#include <QDialog>

class QGridLayout;
class QListWidget;

namespace game {

class Startup;

/// Asks which starter decks and booster packs each player of a sealed game is to open.
class frmSealed : public QDialog {
    Q_OBJECT

public:
    explicit frmSealed(Startup& startup);

    void done(int result) override;

signals:
    void RequestSealed(const QString& starterDecks, const QString& boosterPacks);

private:
    QListWidget* AddPackLists(PackKind kind, QGridLayout& layout);
    void cmdOkay_Click();

    Startup& m_startup;
    QListWidget* lstStarter = nullptr;
    QListWidget* lstBooster = nullptr;
};

} // namespace game
