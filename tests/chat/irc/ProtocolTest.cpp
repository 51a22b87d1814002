#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/LineFramer.h"
#include "chat/irc/protocol/ModeRules.h"
#include "chat/irc/protocol/ParsedLine.h"
#include "chat/irc/protocol/ServerListing.h"
#include "tests/support/Testing.h"

using namespace chat;

namespace {

/// Each segment that has text, after its style: "b4:text" is bold in colour 4.
QString Styled(const QString& line)
{
    QStringList pieces;
    for (const Segment& segment : SplitSegments(line)) {
        const QString color = segment.Color ? QString::number(*segment.Color) : QString();
        if (!segment.Text.isEmpty())
            pieces += QString(segment.Bold ? "b" : "") + (segment.Underline ? "u" : "") + color + ":" + segment.Text;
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
    };
    for (const auto& [line, expected] : cases) {
        const ParsedLine p = ParseLine(line);
        const QStringList fields = {p.SourceNick,  p.SourceHost, p.ServerPrefix, p.Command,
                                    p.ChannelName, p.Target,     p.ModeText,     p.Trailing};
        EXPECT_EQ(fields.join('|'), expected) << line;
    }
}

TEST(LineFramer, YieldsEveryCompleteLineAndBoundsTheRest)
{
    LineFramer framer;
    EXPECT_EQ(framer.Take(u"one\r\n\r\ntwo\nthr"), QStringList({"one", "two"}));
    EXPECT_EQ(framer.Take(u"ee\r"), QStringList{"three"});

    EXPECT_EQ(framer.Take(QString(LineFramer::kLongestLine + 1, 'x')), QStringList());
    EXPECT_EQ(framer.Take(u"PING :its tail is no line\r\nfour\r\n"), QStringList{"four"});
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
        {"\00312,15x", "12:x"},
        {"\003041st", "4:1st"},
        {"\0034 a, 4", "4: a, 4"},
        {"\0034,x", "4:,x"},
        {"\0034a\00399b", "4:a|:b"},
        {"\003,5x", "-1:x"},
        {"\002a\026b", "b:a|b:b"},
        {"B·a·b\002c·d", ":B·a·b|b:c·d"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_EQ(Styled(line), expected) << line;
        EXPECT_EQ(FromMarkedForm(ToMarkedForm(line)), line);
    }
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
