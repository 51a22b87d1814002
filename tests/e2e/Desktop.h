#pragma once

#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Something on the screen, as the probe plugin reports it.
struct Thing {
    QString Path;
    QString Text;
    QPoint Centre;
    QString Window;
    bool Enabled = false;
    bool Popup = false;
    bool Active = false;
};

/// Names a thing by the last steps of its path, with "*" for any between, and by a pattern for its whole text.
struct Wanted {
    Wanted(const char* path)
        : Path(path)
    {
    }
    Wanted(QString path, QString text)
        : Path(std::move(path))
        , Text(std::move(text))
    {
    }

    QString Path;
    QString Text = ".*";
};

/// One person's computer: an X server with a window manager, a freshly installed program folder and no settings.
/// It sees all programs that run from that folder. What does not come true in time throws, and tells what was there.
class Desktop {
public:
    Desktop();
    ~Desktop();

    QString File(const QString& name) const { return m_root.filePath("program/" + name); }
    QString SettingsPath() const { return m_root.filePath("config/Tavrune/Tavrune.conf"); }

    QProcess& Start(const QString& program, const QStringList& arguments = {});
    /// A notification area along the bottom edge, which windows leave free.
    void StartTray();
    static constexpr int kTrayHeight = 28;
    /// What a tool prints, such as xprop about a window.
    QString Ask(const QString& program, const QStringList& arguments);

    bool Shows(const Wanted& wanted) const;
    Thing See(const Wanted& wanted);
    void SeeNo(const Wanted& wanted);

    void Click(const Wanted& wanted);
    void RightClick(const Wanted& wanted);
    void DoubleClick(const Wanted& wanted);
    void Hover(const Wanted& wanted);
    void Drag(const Wanted& wanted, QPoint offset);
    /// Clicks through the open menu and its submenus.
    void Choose(const QStringList& items);
    /// Replaces the text of an input box.
    void Fill(const Wanted& wanted, const QString& text);
    void Press(const QString& key);

private:
    /// Yields the display, the first free one of ours.
    QString StartXServer();
    QProcess& Launch(const QString& program, const QStringList& arguments);
    void Run(const QString& program, const QStringList& arguments);
    /// Gives input through xdotool.
    void Act(const QStringList& arguments);
    QStringList ProbedProcesses() const;
    std::optional<QList<Thing>> Survey() const;
    std::optional<Thing> Await(const Wanted& wanted, bool present, const std::function<bool(const Thing&)>& ready);
    Thing Reach(const Wanted& wanted);
    QString LogTails() const;

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
