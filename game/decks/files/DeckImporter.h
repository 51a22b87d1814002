#pragma once

#include "game/decks/DeckStore.h"
#include "game/decks/files/XmlDeckFile.h"

#include <QObject>

namespace game {

class Startup;

/// Makes new decks of deck files in any of the three formats. A file gives a whole deck or none.
class DeckImporter : public QObject {
    Q_OBJECT

public:
    explicit DeckImporter(Startup& startup);

    /// The path to name as imported; empty when no deck was made or the user has been told of its gaps.
    QString Import(const QString& path);

signals:
    void Told(const QString& text, const QString& title = {});
    /// Names the cards that were left out or replaced by another printing.
    void CardsReported(const QString& report);
    /// The file is sound: now is the time to save the deck that is being edited.
    void AboutToCreate();
    void Created(int deckId);

private:
    bool ImportXmlDeck(const QString& path, const QByteArray& bytes);
    bool ImportZarvicDeck(const QString& path, const QByteArray& bytes);
    QString ImportTextDeck(const QString& path, const QByteArray& bytes);
    void ReportUnknownCard(int onlineId);

    enum class Creation { Failed, WithGaps, Complete };
    Creation CreateDeck(const DeckFile& file, int deckTypeId);

    Startup& m_startup;
    DeckStore m_store;
};

} // namespace game
