#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/LineFramer.h"
#include "chat/irc/protocol/MessageSplitter.h"
#include "chat/irc/protocol/ModeRules.h"
#include "chat/irc/protocol/ParsedLine.h"
#include "chat/irc/protocol/ServerListing.h"
#include "chat/irc/protocol/WireText.h"
#include "platform/Ansi.h"
#include "tests/support/Testing.h"

#include <numeric>

using namespace chat;

namespace {

/// Each segment that has text, after its style: "b4/8:text" is bold in colour 4 on 8, "is#FF8000:text" italic and
/// struck through in orange.
QString Styled(const QString& line)
{
    QStringList pieces;
    for (const Segment& segment : SplitSegments(line)) {
        QString style = QString(segment.Bold ? "b" : "") + (segment.Italic ? "i" : "") + (segment.Underline ? "u" : "")
                        + (segment.Strikethrough ? "s" : "") + (segment.Monospace ? "m" : "");
        const auto hex = [](quint32 rgb) { return u'#' + QString::number(rgb, 16).rightJustified(6, u'0').toUpper(); };
        if (segment.Rgb)
            style += hex(*segment.Rgb);
        else if (segment.Color)
            style += QString::number(*segment.Color);
        if (segment.RgbBackground)
            style += u'/' + hex(*segment.RgbBackground);
        else if (segment.Background)
            style += u'/' + QString::number(*segment.Background);
        if (!segment.Text.isEmpty())
            pieces += style + ":" + segment.Text;
    }
    return pieces.join('|');
}

} // namespace

TEST(ParseLine, ReadsWhatPresentServersSend)
{
    // Nick, host, server, command, channel, target, modes and text.
    const std::pair<QString, QString> cases[] = {
        {":a!b@c PRIVMSG #x :hi: there!", "a|b@c||PRIVMSG|#x|#x||hi: there!"},
        {":a!b@2001:db8::1 privmsg me hi", "a|b@2001:db8::1||PRIVMSG||me||hi"},
        {":a!b@c PRIVMSG me :#x", "a|b@c||PRIVMSG||me||#x"},
        {":a!b@c MODE #x +o :bob", "a|b@c||MODE|#x|#x|+o bob|bob"},
        {":a!b@c PART :#x", "a|b@c||PART|#x|||#x"},
        {":a!b@c JOIN :#x", "a|b@c||JOIN|#x|a||#x"},
        {":a!b@c KICK #x bob :out", "a|b@c||KICK|#x|bob||out"},
        {":a!b@c INVITE me #x", "a|b@c||INVITE||me||#x"},
        {":a NICK z", "a|||NICK||z||z"},
        {":irc.x 005 me CHANTYPES=# CHANLIMIT=#:20 :are supported", "||irc.x|005||me||are supported"},
        {":irc.x 322 me #x 5 :fun", "||irc.x|322||me||fun"},
        {":irc.x 353 me = #x :@a b", "||irc.x|353|#x|me||@a b"},
        {":irc.x 367 me #x *!*@::1 op :17", "||irc.x|367|#x|me|*!*@::1 op 17|17"},
        {":irc.x 474 me #x :Banned", "||irc.x|474|#x|me||Banned"},
        {":irc.x 324", "||irc.x|324||||"},
        {":", "|||||||"},
        // Tags come first, and some servers leave out the user name.
        {"@time=2026-12-29T10:00:00.000Z;+x=a\\sb :a!b@c PRIVMSG #x :hi", "a|b@c||PRIVMSG|#x|#x||hi"},
        {"@msgid=1 :irc.x 482 me #x :No", "||irc.x|482|#x|me||No"},
        {":a@c.d PRIVMSG me :hi", "a|c.d||PRIVMSG||me||hi"},
        // A name without a dot is a nick unless it is the server's own.
        {":services NOTICE me :hi", "services|||NOTICE||me||hi"},
        {":Localhost NOTICE me :hi", "||Localhost|NOTICE||me||hi"},
        {":localhost 001 me :Welcome", "||localhost|001||me||Welcome"},
    };
    for (const auto& [line, expected] : cases) {
        const ParsedLine p = ParseLine(line, u"localhost");
        const QStringList fields = {p.SourceNick,  p.SourceHost, p.ServerPrefix, p.Command,
                                    p.ChannelName, p.Target,     p.ModeText,     p.Trailing};
        EXPECT_EQ(fields.join('|'), expected) << line;
    }
}

TEST(LineFramer, YieldsEveryCompleteLineAndBoundsTheRest)
{
    LineFramer framer;
    EXPECT_EQ(framer.Take("one\r\n\r\ntwo\nthr"), QStringList({"one", "two"}));
    EXPECT_EQ(framer.Take("ee\r"), QStringList{"three"});

    EXPECT_EQ(framer.Take(QByteArray(LineFramer::kLongestLine + 1, 'x')), QStringList());
    EXPECT_EQ(framer.Take("PING :its tail is no line\r\nfour\r\n"), QStringList{"four"});
    const QByteArray longest(LineFramer::kLongestLine, 'y');
    EXPECT_EQ(framer.Take(longest + "\n" + QByteArray(LineFramer::kLongestLine + 1, 'z') + "\nfive\n"),
              QStringList({longest, "five"}));

    // A character cut by the end of a read is whole once its line is.
    EXPECT_EQ(framer.Take("caf\xC3"), QStringList());
    EXPECT_EQ(framer.Take("\xA9 \xE2\x82\xAC\r\ncaf\xE9 \x80\r\n"), QStringList({"café €", "café €"}));
}

