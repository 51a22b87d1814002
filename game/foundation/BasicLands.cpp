/*
 * Keeps up to five land titles and matches each by its position with a letter of WUBRG.
 */
#include "game/foundation/BasicLands.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr QStringView kColorCodes = u"WUBRG";

} // namespace

BasicLands::BasicLands(QStringList titles)
    : m_titles(std::move(titles))
{
    // An empty title has to go, since every string contains it and NamedIn would then be true for
    // any card.
    m_titles.removeAll(QString());
    m_titles = m_titles.mid(0, kColorCodes.size());
}

QString BasicLands::ColorCodeOf(const QString& title) const
{
    const qsizetype index = m_titles.indexOf(title);
    return index < 0 ? QString() : QString(kColorCodes[index]);
}

bool BasicLands::NamedIn(const QString& title) const
{
    return std::any_of(m_titles.begin(), m_titles.end(), [&](const QString& land) { return title.contains(land); });
}

} // namespace game
