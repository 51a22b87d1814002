#pragma once

#include <QDialog>
#include <QIcon>

class LanguageTable;
class ProgramFolder;

/// The About box of both programs. Each derives its own, which applies its theme and translates the captions.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    // The three paragraphs of which a description is made.
    static constexpr int kPurposeText = 5055;
    static constexpr int kThanksText = 5078;
    static constexpr int kFarewellText = 5076;

    struct Contents {
        QString Title;
        QString Version;
        QIcon Icon;
        QString Description;
    };

    AboutBox(const Contents& contents, const LanguageTable& texts, const ProgramFolder& folder, QWidget* parent);
};
