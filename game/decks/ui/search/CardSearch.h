#pragma once

#include <QObject>

namespace game {

class DataEnvForm;
class Startup;
struct CardQuery;

/// Runs the search panel's searches into the result grid, and keeps them in files.
class CardSearch : public QObject {
    Q_OBJECT

public:
    CardSearch(Startup& startup, DataEnvForm& form);

private:
    void cmdList_Click();
    void cmdlistallcards_Click();
    void LoadSearchFile(const QString& path);
    void SaveSearchFile(const QString& path);
    void RunCardQuery(const CardQuery& query);
    void CmdSearchLoad_Click();
    void CmdSearchSave_Click();

    Startup& m_startup;
    DataEnvForm& m_form;
};

} // namespace game
