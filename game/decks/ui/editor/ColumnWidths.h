#pragma once

namespace game {

class DataEnvForm;
class Startup;

// The column widths of the deck editor's three grids, kept in twips at the reference scale.

void RestoreColumnWidths(const Startup& startup, const DataEnvForm& form);
void SaveColumns(Startup& startup, const DataEnvForm& form);
/// Stores and shows the narrow widths of the "Default" button.
void ResetColumnWidths(Startup& startup, const DataEnvForm& form);

} // namespace game
