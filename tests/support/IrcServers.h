#pragma once

// Real IRC servers on loopback, each a child process that ends with its fixture. One that does not come up throws.

#include "tests/support/PortBlock.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

/// The processes and files of one test network.
class IrcNetwork {
public:
    IrcNetwork(const IrcNetwork&) = delete;
    IrcNetwork& operator=(const IrcNetwork&) = delete;
    virtual ~IrcNetwork();

    static QString Host() { return "127.0.0.1"; }
    static QString Name() { return "irc.test.invalid"; }
    quint16 Port() const { return quint16(m_ports.First()); }
    /// Ends the server's processes at once, as in a crash, and starts them again on the same ports.
    void Restart();

protected:
    IrcNetwork();

    QString Folder() const { return m_folder.path(); }
    /// Writes a settings file, filling in @PORT@, @LINKPORT@, @DIR@ and the module folder of a package, @MODULES@,
    /// and yields its path.
    QString WriteSettings(const QString& name, QString text, const QString& package = {}) const;
    /// Starts a server from its unpacked package.
    void Start(const QString& package, const QStringList& arguments);
    /// Until the process just started listens for clients itself: a program that took the port meanwhile would
    /// answer in its place.
    void WaitUntilListening() const;
    /// Starts the processes, now and at each restart.
    void Launch(std::function<void()> launch);

private:
    void Stop();

    QTemporaryDir m_folder;
    /// Held until the processes have ended, so that no other test is given the ports in between.
    PortBlock m_ports;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::function<void()> m_launch;
};

/// Whether a server throttles a client that floods it. Most tests need speed; what the chat program sends is tried
/// against the limits that the servers ship with.
enum class FloodLimits { Off, AsShipped };

/// ngIRCd, without services.
class NgIrcd : public IrcNetwork {
public:
    explicit NgIrcd(FloodLimits limits = FloodLimits::Off);
};

/// InspIRCd with Atheme's NickServ and ChanServ.
class InspIrcd : public IrcNetwork {
public:
    explicit InspIrcd(FloodLimits limits = FloodLimits::Off);
};

/// ngIRCd with Atheme's NickServ and ChanServ linked, which it shows as services.
class NgIrcdWithServices : public IrcNetwork {
public:
    NgIrcdWithServices();
};

/// A bare IRC user of today, who sends what it is told to in UTF-8 and keeps what it receives.
class IrcPeer {
public:
    /// Many peers register faster side by side: each is then waited for with `Welcomed`.
    enum class Welcome { Awaited, Later };

    /// Returns once the server has welcomed it, unless told otherwise. Peers of different origins show different users
    /// and hosts, as people on different machines do; `user` names the user as peers on one machine may share it.
    IrcPeer(const IrcNetwork& network, const QString& nick, int origin = 0, const QString& user = {},
            Welcome welcome = Welcome::Awaited);

    [[nodiscard]] bool Welcomed() { return Receives(" 001 " + m_nick); }

    void Send(const QString& line);
    /// A line as an older client would write it, without its CR LF.
    void SendBytes(const QByteArray& line);
    /// Waits for a line that contains `part`.
    [[nodiscard]] bool Receives(const QString& part);
    bool HasReceived(const QString& part) const;
    /// The lines received that contain `part`.
    QStringList Received(const QString& part) const { return m_lines.filter(part); }
    /// Lets it answer what it receives, line by line, as a program would.
    void OnLine(std::function<void(const QString& line)> answer) { m_answer = std::move(answer); }

private:
    void Read();

    QString m_nick;
    QStringList m_lines;
    QTcpSocket m_socket;
    std::function<void(const QString& line)> m_answer;
};
