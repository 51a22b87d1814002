/*
 * Gives names to the numbers under which the catalogue tools look up their messages, questions and
 * titles. A number must agree with its entry in the language table, so changing one here changes
 * which text the user sees.
 */
#pragma once

/// Ids in the language table.
namespace game::text {

constexpr int kImportQuestion = 8086;
constexpr int kImportReportTitle = 8089;
constexpr int kCardNotSaved = 8091;
constexpr int kImportingCards = 9090;
constexpr int kRemovingCards = 9091;
constexpr int kOverwriteAnswers = 10006;
constexpr int kPictureAnswers = 10007;
constexpr int kOverwriteQuestion = 10011;
constexpr int kPictureQuestion = 10012;
constexpr int kChooseSpoilerTitle = 11012;
constexpr int kCatalogueNotChanged = 20500;

// Some of these texts take arguments: kPatchVariableUndefined the variable's name, kPatchHadErrors
// the error count, kPatchChangedRecords the count and the statement.
constexpr int kPatchVariableUndefined = 8092;
constexpr int kPatchBadHeader = 8093;
constexpr int kPatchStarted = 9092;
constexpr int kPatchApplied = 9093;
constexpr int kPatchHadErrors = 9094;
constexpr int kPatchChangedRecords = 9129;
constexpr int kChoosePatchTitle = 11013;
constexpr int kTransactionUndone = 20505;

constexpr int kStatementQuestion = 8066;
constexpr int kStatementFailed = 8067;
constexpr int kStatementDone = 8068;
constexpr int kQueryFailed = 8069;
constexpr int kStartedQuerying = 9124;
constexpr int kStoppedQuerying = 9125;

constexpr int kSaveListsQuestion = 8003;
constexpr int kSetListSaved = 8105;
constexpr int kCardListSaved = 8106;
constexpr int kIdsNotRead = 20501;

} // namespace game::text
