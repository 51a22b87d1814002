/*
 * Turns the words of the command line into a CommandLine and overrides of GameOptions. Read looks
 * each switch up in kSwitches, takes an argument by that switch's rule and calls the matching
 * method of Switches, which writes to both objects through references. Since the switches act as
 * they are met, a later one can undo an earlier one. Along the way Read collects the words that a
 * further instance is to get.
 */
#include "game/foundation/startup/CommandLine.h"

#include "game/foundation/GameOptions.h"
#include "game/foundation/TextHelpers.h"
#include "platform/Numbers.h"

#include <QHash>

#include <algorithm>

namespace game {
namespace {

using Argument = std::optional<QString>;

// The effect of each switch. They act in their order on the line.
struct Switches {
    CommandLine& Line;
    GameOptions& Options;

    // The word is dereferenced unchecked, which holds only while the table gives this switch
    // Takes::NextWord.
    void Width(const Argument& word) { Line.Screen.setWidth(LeadingInteger(*word)); }
    void Height(const Argument& word) { Line.Screen.setHeight(LeadingInteger(*word)); }
    // The catalogue is never looked for after -DIR: -DIR "" fails to open, rather than opening another catalogue.
    void MainDir(const Argument& word) { Options.MainDir = *word, Line.HasMainDir = true; }
    // An empty folder or name gives none, and the usual one is taken.
    void ImageDir(const Argument& word) { Line.HasImageDir |= Override(Options.ImageDir, word); }
    void SearchDir(const Argument& word) { Override(Options.SearchDir, word); }
    void Name(const Argument& word) { Override(Options.PlayerName, word); }

    void Serve(const Argument& password)
    {
        Options.StartAtLoad = true;
        // Followed by another switch, the password is unset and the stored one stays; an empty
        // word replaces it.
        if (password)
            Options.GamePassword = TrimBlanks(*password);
    }

    void StartPort(const Argument& port)
    {
        Options.StartAtLoad = true;
        Line.StartPort = port.value_or(Line.StartPort);
    }

    void Instances(const Argument& count)
    {
        Options.StartAtLoad = true;
        // This process counts as one: 3 leaves 2 to start, and 0, 1 or a word that is no number
        // leaves none.
        if (count)
            Line.InstancesLeft = std::max(0, ParseInt16(*count).value_or(0) - 1);
    }

    void Admin(const Argument& password)
    {
        Options.AllowCommands = true;
        Override(Options.ServerPass, password);
    }

    void Spectate(const Argument&) { Options.StartAsSpec = Line.Spectate = true; }
    void Minimize(const Argument&) { Options.MinimizeToTray = Options.StartMinimized = true; }

    void Connect(const Argument& server)
    {
        // Clears what earlier switches set in the options: -MIN before -CONNECT is lost, after it
        // -MIN holds.
        Options.StartAtLoad = Options.MinimizeToTray = Options.StartMinimized = Options.StartAsSpec = false;
        const QStringList parts = server.value_or(QString()).split(':');
        // Without a colon no server is added; "host:4000" gives one with an empty password.
        if (parts.size() > 1)
            Line.Servers.append({parts[0], parts[1], parts.value(2)});
    }

    // An empty word leaves the stored value in force.
    static bool Override(QString& option, const Argument& word)
    {
        if (!word || word->isEmpty())
            return false;
        option = *word;
        return true;
    }
};

// NextWord takes even a word that starts with a dash, so "-X -5" reads -5 as the width.
enum class Takes { NextWord, NextWordUnlessSwitch };

struct Switch {
    Takes Rule;
    void (Switches::*Apply)(const Argument&);
};

const QHash<QString, Switch> kSwitches = {
    {"-X", {Takes::NextWord, &Switches::Width}},
    {"-Y", {Takes::NextWord, &Switches::Height}},
    {"-DIR", {Takes::NextWord, &Switches::MainDir}},
    {"-IMGDIR", {Takes::NextWord, &Switches::ImageDir}},
    {"-SRHDIR", {Takes::NextWord, &Switches::SearchDir}},
    {"-NAME", {Takes::NextWord, &Switches::Name}},
    {"-SERVE", {Takes::NextWordUnlessSwitch, &Switches::Serve}},
    {"-STARTPORT", {Takes::NextWordUnlessSwitch, &Switches::StartPort}},
    {"-INSTANCES", {Takes::NextWordUnlessSwitch, &Switches::Instances}},
    {"-ADMIN", {Takes::NextWordUnlessSwitch, &Switches::Admin}},
    {"-SPECTATE", {Takes::NextWordUnlessSwitch, &Switches::Spectate}},
    {"-MIN", {Takes::NextWordUnlessSwitch, &Switches::Minimize}},
    {"-CONNECT", {Takes::NextWordUnlessSwitch, &Switches::Connect}},
};

} // namespace

std::optional<CommandLine> CommandLine::Read(const QStringList& words, GameOptions& options)
{
    CommandLine line;
    Switches switches{line, options};
    // Of "-SERVE -INSTANCES 3" only "-SERVE" is kept. Read again as the last word, it would take
    // an empty password, so "-INSTANCES 1" is put behind it, which starts no further instance.
    bool endsInBareServe = false;
    for (qsizetype next = 0; next < words.size();) {
        const qsizetype first = next++;
        const auto found = kSwitches.constFind(words[first].toUpper());
        if (found == kSwitches.cend())
            return std::nullopt;

        // A switch that ends the line takes an empty argument.
        Argument argument;
        if (found->Rule == Takes::NextWord || !words.value(next).startsWith('-'))
            argument = words.value(next++);
        (switches.*found->Apply)(argument);

        // Skipping -INSTANCES here also leaves endsInBareServe alone, so that it describes the
        // last switch kept.
        if (found->Apply != &Switches::Instances) {
            line.Arguments += words.mid(first, next - first);
            endsInBareServe = found->Apply == &Switches::Serve && !argument;
        }
    }
    // As the last word, -SERVE would take the stored password off the further servers.
    if (endsInBareServe)
        line.Arguments += QStringList{"-INSTANCES", "1"};
    return line;
}

} // namespace game
