#include "game/foundation/ui/frmAsk.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QPushButton>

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

} // namespace
} // namespace game
