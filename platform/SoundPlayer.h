#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

/// Plays one WAV file at a time without waiting; a new sound replaces the one still playing. Failures are silent.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    void Play(const QString& path);

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
