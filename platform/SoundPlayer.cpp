#include "platform/SoundPlayer.h"

#include "platform/Paths.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString& path)
{
    // A copy without a screen has no listener either.
    if (QGuiApplication::platformName() == "offscreen")
        return;
    const QFileInfo file(ResolvePath(path));
    if (!file.isFile())
        return;

    // Made on first use, because opening the sound system is slow.
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    m_effect->stop();
    m_effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    m_effect->play();
}
