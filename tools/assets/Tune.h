#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace assets {

/// A tune written as text: pentatonic scale degrees on voices, each voice played by an instrument with an envelope.
/// `render` synthesises it as quiet mono samples that start and end in silence.
class Tune {
public:
    static constexpr int kSampleRate = 44100;

    /// Throws SourceError naming the line of a fault.
    static Tune parse(const std::string& text);

    /// Samples from -1 to 1; the loudest is the tune's volume.
    std::vector<float> render() const;

    double beatsPerMinute() const { return m_tempo; }
    double lengthInSeconds() const;

    enum class Wave { Sine, Triangle, Square, Saw, Pluck, Bell, Noise };

private:
    struct Instrument {
        Wave wave = Wave::Sine;
        double attack = 0.01, decay = 0.2, sustain = 0.6, release = 0.2;
        double gain = 0.5;
        double vibrato = 0;
        double slide = 1;
        int octave = 0;
    };

    struct Note {
        double start = 0;  // in beats
        double length = 0; // in beats
        double frequency = 0;
    };

    struct Voice {
        std::string instrument;
        std::vector<Note> notes;
        double end = 0; // in beats; where the next note starts
        int line = 0;
    };

    /// The mixed voices as the samples of the file: free of any constant offset, at the tune's volume, faded in and
    /// out, and ending in silence.
    std::vector<float> finish(std::vector<double>& mix) const;
    /// The settings after an instrument's name, name=value each.
    static Instrument parseInstrument(std::istream& settings);
    /// The notes of one voice line, after what the voice already holds.
    void addVoiceLine(const std::string& name, int baseOctave, const std::string& notes);

    double m_tempo = 90;
    double m_tonic = 261.63;
    double m_volume = 0.4;
    std::map<std::string, Instrument> m_instruments;
    std::map<std::string, Voice> m_voices;
};

} // namespace assets
