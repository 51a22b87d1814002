#include "tests/e2e/Desktop.h"

#include "platform/Files.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRegularExpression>

#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 60s;
constexpr qsizetype kLoggedLines = 20;
// The lower displays are left to servers that people start by hand.
constexpr int kFirstDisplay = 100;
constexpr int kLastDisplay = 999;

/// The desktops of the running test, so that a failed wait can tell what each program noted last.
std::vector<const Desktop*>& Desktops()
{
    static std::vector<const Desktop*> desktops;
    return desktops;
}

/// The desktop that was given the last input: a wait on one desktop is often for what a click on another did.
const Desktop* lastActed = nullptr;

void Require(bool holds, const QString& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise.toStdString());
}

Thing ThingOf(const QJsonObject& thing)
{
    return {thing["path"].toString(),
            thing["text"].toString(),
            {thing["x"].toInt(), thing["y"].toInt()},
            QString::number(thing["window"].toInteger()),
            thing["enabled"].toBool(),
            thing["popup"].toBool(),
            thing["active"].toBool()};
}

std::function<bool(const Thing&)> Matcher(const Wanted& wanted)
{
    const QString steps = QRegularExpression::escape(wanted.Path).replace("\\*\\/", "(.*/)?");
    const QRegularExpression path("/" + steps + "$");
    const QRegularExpression text(QRegularExpression::anchoredPattern(wanted.Text),
                                  QRegularExpression::DotMatchesEverythingOption);
    return [=](const Thing& thing) { return path.match(thing.Path).hasMatch() && text.match(thing.Text).hasMatch(); };
}

QString Describe(const QList<Thing>& things)
{
    QString lines;
    for (const Thing& thing : things) {
        if (!thing.Text.isEmpty())
            lines += "\n  " + thing.Path + " = " + thing.Text.right(600);
    }
    return lines;
}

/// The last lines of a program's log, where it notes what it refused and why a connection ended.
QString LogTail(const QString& path)
{
    const QStringList lines = ReadLines(path).ValueOr({});
    return lines.isEmpty() ? QString()
                           : "\n" + path + ":\n  " + lines.last(std::min(lines.size(), kLoggedLines)).join("\n  ");
}

QStringList MoveTo(QPoint point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

} // namespace

Desktop::Desktop()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    Desktops().push_back(this);
    Run(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", File({})});
    QDir(m_root.path()).mkdir("probes");

    m_environment.insert("DISPLAY", StartXServer());
    m_environment.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("QT_PLUGIN_PATH", BUILD_DIR "/tests/plugins");
    m_environment.insert("QT_QPA_GENERIC_PLUGINS", "probe:" + m_root.filePath("probes"));

    // The window manager's usual settings hold every click on a window until it has focused and raised that window,
    // and under load the pointer then loses the middle release and press of a double click. Here it only moves
    // windows by their title bars: the tests activate a window before they click in it.
    const QString settings = m_root.filePath("openbox.xml");
    Require(bool(WriteLines(settings, {R"(<openbox_config xmlns="http://openbox.org/3.4/rc"><mouse>)",
                                       R"(<context name="Titlebar"><mousebind button="Left" action="Drag">)",
                                       R"(<action name="Move"/></mousebind></context>)", "</mouse></openbox_config>"})),
            "Cannot write " + settings);
    const QString ready = m_root.filePath("ready");
    Launch("openbox", {"--sm-disable", "--config-file", settings, "--startup", "touch " + ready});
    Require(WaitUntil([&] { return QFile::exists(ready); }, kPatience), "The window manager does not start");
}

Desktop::~Desktop()
{
    std::erase(Desktops(), this);
    if (lastActed == this)
        lastActed = nullptr;
    // Among them are the games that the chat program started. An id counts only while it runs from our folder.
    for (const QString& id : ProbedProcesses()) {
        if (QFile::symLinkTarget("/proc/" + id + "/exe").startsWith(QDir(m_root.path()).canonicalPath()))
            kill(id.toInt(), SIGKILL);
    }
    for (; !m_processes.empty(); m_processes.pop_back()) {
        m_processes.back()->terminate();
        m_processes.back()->waitForFinished();
    }
}

QString Desktop::StartXServer()
{
    for (int display = kFirstDisplay; display <= kLastDisplay; ++display) {
        QProcess& server = Launch(
            "Xvfb", {":" + QString::number(display), "-displayfd", "1", "-screen", "0", "1440x900x24", "-noreset"});
        // A display in use makes the server quit at once. Binding its socket decides, so no two servers share one.
        const auto decided = [&] { return server.canReadLine() || server.state() == QProcess::NotRunning; };
        Require(WaitUntil(decided, kPatience), "Xvfb does not start");
        if (server.canReadLine())
            return ":" + server.readLine().trimmed();
        m_processes.pop_back();
    }
    throw std::runtime_error("No free display for Xvfb");
}

QProcess& Desktop::Start(const QString& program, const QStringList& arguments)
{
    return Launch(File(program), arguments);
}

void Desktop::StartTray()
{
    Launch("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "120", "--height",
                      QString::number(kTrayHeight), "--SetDockType", "true", "--SetPartialStrut", "true"});
    const auto shown = [this] { return !Ask("xdotool", {"search", "--class", "trayer"}).isEmpty(); };
    Require(WaitUntil(shown, kPatience), "The notification area does not start");
}

