/*
 * Sends messages from an English table to a German one and checks the history lines, log and
 * reports that result. The table "here" builds a record, Deliver turns it into text and back, and
 * "there" reads it in its own language. The later tests use "here" alone to check levels, logging,
 * colours and sounds.
 */
#include "game/foundation/LanguageMessages.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace game {
namespace {

// Has to match the id of the last text loaded in the fixture's constructor.
constexpr int kTextPuts = 9999;

// Two tables that speak different languages.
class HistoryTest : public testing::Test {
protected:
    HistoryTest()
    {
        const LanguageFile texts{{
            {"1", "1", "2"},
            {"2", "English", "Deutsch"},
            {"5020", "hand", "die Hand"},
            {"9999", "*<A1><T> puts it into <A2>", "*<A1><T> legt sie in <A2>"},
        }};
        here.Language.Load(texts, kEnglish);
        there.Language.Load(texts, kGerman);
    }

    void Deliver(const Record& record) { there.History.AddText(Record::Parse(record.ToText()).Text("T"), true, -1); }

    QStringList Logged()
    {
        // Flushing first puts pending lines into the file. The pattern cuts each line up to its
        // first colon and space, which leaves the text without its prefix.
        here.Log.Flush();
        return ReadLines(here.File("Tavrune.log")).ValueOr({}).replaceInStrings(QRegularExpression("^.*?: "), "");
    }

    TestStartup here;
    TestStartup there;
};

TEST_F(HistoryTest, EachReceiverReadsAMessageInItsOwnLanguage)
{
    // The characters ";", "=" and "%" have a meaning in a record, so they travel as %3B, %3D and
    // %25. The receiver turns "HAND" into "die Hand", while a player named "Hand" keeps that name.
    const Record record = LangMessage(here, kTextPuts, {"Hand;=%", "HAND"});
    EXPECT_EQ(record.ToText(), "=H;T=·9999:<CLI>:Hand%3B%3D%25:HAND");
    EXPECT_EQ(LangMessage(here, kTextPuts, {}, 3).ToText(), "=H;T=·9999:3");

    Deliver(record);
    Deliver(LangMessage(here, kTextPuts, {"Hand", "Deck"}));
    Deliver(LangMessage(here, kTextPuts, {"Ann", "Tap: a 1/1"}));
    EXPECT_EQ(there.HistoryLines,
              QStringList({"Hand;=% legt sie in die Hand", "Hand legt sie in Deck", "Ann legt sie in Tap: a 1/1"}));
}

TEST_F(HistoryTest, WithoutTheFeatureTheSendersSentenceGoesOutEscaped)
{
    here.FeatureFlags.Set(Feature::kLanguageMessages, false);
    // Unescaped, the ";VER=1" in the name would end the T field early and read as a field of its
    // own.
    Deliver(LangMessage(here, kTextPuts, {"A;VER=1", "play"}));
    EXPECT_EQ(there.HistoryLines, QStringList("A;VER=1 puts it into play"));
}

TEST_F(HistoryTest, BrokenMessagesDoNoHarm)
{
    // An unreadable id gives an empty line, and a missing argument leaves its placeholder
    // standing. An argument that looks like a message is shown as it is, not expanded again.
    for (const char* text : {"·", "·x:y", "·9999", "·9999::a\t·9999", "·9999::·9999"})
        here.History.AddText(text);
    EXPECT_EQ(here.HistoryLines,
              QStringList({"", "", "<A1> puts it into <A2>", "a puts it into <A2>", "·9999 puts it into <A2>"}));
}

TEST_F(HistoryTest, TheLevelHidesLinesButTheLogGetsThemAll)
{
    here.Log.OpenLogFile();
    // Each text stands at the index of the lowest level that shows it, so level 2 shows three of
    // them. The log takes all four at each of the four levels, hence 16 lines.
    const QStringList byLevel = {"`chat", "plain", "·9999::A:B", ".detail"};
    for (int level = 0; level < byLevel.size(); ++level) {
        here.Options.MessageLevel = level;
        here.HistoryLines.clear();
        for (const QString& text : byLevel)
            here.History.AddText(text);
        EXPECT_EQ(here.HistoryLines.size(), level + 1);
    }
    EXPECT_EQ(Logged().size(), 16);
    EXPECT_EQ(Logged().first(4), QStringList({"chat", "plain", "A puts it into B", "detail"}));
}

TEST_F(HistoryTest, TheHighestLevelShowsLogLinesOnceAndOnlyWhileLogging)
{
    here.Options.MessageLevel = kHighestMessageLevel;
    here.WriteLog("before the log is open");
    here.Log.OpenLogFile();
    here.WriteLog("event");
    here.History.AddText("line");
    here.ReportError("failed", "why");
    here.Options.OptionsWriteLog = false;
    here.WriteLog("while off");

    EXPECT_EQ(here.HistoryLines, QStringList({"event", "line", "failed\n\nError: why"}));
    EXPECT_EQ(here.Reports, QStringList("failed\n\nError: why"));
    // The report spreads over several log lines, so only the first of them is compared.
    EXPECT_EQ(Logged().first(3), QStringList({"event", "line", "failed"}));
}

TEST_F(HistoryTest, AChatLineCarriesItsStampColourAndSound)
{
    QList<HistorySegment> shown;
    QObject::connect(&here.History, &History::LineAdded, [&](const auto& segments) { shown = segments; });
    const QSignalSpy sounds(&here.History, &History::SoundWanted);

    // The colour number keeps red in its lowest byte. Until ChatShowColors is on, it is ignored
    // and the chat line is yellow.
    here.History.AddText("`Anna: \t,hello", false, {}, 0x0000FF);
    EXPECT_EQ(shown.first().Color, Qt::yellow);
    EXPECT_EQ(sounds.size(), 0);

    here.Options.ChatShowColors = here.Options.TimeStampChat = true;
    here.History.AddText("`Anna: \t,hello", true, 1, 0x0000FF);
    EXPECT_EQ(shown.first().Color, Qt::red);
    EXPECT_THAT(PlainText(shown).toStdString(), testing::MatchesRegex(R"(\(..:..:..\) Anna: hello)"));
    EXPECT_EQ(sounds.size(), 1);
}

} // namespace
} // namespace game
