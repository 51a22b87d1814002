#include "game/decks/ui/editor/ColumnWidths.h"

#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Grid.h"
#include "platform/Units.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kWidestStored = 32767;

// A width of 15 is one pixel: the column is out of the way, but can be dragged open.
constexpr struct {
    const char* Key;
    Grid* const DataEnvForm::*Control;
    const char* AtFirst;
    const char* FromButton;
} kGrids[] = {
    {"Sizes/GridDecks", &DataEnvForm::gridDecks, //
     "0,2500,300,500,300,2000,500,2000,1000,1000,1000,1000", "0,2500,300,500,300,2000,500,2000,1000,1000,1000,1000"},
    {"Sizes/GridCards", &DataEnvForm::gridCards,
     "0,1500,1000,300,15,300,700,500,500,15,15,15,700,700,700,700,15,15,300,1500,1500,15",
     "0,700,800,300,15,300,700,500,500,15,15,15,700,700,700,700,15,15,300,700,700,15"},
    {"Sizes/GridDeckcards", &DataEnvForm::gridDeckCards,
     "0,1500,1000,300,300,300,700,500,500,15,15,15,700,700,700,700,15,15,300,1500,1500,15",
     "0,700,1000,300,300,300,700,500,500,15,15,15,700,700,700,700,15,15,300,700,700,15"},
};

} // namespace

void RestoreColumnWidths(const Startup& startup, const DataEnvForm& form)
{
    for (const auto& entry : kGrids) {
        Grid& grid = *(form.*entry.Control);
        const QStringList widths = startup.Settings.Text(entry.Key, entry.AtFirst).split(u',');
        for (int column = 0; column < grid.Model().columnCount(); ++column) {
            if (const std::optional<int> width =
                    column < widths.size() ? ParseInt16(widths.at(column)) : kTwipsPerPixel)
                grid.SetColumnTwips(column, startup.Screen.VirtualToScreen(*width));
        }
    }
}

void SaveColumns(Startup& startup, const DataEnvForm& form)
{
    for (const auto& entry : kGrids) {
        const Grid& grid = *(form.*entry.Control);
        QStringList widths;
        for (int column = 0; column < grid.Model().columnCount(); ++column) {
            const int width = startup.Screen.ScreenToVirtual(grid.ColumnTwips(column));
            widths.append(QString::number(std::min(width, kWidestStored)));
        }
        startup.Settings.SetText(entry.Key, widths.join(u','));
    }
}

void ResetColumnWidths(Startup& startup, const DataEnvForm& form)
{
    for (const auto& entry : kGrids)
        startup.Settings.SetText(entry.Key, entry.FromButton);
    RestoreColumnWidths(startup, form);
}

} // namespace game
