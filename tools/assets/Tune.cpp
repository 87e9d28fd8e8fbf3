/*
 * Turns a tune's text into sound in two stages. Parsing reads the settings and instruments first
 * and holds the voice lines back, then turns each into notes timed in beats, with frequencies
 * already worked out from the key. Rendering converts beats to seconds and adds each note, as
 * oscillator times envelope times gain, into one buffer of doubles shared by the voices. A last
 * pass over that buffer removes the offset, scales to the volume and shapes both ends. The length
 * calculation ties the stages together: it limits the tune while parsing and sizes the buffer when
 * rendering.
 */
#include "tools/assets/Tune.h"

#include "tools/assets/SourceError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace assets {
namespace {

// The lower limit also keeps the division 60 / tempo finite: a beat lasts from 0.15 seconds at 400
// to 3 seconds at 20.
constexpr double kMinTempo = 20;
constexpr double kMaxTempo = 400;
constexpr double kMaxSeconds = 600;
// Envelopes never jump: even the sharpest attack and release take a few milliseconds.
constexpr double kMinAttack = 0.003;
// The envelope divides by the release, so it must stay above zero. The length calculation and the
// renderer both apply this floor; if they differed, the buffer would no longer fit the last note's
// tail.
constexpr double kMinRelease = 0.008;
constexpr double kFadeIn = 0.005;
constexpr double kFadeOut = 0.03;
// Added to the length and zeroed again at the end of the buffer, so both places must use the same
// value or the silence would eat into the notes.
constexpr double kTrailingSilence = 0.1;
// A one-pole high-pass near 20 Hz keeps the waveform centred on zero.
constexpr double kDcBlockerPole = 0.997;
// A fraction of the frequency: 0.006 swings the pitch about a tenth of a semitone each way.
constexpr double kVibratoDepth = 0.006;
constexpr double kVibratoOnset = 0.12;

constexpr std::array<double, 4> kBellPartials = {1.0, 2.0, 2.76, 5.4};

// Semitones above the tonic of the five degrees: gong, shang, jue, zhi, yu.
constexpr int kDegreeSemitones[] = {0, 0, 2, 4, -1, 7, 9};

std::string trim(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Accepts the text only if strtod consumes it to the last character, so "3x" fails, as does empty
// text. The range test is written as a negated "inside" so that NaN, for which every comparison is
// false, is refused too.
double number(const std::string& text, double low, double high, const std::string& what) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(value >= low && value <= high)) {
        std::ostringstream range;
        range << what << " must be a number from " << low << " to " << high << ", not '" << text << "'";
        throw SourceError(range.str());
    }
    return value;
}

/// "A3", "C#4", "Eb4": the frequency of that note in equal temperament.
double noteFrequency(const std::string& name) {
    // Semitones from the A of the same octave number. Octaves start at C, so C to G lie below that
    // A and only B lies above it.
    static const std::pair<char, int> kLetters[] = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                    {'G', -2}, {'A', 0},  {'B', 2}};
    if (name.size() < 2) {
        throw SourceError("a key is a note such as A3, C#4 or Eb4, not '" + name + "'");
    }
    int semitone = 0;
    bool known = false;
    for (const auto& [letter, offset] : kLetters) {
        if (std::toupper(static_cast<unsigned char>(name[0])) == letter) {
            semitone = offset;
            known = true;
        }
    }
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // The octave digit must be the last character. The size is compared before the digit is read,
    // so a name that ends after its accidental is refused here.
    if (!known || at + 1 != name.size() || name[at] < '1' || name[at] > '7') {
        throw SourceError("a key is a note such as A3, C#4 or Eb4, not '" + name + "'");
    }
    const int octave = name[at] - '0';
    // A4 is 440 Hz and each semitone is a factor of 2^(1/12). For Eb4, E gives -5 and the flat
    // makes it -6, so 440 * 2^(-6/12) is about 311.1 Hz.
    return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

