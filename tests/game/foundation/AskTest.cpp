#include "common/ui/LongText.h"
#include "common/ui/Prompts.h"
#include "game/foundation/ui/frmAsk.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace game {
namespace {

TEST(Ask, GivesTheButtonsPositionAndNeverAnEarlierAnswer)
{
    const TestStartup startup;
    DialogScript user;
    user.On<frmAsk>([](frmAsk& form) {
        EXPECT_EQ(form.windowTitle(), "Tavrune");
        form.findChildren<QPushButton*>().at(1)->click();
    });
    EXPECT_EQ(frmAsk::Init(startup, "", "Which?", "This;That;Neither", nullptr), 2);

    user.On<frmAsk>([](frmAsk& form) { form.close(); });
    EXPECT_EQ(frmAsk::Init(startup, "", "Which?", "This;That;Neither", nullptr), -1);
}

// The whole box and its buttons are on the screen, and the text scrolls.
void ExpectFitsTheScreen(QWidget& box)
{
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    for (const QPushButton* button : box.findChildren<QPushButton*>()) {
        const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
        EXPECT_TRUE(button->isVisible() && screen.contains(onScreen)) << button->text().toStdString();
    }
    const auto* scroll = box.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST(Ask, AQuestionLongerThanTheScreenScrollsAndKeepsItsButtons)
{
    const TestStartup startup;
    QStringList sets;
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
    ASSERT_TRUE(WaitUntil([box] { return box->isVisible(); }));
    ExpectFitsTheScreen(*box);
    box->close();
}

// No line is wider than the label, which keeps to half the screen, and it still says the text as it was given.
void ExpectWrapsInside(const QLabel& label, const QString& text)
{
    EXPECT_LE(label.window()->width(), label.screen()->availableGeometry().width() / 2);
    const QRect room = label.contentsRect();
    EXPECT_LE(label.fontMetrics().boundingRect(room, Qt::TextWordWrap, label.text()).width(), room.width());
    EXPECT_EQ(QString(label.text()).remove(kWordBreak), text);
}

TEST(Ask, ALongNameWrapsInsideTheBoxAndATitleHasRoom)
{
    const TestStartup startup;
    const QString question = "Delete the deck " + QString("Bartholomew").repeated(28) + "?";
    DialogScript user;
    user.On<frmAsk>([&](frmAsk& form) {
        ExpectWrapsInside(*form.findChild<QLabel*>("lblQuestion"), question);
        form.findChildren<QPushButton*>().at(0)->click();
    });
    EXPECT_EQ(frmAsk::Init(startup, "", question, "Yes;No", nullptr), 1);

    const QString title = "192.0.2.2:13420";
    for (const QString& text : {question, QString("Not a valid name")}) {
        QMessageBox* box = OpenMessage(nullptr, {text, title, QMessageBox::Warning});
        ASSERT_TRUE(WaitUntil([box] { return box->isVisible(); }));
        auto& label = *box->findChild<QLabel*>("qt_msgbox_label");
        ExpectWrapsInside(label, text);
        label.setSelection(0, int(label.text().size()));
        QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        // Beside the title, a title bar shows an icon and buttons, each about as wide as the bar is high.
        QFont bold = box->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        EXPECT_GE(box->width(), metrics.horizontalAdvance(title) + 8 * metrics.height());
        box->close();
    }
}

} // namespace
} // namespace game
