/*
 * Checks the table of translated texts at three levels. The first tests fill markers in single
 * texts, the next translate whole forms of captioned widgets, and the last loads a table from a
 * program folder with a language picked in a dialog. Most build their tables in memory, so only
 * the last needs files and settings.
 */
#include "common/ui/Controls.h"
#include "common/ui/LoadLanguage.h"
#include "common/ui/frmLanguage.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/Testing.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {

LanguageTable Texts()
{
    LanguageTable texts;
    texts.Load({{{"1", "1"}, {"2", "English"}, {"20", "twenty"}, {"1000", "<A1><T><A2><CL><A1>"}, {"1001", "File"}}},
               1);
    return texts;
}

} // namespace

TEST(Language, FillsEachMarkerOnce)
{
    // `<T>` becomes a tab and `<CL>` a line break. The first argument looks like a marker itself
    // and must come out as it went in, not be filled again with 7 or with itself.
    EXPECT_EQ(Texts().GetLangText(1000, "<A1>", 7), "<A1>\t7\r\n<A1>");
    EXPECT_EQ(Texts().GetLangText(1000, "<A2><A2>", "<A3>", "x"), "<A2><A2>\t<A3>\r\n<A2><A2>");
    // With one argument for two markers, the marker without a value stays in the text.
    EXPECT_EQ(Texts().GetLangText(1000, "a"), "a\t<A2>\r\na");
    EXPECT_EQ(Texts().GetLangText(999), "");
}

TEST(Language, FillsOnlyWholeMarkersOfATextThatIsValid)
{
    // The arguments are `a` and `b`. Only a complete marker with a usable number is filled, so
    // `<<A1>>` gives `<a>`, while zero, a leading zero, a missing bracket, a small letter and a
    // huge number stay as written. The lone surrogate in the last case makes the text invalid,
    // which keeps even its good `<A1>` unfilled.
    const std::pair<QString, QString> cases[] = {
        {"<A1><A2>", "ab"},
        {"<<A1>>", "<a>"},
        {"<A0><A01><A1<A2", "<A0><A01><A1<A2"},
        {"<A3><a1>", "<A3><a1>"},
        {"<A99999999999>", "<A99999999999>"},
        {"<A1>" + QString(QChar(0xD800)), "<A1>" + QString(QChar(0xD800))},
    };
    for (const auto& [text, filled] : cases) {
        LanguageTable texts;
        texts.Load({{{"1", "1"}, {"2", "English"}, {"3", text}}}, 1);
        EXPECT_EQ(texts.GetLangText(3, "a", "b"), filled) << text;
    }
    LanguageTable texts;
    // Text 3 is invalid through its lone surrogate, so its arguments come back as they were. Text
    // 4 has two markers for three arguments, and the surplus joins the last one with a colon, as
    // `b:c`.
    texts.Load({{{"3", "<A3>:<A1>" + QString(QChar(0xDC00))}, {"4", "<A1>:<A2>"}}}, 1);
    EXPECT_EQ(texts.MessageArguments(3, {"a", "b", "c"}), QStringList({"a", "b", "c"}));
    EXPECT_EQ(texts.MessageArguments(4, {"a", "b", "c"}), QStringList({"a", "b:c"}));
}

TEST(Language, TranslatesIdsButNotCounters)
{
    QWidget form;
    // The label and the box both carry 20, yet only the box may turn into `twenty`.
    const auto* counter = Captioned<QLabel>("lblLife", 20, &form);
    const auto* box = Captioned<QCheckBox>("chkBox", 20, &form);
    const auto* menu = Captioned<QMenu>("mnuFile", 1001, &form);
    TranslateForm(form, Texts());
    EXPECT_EQ(counter->text(), "20");
    EXPECT_EQ(box->text(), "twenty");
    EXPECT_EQ(menu->title(), "File");
}

TEST(Language, AnotherLanguageReplacesTheTextsOfTheFirstButNotCaptionsSetSince)
{
    QWidget form;
    auto* box = Captioned<QCheckBox>("chkBox", 20, &form);
    auto* menu = Captioned<QMenu>("mnuFile", 1001, &form);
    TranslateForm(form, Texts());
    // This title is no longer the one the translation put there, so the next translation must
    // leave it alone.
    menu->setTitle("Datei?");
    LanguageTable german;
    german.Load({{{"1", "2"}, {"2", "Deutsch"}, {"20", "zwanzig"}, {"1001", "Datei"}}}, 2);
    TranslateForm(form, german);
    EXPECT_EQ(box->text(), "zwanzig");
    EXPECT_EQ(menu->title(), "Datei?");
    // Going back works because the box can still be matched to its id after two replacements.
    TranslateForm(form, Texts());
    EXPECT_EQ(box->text(), "twenty");
}

TEST(Language, AsksOnceAndRefusesAChangedTable)
{
    const TestProgramFolder program;
    SettingsStore settings(program.SettingsPath());
    LanguageTable texts;
    QWidget parent;
    const auto load = [&] { return LoadLanguage(texts, program.Folder(), settings, LanguageChoice::Stored, &parent); };

    DialogScript user;
    user.On<frmLanguage>([](frmLanguage& picker) {
        QTest::keyClick(&Find<QListWidget>(picker, "lstLanguages"), Qt::Key_Down);
        QTest::keyClick(&picker, Qt::Key_Return);
    });
    ASSERT_TRUE(load());
    ASSERT_TRUE(load());
    EXPECT_EQ(texts.Language(), kGerman);

    const QString path = program.File("db/Language.dat");
    // One different byte at the start of the file is enough for the load to be refused.
    ASSERT_TRUE(WriteFile(path, ReadFile(path)->replace(0, 1, "7")));
    // The answer is set up first because the message appears during the load.
    user.Answer(QMessageBox::Ok);
    EXPECT_FALSE(load());
    EXPECT_THAT(user.Texts().value(0), HasText("has been changed!!"));
}
