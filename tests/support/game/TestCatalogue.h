#pragma once

#include "game/foundation/catalogue/Database.h"

#include <QTemporaryDir>

namespace game {

// A printing for a test. Give the fields that matter: `{.Id = 1, .Title = "Ash Fox"}`.
struct TestCard {
    int Id = 0;
    QString Title;
    QString Set = "Test Set"; // Made when it is new.
    QString Color = "R";
    QString Cost = "1R";
    QString Type = "Creature";
    QString Class = "N/A";
    QString Power = "N/A";
    QString Toughness = "N/A";
    QString Text;
    QString Rarity = "C";
    QString Version;
    QString Rule = "Legal"; // In all four formats.
    QString SmallImagePath;
    QString LargeImagePath;
};

// Fills a catalogue for a test. A statement that fails throws.
class TestCatalogue {
public:
    // An empty catalogue of its own.
    TestCatalogue();
    // One that is open already, such as a Startup's.
    explicit TestCatalogue(Database& database);

    Database& Db() { return m_database; }
    // The file of an empty catalogue of its own.
    QString Path() const { return m_folder ? m_folder->filePath("mystral.mdb") : QString(); }

    // Each returns the id of the row.
    int AddSet(const QString& name, int cycle = 2);
    int AddCard(const TestCard& card);
    int AddDeck(const QString& title, const QList<int>& mainDeck, const QList<int>& sideboard = {});

    QueryResult Run(const QString& sql, const QVariantList& values = {});
    // `from` is what follows FROM: a table, and perhaps a condition.
    int Count(const QString& from);

private:
    int RowNamed(const QString& table, const QString& column, const QString& name);

    std::optional<QTemporaryDir> m_folder;
    Database m_own;
    Database& m_database;
};

} // namespace game
