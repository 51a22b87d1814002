/*
 * Checks the program's own question box and its message boxes: the answer they give and how long
 * texts fit. Helpers measure a box once it is shown, comparing its frame and buttons with the
 * screen and its text with the label. Long words are the hard case, since they get breaks that
 * must be neither copied with the text nor change the shape of joined letters.
 */
#include "common/ui/LongText.h"
#include "common/ui/Prompts.h"
#include "game/foundation/ui/frmAsk.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QClipboard>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>

namespace game {
namespace {

TEST(Ask, GivesTheButtonsPositionAndNeverAnEarlierAnswer)
{
    const TestStartup startup;
    DialogScript user;
    // Init returns only after the box is answered, so what the user does must be set up before the
    // call.
    user.On<frmAsk>([](frmAsk& form) {
        EXPECT_EQ(form.windowTitle(), "Tavrune");
        form.findChildren<QPushButton*>().at(1)->click();
    });
    // Positions count from 1: the button at index 1 is "That", and the answer is 2.
    EXPECT_EQ(frmAsk::Init(startup, "", "Which?", "This;That;Neither", nullptr), 2);

    // Closing the box chooses no button and gives -1. An answer kept from the first box would come
    // back as 2.
    user.On<frmAsk>([](frmAsk& form) { form.close(); });
    EXPECT_EQ(frmAsk::Init(startup, "", "Which?", "This;That;Neither", nullptr), -1);
}

// The whole box and its buttons are on the screen, and the text scrolls.
void ExpectFitsTheScreen(QWidget& box)
{
    // The available part of the screen leaves out task bars, and the frame includes the title bar,
    // so a box that passes can be seen whole.
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    for (const QPushButton* button : box.findChildren<QPushButton*>()) {
        // A button's own position is relative to its parent and has to be mapped before it is
        // compared with the screen.
        const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
        EXPECT_TRUE(button->isVisible() && screen.contains(onScreen)) << button->text().toStdString();
    }
    const auto* scroll = box.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // A maximum above 0 means that the text is taller than the part shown and can be scrolled.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST(Ask, AQuestionLongerThanTheScreenScrollsAndKeepsItsButtons)
{
    const TestStartup startup;
    QStringList sets;
    // The 300 names make a question of more than nine thousand characters.
    for (int set = 1; set <= 300; ++set)
        sets << QString("Booster of the set number %1").arg(set);
    const QString question = "Play a sealed game with " + sets.join(", ") + "?";

    DialogScript user;
    user.On<frmAsk>([](frmAsk& form) {
        ExpectFitsTheScreen(form);
        form.findChildren<QPushButton*>().at(0)->click();
    });
    EXPECT_EQ(frmAsk::Init(startup, "", question, "Yes;No", nullptr), 1);

    QMessageBox* box = OpenMessage(nullptr, {question, "", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No});
    // OpenMessage returns at once, unlike Init, so the test waits until the box is laid out before
    // measuring it.
    ASSERT_TRUE(WaitUntil([box] { return box->isVisible(); }));
    ExpectFitsTheScreen(*box);
    box->close();
}

// No line is wider than the label, which keeps to half the screen, and it still says the text as it was given.
void ExpectWrapsInside(const QLabel& label, const QString& text)
{
    EXPECT_LE(label.window()->width(), label.screen()->availableGeometry().width() / 2);
    const QRect room = label.contentsRect();
    // Wrapping at words cannot split a long word by itself, so a word without breaks would come
    // out wider than the label.
    EXPECT_LE(label.fontMetrics().boundingRect(room, Qt::TextWordWrap, label.text()).width(), room.width());
    EXPECT_EQ(WithoutBreaks(label.text()), text);
}

TEST(Ask, ALongNameWrapsInsideTheBoxAndATitleHasRoom)
{
    const TestStartup startup;
    // A word of 308 letters with no space in it, far wider than half a screen.
    const QString question = "Delete the deck " + QString("Bartholomew").repeated(28) + "?";
    DialogScript user;
    user.On<frmAsk>([&](frmAsk& form) {
        ExpectWrapsInside(*form.findChild<QLabel*>("lblQuestion"), question);
        form.findChildren<QPushButton*>().at(0)->click();
    });
    EXPECT_EQ(frmAsk::Init(startup, "", question, "Yes;No", nullptr), 1);

    const QString title = "192.0.2.2:13420";
    // The short text checks the other side: a box must not become so narrow that its title is cut
    // off.
    for (const QString& text : {question, QString("Not a valid name")}) {
        QMessageBox* box = OpenMessage(nullptr, {text, title, QMessageBox::Warning});
        ASSERT_TRUE(WaitUntil([box] { return box->isVisible(); }));
        // Qt gives the text label of a message box this name. The result is used unchecked, so
        // another name would crash the test here.
        auto& label = *box->findChild<QLabel*>("qt_msgbox_label");
        ExpectWrapsInside(label, text);
        // Selects the breaks along with the text. What is copied must still be the text as it was
        // given.
        label.setSelection(0, int(label.text().size()));
        QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        // Beside the title, a title bar shows an icon and buttons, each about as wide as the bar is high.
        QFont bold = box->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // Eight times the height of the font is kept for the icon and the buttons: at a height of
        // 16 pixels that is 128 beside the title.
        EXPECT_GE(box->width(), metrics.horizontalAdvance(title) + 8 * metrics.height());
        box->close();
    }
}

// The glyphs that a label of this width draws the text with.
QSet<quint32> Glyphs(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // A line needs its width before the next one is made, since the next starts where this one
    // ends. An invalid line marks the end of the text.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    // A set drops order and number, so it says which letter forms appear and not how often.
    QSet<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            glyphs << glyph;
    return glyphs;
}

TEST(Ask, ALongRightToLeftWordWrapsInsideTheBoxAndArabicStaysJoined)
{
    const TestStartup startup;
    // The Hebrew word has 308 letters and the Arabic one 300. Arabic letters change their form
    // with their neighbours, so a break that parts them shows in the glyphs.
    const QString hebrew =
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD\u05E2\u05D5\u05DC\u05DE\u05E7\u05D8\u05DF").repeated(28);
    const QString arabic = QStringLiteral("\u0628\u0633\u0645\u0644\u064A\u0646\u0643\u062A\u0639\u0647").repeated(30);
    for (const QString& word : {hebrew, arabic}) {
        SCOPED_TRACE(word == arabic ? "Arabic" : "Hebrew");
        const QString text = "Not a valid name: " + word;
        QMessageBox* box = OpenMessage(nullptr, {text, "", QMessageBox::Warning});
        ASSERT_TRUE(WaitUntil([box] { return box->isVisible(); }));
        auto& label = *box->findChild<QLabel*>("qt_msgbox_label");
        ExpectWrapsInside(label, text);
        label.setSelection(0, int(label.text().size()));
        QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

        // Letters drawn apart take forms of their own, which the word in one piece never shows.
        const int width = label.contentsRect().width();
        // The marks at the breaks may have glyphs of their own, which the unbroken text lacks, so
        // these are taken out before the comparison.
        QSet<quint32> shown = Glyphs(label.text(), label.font(), width);
        for (const QChar mark : {kWordBreak, kForeignWordBreak})
            shown -= Glyphs(mark, label.font(), width);
        // A width of about a million pixels keeps the whole text on one line, which gives the
        // forms of the word in one piece.
        EXPECT_TRUE(Glyphs(text, label.font(), 1 << 20).contains(shown));
        box->close();
    }
}

} // namespace
} // namespace game