TEST(WireText, EachLineIsUtf8WhenItCanBeAndCodePage1252Otherwise)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC na\xC3\xAFve", "café € ✓ 日本 naïve"},
        {"\xF0\x9F\x83\x8F joker", "🃏 joker"},
        {"caf\xE9 \x80 na\xEFve", "café € naïve"},
        // Almost UTF-8: a lone lead byte, a surrogate, an overlong form and a cut character.
        {"\xC3 \xA9", "Ã ©"},
        {"\xED\xA0\x80", "í\u00A0€"},
        {"\xC0\xAF", "À¯"},
        {"\xE2\x82", "â‚"},
        {QByteArray("a\0b", 3), QString::fromUtf8("a\0b", 3)},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(DecodeLine(bytes), text) << bytes.toHex().constData();
        EXPECT_EQ(DecodeLine(EncodeLine(text)), text);
    }
    EXPECT_EQ(EncodeLine(u"naïve €"), "na\xC3\xAFve \xE2\x82\xAC");

    // Every byte of a line that is not UTF-8 reads as the code page has it.
    QByteArray everyByte(255, Qt::Uninitialized);
    std::iota(everyByte.begin(), everyByte.end(), char(1));
    EXPECT_EQ(DecodeLine(everyByte), FromAnsi(everyByte));
}

TEST(ModeRules, PairLettersWithArgumentsAsTheNetworkSays)
{
    ModeRules rules;
    const QList<ModeChange> usual = {
        {true, 'o', "bob"}, {true, 't'}, {false, 'l'}, {false, 'k', "*"}, {true, 'v', "eve"}};
    EXPECT_EQ(rules.Pair("+ot-lk+v bob * eve"), usual);

    rules.Learn({"me", "PREFIX=(ov)@+", "CHANMODES=eIbq,k,flj,imnta"});
    const QList<ModeChange> learned = {{true, 'a'}, {true, 'j', "3:5"}, {true, 'l', "9"}};
    EXPECT_EQ(rules.Pair("+ajl 3:5 9"), learned);
}

