#pragma once

#include "game/decks/files/DeckImporter.h"

#include <QObject>

namespace game {

class DataEnvForm;
class DeckCommands;
class DeckEditor;
class Startup;

/// The deck editor's buttons that read and write files: import, export and the spoiler export.
class DeckFileCommands : public QObject {
    Q_OBJECT

public:
    DeckFileCommands(Startup& startup, DeckEditor& editor, DataEnvForm& form, DeckCommands& decks);

private:
    void cmdImport_Click();
    void cmdExport_Click();
    void cmdCreateSpoiler_Click();

    QString AskExportPath();
    DeckFile ShownDeck() const;
    void Tell(const QString& text, const QString& title = {});
    void ShowCardReport(const QString& report);

    Startup& m_startup;
    DeckEditor& m_editor;
    DataEnvForm& m_form;
    DeckImporter m_importer;
};

} // namespace game
