#pragma once

class LanguageTable;
class ProgramFolder;
class QWidget;
class SettingsStore;

enum class LanguageChoice { Stored, Ask };

/// Fills `texts` from the program folder's language table, asking for the language when none is stored.
/// False when the table is missing or was changed: the user has been told, and the program must end.
[[nodiscard]] bool LoadLanguage(LanguageTable& texts, const ProgramFolder& folder, SettingsStore& settings,
                                LanguageChoice choice = LanguageChoice::Stored, QWidget* parent = nullptr);