TEST(Formatting, CodesStyleTheTextAfterThem)
{
    const std::pair<QString, QString> cases[] = {
        {"a\002b\037c\002d\017e", ":a|b:b|bu:c|u:d|:e"},
        {"\0034red\003 plain", "4:red|: plain"},
        {"\00312,15x", "12/15:x"},
        {"\003041st", "4:1st"},
        {"\0034 a, 4", "4: a, 4"},
        {"\0034,x", "4:,x"},
        {"\0034a\00399b", "4:a|:b"},
        {"\003,5x", "-1/5:x"},
        // A code that names only a colour keeps the background; one without a number ends both.
        {"\0034,8a\0032b\00399c\003d", "4/8:a|2/8:b|/8:c|:d"},
        {"\004FF8000,000000a\0032b\004FF8000c\0034,5d\004FF8000e\004f",
         "#FF8000/#000000:a|2/#000000:b|#FF8000/#000000:c|4/5:d|#FF8000/5:e|:f"},
        {"\002a\026b", "b:a|b:b"},
        {"B·a·b\002c·d", ":B·a·b|b:c·d"},
        {"\035italic\035 \036struck\021mono\017 plain", "i:italic|: |s:struck|sm:mono|: plain"},
        {"\004FF8000orange\004 \004ff8000,000000x\00312y", "#FF8000:orange|: |#FF8000/#000000:x|12/#000000:y"},
        {"\004FF80 \004+12345x", ":FF80 |:+12345x"},
        // Other control characters are not drawn; Tab and line feed lay out the text.
        {QString::fromUtf8("a\0b\007c\177\u0085d\001", 10), ":abcd"},
        {"\t|B·not bold\n\t|C·4", ":\t|B·not bold\n\t|C·4"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Styled(line), expected) << line;
}

TEST(Formatting, LinksAreWebAddressesOnly)
{
    const std::pair<QString, QString> cases[] = {
        {"see HTTP://a.invalid/x?y=1 now", "http://a.invalid/x?y=1"},
        {"https://www.a.invalid", "https://www.a.invalid"},
        {"WwW.a.invalid/http:", "http://www.a.invalid/http:"},
        {"file://www.a.invalid/x", "http://www.a.invalid/x"},
        {"http:/etc/passwd", ""},
    };
    for (const auto& [text, address] : cases) {
        const LinkSpan link = FindLink(text).value();
        EXPECT_EQ(LinkAddress(text.mid(link.Start, link.Length)), address) << text;
    }
    EXPECT_FALSE(FindLink(u"what a www http"));
}

TEST(ServerListing, ReadsOnlyWellFormedEntries)
{
    const QString text = "a.invalid:1,0,x,70000,2:3:-1:p:q"
                         ":-serve:1:0:0::"
                         ":a/b:1:0:0::"
                         ":b.invalid:1:40000:0::"
                         ":127.0.0.1:7:1:2::"
                         ":short.invalid:1:0";
    const QList<ListEntry> expected = {
        {"a.invalid", "1", 3, 0, "p", "q"}, {"a.invalid", "2", 3, 0, "p", "q"}, {"127.0.0.1", "7", 1, 2}};
    EXPECT_EQ(ReadListEntries(text.split(':')), expected);
}

TEST(SplitText, CutsAtANearBlankAndNeverInsideACharacterACodeOrACtcp)
{
    struct Case {
        QString Text;
        qsizetype Room;
        QStringList Lines;
    };
    const Case cases[] = {
        {"short", 20, {"short"}},
        {"", 20, {""}},
        // Some servers strip a blank that ends a line: the next piece begins with it.
        {"aaaa bbbb cccc dddd eeee", 12, {"aaaa bbbb", " cccc dddd", " eeee"}},
        {"aaaa  bbbb cccccccc", 8, {"aaaa", "  bbbb", " ccccccc", "c"}},
        {"abc   ", 4, {"abc", "   "}},
        {"ab      cd", 4, {"ab", "    ", "  cd"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ééééé", 5, {"éé", "éé", "é"}},
        {"🃏🃏", 5, {"🃏", "🃏"}},
        {"e\u0301e\u0301", 3, {"e\u0301", "e\u0301"}},
        {"\u0F43\u064F\U0003D0CF", 5, {"\u0F43\u064F", "\U0003D0CF"}},
        // A character that no line holds is cut between its code points, never inside a pair of surrogates.
        {"e" + QString(6, QChar(0x0301)), 5, {"e\u0301\u0301", "\u0301\u0301", "\u0301\u0301"}},
        {"ab a\U0001D165\U0001D165\U0001D165", 6, {"ab", " a\U0001D165", "\U0001D165", "\U0001D165"}},
        // Each piece opens with the colour and styles in force.
        {"\0034ab cd ef", 8, {"\0034ab cd", "\00304 ef"}},
        {"\0033,12ab cd", 9, {"\0033,12ab", "\00303,12 cd"}},
        {"\002\035bold bold", 7, {"\002\035bold", "\002\035 bold"}},
        {"\004FF8000,000000ab cd", 18, {"\004FF8000,000000ab", "\004FF8000,000000 cd"}},
        // A colour without a background keeps the one in force, of either kind.
        {"\0033,12ab \0034cd ef", 14, {"\0033,12ab \0034cd", "\00304,12 ef"}},
        {"\004FF8000,000000ab \0034cd ef", 23, {"\004FF8000,000000ab \0034cd", "\004000000,000000\00304 ef"}},
        {"\0033,12ab \004FF8000cd ef", 19, {"\0033,12ab \004FF8000cd", "\00300,12\004FF8000 ef"}},
        {"\0033,12ab \00399cd ef", 15, {"\0033,12ab \00399cd", "\00399,12 ef"}},
        // A comma after a colour would start a background.
        {"\00304abc,de", 6, {"\00304abc", "\00304\002\002,", "\00304de"}},
        {"ab \001PING 12345\001 cd", 14, {"ab", " \001PING 12345\001", " cd"}},
        // Only a CTCP that no line can hold is cut.
        {"\001PING 12345\001", 8, {"\001PING", " 12345\001"}},
    };
    for (const Case& expected : cases) {
        const QList<TextPiece> pieces = SplitText(expected.Text, expected.Room);
        QStringList lines;
        QString joined;
        for (const TextPiece& piece : pieces) {
            lines.append(piece.Whole());
            joined += piece.Text;
            EXPECT_LE(Utf8Size(piece.Whole()), expected.Room) << piece.Whole();
        }
        EXPECT_EQ(lines, expected.Lines) << expected.Text;
        EXPECT_EQ(joined, expected.Text);
    }
    EXPECT_EQ(RoomForText(u"me!u@h", u"PRIVMSG #x :", u""), 512 - 1 - 6 - 1 - 12 - 2);
    EXPECT_EQ(Utf8Size(u"aé€🃏"), 1 + 2 + 3 + 4);
}

TEST(ServerListing, ALongListIsCutBetweenEntriesByItsBytes)
{
    const ListEntry entry{"a.invalid", "1", 2, 0, QString(10, u'€')};
    const QString one = WriteListEntries({entry}, 512).first();
    // In characters all three would fit.
    ASSERT_LE(3 * one.size(), 100);
    const QStringList texts = WriteListEntries({entry, entry, entry}, 100);
    EXPECT_EQ(texts, QStringList({one + one, one}));
    EXPECT_EQ(ReadListEntries(texts.join(QString()).sliced(1).split(u':')), QList({entry, entry, entry}));
}
