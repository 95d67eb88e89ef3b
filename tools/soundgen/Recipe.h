#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A sound recipe: a few instruments and the notes they play, read from a small
// text file (see "Sound recipes" in assets/README.md for the language). Everything is
// resolved to seconds and hertz while reading, so the synthesiser never sees
// beats, note names or defaults.
namespace Kiro::SoundGen {

// A recipe that cannot be read; the message starts with "<source>:<line>: ".
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// One sine component of a tone: frequency ratio to the note, level, and its own
// exponential ring-out in seconds (0: it lasts as long as the note).
struct Partial {
    double Ratio = 1;
    double Level = 1;
    double Decay = 0;
};

struct Instrument {
    std::string Name;
    Wave Shape = Wave::Sine;
    double Attack = 0.005;          // seconds, linear rise
    double Decay = 0.2;             // seconds to fall most of the way to Sustain
    double Sustain = 0.7;           // level held until the note ends
    double Release = 0.05;          // seconds to fall to silence after the note ends
    double Duty = 0.5;              // pulse width, Pulse only
    double Brightness = 5000;       // harmonics well above this many hertz are rolled off
    std::vector<Partial> Partials;  // Sine only; empty means one plain partial
    double VibratoRate = 0;         // hertz
    double VibratoCents = 0;        // depth
    double Detune = 0;              // cents between two unison copies; 0 plays one
    double DropSemitones = 0;       // the pitch starts this much higher and falls to the note
    double DropTime = 0.02;         // seconds, time constant of that fall
    FilterKind Filter = FilterKind::None;
    double Cutoff = 1000;      // hertz
    double Resonance = 0.707;  // filter Q
    double Gain = 1;
};

struct Note {
    std::size_t InstrumentIndex = 0;
    double Start = 0;      // seconds
    double Duration = 0;   // seconds until the release begins
    double Frequency = 0;  // hertz; 0 for an unpitched (noise) hit
    double GlideTo = 0;    // hertz reached at the end of Duration; 0 keeps the pitch
    double Velocity = 1;
};

// A sung vowel: a buzzing source shaped by three resonances that move through
// the listed vowels over the duration.
struct Voice {
    double Start = 0;
    double Duration = 0;
    double Frequency = 220;
    double GlideTo = 0;
    double Velocity = 1;
    double Attack = 0.03;
    double Release = 0.12;
    double VibratoRate = 5.5;
    double VibratoCents = 25;
    std::string Vowels = "a";  // letters of a, e, i, o, u
};

struct Echo {
    double Delay = 0;     // seconds; 0 is no echo
    double Feedback = 0;  // level of each repeat relative to the one before
    double Mix = 0;       // level of the first repeat
};

struct Recipe {
    std::string Source;
    int SampleRate = 22050;
    bool Loop = false;
    double Length = 0;  // seconds; 0 for a one-shot means "until the last note has died away"
    double MinSeconds = 0;
    double MaxSeconds = 0;
    double Peak = 0.8;  // the finished sound is scaled so that its loudest sample has this level
    std::uint32_t Seed = 1;
    Echo EchoEffect;
    std::vector<Instrument> Instruments;
    std::vector<Note> Notes;
    std::vector<Voice> Voices;
};

// Reads a recipe. `sourceName` only labels error messages.
Recipe ParseRecipe(std::string_view text, std::string_view sourceName);
Recipe ReadRecipeFile(const std::string& path);

// "A4" is 440 Hz; sharps '#' and flats 'b' ("C#5", "Bb3"); "330hz" is literal.
// Throws RecipeError (without a line prefix) for anything else.
double NoteFrequency(std::string_view name);

}  // namespace Kiro::SoundGen
