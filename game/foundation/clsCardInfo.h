#pragma once

#include <QString>

#include <map>

namespace game {

class BasicLands;
struct clsCardInfo;

/// Card data by card id.
using CardInfoMap = std::map<int, clsCardInfo>;

/// The printed data of one card.
struct clsCardInfo {
    int CardID = 0;
    QString CardTitle;
    QString CardSetName;
    QString ColorCode;
    QString CastingCost;
    QString Power;
    QString Toughness;
    QString RulesText;
    QString FlavorText;
    QString Version;
    QString OracleText;
    QString SmallImagePath;
    QString LargeImagePath;
    QString RarityCode;
    QString SpellTypeName;
    QString CreatureClassName;
    QString TournClassic;
    QString TournBlock;
    QString TournExtended;
    QString TournStandard;
    QString Artist;

    /// Basic lands and tokens say nothing that their picture does not.
    bool ShowToolTip(const BasicLands& lands, const CardInfoMap& tokens) const;
    QString GetToolTipText() const;

    /// As ColorCode, but a basic land has its colour and any other land "A".
    QString GetColorCode(const BasicLands& lands) const;
    QString ColorText(const BasicLands& lands) const;

    /// -1, 0 or 1: by colour, then title, then set.
    int Compare(const clsCardInfo& other) const;

    bool operator==(const clsCardInfo&) const = default;
};

} // namespace game
