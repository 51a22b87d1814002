#pragma once

#include "game/foundation/Startup.h"

#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace game {

/// Makes controls that show one option each, and saves what they hold in one go.
class OptionControls {
public:
    /// Shows a picker that starts at a path, and yields the choice; empty when cancelled.
    using Picker = std::function<QString(const QString& path)>;

    explicit OptionControls(Startup& startup);

    QCheckBox* Switch(const QString& name, bool GameOptions::*option, int captionId, int toolTipId = 0);
    QLineEdit* TextBox(const QString& name, QString GameOptions::*option);
    /// For any other control: `value` tells what it holds.
    template <typename Value, typename Reader>
    void Bind(Value GameOptions::*option, Reader value)
    {
        m_savers.append([this, option, value] { m_startup.SetOption(option, value()); });
    }

    /// Puts every value in force and stores it.
    void Save() const;

    /// Adds a row of a label, `box` and a button that fills the box from a picker.
    static void AddPathRow(QGridLayout& grid, int labelId, QLineEdit* box, const QString& buttonName, Picker pick);

private:
    Startup& m_startup;
    QList<std::function<void()>> m_savers;
};

} // namespace game
