#pragma once

#include <QObject>
#include <QString>

namespace game {

class GameLog;

/// The common error report: logged here, shown by whoever listens.
class ErrorReporter : public QObject {
    Q_OBJECT

public:
    explicit ErrorReporter(GameLog& log);

    /// `cause` is what the database or the system said, when it said anything.
    void ReportError(const QString& text, const QString& cause = {});
    static QString Compose(const QString& text, const QString& cause);

signals:
    void Reported(const QString& report);

private:
    GameLog& m_log;
};

} // namespace game
