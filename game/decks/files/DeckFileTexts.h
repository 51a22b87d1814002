/*
 * Names the language table numbers of the messages about deck files, so that code can hand them to
 * GetLangText or put them in a Problem.
 */
#pragma once

/// Ids in the language table.
namespace game::text {

constexpr int kExportDeckIsEmpty = 8009;
constexpr int kExportShowsOwned = 8010;
constexpr int kExportTitle = 11003;

constexpr int kDecksImported = 8011;
constexpr int kImportedDeckNotCreated = 8014;
constexpr int kDeckTitleTaken = 8022;
constexpr int kXmlElementMissing = 8023;
constexpr int kXmlAttributeMissing = 8025;
constexpr int kXmlMalformed = 8026;
// DeckImporter appends the titles directly to this text and the next one.
constexpr int kCardsNotFound = 8102;
constexpr int kCardsFoundByTitle = 8103;
constexpr int kReportIsOnClipboard = 8104;
constexpr int kImportTitle = 11004;
constexpr int kDeckFileCutShort = 20510;
constexpr int kListLinesSkipped = 20511;

constexpr int kSetListMissing = 8062;
constexpr int kCardListMissing = 8063;
// The message itself; the id below is the title shown with it.
constexpr int kUnknownOnlineCard = 8064;
constexpr int kUnknownOnlineCardTitle = 8065;
constexpr int kOnlineDeckComments = 8107;

constexpr int kCopyPicturesQuestion = 8007;
constexpr int kSpoilerWritten = 8008;
constexpr int kFolderNotCreated = 8029;
constexpr int kPictureNotCopied = 8030;
constexpr int kSpoilerNameQuestion = 10013;

} // namespace game::text
