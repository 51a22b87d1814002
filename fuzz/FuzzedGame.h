/*
 * Runs a whole game in a temporary folder and offers the checks a fuzzer makes on it. The
 * constructor writes the data files, sets the options and only then starts the game. Between steps
 * a fuzzer compares tables as text through TableText and ExpectSameTable, or accounts for the
 * cards with CheckCards. A failed check ends the process through qFatal.
 */
#pragma once

#include "fuzz/Application.h"
#include "game/Game.h"
#include "game/foundation/Startup.h"
#include "game/net/state/TableSnapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

/// A running copy with every feature on, in a program folder that ends with it. It has no catalogue and no texts.
class FuzzedGame {
    // Declared before Startup, whose initializer needs the path. Members are destroyed in reverse
    // order, so the folder outlasts the game.
    const QTemporaryDir m_folder;

public:
    explicit FuzzedGame(const QString& name)
    {
        QByteArray features;
        for (int id = 0; id <= game::Feature::kFlipCards; ++id)
            features += QByteArray::number(id) + " True|Feature\r\n";
        Write("db/Feature.dat", features);
        // The running version's dots become spaces like the other rows', so 1.2.3 would give `1 2
        // 3 7FE|Own`.
        Write("db/Version.dat", "1 0 0 0|Old\r\n1 2 0 8|Banned\r\n"
                                    + game::Startup::GetVersionString().toLatin1().replace('.', ' ') + " 7FE|Own\r\n");
        Startup.Options.PlayerName = name;
        Startup.Options.EnableSounds = false;
        Startup.Options.CheckPublicIP = false;
        Game.Features.InitFeatures();
        Game.Start();
    }

    /// Yields the path.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_folder.filePath(name));
        // mkpath creates a missing subfolder such as db. The file closes on return, so the caller
        // can read it at once.
        if (!QFileInfo(file).dir().mkpath(".") || !file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
            qFatal("Cannot write a file");
        return file.fileName();
    }

    /// What must be equal on all tables of a session.
    QString TableText()
    {
        QStringList lines;
        for (Record record :
             game::DescribeTable({Startup, Game.Table, Game.Session.Net(), Game.Session, Game.Features}))
            lines << record.Remove("VER").Remove("MALE").ToText();
        return lines.join(u'\n');
    }

    /// Every card lies in one place, and all that a view would ask about it can be asked.
    void CheckCards() const
    {
        const game::Table& table = Game.Table;
        QList<game::CardPtr> found = table.UnplacedCards();
        for (const int number : table.CardsInPlay()) {
            found << table.CardInPlay(number);
            // Only the asking counts, so the rectangle is dropped.
            table.CardRect(number);
        }
        for (game::clsPlayer* player : Startup.Players.Occupied()) {
            table.AreaRect(player->GetIndex());
            for (const game::clsDeck* pile : player->Piles())
                found += pile->Cards();
        }

        if (found.size() != Startup.Cards.Count())
            qFatal("A card is lost or doubled");
        for (const game::CardPtr& card : std::as_const(found)) {
            // This compares pointers, so another object bearing a registered number fails too. The
            // null test comes first because the number is read from the card.
            if (!card || card != Startup.GetCardByNumber(card->GetCardNumber()))
                qFatal("A card is not the registered one");
            if (!table.Player(card->GetPlayerIndex()) || !table.Player(card->Controller))
                qFatal("A card belongs to nobody");
        }
    }

    game::Startup Startup{ProgramFolder(m_folder.path()), m_folder.filePath("settings.ini")};
    game::Game Game{Startup};
};

inline void ExpectSameTable(const char* failure, const QString& expected, const QString& actual)
{
    if (expected != actual)
        qFatal("%s\n%s\n\n%s", failure, qPrintable(expected), qPrintable(actual));
}
