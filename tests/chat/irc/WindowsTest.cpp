/*
 * Drives the chat windows as a user and a server would, with scripted server lines on one side and
 * synthetic keys and clicks on the other, then checks what is drawn, what holds the focus and what
 * goes out. The tests on a bare `ChatView` come first and need no connection. The others share a
 * fixture that is connected, sits in #x and has its window open. In them `Hear` hands lines
 * straight to the client, and `Sent` both collects and uses up the output, so each call covers
 * just what was sent since the one before. Windows are looked up by title or type when needed,
 * since they open and close during a test.
 */
#include "chat/irc/ui/IrcWindows.h"
#include "chat/irc/ui/frmChannelOptions.h"
#include "chat/irc/ui/frmMDIChannel.h"
#include "tests/chat/irc/ScriptedSession.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGlyphRun>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace chat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

/// Stands in for the desktop's web browser.
class Browser : public QObject {
    Q_OBJECT

public:
    // The handler is registered for the whole process and finds its method by name, so `Open` has
    // to stay invokable, take a QUrl and keep its spelling. The destructor takes the registration
    // back, or a later link would be sent to a dead object.
    Browser() { QDesktopServices::setUrlHandler("http", this, "Open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("http"); }

    Q_INVOKABLE void Open(const QUrl& address) { Opened.append(address.toString()); }
    QStringList Opened;
};

// Puts a caret in the middle of the first occurrence of the word. A caret's `charFormat()` is that
// of the character before it, so at the start of a word it would report the preceding text. For
// "loud" the caret stands after "lo" and reads the format of the "o". Words need two characters or
// more for this to hold.
QTextCursor CaretIn(ChatView& view, const QString& word)
{
    // Added text waits in the view until it is flushed, and the search would miss it.
    view.Flush();
    QTextCursor caret = view.document()->find(word);
    caret.setPosition(caret.selectionStart() + static_cast<int>(word.size()) / 2);
    return caret;
}

void DoubleClick(ChatView& view, const QString& word)
{
    // `cursorRect` answers in viewport coordinates, so the click goes to the viewport and not to
    // the view itself.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(CaretIn(view, word)).center());
}

/// Where each character of the last line is drawn, from the left.
QList<qreal> PlacesInLastLine(ChatView& view)
{
    view.Flush();
    QTextDocument& document = *view.document();
    const QTextBlock block = document.lastBlock();
    // Called for its side effect: the document lays out lazily, and asking for the block's
    // rectangle forces the layout from which the glyphs are read below.
    document.documentLayout()->blockBoundingRect(block);
    QList<qreal> places;
    // The block's length counts its closing separator, which has no place of its own.
    for (int position = 0; position < block.length() - 1; ++position) {
        const QList<QGlyphRun> glyphs = block.layout()->glyphRuns(position, 1);
        // A character that draws nothing still gets an entry, 0, so that indexes into this list
        // match indexes into the block's text.
        places.append(glyphs.isEmpty() ? 0 : glyphs.first().boundingRect().center().x());
    }
    return places;
}

// Member order matters here: `Windows` holds on to `Area`, so it is built after it and destroyed
// before it. Both exist before the constructor's body runs, so the windows see the welcome and the
// join that it plays.
class ChatWindows : public ScriptedSession {
protected:
    ChatWindows()
    {
        // The area is shown and active before any line is heard, because the focus checks in the
        // tests mean nothing in an inactive window. `Enter` leaves #x with the names @me, @op,
        // +voice and bob, on which the menu tests rely.
        Area.resize(900, 600);
        Area.show();
        EXPECT_TRUE(WaitUntilActive(&Area));
        Welcome();
        Enter("#x");
        Window = &Find<frmMDIChannel>(Area, "frmMDIChannel");
    }

    // Compares the whole caption, as in "Channel: #x", and yields null if no window has it, which
    // some tests use to show that a window is gone.
    ChatWindow* Titled(const QString& caption) const
    {
        for (ChatWindow* window : Area.findChildren<ChatWindow*>()) {
            if (window->windowTitle() == caption)
                return window;
        }
        return nullptr;
    }

    // The name is given as the list shows it, with its prefix, as in "+voice". `match` compares
    // beginnings by default, and `first()` needs a hit, so the name has to be in the list.
    QPoint PlaceOf(const QString& name) const
    {
        const QAbstractItemModel& names = *Window->lstNameList->model();
        return Window->lstNameList->visualRect(names.match(names.index(0, 0), Qt::DisplayRole, name).first()).center();
    }

    // The event is delivered before `sendEvent` returns, so this works with menus that open
    // without blocking. The point is in the control's viewport coordinates.
    static QMenu& PopUp(QAbstractScrollArea& control, const QPoint& point)
    {
        QContextMenuEvent click(QContextMenuEvent::Mouse, point, control.viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(control.viewport(), &click);
        return *VisibleWindow<QMenu>();
    }

    QMenu& MenuFor(const QString& name) const { return PopUp(*Window->lstNameList, PlaceOf(name)); }

    static void Choose(QMenu& menu, const QString& item)
    {
        // Closed before the action runs, so that a dialog it opens is not under a popup and the
        // next search for a visible menu finds the new one. Triggering a disabled action does
        // nothing, so a wrongly disabled item shows up as a missing line in `Sent`.
        menu.close();
        Find<QAction>(menu, item).trigger();
    }

    QMdiArea Area;
    IrcWindows Windows{Client, Area};
    frmMDIChannel* Window = nullptr;
};

} // namespace

// Covers three things at once: markup stays literal, an empty text adds no line, and bold and
// colour end with their line, so that "next" is back to normal weight and the theme's colour for
// joins. In the literal, \003 takes three octal digits at most, so the 4 behind it is the colour
// number, red.
TEST(ChatView, StylesTextAndNeverReadsItAsHtml)
{
    TestGlobals globals;
    ChatView view(*globals, ChatView::Content::Chat);
    view.AddText("<b>plain</b> \002\0034loud");
    view.AddText("");
    view.AddText("next", TextType::Join);

    const QTextCharFormat loud = CaretIn(view, "loud").charFormat();
    EXPECT_EQ(std::tuple(loud.foreground().color(), loud.fontWeight()), std::tuple(QColor(Qt::red), QFont::Bold));
    const QTextCharFormat next = CaretIn(view, "next").charFormat();
    EXPECT_EQ(std::tuple(next.foreground().color(), next.fontWeight()),
              std::tuple(ColorTable[globals->Theme.ChatTextColor(TextType::Join)], QFont::Normal));
    EXPECT_EQ(view.toPlainText().replace(QRegularExpression(R"(\d\d:\d\d:\d\d)"), "T"),
              "(T) <b>plain</b> loud\n(T) next");
}

TEST(ChatView, DrawsEveryFormattingCodeAndNoOtherControlCharacter)
{
    TestGlobals globals;
    globals->Settings.TimeStampChat = false;
    ChatView view(*globals, ChatView::Content::Chat);
    // Each code is switched off by its own repetition, and \004 without six hex digits behind it
    // returns to the theme's colour, which "plain" is checked for.
    view.AddText("\035slanted\035 \036struck\036 \021fixed\021 \004FF8000orange\004 plain");
    // The length is passed because the literal holds a NUL that would otherwise end it. It is 13
    // bytes for 12 characters, as the middle dot takes two in UTF-8. The tab survives, while \0,
    // \007 and \001 vanish.
    view.AddText(QString::fromUtf8("a\0b\007c\001d\t|B·e", 13));

    const QTextCharFormat slanted = CaretIn(view, "slanted").charFormat();
    const QTextCharFormat struck = CaretIn(view, "struck").charFormat();
    const QTextCharFormat fixed = CaretIn(view, "fixed").charFormat();
    const QTextCharFormat plain = CaretIn(view, "plain").charFormat();
    EXPECT_TRUE(slanted.fontItalic() && !struck.fontItalic() && struck.fontStrikeOut() && !plain.fontStrikeOut());
    // QFontInfo describes the font actually found for the format, not just the one asked for.
    EXPECT_EQ(QFontInfo(fixed.font()).fixedPitch(), true);
    EXPECT_EQ(QFontInfo(plain.font()).fixedPitch(), false);
    EXPECT_EQ(CaretIn(view, "orange").charFormat().foreground().color(), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(plain.foreground().color(), ColorTable[globals->Theme.ChatTextColor(TextType::Normal)]);
    // Text that looks like the marks of a code is only text.
    EXPECT_EQ(view.toPlainText(), "slanted struck fixed orange plain\nabcd\t|B·e");
    EXPECT_EQ(CaretIn(view, "B·e").charFormat().fontWeight(), QFont::Normal);
}

// Checks that trimming depends on the text alone and not on when it is flushed. Batches of 37 and
// 1200 flush along the way, while 9999 is never reached in 4000 lines, so everything waits for the
// last flush.
TEST(ChatView, KeepsTheSameTextHoweverItIsBatched)
{
    TestGlobals globals;
    globals->Settings.TimeStampChat = false;
    for (const int batch : {37, 1200, 9999}) {
        ChatView view(*globals, ChatView::Content::Chat);
        QString expected;
        for (int number = 1; number <= 4000; ++number) {
            const QString line = QString::number(number).leftJustified(90, u'.');
            view.AddText(line + "\002!");
            if (expected.size() > 150'000)
                expected.remove(0, 50'000);
            expected += (number > 1 ? "\n" : "") + line + "!";
            if (number % batch == 0)
                view.Flush();
        }
        view.Flush();
        // Compared as a bool, which keeps a failure from printing two texts of over 100,000
        // characters.
        EXPECT_TRUE(view.toPlainText() == expected) << batch;
    }
}

TEST(ChatView, GivesBackTheFormatsOfTheTextItCuts)
{
    TestGlobals globals;
    globals->Settings.TimeStampChat = false;
    ChatView view(*globals, ChatView::Content::Chat);
    const auto colorOf = [](int line) { return QRgb(line * 7919 % 0xFFFFFF); };
    constexpr int kLines = 20'000;
    for (int line = 0; line < kLines; ++line) {
        view.AddText(u'\004' + QString::number(colorOf(line), 16).rightJustified(6, u'0') + QString::number(line)
                     + QString(80, u'.') + "\002bold \037under");
        if (line % 50 == 0)
            view.Flush();
    }
    view.Flush();

    QTextDocument& document = *view.document();
    // Each line brings three character formats: coloured, bold, and bold underlined. If those of
    // the cut lines stayed behind, 20,000 lines would leave some 60,000, against the 5,000 allowed
    // here.
    EXPECT_LT(document.allFormats().size(), kLines / 4);
    // The kept lines look as they did: the first whole one, and the last to its end.
    for (const QTextBlock& block : {document.begin().next(), document.lastBlock()}) {
        // The text before the first dot is the line's number, from which its expected colour is
        // computed again.
        const int line = block.text().section(u'.', 0, 0).toInt();
        EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), QColor(colorOf(line))) << line;
    }
    EXPECT_EQ(document.lastBlock().text(), QString::number(kLines - 1) + QString(80, u'.') + "bold under");
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(end.charFormat().fontUnderline() && end.charFormat().fontWeight() == QFont::Bold);
}

TEST_F(ChatWindows, ALinkOpensItsOwnAddress)
{
    Browser browser;
    Hear(":op!o@h TOPIC #x :see www.topic.invalid");
    // Over 160,000 characters, which is past the 150,000 at which a view cuts its oldest text, so
    // the links below are found at places that a cut has shifted.
    for (int line = 0; line < 400; ++line)
        Hear(":op!o@h PRIVMSG #x :" + QString(400, u'.'));
    Hear(":op!o@h PRIVMSG #x :http://first.invalid www.second.invalid/a");

    DoubleClick(*Window->txtIncoming, "second");
    DoubleClick(*Window->txtIncoming, "first");
    DoubleClick(*Window->txtTopic, "topic");
    DoubleClick(*Window->txtTopic, "see");
    EXPECT_THAT(browser.Opened,
                ElementsAre("http://www.second.invalid/a", "http://first.invalid", "http://www.topic.invalid"));
    // A double click on a plain word in the channel's text asks the server for the channel's
    // modes; one on a link must not.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ChatWindows, APeerTurnsTheDirectionOfItsOwnTextOnly)
{
    // U+202E forces what follows it to run right to left, and U+2067 opens an isolated
    // right-to-left stretch. Unless the client closes both behind the peer's text, our own words
    // would be drawn backwards too.
    const QString named = "#\u202Exy";
    Enter(named);
    struct Case {
        QString Channel;
        QString Line;
        /// The peer's text, which it turns right to left, and what follows it on its line.
        QString Peer;
        QString After;
    };
    // Nicks may hold the controls too, and our words follow them.
    const QString eve = "\u202Eeve";
    const QString cyd = "\u2067\u202Ecyd";
    // The cases share one session, so their order counts: cyd joins and is kicked before eve takes
    // that nick, and the later lines from cyd come from the renamed eve. `Peer` is written without
    // its control characters, so that it can be found in the shown text.
    const Case cases[] = {
        {"#x", ':' + eve + "!e@h JOIN #x", "eve", " has joined #x (e@h)"},
        {"#x", ':' + cyd + "!c@h JOIN #x", "cyd", " has joined #x (c@h)"},
        {"#x", ':' + eve + "!e@h PRIVMSG #x :hello", "eve", "> hello"},
        {"#x", ':' + cyd + "!c@h PRIVMSG #x :\001ACTION waves\001", "cyd", " waves"},
        {"#x", ':' + eve + "!e@h NOTICE #x :note", "eve", "-->#x: note"},
        {"#x", ':' + eve + "!e@h KICK #x bob :out", "eve", " Kicked bob #x("},
        {"#x", ":op!o@h KICK #x " + cyd + " :out", "cyd", " #x("},
        {"#x", ':' + eve + "!e@h NICK :" + cyd, "eve", " is now known as "},
        {"#x", ':' + cyd + "!e@h PART #x :bye", "cyd", " has left #x("},
        // The line quoted in parentheses, whose nick would turn the rest of it.
        {"#x", ':' + cyd + "!e@h PART #x :bye", "cyd", "!e@h PART #x :bye)"},
        {"#x", ':' + eve + "!e@h KICK #x bob :out", "eve", "!e@h KICK #x bob :out)"},
        {named, ":bob!b@h PART " + named + " :bye", "xy", " :bye)"},
        {"#x", ":bob!b@h PART #x :\u202Ebye", "bye", ")"},
        {"#x", ":op!o@h KICK #x bob :\u202B\u202Eout\u2067", "out", ")"},
        {"#x", ":op!o@h MODE #x +b \u2067\u202Eeve", "eve", " mode +b"},
        {named, ":eve!e@h NOTICE " + named + " :hi", "xy", ": hi"},
    };
    for (const Case& expected : cases) {
        Hear(expected.Line);
        ChatView& view = *qobject_cast<frmMDIChannel*>(Titled("Channel: " + expected.Channel))->txtIncoming;
        const QList<qreal> places = PlacesInLastLine(view);
        const QString text = view.document()->lastBlock().text();
        const qsizetype start = text.indexOf(expected.Peer);
        const qsizetype end = start + expected.Peer.size();
        ASSERT_GE(start, 0) << expected.Line;
        // Drawn from right to left, the first letter of "eve" lies further right than its last.
        // This proves that the peer's control did work, without which the checks below would show
        // little.
        EXPECT_GT(places[start], places[end - 1]) << expected.Line;
        const QList<qreal> after = places.mid(text.indexOf(expected.After, end), expected.After.size());
        EXPECT_TRUE(std::ranges::is_sorted(after)) << expected.Line;
        // What follows has to start to the right of everything before it, timestamp included.
        // Characters that draw nothing count as 0 and cannot raise the maximum.
        EXPECT_GE(after.first(), std::ranges::max(places.first(end))) << expected.Line;
    }
}

TEST_F(ChatWindows, TypingReachesTheInputLineAndItsHistory)
{
    QTest::keyClicks(Window->lstNameList, "o");
    // The first key went to the name list and has to have moved the focus as well as its letter,
    // so the rest is typed wherever the focus is now.
    QTest::keyClicks(Window->focusWidget(), "ne");
    QTest::keyClick(Window->txtOutgoing, Qt::Key_Return);
    QTest::keyClicks(Window->txtOutgoing, "two");
    QTest::keyClick(Window->txtOutgoing, Qt::Key_Return);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #x :one", "PRIVMSG #x :two"));

    // These characters step through the history and are not typed. Steps past an end are not
    // counted: after three of one kind, a single step back already shows "two".
    QTest::keyClicks(Window->txtOutgoing, "{{{}");
    EXPECT_EQ(Window->txtOutgoing->text(), "two");
    // Sent to the text view on purpose, since steps have to reach the input line from there too.
    // The last ones run past the newest entry, to an empty line.
    QTest::keyClicks(Window->txtIncoming, "(&&&");
    EXPECT_EQ(Window->txtOutgoing->text(), "");

    Window->txtIncoming->Flush();
    Window->txtIncoming->selectAll();
    QTest::keyClick(Window->txtIncoming, Qt::Key_C, Qt::ControlModifier);
    EXPECT_THAT(QGuiApplication::clipboard()->text(), HasText("<@me> two"));
}

TEST_F(ChatWindows, AQuestionTakesNoKeysFromALineBeingTyped)
{
    const auto type = [](const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
    Globals->Settings.ChatPassword = "old";
    Globals->Settings.Alternate1.clear();
    Hear(":NickServ!s@h NOTICE me :Please identify now");
    // A notice from NickServ does not bring out the password by itself. The client first asks who
    // that is, and identifies only after the 313 reply has called it a network service.
    ASSERT_THAT(Sent(), ElementsAre("WHOIS NickServ"));
    Hear(":irc.x 313 me NickServ :is a Network Service\r\n:irc.x 318 me NickServ :End");
    ASSERT_THAT(Sent(), ElementsAre("PRIVMSG NickServ :IDENTIFY old"));
    Area.setActiveSubWindow(Window);
    struct Case {
        QString Asks;
        QString Answer;
        QString Sent;
    };
    const Case cases[] = {
        {":NickServ!s@h NOTICE me :Password incorrect.", "new", "WHOIS NickServ"},
        {":irc.x 433 me other :Nickname is already in use", "other2", "NICK other2"},
    };
    for (const Case& question : cases) {
        ASSERT_EQ(QApplication::focusWidget(), Window->txtOutgoing);
        type("hello ");
        Hear(question.Asks);
        // Becomes null when the dialog is deleted, which the wait near the end of the loop relies
        // on.
        QPointer<QInputDialog> box;
        ASSERT_TRUE(WaitUntil([&] { return bool(box = VisibleWindow<QInputDialog>()); })) << question.Asks;
        // Whatever the box's showing sets going has run.
        EXPECT_THAT(Sent(), IsEmpty());
        type("all");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The return key and "all" went to the channel's line although the box was already
        // visible, and the box stayed empty.
        EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #x :hello all")) << question.Asks;
        EXPECT_EQ(box->textValue(), "");

        // Clicked when the user is ready, with a new line begun.
        type("more");
        QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
        ASSERT_TRUE(WaitUntilActive(box));
        type(question.Answer);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_THAT(Sent(), ElementsAre(question.Sent));
        ASSERT_TRUE(WaitUntil([&] { return !box; }));
        EXPECT_EQ(Window->txtOutgoing->text(), "more");
        // Sets up the next round, which starts by asserting that the channel's line has the focus,
        // with nothing in it.
        Window->txtOutgoing->clear();
        Area.activateWindow();
        ASSERT_TRUE(WaitUntilActive(&Area));
    }
    EXPECT_EQ(Globals->Settings.ChatPassword, "new");
}

TEST_F(ChatWindows, AWindowThatOpensOnItsOwnTakesTheKeyboardOnlyFromAnEmptyLine)
{
    const auto type = [](const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
    struct Case {
        QString TypedIn;
        QString Opens;
        QString Sent;
    };
    const Case cases[] = {
        // Typing in the status window just after connecting, while the autojoin's channel opens.
        {"irc.x", ":me!orlisk@own.invalid JOIN :#auto", "PRIVMSG irc.x :hello all"},
        // A server that puts us into a channel.
        {"Channel: #x", ":me!orlisk@own.invalid JOIN :#forced", "PRIVMSG #x :hello all"},
        {"Channel: #x", ":Bob!b@h PRIVMSG me :hi", "PRIVMSG #x :hello all"},
    };
    for (const Case& opening : cases) {
        ChatWindow* typedIn = Titled(opening.TypedIn);
        ASSERT_TRUE(typedIn) << opening.TypedIn;
        // Brought back and clicked into, as the user would.
        typedIn->showNormal();
        QTest::mouseClick(typedIn->txtOutgoing, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == typedIn->txtOutgoing; })) << opening.TypedIn;
        type("hello ");
        // Counted so that the next check proves that a window did open; otherwise text arriving in
        // the old line would show nothing about focus.
        const qsizetype windows = Area.subWindowList().size();
        Hear(opening.Opens);
        ASSERT_EQ(Area.subWindowList().size(), windows + 1) << opening.Opens;
        type("all");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_THAT(Sent(), ElementsAre(opening.Sent)) << opening.Opens;
    }
    // A private window that opens while a line is being typed stays in the background, so it is
    // announced in the window in use and blinks.
    Window->txtIncoming->Flush();
    EXPECT_THAT(Window->txtIncoming->toPlainText(), HasText("A private window with Bob has opened"));
    EXPECT_TRUE(Titled("Bob")->Blink());

    // The last line was sent with return, so the input is empty now. This time the new window may
    // take the keyboard, and no announcement is needed.
    Hear(":Cy!c@h PRIVMSG me :hi");
    ChatWindow* cy = Titled("Cy");
    ASSERT_TRUE(cy);
    EXPECT_TRUE(Area.activeSubWindow() == cy && QApplication::focusWidget() == cy->txtOutgoing);
    Window->txtIncoming->Flush();
    EXPECT_THAT(Window->txtIncoming->toPlainText(), Not(HasText("Cy")));
}

TEST_F(ChatWindows, PrivateWindowsMinimiseThemselvesAndBlink)
{
    Window->showMaximized();
    Hear(":Bob!b@h PRIVMSG me :hi");
    ChatWindow* talk = Titled("Bob");
    ASSERT_TRUE(talk);
    EXPECT_TRUE(Area.rect().contains(talk->geometry()));
    Area.setActiveSubWindow(Window);
    // The talk minimises some time after it loses activation, hence the wait. The channel has to
    // come through this still maximised and with its input focused.
    ASSERT_TRUE(WaitUntil([&] { return talk->isMinimized(); }));
    EXPECT_TRUE(Area.activeSubWindow() == Window && Window->isMaximized() && Window->txtOutgoing->hasFocus());

    // The nick comes in lower case here and still reaches the window titled "Bob". Of the two
    // windows that get text, just the inactive one blinks.
    Hear(":bob!b@h PRIVMSG me :still there?\r\n:bob!b@h PRIVMSG #x :hello");
    EXPECT_TRUE(talk->Blink() && !Window->Blink());

    QTest::mouseClick(Window->lstNameList->viewport(), Qt::LeftButton, {}, PlaceOf("bob"));
    QTest::mouseDClick(Window->lstNameList->viewport(), Qt::LeftButton, {}, PlaceOf("bob"));
    EXPECT_TRUE(Area.activeSubWindow() == talk && !talk->isMinimized() && !talk->Blink());
}

TEST_F(ChatWindows, ABlinkingWindowTurnsBetweenTheSameTwoIcons)
{
    Hear(":Bob!b@h PRIVMSG me :hi");
    Area.setActiveSubWindow(Window);
    Hear(":Bob!b@h PRIVMSG me :still there?");
    ChatWindow* talk = Titled("Bob");
    ASSERT_TRUE(talk && talk->Blink());

    // An icon made anew at each turn would draw and keep its pictures anew, all evening.
    QSet<qint64> icons;
    int turns = 0;
    QObject::connect(talk, &QWidget::windowIconChanged, [&](const QIcon& icon) {
        // Copies of an icon share their cache key and a newly built one gets another, so four
        // turns between two kept icons give two keys, where fresh icons would give four.
        icons.insert(icon.cacheKey());
        ++turns;
    });
    ASSERT_TRUE(WaitUntil([&] { return turns >= 4; }));
    EXPECT_EQ(icons.size(), 2);
}

TEST_F(ChatWindows, ClosingLeavesTheChannelAndKeepsThePosition)
{
    Window->setGeometry(30, 20, 500, 300);
    Window->close();
    Titled("irc.x")->close();
    EXPECT_THAT(Sent(), ElementsAre("PART #x"));

    // The first line arrives between our PART and the server's echo of it. It must not bring the
    // channel's window back, though the closed status window does return.
    Hear(":bob!b@h PRIVMSG #x :already on its way\r\n:me!u@h PART #x");
    EXPECT_TRUE(Titled("irc.x") && !Titled("Channel: #x"));
    Enter("#x");
    EXPECT_EQ(Titled("Channel: #x")->geometry(), QRect(30, 20, 500, 300));
}

TEST_F(ChatWindows, AWindowKeptFromALargerMainWindowComesBackWholeWithinThisOne)
{
    const QSize room = Area.viewport()->size();
    const struct {
        QRect Kept;
        QRect Shown;
    } cases[] = {
        {{300, 200, 1100, 700}, {{0, 0}, room}},
        {{700, 500, 500, 300}, {room.width() - 500, room.height() - 300, 500, 300}},
    };
    for (const auto& [kept, shown] : cases) {
        Titled("Channel: #x")->setGeometry(kept);
        Titled("Channel: #x")->close();
        // The server's echo completes the leaving, so that `Enter` then makes a new window, which
        // is looked up again by its title.
        Hear(":me!u@h PART #x");
        Enter("#x");
        auto* window = static_cast<frmMDIChannel*>(Titled("Channel: #x"));
        EXPECT_EQ(window->geometry(), shown) << kept.x();
        const QRect names(window->lstNameList->mapTo(Area.viewport(), QPoint()), window->lstNameList->size());
        EXPECT_TRUE(Area.viewport()->rect().contains(names)) << kept.x();
    }
}

TEST_F(ChatWindows, TheNameListMenuFitsItsNick)
{
    ListServer(*Globals, "a.invalid", "7", "game", "boss");
    Hear(":voice!~orlisk@a.b.invalid PRIVMSG #x :hi");
    QMenu& menu = MenuFor("+voice");
    EXPECT_TRUE(Find<QMenu>(menu, "mnuNameListGame").menuAction()->isVisible());
    EXPECT_TRUE(Find<QAction>(menu, "mnuNameListIRCVoice").isChecked());
    Choose(menu, "mnuNameListIRCBan");
    Choose(MenuFor("+voice"), "mnuNameListIRCBanKick");
    Choose(MenuFor("@op"), "mnuNameListIRCCTCPTime");
    Choose(MenuFor("+voice"), "mnuNameListAdmin");
    EXPECT_THAT(VisibleWindow<QMessageBox>()->text(), HasText("give +voice Admin access"));
    VisibleWindow<QMessageBox>()->button(QMessageBox::Yes)->click();
    EXPECT_THAT(Sent(), ElementsAre("MODE #x +b *!*@*.b.invalid", "MODE #x -b *!*@*.b.invalid", "KICK #x voice",
                                    "PRIVMSG op :|TIME|", "NOTICE voice :|SERVER ADMIN|"));

    Hear(":op!o@h MODE #x -o me");
    QMenu& later = MenuFor("+voice");
    EXPECT_FALSE(Find<QMenu>(later, "mnuNameListGame").menuAction()->isVisible());
    EXPECT_FALSE(Find<QAction>(later, "mnuNameListIRCKick").isEnabled());
    Choose(later, "mnuNameListIRCTempIgnore");
    VisibleWindow<QInputDialog>()->accept();
    // An ignore is kept as the second at which it ends, so accepting the offered duration has to
    // give a time later than now.
    EXPECT_GT(Globals->IgnoreList.Value("voice"), QDateTime::currentSecsSinceEpoch());
}

// Follows what is known of bob through one session. A VERSION reply settles it either way, and an
// ordinary message from b@h leaves a yes standing. A message from orlisk.invalid turns it on
// again, and a new join from b@h clears it.
TEST_F(ChatWindows, OnlyAJoinOrAVersionReplySaysWhoRunsThisProgram)
{
    const auto offersGames = [this] {
        QMenu& menu = MenuFor("bob");
        const bool offered = Find<QMenu>(menu, "mnuNameListGame").menuAction()->isVisible();
        menu.close();
        return offered;
    };
    ListServer(*Globals, "a.invalid", "7", "game", "boss");
    Hear(":bob!b@h NOTICE me :|VERSION Tavrune Chat:1.0.7:WIN32|");
    Hear(":bob!b@h PRIVMSG #x :hi");
    EXPECT_TRUE(offersGames());
    Hear(":bob!b@h NOTICE me :|VERSION Other:1|");
    EXPECT_FALSE(offersGames());
    Hear(":bob!b@orlisk.invalid PRIVMSG #x :hi");
    EXPECT_TRUE(offersGames());
    Hear(":bob!b@h PART #x\r\n:bob!b@h JOIN #x");
    EXPECT_FALSE(offersGames());
}

TEST_F(ChatWindows, AdminAccessDoesNotPassToTheNextOwnerOfANick)
{
    ListServer(*Globals, "a.invalid", "7", "game", "boss");
    Choose(MenuFor("bob"), "mnuNameListAdmin");
    // While the question is open, bob quits and someone else takes the nick. The answer belongs to
    // the person it was asked about, so Yes now sends nothing.
    Hear(":bob!b@h QUIT :bye\r\n:voice!v@h NICK bob");
    VisibleWindow<QMessageBox>()->button(QMessageBox::Yes)->click();
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ChatWindows, CancelChangesNothing)
{
    Client.Commands().Ignore("bob");
    Choose(MenuFor("bob"), "mnuNameListIRCTempIgnore");
    VisibleWindow<QInputDialog>()->reject();
    // The nick was ignored without end beforehand, so a cancelled temporary ignore must neither
    // shorten nor remove that.
    EXPECT_EQ(Globals->IgnoreList.Value("bob"), kIgnoreForever);

    Hear(":op!o@h TOPIC #x :\002Bold\002 topic");
    Choose(PopUp(*Window->txtTopic, {5, 5}), "mnuTopicSetTopic");
    VisibleWindow<QInputDialog>()->reject();
    Choose(PopUp(*Window->txtTopic, {5, 5}), "mnuTopicSetTopic");
    VisibleWindow<QInputDialog>()->accept();
    // One line for two dialogs: the rejected one sent nothing, and the accepted one returned the
    // topic with its bold codes intact after passing through an edit field.
    EXPECT_THAT(Sent(), ElementsAre("TOPIC #x :\002Bold\002 topic"));
}

TEST_F(ChatWindows, QuestionsComeOneAtATime)
{
    Hear(":op!o@h INVITE me #a\r\n:bob!b@h NOTICE me :|SERVER INVITE|");
    // The main area and a single box, although two questions have come in; the second shows after
    // the first is answered.
    EXPECT_EQ(VisibleWindows().size(), 2);
    VisibleWindow<QMessageBox>()->button(QMessageBox::Yes)->click();
    ASSERT_TRUE(VisibleWindow<QMessageBox>());
    VisibleWindow<QMessageBox>()->close();
    // Closing a box without choosing counts as a refusal. The order is left open because the two
    // answers need not leave in the order they were given.
    EXPECT_THAT(Sent(), UnorderedElementsAre("JOIN #a", "PRIVMSG bob :|SERVER REJECT|"));
}

TEST_F(ChatWindows, ChannelOptionsOpenOnTheBanListAndSendWhatChanged)
{
    Hear(":op!o@h TOPIC #x :\0034Red\r\n:op!o@h PRIVMSG #x :text");
    DoubleClick(*Window->txtIncoming, "text");
    EXPECT_THAT(Sent(), ElementsAre("MODE #x", "MODE #x +b"));
    Hear(":irc.x 324 me #x +tkc door\r\n:irc.x 367 me #x a!*@* op 100\r\n:irc.x 367 me #x b!*@*");
    // The modes and the bans have arrived, but the dialog waits for the 368 line that ends the
    // list. The second ban comes without setter and time, and is listed all the same.
    EXPECT_FALSE(VisibleWindow<frmChannelOptions>());
    Hear(":irc.x 368 me #x :End");
    auto* dialog = VisibleWindow<frmChannelOptions>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Find<QComboBox>(*dialog, "cmbTopics").itemText(0), "\0034Red");

    auto& bans = Find<QTreeWidget>(*dialog, "lstItems");
    DialogScript user;
    // Answers are queued before the clicks that ask for them. The first edit is cancelled, so
    // a!*@* stays as it is, and the second turns b!*@* into c!*@*.
    user.Type(std::nullopt).Type("c!*@*");
    for (const int row : {0, 1}) {
        bans.setCurrentItem(bans.topLevelItem(row));
        Find<QPushButton>(*dialog, "cmdEdit").click();
    }
    Find<QCheckBox>(*dialog, "chkKeyd").click();
    Find<QCheckBox>(*dialog, "ChkModerated").click();
    // What others change meanwhile is not undone.
    Hear(":op!o@h MODE #x +s\r\n:op!o@h TOPIC #x :newer");
    Find<QPushButton>(*dialog, "cmdOK").click();
    // The changed ban goes out as one addition and one removal. Taking the key off names the old
    // key, "door". The +s set by another operator is not taken back, and the newer topic is not
    // overwritten, as no TOPIC line is sent.
    EXPECT_THAT(Sent(), ElementsAre("MODE #x +b-b c!*@* b!*@*", "MODE #x +tmc-k door"));
}

#include "WindowsTest.moc"
