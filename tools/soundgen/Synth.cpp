/*
 * Renders a Recipe to 16-bit samples. Render sizes a buffer and lets a Mixer add the notes and
 * then the voices to it as doubles; the mix then goes through loop folding, echo, peak
 * measurement, trimming, the bounds check, scaling and a treatment of its start or end. The order
 * matters, since a step works on what the one before it leaves: the echo needs a loop already
 * folded, and the peak has to include the echo. Loops and one-shots part ways at several steps.
 * The code leans on ranges the recipe reader enforces, such as durations above 0 and feedback
 * below 1.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Kiro::SoundGen {

namespace {

constexpr double Pi = 3.14159265358979323846;
// Shortest ramps in seconds, used even where a recipe asks for 0: they soften a jump that would
// click and keep 0 out of the divisions.
constexpr double MinAttack = 0.001;
constexpr double MinRelease = 0.003;
// Harmonics are kept below this fraction of the sample rate, so nothing folds
// back even after the player raises the pitch and resamples.
constexpr double HarmonicCeiling = 0.45;

// Small, fast and the same everywhere: xorshift32.
class Noise {
public:
    // xorshift maps 0 to 0 and would stay there, so a seed of 0 becomes 1.
    explicit Noise(std::uint32_t seed) : _state(seed == 0 ? 1 : seed) {}
    // The state is never 0, so the result lies strictly between -1 and 1: a state of 2147483648
    // gives 0.
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<double>(_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t _state;
};

// Direct-form biquad with the usual cookbook coefficients.
class Biquad {
public:
    // Replaces the coefficients but leaves the stored samples alone, so AddVoice can move a filter
    // while sound runs through it. None keeps the current coefficients, which at first pass the
    // input through unchanged.
    void Set(FilterKind kind, double frequency, double q, double rate) {
        if (kind == FilterKind::None) return;
        // Held just below half the sample rate: at 22050 Hz a cutoff of 20000 Hz becomes 10804.5
        // Hz.
        double w = 2 * Pi * std::min(frequency, rate * 0.49) / rate;
        double alpha = std::sin(w) / (2 * q);
        double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case FilterKind::LowPass:
                b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
                break;
            case FilterKind::HighPass:
                b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
                break;
            case FilterKind::BandPass:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
            case FilterKind::None:
                break;
        }
        double a0 = 1 + alpha;
        _b0 = b0 / a0, _b1 = b1 / a0, _b2 = b2 / a0;
        _a1 = -2 * c / a0, _a2 = (1 - alpha) / a0;
    }

    double Step(double x) {
        double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        // The older value of each pair is overwritten first; the other way round, both would end
        // up with the new one.
        _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
        return y;
    }

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Level of a note `t` seconds after its start: linear attack, exponential
// decay towards the sustain level, and a release that reaches exactly zero.
double Envelope(const Instrument& instrument, double duration, double t) {
    double attack = std::max(instrument.Attack, MinAttack);
    // Level while the note is held. exp(-4) is about 0.018, so after Decay seconds less than 2 %
    // of the way to Sustain is left: with a Sustain of 0.7 the level is then about 0.7055.
    auto held = [&](double time) {
        if (time < attack) return time / attack;
        double decay = std::max(instrument.Decay, 1e-4);
        return instrument.Sustain + (1 - instrument.Sustain) * std::exp(-4 * (time - attack) / decay);
    };
    if (t < duration) return held(t);
    double u = (t - duration) / std::max(instrument.Release, MinRelease);
    if (u >= 1) return 0;
    // Starts from the level actually reached, so a note shorter than its attack releases from
    // part-way up without a jump. Half-way through the release a quarter of that level is left.
    return held(duration) * (1 - u) * (1 - u);
}

// Fourier series of the classic shapes, rolled off above the brightness and
// cut at the ceiling; index 0 is the fundamental. Pulse uses cosines.
std::vector<double> HarmonicLevels(const Instrument& instrument, double nominal, double highest,
                                   double rate) {
    // The count follows the highest pitch the note can reach, because the list stays fixed while
    // the pitch moves. At 22050 Hz the ceiling is 9922.5 Hz, so a highest pitch of 440 Hz allows
    // 22 harmonics. The fundamental stays in any case.
    int count = std::max(1, static_cast<int>(std::floor(HarmonicCeiling * rate / highest)));
    std::vector<double> levels;
    for (int n = 1; n <= count; ++n) {
        double level = 0;
        switch (instrument.Shape) {
            case Wave::Saw:
                level = (n % 2 == 1 ? 2 : -2) / (Pi * n);
                break;
            case Wave::Square:
                level = n % 2 == 1 ? 4 / (Pi * n) : 0;
                break;
            case Wave::Triangle:
                // n / 2 is an integer division, so the sign alternates over the odd harmonics: 1
                // gives 8, 3 gives -8, 5 gives 8.
                level = n % 2 == 1 ? ((n / 2) % 2 == 0 ? 8 : -8) / (Pi * Pi * n * n) : 0;
                break;
            case Wave::Pulse:
                level = 2 / (Pi * n) * std::sin(n * Pi * instrument.Duty);
                break;
            default:
                break;
        }
        // At the brightness itself x is 1 and the level falls to about 0.71 of its value; an
        // octave higher, to about 0.24.
        double x = n * nominal / instrument.Brightness;
        level /= std::sqrt(1 + x * x * x * x);
        // Zero levels are stored too, because the position in the list is the harmonic's number.
        // For the same reason only the tail may be dropped.
        levels.push_back(level);
    }
    while (levels.size() > 1 && std::fabs(levels.back()) < 1e-4) levels.pop_back();
    return levels;
}

// Adds notes and voices into one buffer, where they may overlap and pass 1 until Render scales the
// result. It keeps a reference to the recipe, which must outlive it. One noise source serves all
// notes, so the order of the AddNote calls decides which random values a noise note gets.
class Mixer {
public:
    Mixer(const Recipe& recipe, std::size_t size)
        : _recipe(recipe), _rate(recipe.SampleRate), _noise(recipe.Seed) {
        _buffer.assign(size, 0.0);
    }

    std::vector<double>& Buffer() { return _buffer; }

    void AddNote(const Note& note) {
        const Instrument& instrument = _recipe.Instruments[note.InstrumentIndex];
        if (instrument.Detune > 0) {
            // Dividing by 2400 and not 1200 gives each copy half the detune: 10 cents puts one 5
            // cents down and the other 5 cents up. The second copy starts at another phase so that
            // the two do not begin in step.
            double spread = std::pow(2.0, instrument.Detune / 2400);
            AddCopy(note, instrument, 1 / spread, 0.5, 0.0);
            AddCopy(note, instrument, spread, 0.5, 0.37);
        } else {
            AddCopy(note, instrument, 1, 1, 0.0);
        }
    }

    // Builds a buzz from harmonics at level 1 / n, sends it through three band-pass filters side
    // by side and shapes their sum with attack and release.
    void AddVoice(const Voice& voice) {
        // The first three resonances of each vowel, their widths and levels.
        static const double resonance[5][3] = {
            {850, 1220, 2810}, {610, 2330, 2990}, {310, 2790, 3310}, {590, 920, 2710}, {370, 950, 2670}};
        static const double bandwidth[3] = {90, 110, 170};
        static const double strength[3] = {1.0, 0.55, 0.3};
        auto centreOf = [](char letter, int k) {
            int row = letter == 'a' ? 0 : letter == 'e' ? 1 : letter == 'i' ? 2 : letter == 'o' ? 3 : 4;
            return resonance[row][k];
        };
        double total = voice.Duration + std::max(voice.Release, MinRelease);
        std::size_t first = static_cast<std::size_t>(std::llround(voice.Start * _rate));
        std::size_t count = static_cast<std::size_t>(std::ceil(total * _rate));
        Biquad filters[3];
        double phase = 0;
        double highest = std::max(voice.Frequency, voice.GlideTo) * std::pow(2.0, voice.VibratoCents / 1200);
        int harmonics = std::max(1, static_cast<int>(std::floor(HarmonicCeiling * _rate / highest)));
        for (std::size_t i = 0; i < count && first + i < _buffer.size(); ++i) {
            double t = static_cast<double>(i) / _rate;
            // New coefficients cost a sine and a cosine per filter, so they are computed every 32
            // samples, about 1.45 ms at 22050 Hz.
            if (i % 32 == 0) {
                // With "aei" at three quarters of the duration the position is 0.75 * 2 = 1.5,
                // half-way between e and i, so the first centre is (610 + 310) / 2 = 460 Hz. The
                // release holds the last vowel.
                double position =
                    std::min(t / voice.Duration, 1.0) * static_cast<double>(voice.Vowels.size() - 1);
                std::size_t from = static_cast<std::size_t>(position);
                std::size_t to = std::min(from + 1, voice.Vowels.size() - 1);
                double mix = position - static_cast<double>(from);
                for (int k = 0; k < 3; ++k) {
                    double a = centreOf(voice.Vowels[from], k), b = centreOf(voice.Vowels[to], k);
                    double centre = a + (b - a) * mix;
                    // Q is centre over width, so a band keeps its width in hertz while its centre
                    // moves.
                    filters[k].Set(FilterKind::BandPass, centre, centre / bandwidth[k], _rate);
                }
            }
            double frequency = Glide(voice.Frequency, voice.GlideTo, voice.Duration, t) *
                               Vibrato(voice.VibratoRate, voice.VibratoCents, t);
            // The phase is summed step by step, since multiplying a changing frequency by t would
            // make the wave jump. Keeping it within one turn preserves precision.
            phase += frequency / _rate;
            phase -= std::floor(phase);
            double source = 0;
            double angle = 2 * Pi * phase;
            for (int n = 1; n <= harmonics; ++n) source += std::sin(n * angle) / n;
            double shaped = 0;
            for (int k = 0; k < 3; ++k) shaped += filters[k].Step(source) * strength[k];
            double attack = std::max(voice.Attack, MinAttack);
            double level = t < attack ? t / attack : 1;
            if (t >= voice.Duration) {
                double u = (t - voice.Duration) / std::max(voice.Release, MinRelease);
                level = u >= 1 ? 0 : (1 - u) * (1 - u);
            }
            _buffer[first + i] += shaped * level * voice.Velocity;
        }
    }

private:
    // Covers equal musical intervals in equal times: from 220 to 440 Hz it passes 311 Hz half-way,
    // not 330. After the duration the target pitch holds through the release.
    static double Glide(double from, double to, double duration, double t) {
        if (to <= 0) return from;
        return from * std::pow(to / from, std::min(t / duration, 1.0));
    }

    // Returns a factor for the frequency: 100 cents swings it between about 0.944 and 1.059.
    static double Vibrato(double rate, double cents, double t) {
        if (rate <= 0 || cents <= 0) return 1;
        return std::pow(2.0, cents * std::sin(2 * Pi * rate * t) / 1200);
    }

    void AddCopy(const Note& note, const Instrument& instrument, double tune, double level,
                 double startPhase) {
        double total = note.Duration + std::max(instrument.Release, MinRelease);
        std::size_t first = static_cast<std::size_t>(std::llround(note.Start * _rate));
        std::size_t count = static_cast<std::size_t>(std::ceil(total * _rate));
        double base = note.Frequency * tune;
        // Only a positive drop raises the highest pitch, 12 semitones doubling it. A negative one
        // starts below the note, so the factor stays 1.
        double dropFactor = std::pow(2.0, std::max(instrument.DropSemitones, 0.0) / 12);
        double highest =
            std::max(base, note.GlideTo * tune) * dropFactor * std::pow(2.0, instrument.VibratoCents / 1200);
        std::vector<double> harmonics;
        if (instrument.Shape != Wave::Sine && instrument.Shape != Wave::Noise)
            harmonics = HarmonicLevels(instrument, base, highest, _rate);
        std::vector<Partial> partials = instrument.Partials;
        if (partials.empty()) partials.push_back(Partial{});
        // Partials need phases of their own: multiplying one wrapped phase by a ratio that is not
        // whole would make the wave jump at the wrap.
        std::vector<double> partialPhases(partials.size(), startPhase);
        Biquad filter;
        if (instrument.Filter != FilterKind::None)
            filter.Set(instrument.Filter, instrument.Cutoff, instrument.Resonance, _rate);
        double phase = startPhase;
        for (std::size_t i = 0; i < count && first + i < _buffer.size(); ++i) {
            double t = static_cast<double>(i) / _rate;
            double frequency = Glide(base, note.GlideTo * tune, note.Duration, t) *
                               Vibrato(instrument.VibratoRate, instrument.VibratoCents, t);
            // The offset shrinks exponentially: of 12 semitones, about 4.4 are left after DropTime
            // seconds.
            if (instrument.DropSemitones != 0)
                frequency *=
                    std::pow(2.0, instrument.DropSemitones * std::exp(-t / instrument.DropTime) / 12);
            double value = 0;
            if (instrument.Shape == Wave::Noise) {
                value = _noise.Next();
            } else if (instrument.Shape == Wave::Sine) {
                for (std::size_t p = 0; p < partials.size(); ++p) {
                    double f = frequency * partials[p].Ratio;
                    partialPhases[p] += f / _rate;
                    partialPhases[p] -= std::floor(partialPhases[p]);
                    // Skips only after the phase has moved on, so a partial that sinks back below
                    // the ceiling, as during a drop, is still in the right place.
                    if (f >= HarmonicCeiling * _rate) continue;
                    double ring = partials[p].Decay > 0 ? std::exp(-t / partials[p].Decay) : 1;
                    value += partials[p].Level * ring * std::sin(2 * Pi * partialPhases[p]);
                }
            } else {
                phase += frequency / _rate;
                phase -= std::floor(phase);
                value = Harmonics(harmonics, 2 * Pi * phase, instrument.Shape == Wave::Pulse);
            }
            // Filtering comes before the envelope, so the filter's ringing also fades to zero with
            // the note.
            if (instrument.Filter != FilterKind::None) value = filter.Step(value);
            _buffer[first + i] +=
                value * Envelope(instrument, note.Duration, t) * note.Velocity * instrument.Gain * level;
        }
    }

    // Sum of the harmonic series at `angle`, the multiples found by rotation.
    static double Harmonics(const std::vector<double>& levels, double angle, bool cosine) {
        double c1 = std::cos(angle), s1 = std::sin(angle);
        double c = c1, s = s1, sum = 0;
        for (double level : levels) {
            sum += level * (cosine ? c : s);
            // Held aside because the next line still needs the old c.
            double next = c * c1 - s * s1;
            s = s * c1 + c * s1;
            c = next;
        }
        return sum;
    }

    const Recipe& _recipe;
    double _rate;
    Noise _noise;
    std::vector<double> _buffer;
};

// Until the repeats have fallen 40 dB below the dry sound.
double EchoTailSeconds(const Echo& echo) {
    if (echo.Delay <= 0 || echo.Mix <= 0) return 0;
    int repeats = 1;
    // Mix is the level of the first repeat. With mix 0.3 and feedback 0.5, log(0.01 / 0.3) /
    // log(0.5) is about 4.9, so 5 more repeats are counted; the last is at 0.3 * 0.5^5, about
    // 0.0094 and below the 0.01 that stands for -40 dB.
    if (echo.Feedback > 0 && echo.Mix > 0.01)
        repeats += static_cast<int>(std::ceil(std::log(0.01 / echo.Mix) / std::log(echo.Feedback)));
    return echo.Delay * repeats;
}

// Until the last note or voice has died away.
double NaturalLength(const Recipe& recipe) {
    double end = 0;
    for (const Note& note : recipe.Notes)
        end = std::max(end, note.Start + note.Duration +
                                std::max(recipe.Instruments[note.InstrumentIndex].Release, MinRelease));
    for (const Voice& voice : recipe.Voices)
        end = std::max(end, voice.Start + voice.Duration + std::max(voice.Release, MinRelease));
    return end + EchoTailSeconds(recipe.EchoEffect);
}

void ApplyEcho(std::vector<double>& samples, const Echo& echo, double rate, bool periodic) {
    std::size_t delay = static_cast<std::size_t>(std::llround(echo.Delay * rate));
    if (delay == 0 || echo.Mix <= 0 || samples.empty()) return;
    std::size_t size = samples.size();
    // The wet line w[n] = x[n - delay] + feedback * w[n - delay]. For a loop the
    // input repeats forever, so run enough periods for the line to settle and
    // keep the last one.
    int periods = 1;
    if (periodic) {
        // Counts the delays until the feedback has shrunk to a millionth, about 19.9 for a
        // feedback of 0.5. A delay of 0.25 s in a loop of 2 s then needs 19.9 * 0.25 / 2 = 2.5
        // periods, rounded up to 3, plus 1. The cap of 64 bounds the work for a long delay in a
        // short loop.
        double settle = echo.Feedback > 0 ? std::log(1e-6) / std::log(echo.Feedback) : 1;
        periods =
            1 + static_cast<int>(std::ceil(settle * static_cast<double>(delay) / static_cast<double>(size)));
        periods = std::min(periods, 64);
    }
    // Until it is overwritten, a slot holds the wet value from exactly `delay` samples ago, the
    // w[n - delay] of the formula. `index` runs on across the periods, so the line carries over
    // from one to the next.
    std::vector<double> ring(delay, 0.0);
    std::vector<double> wet(size, 0.0);
    std::size_t index = 0;
    for (int period = 0; period < periods; ++period) {
        for (std::size_t n = 0; n < size; ++n, ++index) {
            double value = 0;
            if (index >= delay) {
                std::size_t source = (index - delay) % size;
                if (periodic || index - delay < size)
                    value = samples[source] + echo.Feedback * ring[index % delay];
            }
            ring[index % delay] = value;
            wet[n] = value;
        }
    }
    // Mixed in only now, because the periods above read the dry samples again.
    for (std::size_t n = 0; n < size; ++n) samples[n] += echo.Mix * wet[n];
}

// Rotates a loop so that it starts at the quietest upward zero crossing near its start.
void StartAtZeroCrossing(std::vector<double>& samples, double rate) {
    std::size_t size = samples.size();
    long window = static_cast<long>(rate * 0.01);
    long best = -1;
    double bestScore = 0;
    for (long offset = 0; offset <= window; ++offset) {
        // The search moves outwards on both sides and takes only a strictly lower score, so the
        // nearer crossing wins a tie.
        for (long candidate : {offset, -offset}) {
            // Adding the size before the second modulo brings a negative candidate into range: in
            // a loop of 1000 samples, -3 becomes 997.
            std::size_t i = static_cast<std::size_t>(
                (candidate % static_cast<long>(size) + static_cast<long>(size)) % static_cast<long>(size));
            double before = samples[(i + size - 1) % size];
            double at = samples[i];
            if (!(before < 0 && at >= 0)) continue;
            double score = std::fabs(before) + std::fabs(at);
            if (best < 0 || score < bestScore) best = static_cast<long>(i), bestScore = score;
        }
    }
    // Without a crossing in the window `best` stays -1 and the loop is left as it is.
    if (best > 0) std::rotate(samples.begin(), samples.begin() + best, samples.end());
}

// A one-shot without a set length ends where it falls 54 dB below its peak;
// estimated tails (echo repeats, ring-outs) would otherwise pad it with silence.
void TrimTail(std::vector<double>& samples, double peak, double rate) {
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < peak * 0.002) --end;
    // Leaves 10 ms after the last audible sample, 220 samples at 22050 Hz, as far as the buffer
    // has them.
    std::size_t keep = std::min(samples.size(), end + static_cast<std::size_t>(rate * 0.01));
    samples.resize(keep);
}

// Pulls the last 20 ms down along half a cosine. At the last sample u is 1 and the factor 0.5 +
// 0.5 * cos(Pi) = 0, so the sound ends at zero without a click.
void FadeEnd(std::vector<double>& samples, double rate) {
    std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(rate * 0.02));
    for (std::size_t i = 0; i < fade; ++i) {
        double u = static_cast<double>(i + 1) / static_cast<double>(fade);
        samples[samples.size() - fade + i] *= 0.5 + 0.5 * std::cos(Pi * u);
    }
}

std::string Seconds(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Takes the sample count after trimming. A length equal to either bound passes.
void CheckBounds(const Recipe& recipe, std::size_t size) {
    double seconds = static_cast<double>(size) / recipe.SampleRate;
    if (seconds < recipe.MinSeconds || seconds > recipe.MaxSeconds)
        throw RecipeError(recipe.Source + ": renders " + Seconds(seconds) + " s, outside its bounds " +
                          Seconds(recipe.MinSeconds) + " to " + Seconds(recipe.MaxSeconds) + " s");
}

}  // namespace

std::vector<std::int16_t> Render(const Recipe& recipe) {
    const double rate = recipe.SampleRate;
    double length = recipe.Length > 0 ? recipe.Length : NaturalLength(recipe);
    std::size_t size = static_cast<std::size_t>(std::llround(length * rate));
    if (size == 0) throw RecipeError(recipe.Source + ": renders no samples");

    // A loop renders past its end and folds the overhang onto its start.
    std::size_t room = recipe.Loop ? static_cast<std::size_t>(std::ceil(NaturalLength(recipe) * rate)) : size;
    // The notes of a loop may die away before its end, which makes `room` the smaller of the two.
    Mixer mixer(recipe, std::max(room, size));
    for (const Note& note : recipe.Notes) mixer.AddNote(note);
    for (const Voice& voice : recipe.Voices) mixer.AddVoice(voice);
    std::vector<double> samples = std::move(mixer.Buffer());
    if (recipe.Loop) {
        // The modulo lets a tail longer than the loop wrap several times and add up, just as it
        // would overlap itself while the loop plays.
        for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    }
    samples.resize(size);
    ApplyEcho(samples, recipe.EchoEffect, rate, recipe.Loop);

    double peak = 0;
    for (double value : samples) peak = std::max(peak, std::fabs(value));
    // This also keeps 0 out of the division by `peak` below.
    if (peak <= 0) throw RecipeError(recipe.Source + ": renders silence");
    if (!recipe.Loop && recipe.Length <= 0) TrimTail(samples, peak, rate);
    CheckBounds(recipe, samples.size());
    for (double& value : samples) value *= recipe.Peak / peak;
    // A loop has to run on across its seam, so it is rotated where a one-shot is faded.
    if (recipe.Loop)
        StartAtZeroCrossing(samples, rate);
    else
        FadeEnd(samples, rate);

    std::vector<std::int16_t> pcm(samples.size());
    // Full scale is 32767 on both sides: a level of 0.8 becomes 26213.6, rounded to 26214.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(samples[i] * 32767.0), -32767L, 32767L));
    return pcm;
}

}  // namespace Kiro::SoundGen
