/*
 * Checks the audio layer from stored samples up to a sound device: building and parsing clips,
 * writing WAV bytes, playback on a fake backend, the process-wide backend slot, and playback
 * through OpenAL. Clip tests mostly go in a circle, encoding samples to bytes, loading them back
 * and comparing the result with the input. Fake playback moves only when a test calls Update, so
 * its times can be worked out by hand, while the OpenAL mixer runs on real time and has to be
 * polled or given very long clips. Warnings are part of the contract under test, so many tests
 * capture the log and count its entries. OpenAL bodies run in child processes because the choice
 * of driver is fixed once per process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/interface/AudioBackend.h"
#include "platform/interface/AudioClip.h"
#include "platform/interface/FakeAudioBackend.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/OpenALAudioBackend.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/WavWriter.h"

using Platform::AudioCall;
using Platform::AudioCallKind;
using Platform::AudioClip;
using Platform::AudioClipPtr;
using Platform::FakeAudioBackend;
using Platform::IAudioSource;
using Platform::OpenALAudioBackend;
using Platform::WavWriter;

namespace {

// Collects the platform log for one test and puts the previous writer back.
class CapturedLog {
public:
    // The installed writer holds a pointer to this object, so the object must stay where it was
    // built until its destructor has put the old writer back. Nested captures have to end in
    // reverse order of creation, which block scope gives for free.
    CapturedLog() {
        _previous = Platform::SetLogWriter([this](Platform::LogSeverity severity, std::string_view message) {
            (severity == Platform::LogSeverity::Warning ? _warnings : _others).emplace_back(message);
        });
    }
    ~CapturedLog() { Platform::SetLogWriter(std::move(_previous)); }
    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Others() const { return _others; }
    void Clear() {
        _warnings.clear();
        _others.clear();
    }

private:
    Platform::LogWriter _previous;
    std::vector<std::string> _warnings;
    std::vector<std::string> _others;
};

// A mono clip of the given length at 1000 Hz: small, and its length is exact.
AudioClipPtr Tone(const std::string& name, double seconds, int rate = 1000) {
    // Rounds to the nearest frame, since a product such as seconds * rate may land just below a
    // whole number and truncation would then drop a frame. 0.02 s at 8000 Hz gives 160 samples.
    std::vector<int16_t> samples(static_cast<size_t>(std::lround(seconds * rate)));
    // A sawtooth with a period of 20 samples that runs from -10000 to 9000, which stays well
    // inside the 16-bit range.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 20) * 1000 - 10000);
    return AudioClip::FromSamples(name, rate, 1, std::move(samples));
}

// A WAV of 32-bit float samples, which the writer does not produce.
std::vector<uint8_t> FloatWav(const std::vector<float>& samples, int channels, int rate) {
    std::vector<uint8_t> out;
    // Appends the lowest `bytes` bytes of the value, least significant first, as RIFF requires
    // whatever the byte order of the host.
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    // Copies exactly four characters and no terminator, so the text must have at least four.
    auto tag = [&](const char* text) { out.insert(out.end(), text, text + 4); };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 4);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus the data.
    // Four samples make 16 data bytes and a size of 52. Float data always has an even length, so
    // no padding byte is needed.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(3, 2);  // IEEE float
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate * channels * 4), 4);
    put(static_cast<uint32_t>(channels * 4), 2);
    put(32, 2);
    tag("data");
    put(dataBytes, 4);
    for (float sample : samples) {
        uint32_t bits;
        // Copying the bytes gives the bit pattern of the float without breaking the aliasing
        // rules; a plain conversion to an integer would change the value.
        std::memcpy(&bits, &sample, 4);
        put(bits, 4);
    }
    return out;
}

AudioClipPtr FromBytes(const std::vector<uint8_t>& bytes, const std::string& name = "Clip") {
    return AudioClip::LoadWavFromMemory(bytes.data(), bytes.size(), name);
}

// The process id keeps test runs that overlap from sharing a folder, and clearing it first removes
// what an earlier process with the same id may have left. The caller deletes the folder when done.
std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("kiro_audio_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// ---- Clips --------------------------------------------------------------------------------

TEST(AudioClip, ReadsPcmWavOfEachWidthAndLayout) {
    struct Case {
        int bits, channels, rate;
        size_t frames;
    };
    // The short cases cover the edges: a single frame, and 5 mono 8-bit frames, whose odd byte
    // count needs padding that must not be read back as a sixth frame.
    const Case cases[] = {{16, 1, 44100, 22050}, {16, 2, 22050, 11025}, {8, 1, 8000, 4000},
                          {8, 2, 11025, 3},      {16, 1, 48000, 1},     {8, 1, 22050, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.channels << " ch, " << c.rate << " Hz");
        const size_t count = c.frames * static_cast<size_t>(c.channels);
        std::vector<uint8_t> wav;
        std::vector<int16_t> expected(count);
        if (c.bits == 16) {
            std::vector<int16_t> samples(count);
            // Since 7919 is odd, the pattern does not repeat within 65536 samples, so a swapped or
            // shifted sample shows up. It starts at -32768, then 7919 - 32768 = -24849. The
            // subtraction is done unsigned and may wrap, but the cast keeps the low 16 bits, which
            // are the intended value.
            for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(i * 7919 % 65536 - 32768);
            expected = samples;
            wav = WavWriter::Encode16(samples, c.channels, c.rate);
        } else {
            // The expected values are worked out here rather than taken from the loader: byte 0
            // becomes -32768, 128 becomes 0 and 255 becomes 32512.
            std::vector<uint8_t> samples(count);
            for (size_t i = 0; i < count; ++i) samples[i] = static_cast<uint8_t>(i * 37 % 256);
            // Unsigned 8-bit is centred on 128 and widens by 256.
            for (size_t i = 0; i < count; ++i) expected[i] = static_cast<int16_t>((samples[i] - 128) * 256);
            wav = WavWriter::Encode8(samples, c.channels, c.rate);
        }
        // Created inside the loop so that a warning is reported against the case that caused it.
        CapturedLog log;
        AudioClipPtr clip = FromBytes(wav, "Tone");
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(log.Warnings().empty());
        EXPECT_EQ(clip->Name(), "Tone");
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_EQ(clip->Frames(), c.frames);
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(static_cast<double>(c.frames) / c.rate));
        EXPECT_EQ(clip->Samples(), expected);
    }
}

TEST(AudioClip, ConvertsFloatSamplesAndMixesManyChannelsDownToStereo) {
    AudioClipPtr floats = FromBytes(FloatWav({0.0f, 0.5f, -1.0f, 1.0f}, 1, 16000));
    ASSERT_NE(floats, nullptr);
    ASSERT_EQ(floats->Frames(), 4u);
    EXPECT_EQ(floats->Samples()[0], 0);
    // The tolerance accepts scaling by either 32767 or 32768.
    EXPECT_NEAR(floats->Samples()[1], 16384, 2);
    EXPECT_LE(floats->Samples()[2], -32767);
    // Full scale is the risky value: 1.0 * 32768 is one more than an int16_t can hold and would
    // turn into -32768 if it wrapped instead of being clamped.
    EXPECT_GE(floats->Samples()[3], 32766);

    // 400 samples in four channels are 100 frames. Mixing down must change the channel count and
    // leave the number of frames, and so the length, as it was.
    const std::vector<int16_t> quad(4 * 100, 1000);
    AudioClipPtr mixed = FromBytes(WavWriter::Encode16(quad, 4, 8000));
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->Channels(), 2);
    EXPECT_EQ(mixed->Frames(), 100u);
    EXPECT_FLOAT_EQ(mixed->Length(), 100.0f / 8000.0f);
}

TEST(AudioClip, BadDataGivesNullAndOneWarningNamingTheClip) {
    const std::vector<int16_t> oneFrame = {1, 2};
    // One stereo 16-bit frame gives a 44-byte header and 4 bytes of data, 48 bytes in all. The
    // offsets patched below rely on this layout: form type at 8, encoding at 20, channels at 22,
    // rate at 24 and data size at 40.
    const std::vector<uint8_t> good = WavWriter::Encode16(oneFrame, 2, 8000);
    // Overwrites bytes in a copy of the good file and then cuts it to `keep` bytes, so a case
    // differs from a loadable file only in what it names. The patch must fit within the 48 bytes,
    // because std::copy does not grow the vector.
    auto patched = [&](size_t at, std::vector<uint8_t> bytes, size_t keep = SIZE_MAX) {
        std::vector<uint8_t> wav = good;
        std::copy(bytes.begin(), bytes.end(), wav.begin() + static_cast<std::ptrdiff_t>(at));
        if (keep < wav.size()) wav.resize(keep);
        return wav;
    };
    const std::string text = "this is not a sound";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The last two cases shorten the file to match the patched data size, so the size field and
    // the file agree. Two bytes of data are then half of a 4-byte stereo frame.
    const Case cases[] = {
        {"empty", {}},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
        {"cut inside the header", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"not WAVE", patched(8, {'A', 'V', 'I', ' '})},
        {"no channels", patched(22, {0, 0})},
        {"zero rate", patched(24, {0, 0, 0, 0})},
        {"unknown encoding", patched(20, {0x39, 0x05})},
        {"empty data chunk", patched(40, {0, 0, 0, 0}, 44)},
        {"less than one frame of data", patched(40, {2, 0, 0, 0}, 46)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapturedLog log;
        EXPECT_EQ(FromBytes(c.bytes, "Broken"), nullptr);
        ASSERT_EQ(log.Warnings().size(), 1u);
        // The quotes are part of the match, so the name has to appear as a quoted word in the
        // message.
        EXPECT_NE(log.Warnings()[0].find("'Broken'"), std::string::npos) << log.Warnings()[0];
        EXPECT_TRUE(log.Others().empty());
    }

    // One capture spans the five calls below, and the total of five shows that none of them fails
    // without a message. Six channels are refused here because FromSamples takes samples as they
    // are, whereas the WAV loader mixes extra channels down.
    CapturedLog log;
    EXPECT_EQ(AudioClip::LoadWavFromMemory(nullptr, 10, "Null"), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("Rate", 0, 1, {1}), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("Surround", 8000, 6, {1, 2, 3, 4, 5, 6}), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("HalfFrame", 8000, 2, {1, 2, 3}), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("Empty", 8000, 1, {}), nullptr);
    EXPECT_EQ(log.Warnings().size(), 5u);
}

TEST(AudioClip, LoadsFilesByPathAndNamesThemAfterTheFile) {
    const auto folder = FreshFolder("load");
    // 2205 stereo frames at 22050 Hz last exactly 0.1 s, the length checked below.
    const std::vector<int16_t> samples(2205 * 2, 300);
    const std::string path = (folder / "Button_Enable.wav").string();
    ASSERT_TRUE(WavWriter::Save(path, WavWriter::Encode16(samples, 2, 22050)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);  // no temporary left

    AudioClipPtr clip = AudioClip::LoadWav(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Button_Enable");
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);

    // A path that does not exist and a path that is a folder must both fail in the same way. The
    // warning has to hold the full path, as the clip name alone would not tell where the loader
    // looked.
    for (const std::string& missing : {(folder / "Nothing.wav").string(), folder.string()}) {
        CapturedLog log;
        EXPECT_EQ(AudioClip::LoadWav(missing), nullptr);
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find(missing), std::string::npos) << log.Warnings()[0];
    }
    std::filesystem::remove_all(folder);
}

TEST(WavWriter, WritesAPaddedHeaderAndRefusesWhatIsNoWav) {
    const std::vector<uint8_t> odd = {128, 255, 0};
    const std::vector<uint8_t> wav = WavWriter::Encode8(odd, 1, 11025);
    ASSERT_EQ(wav.size(), 44u + 4u);  // three bytes and one of padding
    // Reads four bytes as a little-endian number. The shifts bind tighter than the ors, so no
    // parentheses are needed.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
    };
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size counts the padding byte, 48 - 8 = 40, while the data chunk size does not. A
    // reader depends on that difference to find 3 samples and not 4.
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(u32(28), 11025u);  // bytes per second
    EXPECT_EQ(u32(40), 3u);      // the data chunk keeps its true size
    AudioClipPtr clip = FromBytes(wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 3u);

    const std::vector<int16_t> three = {1, 2, 3};
    // The refusals below are, in order: three samples that do not fill whole stereo frames, no
    // channels, too many channels, a zero rate and no samples. An empty result stands for failure,
    // and each adds one warning.
    CapturedLog log;
    EXPECT_TRUE(WavWriter::Encode16(three, 2, 8000).empty());
    EXPECT_TRUE(WavWriter::Encode16(three, 0, 8000).empty());
    EXPECT_TRUE(WavWriter::Encode16(three, 9, 8000).empty());
    EXPECT_TRUE(WavWriter::Encode16(three, 1, 0).empty());
    EXPECT_TRUE(WavWriter::Encode16({}, 1, 8000).empty());
    EXPECT_EQ(log.Warnings().size(), 5u);

    log.Clear();
    const auto folder = FreshFolder("save");
    // The parent folder "missing" is never created, so the file cannot be opened for writing.
    const std::string path = (folder / "missing" / "x.wav").string();
    EXPECT_FALSE(WavWriter::Save(path, wav));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(path), std::string::npos) << log.Warnings()[0];
    std::filesystem::remove_all(folder);
}

// ---- The fake backend ---------------------------------------------------------------------

namespace {

// Gives each test a new backend, so source ids start again at 1 and the call record is empty.
// Resetting the process state on both sides keeps the shared frame counter from leaking between
// tests; the recorded frame numbers depend on it starting afresh.
class FakeAudio : public testing::Test {
protected:
    void SetUp() override { Platform::ResetProcessState(); }
    void TearDown() override { Platform::ResetProcessState(); }

    // Runs frames of `dt` seconds until `seconds` have passed in all.
    void Run(double seconds, float dt = 1.0f / 60.0f) {
        // Time passes in whole frames, so a run may overshoot by almost one `dt`; that is why
        // positions are compared with a tolerance of 0.02. The 1e-9 avoids an extra frame when the
        // sum falls short by no more than rounding error. Run(0.5) at the default step makes 30
        // updates.
        for (double passed = 0; passed + 1e-9 < seconds; passed += dt) _backend.Update(dt);
    }

    FakeAudioBackend _backend;
    AudioClipPtr _second = Tone("Second", 1.0);
};

}  // namespace

TEST_F(FakeAudio, PlaysForTheClipLengthThenStopsAndRewinds) {
    auto source = _backend.CreateSource();
    source->SetClip(_second);
    EXPECT_FLOAT_EQ(source->ClipLength(), 1.0f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Run(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5, 0.02);
    // Now at 0.95 s of a 1 s clip, so it must still play; the next 0.1 s carries it past the end.
    Run(0.45);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(_backend.PlayingCount(), 0u);
    ASSERT_EQ(_backend.Calls().size(), 1u);  // the end of the clip is not a call
    EXPECT_EQ(_backend.Calls()[0].Kind, AudioCallKind::Play);
}

TEST_F(FakeAudio, PitchChangesHowLongAClipLasts) {
    struct Case {
        float pitch;
        double lasts;
    };
    // The expected duration is the clip length divided by the pitch, for example 1.0 / 1.25 = 0.8
    // s. Checking 0.05 s before and after that point leaves room for frame rounding.
    for (const Case& c : {Case{2.0f, 0.5}, Case{0.5f, 2.0}, Case{1.25f, 0.8}, Case{10.0f, 0.1}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        auto source = _backend.CreateSource();
        source->SetClip(_second);
        source->SetPitch(c.pitch);
        source->Play();
        Run(c.lasts - 0.05, 0.01f);
        EXPECT_TRUE(source->IsPlaying());
        Run(0.1, 0.01f);
        EXPECT_FALSE(source->IsPlaying());
    }

    // A change of pitch while playing applies from then on.
    auto source = _backend.CreateSource();
    source->SetClip(_second);
    source->Play();
    Run(0.5, 0.01f);
    // Half of the clip is left, and at half speed it takes 1.0 s. After 0.9 s the position is
    // about 0.95, and 0.2 s more ends it. Applying the new pitch to the time already played would
    // give another end.
    source->SetPitch(0.5f);
    Run(0.9, 0.01f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2, 0.01f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(FakeAudio, LoopingWrapsUntilTheLoopIsTurnedOff) {
    auto source = _backend.CreateSource();
    source->SetClip(_second);
    source->SetLoop(true);
    source->Play();
    Run(2.5, 0.01f);
    EXPECT_TRUE(source->IsPlaying());
    // 2.5 s is two full passes and half of a third.
    EXPECT_NEAR(source->Time(), 0.5, 0.02);
    // A frame longer than the clip still lands inside it.
    _backend.Update(3.25f);
    EXPECT_TRUE(source->IsPlaying());
    // 0.5 + 3.25 = 3.75, which wraps to 0.75. Taking off the clip length just once would leave the
    // position outside the clip.
    EXPECT_NEAR(source->Time(), 0.75, 0.02);

    // Turning the loop off lets the current pass finish: from 0.75 the source reaches about 0.95
    // and still plays, then passes 1.0 and stops.
    source->SetLoop(false);
    Run(0.2, 0.01f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1, 0.01f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(FakeAudio, MuteSilencesTheOutputButKeepsVolumeAndPlayback) {
    auto muted = _backend.CreateSource();
    auto audible = _backend.CreateSource();
    // The list holds raw pointers because an initializer list copies its elements and a unique_ptr
    // cannot be copied. The two sources keep ownership.
    for (auto* source : {muted.get(), audible.get()}) {
        source->SetClip(_second);
        source->SetVolume(0.4f);
        source->Play();
    }
    muted->SetMute(true);
    EXPECT_TRUE(muted->Mute());
    EXPECT_FLOAT_EQ(muted->Volume(), 0.4f);
    EXPECT_EQ(muted->OutputGain(), 0.0f);
    EXPECT_FLOAT_EQ(audible->OutputGain(), 0.4f);
    Run(0.5);
    EXPECT_TRUE(muted->IsPlaying());
    // Exact equality is right here, since both sources started together and went through the same
    // updates.
    EXPECT_EQ(muted->Time(), audible->Time());
    muted->SetVolume(0.7f);  // a volume set while muted waits for the unmute
    EXPECT_EQ(muted->OutputGain(), 0.0f);
    muted->SetMute(false);
    EXPECT_FLOAT_EQ(muted->OutputGain(), 0.7f);
    Run(0.6);
    EXPECT_FALSE(muted->IsPlaying());
    EXPECT_FALSE(audible->IsPlaying());

    // Muting a stopped source does not start it.
    muted->SetMute(true);
    EXPECT_FALSE(muted->IsPlaying());
}

TEST_F(FakeAudio, PauseHoldsThePositionAndPlayRestartsFromTheBeginning) {
    auto source = _backend.CreateSource();
    source->SetClip(_second);
    // BeginFrame moves only the frame counter that is stamped on recorded calls; the position
    // moves only through Run. The three BeginFrame calls in this test account for the frame
    // numbers 1, 2 and 3 expected below.
    Platform::Frame().BeginFrame(0.1f);
    source->Play();
    Run(0.3, 0.01f);
    Platform::Frame().BeginFrame(0.1f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    const float held = source->Time();
    Run(5.0);
    // Compared exactly, because a paused source must not advance at all, even over five seconds.
    EXPECT_EQ(source->Time(), held);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2, 0.01f);
    EXPECT_NEAR(source->Time(), 0.5, 0.02);
    source->Pause();
    source->Play();  // a fresh start, not a resume
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    Platform::Frame().BeginFrame(0.1f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    EXPECT_EQ(source->Time(), 0.0f);
    source->Pause();  // nothing to pause
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());

    // An entry holds the kind of call, the source id, the clip name and the frame number. Requests
    // are recorded even when they change nothing, so the Pause and UnPause made after Stop appear
    // as well.
    const std::vector<AudioCall> expected = {
        {AudioCallKind::Play, 1, "Second", 1},    {AudioCallKind::Pause, 1, "Second", 2},
        {AudioCallKind::UnPause, 1, "Second", 2}, {AudioCallKind::Pause, 1, "Second", 2},
        {AudioCallKind::Play, 1, "Second", 2},    {AudioCallKind::Stop, 1, "Second", 3},
        {AudioCallKind::Pause, 1, "Second", 3},   {AudioCallKind::UnPause, 1, "Second", 3},
    };
    EXPECT_EQ(_backend.Calls(), expected);
    _backend.ClearCalls();
    EXPECT_TRUE(_backend.Calls().empty());
}

TEST_F(FakeAudio, ClipChangesStopAndAMissingClipPlaysNothing) {
    auto first = _backend.CreateSource();
    auto second = _backend.CreateSource();
    second->Play();
    EXPECT_FALSE(second->IsPlaying());
    // Playing without a clip is still recorded, with an empty clip name. Ids follow the order of
    // creation, so the second source has id 2.
    ASSERT_EQ(_backend.Calls().size(), 1u);
    EXPECT_EQ(_backend.Calls()[0].SourceId, 2);
    EXPECT_EQ(_backend.Calls()[0].ClipName, "");

    first->SetClip(_second);
    first->Play();
    Run(0.2);
    first->SetClip(_second);  // the same clip: nothing changes
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_NEAR(first->Time(), 0.2, 0.02);
    // A different clip ends playback, and the new one stays silent until Play is called again.
    first->SetClip(Tone("Other", 0.5));
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(first->Clip()->Name(), "Other");
    first->Play();
    first->SetClip(nullptr);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(first->ClipLength(), 0.0f);
    first->Play();
    EXPECT_FALSE(first->IsPlaying());
}

TEST_F(FakeAudio, TimeCanBeMovedOnlyInsideTheClipOfAPlayingSource) {
    auto source = _backend.CreateSource();
    source->SetClip(_second);
    source->SetTime(0.5f);  // stopped: ignored
    EXPECT_EQ(source->Time(), 0.0f);
    source->Play();
    source->SetTime(0.9f);
    EXPECT_FLOAT_EQ(source->Time(), 0.9f);
    // The valid range is half open: 1.0 equals the clip length and is refused like the other
    // values. NaN is in the list because it fails every ordered comparison and can slip through a
    // careless range check.
    for (float outside : {-0.1f, 1.0f, 7.0f, std::numeric_limits<float>::quiet_NaN()}) source->SetTime(outside);
    EXPECT_FLOAT_EQ(source->Time(), 0.9f);
    // 0.9 + 0.15 goes past the end, which proves that SetTime moved the real playing position and
    // not just the value reported.
    Run(0.15, 0.01f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(FakeAudio, VolumeAndPitchStayInTheirRanges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto source = _backend.CreateSource();
    EXPECT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(source->Pitch(), 1.0f);
    struct Case {
        float given, volume, pitch;
    };
    // The same number goes to both setters, so a row shows both ranges: 2.0 is cut to a volume of
    // 1.0 but is a valid pitch. NaN has to land on the lower bound of each, so it never reaches
    // the playback arithmetic.
    const Case cases[] = {
        {0.25f, 0.25f, 0.25f}, {-1.0f, 0.0f, IAudioSource::kMinPitch}, {0.0f, 0.0f, IAudioSource::kMinPitch},
        {2.0f, 1.0f, 2.0f},    {100.0f, 1.0f, IAudioSource::kMaxPitch}, {nan, 0.0f, IAudioSource::kMinPitch},
        {inf, 1.0f, IAudioSource::kMaxPitch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        source->SetVolume(c.given);
        source->SetPitch(c.given);
        EXPECT_EQ(source->Volume(), c.volume);
        EXPECT_EQ(source->Pitch(), c.pitch);
    }
}

TEST(FakeAudioBackend, SourcesAndTheBackendMayGoInEitherOrder) {
    std::unique_ptr<IAudioSource> survivor;
    {
        FakeAudioBackend backend;
        // The source is declared outside the block so that it outlives its backend. The calls
        // after the block must therefore work from state that did not die with the backend.
        survivor = backend.CreateSource();
        {
            auto brief = backend.CreateSource();
            EXPECT_EQ(backend.SourceCount(), 2u);
        }
        // Destroying a source takes it off the backend's count at once, without waiting for an
        // Update.
        EXPECT_EQ(backend.SourceCount(), 1u);
        survivor->SetClip(Tone("Long", 1.0));
        survivor->Play();
        // Frame times that are no time at all move nothing.
        for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()}) {
            backend.Update(bad);
        }
        EXPECT_TRUE(survivor->IsPlaying());
        EXPECT_EQ(survivor->Time(), 0.0f);
    }
    survivor->Stop();
    survivor->Play();
    EXPECT_TRUE(survivor->IsPlaying());
    survivor.reset();
}

// ---- The process's backend and the configuration notice -----------------------------------

TEST(AudioHolder, IsASilentFakeUntilOneIsInstalled) {
    // Expects that nothing earlier in the process has left a backend installed, since the address
    // of the fallback is compared again below.
    Platform::IAudioBackend& fallback = Platform::Audio();
    EXPECT_TRUE(fallback.IsSilent());
    EXPECT_NE(fallback.CreateSource(), nullptr);

    FakeAudioBackend mine;
    EXPECT_EQ(Platform::SetAudio(&mine), &fallback);
    EXPECT_EQ(&Platform::Audio(), &mine);
    // SetAudio returns the backend it replaces, and null brings back the fallback. This has to
    // happen before `mine` goes out of scope, or the process would keep a pointer to a dead
    // object.
    EXPECT_EQ(Platform::SetAudio(nullptr), &mine);
    EXPECT_EQ(&Platform::Audio(), &fallback);
}

TEST(AudioBackend, ConfigurationNoticeReachesEveryHandlerItStillHas) {
    FakeAudioBackend backend;
    std::vector<std::string> heard;
    // Captured by reference because the id is known only after the second handler has been added,
    // while the first handler, which uses it, is added earlier. It is read when the notice is
    // sent.
    int second = 0;
    backend.AddConfigurationChangedHandler([&](bool changed) {
        heard.push_back(changed ? "first:true" : "first:false");
        // Removing a later handler on the way means it is not called.
        backend.RemoveConfigurationChangedHandler(second);
    });
    second = backend.AddConfigurationChangedHandler([&](bool) { heard.push_back("second"); });
    backend.AddConfigurationChangedHandler([&](bool) { throw std::runtime_error("broken handler"); });
    const int last = backend.AddConfigurationChangedHandler([&](bool) { heard.push_back("last"); });
    backend.AddConfigurationChangedHandler(nullptr);

    CapturedLog log;
    backend.NotifyConfigurationChanged(true);
    // The handler that throws sits between the first and the last, so hearing "last" shows that an
    // exception does not end the round. The null handler neither crashes nor adds a log entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:true", "last"}));
    ASSERT_EQ(log.Others().size(), 1u);
    EXPECT_NE(log.Others()[0].find("broken handler"), std::string::npos);

    // In this round the first handler removes an id that is already gone, which must do no harm.
    heard.clear();
    backend.RemoveConfigurationChangedHandler(last);
    backend.NotifyConfigurationChanged(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:false"}));
}

// ---- OpenAL -------------------------------------------------------------------------------

namespace {

// OpenAL Soft reads its driver list once per process, so every test that picks
// a driver runs its body in a fresh process of its own (the test's own process
// never opens a device).
void InOwnProcess(const char* drivers, const std::function<void()>& body) {
    // In this style the child starts the test program anew and runs this test up to the statement
    // below, instead of continuing from a bare fork, which is unreliable once threads exist. The
    // driver variable must be set before the body first touches OpenAL. Failures inside the child
    // are not seen by the parent, so they are passed on as exit code 1; a failed ASSERT only
    // leaves the body and still reaches that exit.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", drivers, 1);
            body();
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// Polls the mixer, which runs on real time, with a deadline far past need.
bool Eventually(const std::function<bool()>& done) {
    // Uses the steady clock so that a change of the system time cannot shorten or stretch the
    // wait. The condition is tested before the deadline, so one that already holds returns true
    // without sleeping.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

TEST(OpenALAudioBackend, PlaysStopsPausesAndMutesOnTheNullOutput) {
    InOwnProcess("null", [] {
        CapturedLog log;
        OpenALAudioBackend backend;
        ASSERT_FALSE(backend.IsSilent());
        EXPECT_FALSE(backend.DeviceName().empty());
        EXPECT_TRUE(log.Warnings().empty());

        auto source = backend.CreateSource();
        source->Play();  // no clip yet
        EXPECT_FALSE(source->IsPlaying());
        // Far longer than the test needs: even at pitch 1.5 it lasts 20 s of real time, so a slow
        // machine does not reach the end between two checks.
        source->SetClip(Tone("Long", 30.0, 8000));
        source->SetVolume(0.6f);
        source->SetPitch(1.5f);
        EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_GE(source->Time(), 0.0f);
        EXPECT_LT(source->Time(), 30.0f);

        source->SetMute(true);
        EXPECT_EQ(source->OutputGain(), 0.0f);
        EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
        EXPECT_TRUE(source->IsPlaying());
        source->SetMute(false);
        EXPECT_FLOAT_EQ(source->OutputGain(), 0.6f);

        source->Pause();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(source->IsPaused());
        // Unlike a stopped source, a paused one accepts a new position, and UnPause goes on from
        // there.
        source->SetTime(12.0f);
        EXPECT_NEAR(source->Time(), 12.0f, 0.01f);
        source->UnPause();
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_GE(source->Time(), 12.0f);
        source->Play();  // a fresh start
        // Play has to drop the position of 12 s; a resume would report 12 or more.
        EXPECT_LT(source->Time(), 12.0f);

        source->Stop();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Time(), 0.0f);

        // A short clip ends by itself; a looping one goes on.
        AudioClipPtr blip = Tone("Blip", 0.02, 8000);
        auto once = backend.CreateSource();
        auto looped = backend.CreateSource();
        once->SetClip(blip);
        looped->SetClip(blip);
        looped->SetLoop(true);
        once->Play();
        looped->Play();
        // 160 samples at 8000 Hz last 20 ms. The end is waited for without calling Update, so
        // IsPlaying has to follow the mixer itself.
        EXPECT_TRUE(Eventually([&] { return !once->IsPlaying(); }));
        EXPECT_TRUE(looped->IsPlaying());
        backend.Update(1.0f / 60.0f);
        EXPECT_TRUE(log.Warnings().empty());
    });
}

TEST(OpenALAudioBackend, SharesOneBufferPerClipAndFreesItWhenTheClipIsGone) {
    InOwnProcess("null", [] {
        std::unique_ptr<IAudioSource> survivor;
        {
            OpenALAudioBackend backend;
            ASSERT_FALSE(backend.IsSilent());
            AudioClipPtr click = Tone("Click", 30.0, 8000);
            auto a = backend.CreateSource();
            auto b = backend.CreateSource();
            a->SetClip(click);
            b->SetClip(click);
            EXPECT_EQ(backend.BufferCount(), 1u);
            b->SetClip(Tone("Other", 0.5, 8000));
            EXPECT_EQ(backend.BufferCount(), 2u);
            // The temporary clip was held only by this source, so it is gone now, but its buffer
            // is counted out only by the Update that follows.
            b->SetClip(nullptr);  // "Other" has no holder left
            backend.Update(0.016f);
            EXPECT_EQ(backend.BufferCount(), 1u);

            // Clips that come and go between frames are all freed at the next one.
            for (int i = 0; i < 20; ++i) {
                b->SetClip(Tone("Fresh" + std::to_string(i), 0.25 + 0.01 * i, 8000));
                b->Play();
                EXPECT_TRUE(b->IsPlaying());
            }
            // Just a lower bound, because how many of the replaced buffers still exist between
            // frames is left open.
            EXPECT_GE(backend.BufferCount(), 2u);
            backend.Update(0.016f);
            // What remains is "Click", held by `a`, and "Fresh19", held by `b`.
            EXPECT_EQ(backend.BufferCount(), 2u);
            b.reset();
            a->Play();
            // Drops the test's own reference, which leaves the source as the last holder of the
            // clip. The buffer must live on, since it is still being played.
            click.reset();
            backend.Update(0.016f);
            EXPECT_EQ(backend.BufferCount(), 1u);  // a still plays it
            // Moved out while playing, so the backend is destroyed with a live source, the hardest
            // order of teardown.
            survivor = std::move(a);
        }
        // The device stays open for a source that outlived its backend.
        EXPECT_TRUE(survivor->IsPlaying());
        survivor->Stop();
        survivor->SetClip(nullptr);
        survivor.reset();
    });
}

TEST(OpenALAudioBackend, AnOutputThatDoesNotExistMeansSilence) {
    InOwnProcess("null", [] {
        CapturedLog log;
        // The driver itself works here; only the requested device name is unknown. The backend
        // must go silent rather than fall back to another output.
        OpenALAudioBackend backend("No Such Output");
        EXPECT_TRUE(backend.IsSilent());
        ASSERT_EQ(log.Warnings().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix of the message.
        EXPECT_EQ(log.Warnings()[0].rfind("no sound device: running silent (", 0), 0u) << log.Warnings()[0];
        EXPECT_NE(log.Warnings()[0].find("No Such Output"), std::string::npos);
    });
}

TEST(OpenALAudioBackend, WithoutADeviceWarnsOnceAndKeepsStateLikeTheFake) {
    InOwnProcess("no-such-driver", [] {
        CapturedLog log;
        OpenALAudioBackend backend;
        EXPECT_TRUE(backend.IsSilent());
        EXPECT_EQ(backend.DeviceName(), "");
        EXPECT_EQ(backend.BufferCount(), 0u);

        AudioClipPtr clip = Tone("Second", 1.0);
        std::vector<std::unique_ptr<IAudioSource>> sources;
        // Creating many sources must not add warnings; the count at the end covers the whole run
        // and still has to be one.
        for (int i = 0; i < 36; ++i) sources.push_back(backend.CreateSource());
        sources[0]->SetClip(clip);
        sources[0]->SetPitch(2.0f);
        sources[0]->Play();
        sources[1]->SetClip(clip);
        sources[1]->SetLoop(true);
        sources[1]->Play();
        // 40 frames of 0.01 s at pitch 2 reach 0.8 s of the 1 s clip. The next 20 bring it to 1.2
        // s, so the source ends although no device exists and only Update moves time.
        for (int frame = 0; frame < 40; ++frame) backend.Update(0.01f);
        EXPECT_TRUE(sources[0]->IsPlaying());
        for (int frame = 0; frame < 20; ++frame) backend.Update(0.01f);
        EXPECT_FALSE(sources[0]->IsPlaying());
        EXPECT_TRUE(sources[1]->IsPlaying());

        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_EQ(log.Warnings()[0].rfind("no sound device: running silent (", 0), 0u) << log.Warnings()[0];
        EXPECT_TRUE(log.Others().empty());
    });
}
