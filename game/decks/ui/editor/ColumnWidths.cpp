/*
 * Carries the column widths of three grids between the settings and the screen, as one
 * comma-separated list per grid in column order. kGrids ties a settings key to its grid and to two
 * lists of defaults. Restoring converts from virtual to screen units and saving converts back, so
 * a stored list keeps its meaning when the screen scale changes.
 */
#include "game/decks/ui/editor/ColumnWidths.h"

#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Grid.h"
#include "platform/Units.h"

#include <algorithm>

namespace game {
namespace {

// The largest value that ParseInt16 can read back: a column of 40000 is stored as 32767.
constexpr int kWidestStored = 32767;

// "P" is one pixel: the column is out of the way, but can be dragged open.
constexpr struct {
    const char* Key;
    // A pointer to member keeps the table constant and lets it serve whichever form is passed in.
    Grid* const DataEnvForm::*Control;
    // Used when the settings hold no list under the key.
    const char* AtFirst;
    // Written over the stored list by ResetColumnWidths.
    const char* FromButton;
} kGrids[] = {
    {"Sizes/GridDecks", &DataEnvForm::gridDecks, //
     "0,2500,300,500,300,2000,500,2000,1000,1000,1000,1000", "0,2500,300,500,300,2000,500,2000,1000,1000,1000,1000"},
    {"Sizes/GridCards", &DataEnvForm::gridCards,
     "0,1500,1000,300,P,300,700,500,500,P,P,P,700,700,700,700,P,P,300,1500,1500,P",
     "0,700,800,300,P,300,700,500,500,P,P,P,700,700,700,700,P,P,300,700,700,P"},
    {"Sizes/GridDeckcards", &DataEnvForm::gridDeckCards,
     "0,1500,1000,300,300,300,700,500,500,P,P,P,700,700,700,700,P,P,300,1500,1500,P",
     "0,700,1000,300,300,300,700,500,500,P,P,P,700,700,700,700,P,P,300,700,700,P"},
};

QString WithPixel(const char* widths)
{
    return QString(widths).replace(u'P', QString::number(kTwipsPerPixel));
}

// A width that is missing, or below the smallest (0 hides a column), is one pixel. None leaves the column as it is.
std::optional<int> StoredWidth(const QStringList& widths, int column)
{
    // With the list "0,-5", column 0 gets 0, column 1 gets one pixel because it is negative, and
    // column 2 gets one pixel because the list has ended.
    const std::optional<int> width = column < widths.size() ? ParseInt16(widths.at(column)) : kTwipsPerPixel;
    return width && *width < 0 ? kTwipsPerPixel : width;
}

} // namespace

void RestoreColumnWidths(const Startup& startup, const DataEnvForm& form)
{
    for (const auto& entry : kGrids) {
        Grid& grid = *(form.*entry.Control);
        const QStringList widths = startup.Settings.Text(entry.Key, WithPixel(entry.AtFirst)).split(u',');
        // The grid's own columns set the count, so surplus entries in a stored list are ignored.
        for (int column = 0; column < grid.Model().columnCount(); ++column) {
            if (const std::optional<int> width = StoredWidth(widths, column))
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
    // The settings are written first because RestoreColumnWidths reads the widths from there.
    for (const auto& entry : kGrids)
        startup.Settings.SetText(entry.Key, WithPixel(entry.FromButton));
    RestoreColumnWidths(startup, form);
}

} // namespace game
