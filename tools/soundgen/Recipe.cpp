/*
 * Turns the text of a sound recipe into a filled Recipe, or throws a RecipeError that says what
 * could not be read. ParseRecipe hands the text to a Parser, which strips the comment from a line,
 * splits the rest into words and picks a handler by the first word. Handlers build on what earlier
 * lines left behind: the tempo scales later beat times, notes look up instruments already defined,
 * and a seq carries on where the instrument's last seq ended. The order of lines in a recipe
 * therefore matters. Checks that need the whole recipe run once, after the last line.
 */
#include "tools/soundgen/Recipe.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace Kiro::SoundGen {

namespace {

// Runs of blanks count as one gap, so no empty word comes out and a blank line gives an empty
// list. '\r' counts as a blank, which lets text with CRLF line ends read the same. The words are
// views into the line and live no longer than the text behind it.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t begin = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > begin) words.push_back(line.substr(begin, i - begin));
    }
    return words;
}

// Unlike SplitWords this keeps empty parts: "1:1,," split at ',' gives "1:1", "" and "", and empty
// text gives one empty part. A stray separator thus shows up as a bad field instead of vanishing.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find(separator, begin);
        parts.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

// The whole text must be one number, so "12x" fails because the scan stops before the end.
// std::from_chars takes no leading '+' or blank, but it does accept "inf" and "nan", which is why
// the result must also be finite.
std::optional<double> ToNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A comment starts with '#' at the start of a word, so "C#5" stays a note.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Reads one recipe line by line; every failure names the line.
class Parser {
public:
    // Keeps a view of the text, not a copy, so the text must outlive the Parser. The source name
    // is copied, since it ends up in the Recipe.
    Parser(std::string_view text, std::string_view sourceName) : _text(text) {
        _recipe.Source = std::string(sourceName);
    }

    // Works once per Parser, because the finished recipe is moved out at the end. _line goes up
    // before a line is handled, so messages count from 1.
    Recipe Run() {
        std::size_t begin = 0;
        // With <= even empty text passes through as one empty line and reaches Finish in the usual
        // way.
        while (begin <= _text.size()) {
            std::size_t end = _text.find('\n', begin);
            std::string_view line =
                _text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
            ++_line;
            line = WithoutComment(line);
            Line(line);
            if (end == std::string_view::npos) break;
            begin = end + 1;
        }
        Finish();
        return std::move(_recipe);
    }

private:
    // Being [[noreturn]] lets functions such as InstrumentNamed and WaveNamed end in this call
    // without returning a value.
    [[noreturn]] void Fail(const std::string& message) const {
        throw RecipeError(_recipe.Source + ":" + std::to_string(_line) + ": " + message);
    }

    double Number(std::string_view text, std::string_view what) const {
        auto value = ToNumber(text);
        if (!value) Fail("'" + std::string(text) + "' is not a number (" + std::string(what) + ")");
        return *value;
    }

    // Both limits are themselves allowed values.
    double Ranged(std::string_view text, std::string_view what, double low, double high) const {
        double value = Number(text, what);
        if (value < low || value > high)
            Fail(std::string(what) + " " + std::string(text) + " is outside " + Format(low) + " to " +
                 Format(high));
        return value;
    }

