/*
 * Checks the text form of records and the digests used to prove a shared key. Values are escaped
 * on writing and read back leniently, so a record survives the trip through text and can be
 * forwarded without its doubtful parts. Long records are also replaced and moved, to check who
 * owns their fields.
 */
#include "common/Escaping.h"
#include "common/Security.h"
#include "platform/SettingsStore.h"
#include "tests/support/Testing.h"

TEST(Escaping, WritesFiveCharactersAndReadsLeniently)
{
    EXPECT_EQ(EscapeValue(u"a=b;c#d%e"), "a%3Db%3Bc%23d%25e");
    const QChar nul(0);
    // `%2541` is decoded once, giving `%41` and not `A`. Digits that are wrong or missing count as
    // nothing, which leaves a zero character, while `%9-` still uses its 9 and gives a tab.
    const std::pair<QString, QString> cases[] = {
        {"%2541", "%41"}, {"%3b", ";"}, {"%zzx", nul + QString("x")}, {"a%", QString("a") + nul}, {"%9-", "\t"}};
    for (const auto& [escaped, plain] : cases)
        EXPECT_EQ(UnescapeValue(escaped), plain) << escaped;
}

TEST(Record, AValueCannotChangeItsRecord)
{
    // Unescaped, this value would add a second command and another `I`.
    const Record sent = Record("Turn").Add("T", "x;CMD=UNLOADALL;I=2").Add("I", -1).Add("L", QList{3, 4});
    EXPECT_TRUE(sent.ToText().startsWith("=Turn;"));

    const Record received = Record::Parse(sent.ToText());
    EXPECT_EQ(received.Command(), "TURN");
    EXPECT_EQ(received.Text("T"), "x;CMD=UNLOADALL;I=2");
    EXPECT_EQ(received.Number("I"), -1);
    EXPECT_EQ(received.Number("C", 1), 1);
    EXPECT_EQ(received.Numbers("L"), QList({3, 4}));
    EXPECT_FALSE(received.Numbers("T"));
}

TEST(Record, WhatIsForwardedIsWhatWasRead)
{
    // The first `VER` counts, and removing it leaves no trace of the second. `junk` has no equals
    // sign, and `=UNLOADALL` comes after a command is already set, so neither is passed on.
    Record record = Record::Parse(u"VER=1;CMD=h;junk;=UNLOADALL;T=a;VER=2");
    EXPECT_EQ(record.Text("VER"), "1");
    EXPECT_EQ(record.Remove("VER").ToWire(), QByteArray("=h;T=a\0", 7));
}

TEST(Record, ALongRecordGivesUpItsFieldsWhenAnotherTakesItsPlace)
{
    // More fields than a record keeps beside itself, so that each holds its own list.
    const auto numbered = [](const QString& command, int count) {
        Record record(command);
        for (int field = 0; field < count; ++field)
            record.Add(QString("K%1").arg(field), field);
        return record;
    };
    Record record = numbered("A", 12);
    record = numbered("B", 12);
    record.Remove("K3");
    EXPECT_EQ(record.Command(), "B");
    EXPECT_FALSE(record.Has("K3"));
    EXPECT_EQ(record.Number("K11"), 11);

    // The record moved from is empty, and can be built again.
    const Record moved = std::move(record);
    EXPECT_EQ(moved.Number("K11"), 11);
    EXPECT_EQ(record.Add("K", 1).ToText(), "=;K=1"); // NOLINT(bugprone-use-after-move)
    // Under the leak checker, a list lost on the way fails the test program.
}

TEST(Security, DigestsLowBytesAndProvesBothWays)
{
    EXPECT_EQ(MD5String(u"abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Both characters have the low byte AC, so they digest alike.
    EXPECT_EQ(MD5String(u"\u20AC"), MD5String(u"\u00AC"));

    const Security security{SettingsStore()};
    // The client's digest has the key last and the server's has it first, so one cannot stand in
    // for the other.
    EXPECT_EQ(security.ClientCheck("s", "c"), MD5String(u"sc5A3C9E17B4D2"));
    EXPECT_EQ(security.ServerCheck("s", "c"), MD5String(u"5A3C9E17B4D2sc"));
    EXPECT_FALSE(security.VerifyClientCheck("s", "c", security.ClientCheck("s", "c").toUpper()));
    EXPECT_NE(NewChallenge(), NewChallenge());
}
