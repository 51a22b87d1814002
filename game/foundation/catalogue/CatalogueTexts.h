/*
 * Gives names to the numbers by which the catalogue code picks its messages from the language
 * table, so that a Problem can carry an id instead of a finished text.
 */
#pragma once

// Ids in the language table.
namespace game::text {

constexpr int kSetNotCreated = 8074;
constexpr int kSpellTypeNotCreated = 8075;
constexpr int kCreatureClassNotCreated = 8076;
constexpr int kArtistNotCreated = 8090;
constexpr int kCardNotAdded = 8077;
constexpr int kFileNotOpened = 8078;
constexpr int kFileNotCreated = 8028;

constexpr int kSpoilerBadTitle = 8079;
constexpr int kSpoilerBadMonth = 8080;
constexpr int kSpoilerBadDay = 8081;
constexpr int kSpoilerBadYear = 8082;
constexpr int kSpoilerNoReleaseLine = 8083;
constexpr int kSpoilerBadTotal = 8084;
constexpr int kSpoilerNoTotalLine = 8085;
constexpr int kSpoilerUnknownField = 8088;

} // namespace game::text