    // A stream drops trailing zeros, so a limit reads 0.05 where std::to_string would give
    // 0.050000.
    static std::string Format(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    // A time: "250ms", "0.5s", "2b" (beats), or a bare number, which counts in
    // beats where `musical` and a tempo is set, else in seconds.
    double Time(std::string_view text, std::string_view what, bool musical) {
        // "250ms" also ends in "s", so "ms" has to be tested first. With a tempo of 120 a beat
        // lasts 60 / 120 = 0.5 s, so "2b" gives 1 s, and so does a bare "2" where `musical` is
        // set; without a tempo that bare "2" is 2 s.
        double scale = 1;
        std::string_view digits = text;
        if (EndsWith(text, "ms")) {
            scale = 0.001;
            digits = text.substr(0, text.size() - 2);
        } else if (EndsWith(text, "s")) {
            digits = text.substr(0, text.size() - 1);
        } else if (EndsWith(text, "b")) {
            if (_tempo <= 0) Fail("'" + std::string(text) + "' counts in beats, but no tempo is set");
            scale = 60.0 / _tempo;
            digits = text.substr(0, text.size() - 1);
        } else if (musical && _tempo > 0) {
            scale = 60.0 / _tempo;
        }
        // Set for a musical time in any unit, even "250ms", so that TempoLine can refuse a tempo
        // that comes after it.
        if (musical) _musicalTimeSeen = true;
        double value = Number(digits, what);
        if (value < 0) Fail(std::string(what) + " may not be negative");
        return value * scale;
    }

    // NoteFrequency knows no line number, so its message is thrown again through Fail to gain the
    // source and line.
    double Pitch(std::string_view text) const {
        try {
            return NoteFrequency(text);
        } catch (const RecipeError& error) {
            Fail(error.what());
        }
    }

    // key=value words from `from` on, each key one of `allowed` and given once.
    std::map<std::string_view, std::string_view> Options(
        const std::vector<std::string_view>& words, std::size_t from,
        std::initializer_list<std::string_view> allowed) const {
        // Keys and values are views into the recipe text. The map is ordered by key, so a caller
        // that loops over it meets the options in alphabetical order, not in the order written.
        std::map<std::string_view, std::string_view> options;
        for (std::size_t i = from; i < words.size(); ++i) {
            // The first '=' splits the word. "a=" gets through here with an empty value, which
            // then fails as a number, name or pitch.
            std::size_t equals = words[i].find('=');
            if (equals == std::string_view::npos || equals == 0)
                Fail("expected key=value, found '" + std::string(words[i]) + "'");
            std::string_view key = words[i].substr(0, equals);
            bool known = false;
            for (std::string_view name : allowed) known = known || name == key;
            if (!known) Fail("unknown option '" + std::string(key) + "'");
            // emplace leaves an existing entry alone and reports false, which is how a repeated
            // key is noticed.
            if (!options.emplace(key, words[i].substr(equals + 1)).second)
                Fail("option '" + std::string(key) + "' given twice");
        }
        return options;
    }

    // Returns an index and not a pointer, because Instruments can still grow and move its elements
    // while notes refer to them.
    std::size_t InstrumentNamed(std::string_view name) const {
        for (std::size_t i = 0; i < _recipe.Instruments.size(); ++i)
            if (_recipe.Instruments[i].Name == name) return i;
        Fail("no instrument named '" + std::string(name) + "' (define it before use)");
    }

    // seq gets the raw line, since it splits at '|' itself and that bar need not stand between
    // blanks.
    void Line(std::string_view line) {
        auto words = SplitWords(line);
        if (words.empty()) return;
        std::string_view command = words[0];
        if (command == "rate")
            RateLine(words);
        else if (command == "tempo")
            TempoLine(words);
        else if (command == "loop")
            ExpectCount(words, 1), _recipe.Loop = true;
        else if (command == "length")
            ExpectCount(words, 2), _recipe.Length = Time(words[1], "length", true);
        else if (command == "bounds")
            BoundsLine(words);
        else if (command == "peak")
            ExpectCount(words, 2), _recipe.Peak = Ranged(words[1], "peak", 0.05, 1.0);
        else if (command == "seed")
            ExpectCount(words, 2),
                _recipe.Seed = static_cast<std::uint32_t>(Ranged(words[1], "seed", 1, 4294967295.0));
        else if (command == "echo")
            EchoLine(words);
        else if (command == "instrument")
            InstrumentLine(words);
        else if (command == "note")
            NoteLine(words);
        else if (command == "seq")
            SeqLine(line);
        else if (command == "voice")
            VoiceLine(words);
        else
            Fail("unknown command '" + std::string(command) + "'");
    }

    // The words include the command itself, so `count` is one more than the number of values:
    // "tempo 120" is checked with 2.
    void ExpectCount(const std::vector<std::string_view>& words, std::size_t count) const {
        if (words.size() != count)
            Fail("'" + std::string(words[0]) + "' takes " + std::to_string(count - 1) + " value(s)");
    }

    void RateLine(const std::vector<std::string_view>& words) {
        ExpectCount(words, 2);
        double rate = Number(words[1], "rate");
        if (rate != 22050 && rate != 44100) Fail("rate must be 22050 or 44100");
        _recipe.SampleRate = static_cast<int>(rate);
    }

    void TempoLine(const std::vector<std::string_view>& words) {
        ExpectCount(words, 2);
        // Times become seconds as they are read and are not revisited, so a later tempo would
        // leave earlier and later lines running at different speeds.
        if (_musicalTimeSeen) Fail("tempo must come before the first time it governs");
        _tempo = Ranged(words[1], "tempo", 20, 400);
    }

    // Bare numbers here are seconds even when a tempo is set. The synthesiser's CheckBounds
    // compares the rendered length with these two values.
    void BoundsLine(const std::vector<std::string_view>& words) {
        ExpectCount(words, 3);
        _recipe.MinSeconds = Time(words[1], "lower bound", false);
        _recipe.MaxSeconds = Time(words[2], "upper bound", false);
        if (!(_recipe.MinSeconds < _recipe.MaxSeconds)) Fail("the lower bound must be below the upper bound");
        _boundsSeen = true;
    }

    void EchoLine(const std::vector<std::string_view>& words) {
        auto options = Options(words, 1, {"delay", "feedback", "mix"});
        if (!options.count("delay")) Fail("echo needs delay=");
        _recipe.EchoEffect.Delay = Time(options["delay"], "echo delay", true);
        if (_recipe.EchoEffect.Delay < 0.01) Fail("echo delay must be at least 10 ms");
        // The limit below 1 makes the repeats die away. EchoTailSeconds and ApplyEcho also divide
        // by the logarithm of the feedback, which would be 0 at 1.
        if (options.count("feedback"))
            _recipe.EchoEffect.Feedback = Ranged(options["feedback"], "feedback", 0, 0.9);
        // A Mix of 0 turns the echo off in the synthesiser, so a line without mix= needs a level
        // of its own here.
        _recipe.EchoEffect.Mix = options.count("mix") ? Ranged(options["mix"], "mix", 0, 1) : 0.3;
    }

    void InstrumentLine(const std::vector<std::string_view>& words) {
        // A second word with '=' in it is an option, which means that the name was left out.
        if (words.size() < 2 || words[1].find('=') != std::string_view::npos) Fail("instrument needs a name");
        for (const auto& existing : _recipe.Instruments)
            if (existing.Name == words[1]) Fail("instrument '" + std::string(words[1]) + "' defined twice");
        Instrument instrument;
        instrument.Name = std::string(words[1]);
        auto options = Options(words, 2,
                               {"wave", "a", "d", "s", "r", "duty", "bright", "partials", "vibrato", "detune",
                                "drop", "filter", "q", "gain"});
        // Options that are not given keep the defaults of the Instrument struct.
        for (auto [key, value] : options) {
            if (key == "wave")
                instrument.Shape = WaveNamed(value);
            else if (key == "a")
                instrument.Attack = Time(value, "attack", false);
            else if (key == "d")
                instrument.Decay = Time(value, "decay", false);
            else if (key == "s")
                instrument.Sustain = Ranged(value, "sustain", 0, 1);
            else if (key == "r")
                instrument.Release = Time(value, "release", false);
            else if (key == "duty")
                instrument.Duty = Ranged(value, "duty", 0.05, 0.95);
            else if (key == "bright")
                instrument.Brightness = Ranged(value, "brightness", 50, 20000);
            else if (key == "partials")
                instrument.Partials = PartialList(value);
            else if (key == "vibrato")
                VibratoPair(value, instrument.VibratoRate, instrument.VibratoCents);
            else if (key == "detune")
                instrument.Detune = Ranged(value, "detune", 0, 100);
            else if (key == "drop")
                DropPair(value, instrument);
            else if (key == "filter")
                FilterPair(value, instrument);
            else if (key == "q")
                instrument.Resonance = Ranged(value, "q", 0.3, 30);
            else if (key == "gain")
                instrument.Gain = Ranged(value, "gain", 0, 4);
        }
        // These checks wait for the end of the loop, because an option can be handled before the
        // wave it depends on: the map yields "partials" ahead of "wave".
        if (!instrument.Partials.empty() && instrument.Shape != Wave::Sine) Fail("partials= needs wave=sine");
        if (instrument.Shape == Wave::Noise && instrument.Filter == FilterKind::None &&
            options.count("bright"))
            Fail("noise is shaped with filter=, not bright=");
        _recipe.Instruments.push_back(std::move(instrument));
    }

    Wave WaveNamed(std::string_view name) const {
        static const std::pair<std::string_view, Wave> names[] = {
            {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
            {"saw", Wave::Saw},   {"pulse", Wave::Pulse},       {"noise", Wave::Noise}};
        for (auto [text, wave] : names)
            if (text == name) return wave;
        Fail("unknown wave '" + std::string(name) + "'");
    }

    // "ratio:level[:decay],..."
    std::vector<Partial> PartialList(std::string_view text) const {
        // "1:1,2:0.5:0.3" gives two partials: the note itself at full level, whose Decay stays 0,
        // and its octave at half level with a ring-out of 0.3 s. A trailing comma yields an empty
        // item with one field, which fails the count.
        std::vector<Partial> partials;
        for (std::string_view item : Split(text, ',')) {
            auto fields = Split(item, ':');
            if (fields.size() < 2 || fields.size() > 3)
                Fail("a partial is ratio:level or ratio:level:decay, not '" + std::string(item) + "'");
            Partial partial;
            partial.Ratio = Ranged(fields[0], "partial ratio", 0.25, 16);
            partial.Level = Ranged(fields[1], "partial level", 0, 1);
            if (fields.size() == 3) partial.Decay = Ranged(fields[2], "partial decay", 0.001, 30);
            partials.push_back(partial);
        }
        return partials;
    }

    // Shared by instruments and voices, hence the two output references in place of a struct.
    void VibratoPair(std::string_view text, double& rate, double& cents) const {
        auto fields = Split(text, ':');
        if (fields.size() != 2) Fail("vibrato is rate:cents");
        rate = Ranged(fields[0], "vibrato rate", 0, 20);
        cents = Ranged(fields[1], "vibrato depth", 0, 200);
    }

    void DropPair(std::string_view text, Instrument& instrument) {
        auto fields = Split(text, ':');
        if (fields.size() != 2) Fail("drop is semitones:time");
        instrument.DropSemitones = Ranged(fields[0], "drop", -48, 48);
        instrument.DropTime = Time(fields[1], "drop time", false);
        // The synthesiser divides by DropTime, so 0 must not pass. A negative drop is allowed: the
        // pitch then starts below the note and rises to it.
        if (instrument.DropTime <= 0) Fail("drop time must be above 0");
    }

    void FilterPair(std::string_view text, Instrument& instrument) const {
        auto fields = Split(text, ':');
        if (fields.size() != 2) Fail("filter is lp:hz, hp:hz or bp:hz");
        if (fields[0] == "lp")
            instrument.Filter = FilterKind::LowPass;
        else if (fields[0] == "hp")
            instrument.Filter = FilterKind::HighPass;
        else if (fields[0] == "bp")
            instrument.Filter = FilterKind::BandPass;
        else
            Fail("unknown filter '" + std::string(fields[0]) + "'");
        instrument.Cutoff = Ranged(fields[1], "cutoff", 20, 20000);
    }

    // Places one note on its own; it neither reads nor moves the _cursor that seq lines use.
    void NoteLine(const std::vector<std::string_view>& words) {
        if (words.size() < 2 || words[1].find('=') != std::string_view::npos)
            Fail("note needs an instrument");
        std::size_t instrument = InstrumentNamed(words[1]);
        auto options = Options(words, 2, {"at", "len", "pitch", "glide", "vel"});
        if (!options.count("at") || !options.count("len") || !options.count("pitch"))
            Fail("note needs at=, len= and pitch=");
        Note note;
        note.InstrumentIndex = instrument;
        note.Start = Time(options["at"], "at", true);
        note.Duration = Time(options["len"], "len", true);
        // 'x' becomes frequency 0. A pitch cannot yield 0, since NoteFrequency refuses hertz below
        // 10 and its lowest note name, Cb0, is about 15.4 Hz.
        note.Frequency = options["pitch"] == "x" ? 0 : Pitch(options["pitch"]);
        if (options.count("glide")) note.GlideTo = Pitch(options["glide"]);
        if (options.count("vel")) note.Velocity = Ranged(options["vel"], "velocity", 0, 2);
        CheckPitched(note);
        _recipe.Notes.push_back(note);
    }

    // NoteLine and SeqToken both call this before they store a note, so stored notes agree with
    // the kind of their instrument. The length must be above 0 because the synthesiser's Glide
    // divides by it.
    void CheckPitched(const Note& note) const {
        bool noise = _recipe.Instruments[note.InstrumentIndex].Shape == Wave::Noise;
        if (noise && note.Frequency != 0) Fail("a noise instrument plays 'x', not a pitch");
        if (!noise && note.Frequency == 0) Fail("'x' needs a noise instrument");
        if (note.Duration <= 0) Fail("a note needs a length above 0");
    }

    // seq <instrument> [options] | token token ...
    void SeqLine(std::string_view line) {
        std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) Fail("seq needs '|' before its notes");
        auto head = SplitWords(line.substr(0, bar));
        auto tokens = SplitWords(line.substr(bar + 1));
        if (head.size() < 2 || head[1].find('=') != std::string_view::npos) Fail("seq needs an instrument");
        std::size_t instrument = InstrumentNamed(head[1]);
        auto options = Options(head, 2, {"at", "step", "vel", "legato", "repeat", "transpose"});
        if (!options.count("step")) Fail("seq needs step=");
        // Without at= the sequence starts where the instrument's previous seq ended. The first one
        // starts at 0, the value operator[] gives a missing entry.
        double at = options.count("at") ? Time(options["at"], "at", true) : _cursor[instrument];
        double step = Time(options["step"], "step", true);
        if (step <= 0) Fail("step must be above 0");
        double velocity = options.count("vel") ? Ranged(options["vel"], "velocity", 0, 2) : 1;
        // With 0.9 a note sounds for 90 % of its slot, which leaves a gap before the next; the
        // slot itself keeps its length.
        double legato = options.count("legato") ? Ranged(options["legato"], "legato", 0.05, 1) : 0.9;
        int repeat =
            options.count("repeat") ? static_cast<int>(Ranged(options["repeat"], "repeat", 1, 256)) : 1;
        double transpose =
            options.count("transpose") ? Ranged(options["transpose"], "transpose", -48, 48) : 0;
        if (tokens.empty()) Fail("seq has no notes");
        // SeqToken returns the length of the slot, so `at` runs on through the passes: four
        // one-step tokens at a step of 0.25 s with repeat=2 end 2 s after the start.
        for (int pass = 0; pass < repeat; ++pass)
            for (std::string_view token : tokens)
                at += SeqToken(token, instrument, at, step, velocity, legato, transpose);
        // Stored even when at= set the start, so the next seq follows this one and not the latest
        // end so far.
        _cursor[instrument] = at;
    }

    // One token: pitch, chord "C4+E4", rest "." or hit "x", then ":steps" and "@velocity".
    double SeqToken(std::string_view token, std::size_t instrument, double at, double step, double velocity,
                    double legato, double transpose) {
        double steps = 1;
        if (std::size_t mark = token.find('@'); mark != std::string_view::npos) {
            // Scales the velocity of the whole seq: vel=0.8 with "@0.5" gives 0.4.
            velocity *= Ranged(token.substr(mark + 1), "velocity", 0, 2);
            token = token.substr(0, mark);
        }
        if (std::size_t colon = token.find(':'); colon != std::string_view::npos) {
            steps = Ranged(token.substr(colon + 1), "steps", 0.0625, 64);
            token = token.substr(0, colon);
        }
        // Returns after ':steps' has been read, so ".:4" rests for four steps.
        if (token == ".") return steps * step;
        for (std::string_view pitch : Split(token, '+')) {
            Note note;
            note.InstrumentIndex = instrument;
            note.Start = at;
            note.Duration = steps * step * legato;
            // A transpose of 12 doubles the frequency and -12 halves it. 'x' skips the factor and
            // keeps the 0 that marks a hit.
            note.Frequency = pitch == "x" ? 0 : Pitch(pitch) * std::pow(2.0, transpose / 12.0);
            note.Velocity = velocity;
            CheckPitched(note);
            _recipe.Notes.push_back(note);
        }
        return steps * step;
    }

    // A voice has no instrument, so its envelope and vibrato stand on the line itself. It has no
    // unpitched form either: 'x' fails as a pitch.
    void VoiceLine(const std::vector<std::string_view>& words) {
        auto options =
            Options(words, 1, {"at", "len", "pitch", "glide", "vowels", "vel", "a", "r", "vibrato"});
        if (!options.count("at") || !options.count("len") || !options.count("pitch"))
            Fail("voice needs at=, len= and pitch=");
        Voice voice;
        voice.Start = Time(options["at"], "at", true);
        voice.Duration = Time(options["len"], "len", true);
        voice.Frequency = Pitch(options["pitch"]);
        if (options.count("glide")) voice.GlideTo = Pitch(options["glide"]);
        if (options.count("vel")) voice.Velocity = Ranged(options["vel"], "velocity", 0, 2);
        if (options.count("a")) voice.Attack = Time(options["a"], "attack", false);
        if (options.count("r")) voice.Release = Time(options["r"], "release", false);
        if (options.count("vibrato")) VibratoPair(options["vibrato"], voice.VibratoRate, voice.VibratoCents);
        if (options.count("vowels")) {
            voice.Vowels = std::string(options["vowels"]);
            // The list must not be empty, because the synthesiser computes with Vowels.size() - 1,
            // which would wrap round. The letters are sung in the order given.
            if (voice.Vowels.empty() || voice.Vowels.find_first_not_of("aeiou") != std::string::npos)
                Fail("vowels are letters of a, e, i, o, u");
        }
        if (voice.Duration <= 0) Fail("a voice needs a length above 0");
        _recipe.Voices.push_back(voice);
    }

    // Faults of the whole recipe belong to no one line.
    void Finish() const {
        // Throws directly, since Fail would add the number of the last line.
        auto fail = [this](const std::string& message) {
            throw RecipeError(_recipe.Source + ": " + message);
        };
        if (!_boundsSeen) fail("the recipe has no 'bounds' line");
        if (_recipe.Notes.empty() && _recipe.Voices.empty()) fail("the recipe plays nothing");
        // A loop folds what rings past its end onto its start, so it needs a stated end; a Length
        // of 0 counts as none.
        if (_recipe.Loop && _recipe.Length <= 0) fail("a loop needs a 'length'");
    }

    std::string_view _text;
    Recipe _recipe;
    int _line = 0;
    // Beats per minute; 0 means that no tempo line has been read yet.
    double _tempo = 0;
    bool _musicalTimeSeen = false;
    bool _boundsSeen = false;
    // Where the next seq without at= starts, in seconds, by instrument index.
    std::map<std::size_t, double> _cursor;
};

}  // namespace