QString Desktop::Ask(const QString& program, const QStringList& arguments)
{
    QProcess& process = Launch(program, arguments);
    Require(process.waitForFinished(int(Patience(kPatience).count())), program + " hangs");
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    m_processes.pop_back();
    return output;
}

bool Desktop::Shows(const Wanted& wanted) const
{
    return std::ranges::any_of(Survey().value_or(QList<Thing>()), Matcher(wanted));
}

Thing Desktop::See(const Wanted& wanted)
{
    return *Await(wanted, true, [](const Thing&) { return true; });
}

void Desktop::SeeNo(const Wanted& wanted)
{
    Await(wanted, false, [](const Thing&) { return true; });
}

void Desktop::Click(const Wanted& wanted)
{
    Act(MoveTo(Reach(wanted).Centre) << "click"
                                     << "1");
}

void Desktop::RightClick(const Wanted& wanted)
{
    Act(MoveTo(Reach(wanted).Centre) << "click"
                                     << "3");
}

void Desktop::DoubleClick(const Wanted& wanted)
{
    Act(MoveTo(Reach(wanted).Centre) + QStringList{"click", "--repeat", "2", "--delay", "1", "1"});
}

void Desktop::Hover(const Wanted& wanted)
{
    const QPoint centre = Reach(wanted).Centre;
    Act(MoveTo(centre + QPoint(1, 1)) + MoveTo(centre));
}

void Desktop::Drag(const Wanted& wanted, QPoint offset)
{
    const QPoint start = Reach(wanted).Centre;
    Act(MoveTo(start) + QStringList{"mousedown", "1"} + MoveTo(start + offset / 2) + MoveTo(start + offset)
        + QStringList{"mouseup", "1"});
}

void Desktop::Choose(const QStringList& items)
{
    for (const QString& item : items) {
        // A menu takes no click until the pointer has moved in it.
        Hover({"item/" + item, ".*"});
        Click({"item/" + item, ".*"});
    }
}

void Desktop::Fill(const Wanted& wanted, const QString& text)
{
    Click(wanted);
    Press("ctrl+a");
    Act({"type", "--delay", "1", "--", text});
}

void Desktop::Press(const QString& key)
{
    Act({"key", key});
}

QProcess& Desktop::Launch(const QString& program, const QStringList& arguments)
{
    QProcess& process = *m_processes.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(m_environment);
    // What our own programs complain of belongs in the test's output.
    if (program.startsWith(m_root.path()))
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    Require(process.waitForStarted(), "Cannot start " + program);
    return process;
}

void Desktop::Act(const QStringList& arguments)
{
    lastActed = this;
    Run("xdotool", arguments);
}

void Desktop::Run(const QString& program, const QStringList& arguments)
{
    QProcess& process = Launch(program, arguments);
    Require(process.waitForFinished(int(Patience(kPatience).count())), program + " hangs");
    m_processes.pop_back();
}

QStringList Desktop::ProbedProcesses() const
{
    return QDir(m_root.filePath("probes")).entryList(QDir::System);
}

/// Nothing when a program broke off its answer.
std::optional<QList<Thing>> Desktop::Survey() const
{
    QList<Thing> things;
    for (const QString& id : ProbedProcesses()) {
        QLocalSocket socket;
        socket.connectToServer(m_root.filePath("probes/" + id));
        if (!socket.waitForConnected())
            continue;
        while (socket.waitForReadyRead(int(Patience(kPatience).count()))) {
        }
        const QJsonDocument answer = QJsonDocument::fromJson(socket.readAll());
        if (!answer.isArray())
            return std::nullopt;
        for (const auto& thing : answer.array())
            things << ThingOf(thing.toObject());
    }
    return things;
}

std::optional<Thing> Desktop::Await(const Wanted& wanted, bool present, const std::function<bool(const Thing&)>& ready)
{
    const auto matches = Matcher(wanted);
    QList<Thing> screen;
    std::optional<Thing> found;
    const auto look = [&] {
        const std::optional<QList<Thing>> survey = Survey();
        if (!survey)
            return false;
        screen = *survey;
        const auto thing = std::ranges::find_if(screen, matches);
        found = thing == screen.end() ? std::nullopt : std::optional(*thing);
        return present ? found && ready(*found) : !found;
    };
    if (!WaitUntil(look, kPatience)) {
        const QString awaited = !present ? "go" : found ? "take input" : "come";
        Require(false, QString("Waited in vain for %1 = %2 to %3. On the screen:%4%5")
                           .arg(wanted.Path, wanted.Text, awaited, Describe(screen), LogTails()));
    }
    return found;
}

QString Desktop::LogTails() const
{
    QString tails = "\nThe log on this desktop:" + LogTail(File("Tavrune.log"));
    for (const Desktop* desktop : Desktops()) {
        if (desktop != this)
            tails += (desktop == lastActed ? "\nThe log on the desktop that was given the last input:"
                                           : "\nThe log on another desktop:")
                     + LogTail(desktop->File("Tavrune.log"));
    }
    return tails;
}

/// Waits until the thing takes input: enabled, in the active window, and no longer moving. The window manager here
/// focuses no window for a click, so no click is spent on that.
Thing Desktop::Reach(const Wanted& wanted)
{
    std::optional<QPoint> lastSeen;
    return *Await(wanted, true, [&](const Thing& thing) {
        if (!thing.Active && !thing.Popup) {
            Run("xdotool", {"windowactivate", thing.Window});
            return false;
        }
        return thing.Enabled && std::exchange(lastSeen, thing.Centre) == thing.Centre;
    });
}
