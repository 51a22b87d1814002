/*
 * Composes short sounds from lists of notes and returns them as complete WAV files in memory. Play
 * adds one note to a buffer of samples, Wave runs it for each note and then encodes the sum, and
 * ComposeSounds holds the notes of each sound. The noise starts from a fixed seed in each Wave, so
 * the same notes give the same bytes.
 */
#include "tools/art/Sounds.h"

#include <QDataStream>
#include <QIODevice>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace {

constexpr int kSampleRate = 22050;
// As tanh stays within -1 and 1, no sample exceeds about 14745, and the cast to 16 bits cannot
// overflow however many notes overlap.
constexpr double kLoudness = 0.45;

enum class Voice { Bell, Drum, Paper };

/// Times are in seconds and pitches in hertz. For paper, the pitch is how bright the rustle is.
struct Note {
    Voice Kind;
    double Start;
    double Length;
    double Pitch;
};

double Sine(double cycles)
{
    return std::sin(2 * std::numbers::pi * cycles);
}

void Play(const Note& note, QList<double>& samples, QRandomGenerator& noise)
{
    const auto first = static_cast<qsizetype>(note.Start * kSampleRate);
    const auto count = static_cast<qsizetype>(note.Length * kSampleRate);
    // Only ever grows, and new samples are zero. Notes are added on top, so they may overlap,
    // leave gaps or come in any order.
    samples.resize(std::max(samples.size(), first + count));

    double rustle = 0;
    for (qsizetype index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double progress = time / note.Length;
        const double cycles = note.Pitch * time;
        // Follows white noise by a share of pitch to sample rate: 7000 Hz gives 0.32 per sample,
        // and a larger share sounds brighter. It runs for bells and drums too, so these also use
        // up noise and affect a later paper note.
        rustle += (noise.bounded(2.0) - 1 - rustle) * note.Pitch / kSampleRate;
        // The bell's overtone fades sooner than its base tone. The drum's pitch falls while it
        // sounds, to 0.4 of the start: 110 Hz ends at 44 Hz.
        const double wave = note.Kind == Voice::Bell   ? Sine(cycles) + 0.3 * Sine(2.76 * cycles) * (1 - progress)
                            : note.Kind == Voice::Drum ? 1.5 * Sine(cycles * (1 - 0.3 * progress))
                                                       : 3 * rustle;
        // The short rise and the fall to nothing keep a note from clicking.
        samples[first + index] += wave * std::min(1.0, time / 0.003) * std::exp(-4 * progress) * (1 - progress);
    }
}

QByteArray Wave(const QList<Note>& notes)
{
    QList<double> samples;
    QRandomGenerator noise(1);
    for (const Note& note : notes)
        Play(note, samples, noise);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The 36 added below covers the header fields after the size itself. The 0.09 seconds of
    // phase.wav make 1984 samples, so 3968 bytes of data and a size of 4004.
    const auto dataSize = static_cast<quint32>(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    out << dataSize + 36;
    out.writeRawData("WAVEfmt ", 8);
    // 16-bit mono PCM.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kSampleRate) << quint32(kSampleRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (const double sample : samples)
        out << static_cast<qint16>(std::tanh(sample) * kLoudness * 32767);
    return bytes;
}

QList<Note> Riffle()
{
    QList<Note> notes;
    // The cards fall faster and faster: the gaps shrink from 35.5 to 15.5 milliseconds.
    for (int card = 0; card < 22; ++card)
        notes << Note{Voice::Paper, card * (0.036 - card * 0.0005), 0.03, 7000.0 + card * 200};
    return notes << Note{Voice::Paper, 0.62, 0.12, 2500};
}

} // namespace

QMap<QString, QByteArray> ComposeSounds()
{

    return {
        {"sounds/active.wav",
         Wave({{Voice::Bell, 0, 0.5, 523}, {Voice::Bell, 0.11, 0.5, 659}, {Voice::Bell, 0.22, 0.8, 784}})},
        {"sounds/badluck.wav", Wave({{Voice::Bell, 0, 0.4, 311}, {Voice::Bell, 0.16, 0.7, 220}})},
        {"sounds/chat.wav", Wave({{Voice::Bell, 0, 0.12, 880}, {Voice::Bell, 0.06, 0.22, 1175}})},
        {"sounds/combat.wav",
         Wave({{Voice::Drum, 0, 0.25, 110}, {Voice::Drum, 0.15, 0.25, 110}, {Voice::Drum, 0.3, 0.5, 147}})},
        {"sounds/defence.wav",
         Wave({{Voice::Paper, 0, 0.06, 9000}, {Voice::Bell, 0, 0.5, 392}, {Voice::Bell, 0, 0.4, 587}})},
        {"sounds/phase.wav", Wave({{Voice::Drum, 0, 0.09, 700}})},
        {"sounds/reset.wav",
         Wave({{Voice::Paper, 0, 0.5, 1500}, {Voice::Bell, 0.1, 0.4, 587}, {Voice::Bell, 0.25, 0.7, 392}})},
        {"sounds/shuffle.wav", Wave(Riffle())},
        {"sounds/slap.wav", Wave({{Voice::Paper, 0, 0.13, 12000}, {Voice::Drum, 0, 0.12, 190}})},
    };
}
