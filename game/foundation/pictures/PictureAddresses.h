#pragma once

#include <QList>
#include <QUrl>

namespace game {

class Startup;
struct clsCardInfo;

/// Where the web may have the card's picture, in the order to try: below the address in the setting `PictureServer`,
/// then below that in `PictureSite`. An empty setting is skipped.
QList<QUrl> PictureAddresses(const Startup& startup, const clsCardInfo& info);

} // namespace game
