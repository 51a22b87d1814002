/*
 * Loads each input as a saved game into a fresh copy that has already run one record. A refused
 * file must leave the table as it was. An accepted one must pass the card check, stay the same
 * through saving and loading, and pass again after each seat's reset.
 */
#include "fuzz/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    StartApplicationOnce();
    FuzzedGame copy("Ann");
    game::Session& session = copy.Game.Session;
    session.Execute(Record::Parse(u"=A;P=0;I=1;L=7,8;S=9"));
    const QString before = copy.TableText();

    const QString path = copy.Write("Game.sav", QByteArray(data, static_cast<qsizetype>(size)));
    if (!session.LoadGame(path)) {
        ExpectSameTable("A refused file changed the table", before, copy.TableText());
        return 0;
    }
    copy.CheckCards();

    const QString loaded = copy.TableText();
    // This overwrites the input's file, so the second load reads what the game itself saved.
    if (!session.SaveGame(path) || !session.LoadGame(path))
        qFatal("A loaded game cannot be saved and loaded again");
    ExpectSameTable("Saving and loading changed the table", loaded, copy.TableText());

    session.Execute(Record::Parse(u"=SETACTIVEPLAYER;I=0"));
    for (int seat = 0; seat < kPlayerSeats; ++seat) {
        session.Execute(Record("PLAYRESET").Add("I", seat));
        copy.CheckCards();
    }
    return 0;
}
