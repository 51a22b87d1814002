/*
 * Builds the menu for a press on the bare table. A seated user gets one submenu of tokens for each
 * colour, anyone else a single entry that leads to the session commands. Choosing a token asks for
 * a number and a text and passes both, with the pressed place, to the token commands.
 */
#include "game/table/ui/menus/BackgroundMenu.h"

#include "common/ui/Controls.h"
#include "game/table/ui/commands/TableWindows.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kPromptCount = 10014;
constexpr int kPromptText = 10015;

struct ColorMenu {
    const char* ColorCode;
    const char* Name;
    int TextId;
};

constexpr ColorMenu kColorMenus[] = {
    {"B", "mnuFormTokenBlack", 1194},     {"U", "mnuFormTokenBlue", 1197},  {"G", "mnuFormTokenGreen", 1199},
    {"R", "mnuFormTokenRed", 1211},       {"W", "mnuFormTokenWhite", 1215}, {"Z", "mnuFormTokenMultiColor", 1219},
    {"X", "mnuFormTokenColorless", 1221},
};

// The pointers lead into the given map, so they hold only as long as its entries do. Tokens that
// compare equal keep the order of the map.
QList<const clsCardInfo*> SortByCompare(const CardInfoMap& tokens)
{
    QList<const clsCardInfo*> sorted;
    for (const auto& [id, token] : tokens)
        sorted.append(&token);
    std::ranges::stable_sort(sorted, [](const clsCardInfo* a, const clsCardInfo* b) { return a->Compare(*b) < 0; });
    return sorted;
}

} // namespace

void BackgroundMenu::PopUp(const QPoint& place)
{
    Menu& menu = NewMenu(IsSeated() ? "mnuFormToken" : "mnuForm");
    if (IsSeated())
        BuildTokenMenus(menu, place);
    else
        menu.Add("mnuFormPlayerMode", 1070, [this] { m_windows.Session.mnuFormPlayerMode_Click(); });
    menu.PopUp();
}

void BackgroundMenu::BuildTokenMenus(Menu& menu, const QPoint& place)
{
    const QList<const clsCardInfo*> tokens = SortByCompare(m_startup.Tokens);
    for (const ColorMenu& color : kColorMenus) {
        Menu& submenu = menu.AddMenu(color.Name, color.TextId);
        for (const clsCardInfo* token : tokens) {
            if (token->GetColorCode(m_startup.BasicLandTitles) != color.ColorCode)
                continue;
            // The action keeps the number and a copy of the place, not the pointer.
            const int id = token->CardID;
            submenu.Add(ItemName("mnuFormTokenCard", id),
                        LiteralCaption(token->CardTitle + " [" + token->CardSetName + "]"),
                        [=, this] { CreateTokens(id, place); });
        }
        // A colour without tokens stays in the menu, greyed out.
        submenu.setEnabled(!submenu.isEmpty());
    }
}

void BackgroundMenu::CreateTokens(int cardId, const QPoint& place)
{
    // The seat is tested again, as it may have been lost while the menu was open; without one no
    // question is asked. A count below 1 ends the matter before the second question.
    const int count = IsSeated() ? RoundHalfEven(LeadingNumber(Prompt(m_startup.GetLangText(kPromptCount), "1"))) : 0;
    if (count < 1)
        return;

    const QString text = Prompt(m_startup.GetLangText(kPromptText), m_commands.Tokens.DefaultTokenText(cardId));
    m_commands.Tokens.CreateTokens(cardId, count, text, place);
}

} // namespace game
