#include "chat/ui/CustomScriptsMenu.h"

#include "chat/foundation/modScripting.h"

namespace chat {
namespace {

constexpr int kSubmenus = 4;

void RunScriptOf(const QAction* item)
{
    RunScriptLine(item->data().toString());
}

} // namespace

CustomScriptsMenu::CustomScriptsMenu(QWidget* parent)
    : QMenu("Custom Scripts", parent)
{
    setObjectName("mnuCustom");
    menuAction()->setVisible(false);
    addAction("SubitemArray")->setObjectName("mnuCustomSubItemArray");
    for (int number = 1; number <= kSubmenus; ++number) {
        const QString caption = "Suboptions" + QString::number(number);
        QMenu* submenu = addMenu(caption);
        submenu->setObjectName("mnuCustom" + caption);
        submenu->addAction(QString())->setObjectName("mnuCustom" + caption + "Array");
        connect(submenu, &QMenu::aboutToShow, this, [submenu] { RunScriptOf(submenu->menuAction()); });
    }
    connect(this, &QMenu::triggered, this, RunScriptOf);
}

} // namespace chat