// A xorshift generator with a fixed start, so the same tune renders to the same samples each time.
// The state must not be zero, because shifts and xors would keep it there.
class Noise {
public:
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        // The top 53 bits fit a double exactly; divided by 2^52 they span 0 up to just under 2,
        // and the subtraction centres them on -1 to 1.
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 52) - 1.0;
    }

private:
    uint64_t m_state = 0x2545F4914F6CDD1DULL;
};

/// The level of a note's envelope `t` seconds in, of a note held `held` seconds.
double envelope(double t, double attack, double decay, double sustain, double held, double release,
                double& levelAtRelease) {
    // Attack, decay to the sustain level, hold, then release from wherever the level stands.
    double level;
    if (t < attack) {
        level = t / attack;
    } else if (decay > 0) {
        // The time constant is a third of the decay, so after the full decay about 5% of the drop
        // remains. With sustain 0.6 and decay 0.2, the level 0.2 seconds after the attack is 0.6 +
        // 0.4 * e^-3, about 0.62.
        level = sustain + (1 - sustain) * std::exp(-(t - attack) / (decay / 3));
    } else {
        level = sustain;
    }
    if (t >= held) {
        // A negative value means the release has not begun. The first call at or past the held
        // time stores the level, so calls must come in rising time with one variable per note. A
        // note held 0.05 seconds with a 0.1 second attack is released from 0.5, not from the
        // sustain level, which avoids a jump.
        if (levelAtRelease < 0) {
            levelAtRelease = level;
        }
        level = levelAtRelease * std::max(0.0, 1 - (t - held) / release);
    }
    return level;
}

/// One note's oscillator: its phases and its noise filter, stepped a sample at a time.
struct Oscillator {
    double phase = 0;
    std::array<double, kBellPartials.size()> bellPhases{};
    double filtered = 0;

    double next(Tune::Wave wave, double frequency, double t, Noise& noise);
};

double Oscillator::next(Tune::Wave wave, double frequency, double t, Noise& noise) {
    using Wave = Tune::Wave;
    const double rate = Tune::kSampleRate;
    const double tau = 2 * std::numbers::pi;
    // The phase counts turns from 0 to 1 and grows by the current frequency at each sample.
    // Computing it as frequency times time instead would make the wave jump whenever slide or
    // vibrato changes the pitch. Whole-number harmonics can share it, since wrapping shifts them
    // by full turns.
    phase = std::fmod(phase + frequency / rate, 1.0);
    double sample = 0;
    switch (wave) {
    case Wave::Sine:
        sample = std::sin(tau * phase);
        break;
    case Wave::Triangle:
        // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
        sample = 1 - 4 * std::fabs(phase - 0.5);
        break;
    case Wave::Square:
        // Odd harmonics only up to the ninth: hollow like a reed, without the buzz of a true square.
        for (int n = 1; n <= 9; n += 2) {
            sample += std::sin(tau * n * phase) / n;
        }
        sample *= 0.9;
        break;
    case Wave::Saw:
        for (int n = 1; n <= 8; ++n) {
            sample += std::sin(tau * n * phase) / n;
        }
        sample *= 0.6;
        break;
    case Wave::Pluck:
        // A plucked string: upper partials die away faster than the fundamental.
        for (int n = 1; n <= 6; ++n) {
            // The rate of decay grows with n: after a third of a second the fundamental is down to
            // e^-1, about 37%, and the sixth partial to e^-6, about 0.2%. This fading comes on top
            // of the note's envelope.
            sample += std::sin(tau * n * phase) / (n * n) * std::exp(-t * n * 3.0);
        }
        sample *= 0.8;
        break;
    case Wave::Bell: {
        // Partials that are no whole multiples keep phases of their own, or they would jump.
        for (size_t n = 0; n < kBellPartials.size(); ++n) {
            bellPhases[n] = std::fmod(bellPhases[n] + kBellPartials[n] * frequency / rate, 1.0);
            sample += std::sin(tau * bellPhases[n]) / static_cast<double>(n + 1) *
                      std::exp(-t * (1.5 + 2.0 * static_cast<double>(n)));
        }
        sample *= 0.7;
        break;
    }
    case Wave::Noise: {
        // Noise low-passed near the note's pitch: higher notes hiss, lower ones rumble.
        const double smoothing = std::min(1.0, frequency * 4 / rate);
        filtered += smoothing * (noise.next() - filtered);
        sample = filtered * 2;
        break;
    }
    }
    return sample;
}

} // namespace