double NoteFrequency(std::string_view name) {
    if (EndsWith(name, "hz")) {
        auto value = ToNumber(name.substr(0, name.size() - 2));
        if (!value || *value < 10 || *value > 20000)
            throw RecipeError("'" + std::string(name) + "' is no frequency between 10 and 20000 Hz");
        return *value;
    }
    static const int semitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw RecipeError("'" + std::string(name) + "' is no note (like A4, C#5, Bb3 or 330hz)");
    // Semitones count from C, where the octave number changes. C#5 gives 0 + 1 = 1, then (5 - 4) *
    // 12 + 1 - 9 = 4 semitones above A4, about 554.4 Hz. Bb3 gives 10, then -12 + 10 - 9 = -11,
    // about 233.1 Hz. Cb4 gives -1 and lands on the same pitch as B3.
    int semitone = semitoneOfLetter[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    // The length is compared first, so name[i] is not read past the end when "C#" has no digit.
    // One octave digit from 0 to 8 must close the name.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
        throw RecipeError("'" + std::string(name) + "' is no note (like A4, C#5, Bb3 or 330hz)");
    int octave = name[i] - '0';
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

// The Parser's views are needed only during this call; the Recipe owns its strings, so the text
// may go away afterwards.
Recipe ParseRecipe(std::string_view text, std::string_view sourceName) {
    return Parser(text, sourceName).Run();
}

// Binary mode leaves '\r' in the text, and SplitWords drops it as a blank. An empty file opens
// without error and then fails in Finish for want of a bounds line.
Recipe ReadRecipeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRecipe(text.str(), path);
}

}  // namespace Kiro::SoundGen
