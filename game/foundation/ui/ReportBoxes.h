#pragma once

#include <QObject>
#include <QStringList>

namespace game {

class ErrorReporter;

/// Shows a reporter's reports in boxes, one after the other. It never waits: a report may come from a timer or a
/// peer's record.
class ReportBoxes : public QObject {
public:
    /// The reporter owns it.
    explicit ReportBoxes(ErrorReporter& errors);

private:
    void Add(const QString& report);
    void ShowFirst();

    /// The first is on the screen.
    QStringList m_reports;
};

} // namespace game
