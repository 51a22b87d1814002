#include "common/ui/Prompts.h"
#include "game/foundation/ui/frmAsk.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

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

} // namespace
} // namespace game
