#pragma once

#include "game/decks/sealed/SealedPool.h"

#include <QDialog>

class QListWidget;

namespace game {

class Startup;

/// Asks from which set an "Any" pack is to come.
class frmSelectSet : public QDialog {
    Q_OBJECT

public:
    frmSelectSet(Startup& startup, PackKind kind);

    /// Empty when the catalogue has no set with such packs.
    QString ChosenSet() const;

private:
    QListWidget* lstSet;
};

} // namespace game
