#pragma once

#include "game/dbtools/SpoilerImportRun.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace game {

class SessionLink;
class Startup;

/// The table window's commands for maintaining the catalogue.
class DatabaseTools : public QObject {
    Q_OBJECT

public:
    DatabaseTools(Startup& startup, SessionLink& link, QWidget& window);

    /// Once, when the window loads: applies the program's own patch, and offers to import a token list that does
    /// not ask to stay out of the catalogue.
    void Start();

    void ImportSpoilerFile();
    void ImportSpoilerFile(const QString& path);
    void ChooseDatabasePatch();
    void ShowQuery();
    void ShowCardIDs();

signals:
    /// An import or a removal has ended.
    void CardsChanged();

private:
    QString ChooseFile(int titleId, const QString& folder, const QString& extension);
    void OfferTokenImport();
    void OfferImport(SpoilerReader reader, const QString& path);
    void FinishImport(const QString& report);

    Startup& m_startup;
    SessionLink& m_link;
    QWidget& m_window;
    QPointer<SpoilerImportRun> m_import;
    QPointer<QWidget> m_query;
    QPointer<QWidget> m_cardIds;
};

} // namespace game