// Reads the rest of the stream, so the caller must already have taken the instrument's name.
// Settings left out keep their defaults, and one given twice takes the later value.
Tune::Instrument Tune::parseInstrument(std::istream& settings) {
    Instrument instrument;
    std::string setting;
    while (settings >> setting) {
        const size_t equals = setting.find('=');
        if (equals == std::string::npos) {
            throw SourceError("'" + setting + "' is not name=value");
        }
        const std::string key = setting.substr(0, equals);
        const std::string value = setting.substr(equals + 1);
        if (key == "wave") {
            static const std::pair<const char*, Wave> kWaves[] = {
                {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
                {"pluck", Wave::Pluck}, {"bell", Wave::Bell},         {"noise", Wave::Noise}};
            const auto found = std::find_if(std::begin(kWaves), std::end(kWaves),
                                            [&](const auto& wave) { return value == wave.first; });
            if (found == std::end(kWaves)) {
                throw SourceError("there is no wave '" + value + "' (sine, triangle, square, saw, pluck, bell, noise)");
            }
            instrument.wave = found->second;
        } else if (key == "attack") {
            instrument.attack = number(value, 0, 10, key);
        } else if (key == "decay") {
            instrument.decay = number(value, 0, 10, key);
        } else if (key == "sustain") {
            instrument.sustain = number(value, 0, 1, key);
        } else if (key == "release") {
            instrument.release = number(value, 0, 10, key);
        } else if (key == "gain") {
            instrument.gain = number(value, 0, 1, key);
        } else if (key == "vibrato") {
            instrument.vibrato = number(value, 0, 20, key);
        } else if (key == "slide") {
            // A factor on the frequency, reached at the end of the held time: 0.125 falls three
            // octaves and 8 rises three. It has to be positive because it is raised to fractional
            // powers.
            instrument.slide = number(value, 0.125, 8, key);
        } else if (key == "octave") {
            instrument.octave = static_cast<int>(number(value, -3, 3, key));
        } else {
            throw SourceError("instruments have no setting '" + key + "'");
        }
    }
    return instrument;
}

void Tune::addVoiceLine(const std::string& name, int baseOctave, const std::string& notes) {
    // The first line for a name creates the voice; later ones carry on from its end, so a part can
    // be split over several lines. Different voices each start at beat 0 and sound together.
    Voice& voice = m_voices[name];
    voice.instrument = name;
    std::istringstream tokens(notes);
    std::string token;
    // The last note or rest, which '-' lengthens by a beat.
    Note* last = nullptr;
    bool lastIsRest = false;
    while (tokens >> token) {
        if (token == "|") {
            continue;
        }
        if (token == "-") {
            // Both markers start afresh with each call, so '-' cannot lengthen a note from an
            // earlier line. After a rest there is no note to stretch and only the voice's end
            // moves on.
            if (!last && !lastIsRest) {
                throw SourceError("'-' needs a note before it");
            }
            if (last) {
                last->length += 1;
            }
            voice.end += 1;
            continue;
        }
        const char degree = token[0];
        if (degree < '0' || degree > '7') {
            throw SourceError("'" + token + "' is not a note (1 2 3 5 6, or 0 for a rest)");
        }
        // This also guards the table lookup below: degree 4 has only a filler entry there, and 7
        // would lie past its end.
        if (degree == '4' || degree == '7') {
            throw SourceError("'" + token + "' is not in the pentatonic scale (1 2 3 5 6)");
        }
        int octave = baseOctave;
        double length = 1;
        // Marks add up in any order: "5'_." is one octave up and lasts 1 * 0.5 * 1.5 = 0.75 beats.
        for (size_t i = 1; i < token.size(); ++i) {
            switch (token[i]) {
            case '\'':
                ++octave;
                break;
            case ',':
                --octave;
                break;
            case '_':
                length /= 2;
                break;
            case '.':
                length *= 1.5;
                break;
            default:
                throw SourceError("'" + token + "' has an unknown mark '" + token[i] + "'");
            }
        }
        if (octave < -4 || octave > 4) {
            throw SourceError("'" + token + "' is out of hearing");
        }
        if (degree == '0') {
            last = nullptr;
            lastIsRest = true;
        } else {
            // With the default tonic of 261.63 Hz, "6," at base octave 0 gives 9 - 12 = -3
            // semitones, so 261.63 * 2^(-3/12), about 220 Hz.
            const int semitones = kDegreeSemitones[degree - '0'] + 12 * octave;
            voice.notes.push_back({voice.end, length, m_tonic * std::pow(2.0, semitones / 12.0)});
            // Taken again after every push, since growing the vector may move the notes and leave
            // an older pointer dangling.
            last = &voice.notes.back();
            lastIsRest = false;
        }
        voice.end += length;
    }
}

Tune Tune::parse(const std::string& text) {
    Tune tune;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    // Voices name instruments that may come later in the file; notes keep their place until then.
    struct PendingLine {
        std::string voice;
        std::string notes;
        int line;
    };
    std::vector<PendingLine> pending;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        try {
            const std::string line = trim(raw.substr(0, raw.find('#')));
            if (line.empty()) {
                continue;
            }
            std::istringstream words(line);
            std::string keyword;
            words >> keyword;
            if (keyword == "tempo" || keyword == "key" || keyword == "volume") {
                std::string value, extra;
                words >> value >> extra;
                if (value.empty() || !extra.empty()) {
                    throw SourceError(keyword + " takes one value");
                }
                if (keyword == "tempo") {
                    tune.m_tempo = number(value, kMinTempo, kMaxTempo, "tempo");
                } else if (keyword == "key") {
                    tune.m_tonic = noteFrequency(value);
                } else {
                    tune.m_volume = number(value, 0.05, 0.9, "volume");
                }
            } else if (keyword == "instrument") {
                std::string name;
                words >> name;
                if (name.empty()) {
                    throw SourceError("an instrument needs a name");
                }
                tune.m_instruments[name] = parseInstrument(words);
            } else if (keyword == "voice") {
                const size_t colon = line.find(':');
                if (colon == std::string::npos) {
                    throw SourceError("a voice line is 'voice INSTRUMENT: notes'");
                }
                const std::string name = trim(line.substr(keyword.size(), colon - keyword.size()));
                pending.push_back({name, line.substr(colon + 1), lineNumber});
            } else {
                throw SourceError("unknown line '" + keyword + "' (tempo, key, volume, instrument, voice)");
            }
        } catch (const SourceError& error) {
            throw SourceError("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }

    // Run after the whole text is read, so the key and tempo hold for every voice wherever they
    // stand, and the last of several wins. Each line keeps its own number for the error message.
    for (const PendingLine& line : pending) {
        try {
            const auto instrument = tune.m_instruments.find(line.voice);
            if (instrument == tune.m_instruments.end()) {
                throw SourceError("there is no instrument '" + line.voice + "'");
            }
            tune.addVoiceLine(line.voice, instrument->second.octave, line.notes);
            // Checked after each line so that the fault names the line that crosses the limit. It
            // needs the voice's instrument to exist, which the lookup above has established.
            if (tune.lengthInSeconds() > kMaxSeconds) {
                throw SourceError("the tune is longer than ten minutes");
            }
        } catch (const SourceError& error) {
            throw SourceError("line " + std::to_string(line.line) + ": " + error.what());
        }
    }
    if (tune.m_voices.empty()) {
        throw SourceError("a tune needs at least one voice line");
    }
    return tune;
}

double Tune::lengthInSeconds() const {
    const double secondsPerBeat = 60.0 / m_tempo;
    double end = 0;
    for (const auto& [name, voice] : m_voices) {
        const Instrument& instrument = m_instruments.at(voice.instrument);
        // Counts rests at the end of a voice, which have no note to stand for them. At tempo 90 a
        // single one-beat note with release 0.2 gives 0.667 + 0.2 + 0.1, about 0.97 seconds.
        end = std::max(end, voice.end * secondsPerBeat);
        for (const Note& note : voice.notes) {
            end =
                std::max(end, (note.start + note.length) * secondsPerBeat + std::max(instrument.release, kMinRelease));
        }
    }
    return end + kTrailingSilence;
}

std::vector<float> Tune::render() const {
    const double secondsPerBeat = 60.0 / m_tempo;
    const double rate = kSampleRate;
    const double tau = 2 * std::numbers::pi;
    std::vector<double> mix(static_cast<size_t>(std::ceil(lengthInSeconds() * rate)) + 1, 0.0);
    Noise noise;

    for (const auto& [name, voice] : m_voices) {
        const Instrument& instrument = m_instruments.at(voice.instrument);
        const double attack = std::max(instrument.attack, kMinAttack);
        const double release = std::max(instrument.release, kMinRelease);
        for (const Note& note : voice.notes) {
            const double held = note.length * secondsPerBeat;
            const size_t first = static_cast<size_t>(note.start * secondsPerBeat * rate);
            const size_t count = static_cast<size_t>((held + release) * rate);
            Oscillator oscillator;
            double levelAtRelease = -1;
            // Tails run on past the held time and overlap the next note, which is why samples are
            // added, not assigned. The second condition stops rounding from writing past the
            // buffer.
            for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
                const double t = i / rate;
                const double level =
                    envelope(t, attack, instrument.decay, instrument.sustain, held, release, levelAtRelease);
                // The glide is even in pitch: with slide 2 the factor is 1.41 halfway through the
                // held time and 2 at its end, where it stays during the release.
                double frequency = note.frequency * std::pow(instrument.slide, std::min(1.0, t / held));
                if (instrument.vibrato > 0 && t > kVibratoOnset) {
                    // Timed from the onset, so the sine starts at zero and the pitch does not jump
                    // when the vibrato sets in.
                    frequency *= 1 + kVibratoDepth * std::sin(tau * instrument.vibrato * (t - kVibratoOnset));
                }
                const double sample = oscillator.next(instrument.wave, frequency, t, noise);
                mix[first + i] += sample * level * instrument.gain;
            }
        }
    }
    return finish(mix);
}

std::vector<float> Tune::finish(std::vector<double>& mix) const {
    const double rate = kSampleRate;
    double previousIn = 0;
    double previousOut = 0;
    double peak = 0;
    // Free of any constant offset, then scaled so that the loudest sample is the volume.
    for (double& sample : mix) {
        // A constant input c comes out as c, then 0.997c, and so dies away, while quick changes
        // pass almost untouched. It needs the previous raw input, so that is saved before the
        // sample is overwritten.
        const double out = sample - previousIn + kDcBlockerPole * previousOut;
        previousIn = sample;
        previousOut = out;
        sample = out;
        peak = std::max(peak, std::fabs(out));
    }
    // The peak is known only after the whole buffer is filtered, hence the second loop. A tune of
    // rests alone has peak 0 and stays silent instead of dividing by zero.
    const double scale = peak > 0 ? m_volume / peak : 0;
    const size_t fadeIn = static_cast<size_t>(kFadeIn * rate);
    const size_t silence = static_cast<size_t>(kTrailingSilence * rate);
    const size_t fadeOut = static_cast<size_t>(kFadeOut * rate);
    std::vector<float> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double gain = scale;
        if (i < fadeIn) {
            gain *= static_cast<double>(i) / fadeIn;
        }
        // Counts down to 1 at the last sample. The gain falls evenly to nearly zero where the
        // silence begins, so the cut to zero makes no click.
        const size_t fromEnd = mix.size() - i;
        if (fromEnd <= silence) {
            gain = 0;
        } else if (fromEnd <= silence + fadeOut) {
            gain *= static_cast<double>(fromEnd - silence) / fadeOut;
        }
        samples[i] = static_cast<float>(mix[i] * gain);
    }
    return samples;
}

} // namespace assets
