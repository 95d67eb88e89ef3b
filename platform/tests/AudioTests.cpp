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

#include "platform/interface/AudioClip.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/WavWriter.h"

using Platform::AudioClip;
using Platform::AudioClipPtr;
using Platform::WavWriter;

namespace {

// Collects the platform log for one test and puts the previous writer back.
class CapturedLog {
public:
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

// A WAV of 32-bit float samples, which the writer does not produce.
std::vector<uint8_t> FloatWav(const std::vector<float>& samples, int channels, int rate) {
    std::vector<uint8_t> out;
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tag = [&](const char* text) { out.insert(out.end(), text, text + 4); };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 4);
    tag("RIFF");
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
        std::memcpy(&bits, &sample, 4);
        put(bits, 4);
    }
    return out;
}

AudioClipPtr FromBytes(const std::vector<uint8_t>& bytes, const std::string& name = "Clip") {
    return AudioClip::LoadWavFromMemory(bytes.data(), bytes.size(), name);
}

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
    const Case cases[] = {{16, 1, 44100, 22050}, {16, 2, 22050, 11025}, {8, 1, 8000, 4000},
                          {8, 2, 11025, 3},      {16, 1, 48000, 1},     {8, 1, 22050, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.channels << " ch, " << c.rate << " Hz");
        const size_t count = c.frames * static_cast<size_t>(c.channels);
        std::vector<uint8_t> wav;
        std::vector<int16_t> expected(count);
        if (c.bits == 16) {
            std::vector<int16_t> samples(count);
            for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(i * 7919 % 65536 - 32768);
            expected = samples;
            wav = WavWriter::Encode16(samples, c.channels, c.rate);
        } else {
            std::vector<uint8_t> samples(count);
            for (size_t i = 0; i < count; ++i) samples[i] = static_cast<uint8_t>(i * 37 % 256);
            // Unsigned 8-bit is centred on 128 and widens by 256.
            for (size_t i = 0; i < count; ++i) expected[i] = static_cast<int16_t>((samples[i] - 128) * 256);
            wav = WavWriter::Encode8(samples, c.channels, c.rate);
        }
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
    EXPECT_NEAR(floats->Samples()[1], 16384, 2);
    EXPECT_LE(floats->Samples()[2], -32767);
    EXPECT_GE(floats->Samples()[3], 32766);

    const std::vector<int16_t> quad(4 * 100, 1000);
    AudioClipPtr mixed = FromBytes(WavWriter::Encode16(quad, 4, 8000));
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->Channels(), 2);
    EXPECT_EQ(mixed->Frames(), 100u);
    EXPECT_FLOAT_EQ(mixed->Length(), 100.0f / 8000.0f);
}

TEST(AudioClip, BadDataGivesNullAndOneWarningNamingTheClip) {
    const std::vector<int16_t> oneFrame = {1, 2};
    const std::vector<uint8_t> good = WavWriter::Encode16(oneFrame, 2, 8000);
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
        EXPECT_NE(log.Warnings()[0].find("'Broken'"), std::string::npos) << log.Warnings()[0];
        EXPECT_TRUE(log.Others().empty());
    }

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
    const std::vector<int16_t> samples(2205 * 2, 300);
    const std::string path = (folder / "Button_Enable.wav").string();
    ASSERT_TRUE(WavWriter::Save(path, WavWriter::Encode16(samples, 2, 22050)));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    AudioClipPtr clip = AudioClip::LoadWav(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Button_Enable");
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);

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
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
    };
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(u32(28), 11025u);  // bytes per second
    EXPECT_EQ(u32(40), 3u);      // the data chunk keeps its true size
    AudioClipPtr clip = FromBytes(wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 3u);

    const std::vector<int16_t> three = {1, 2, 3};
    CapturedLog log;
    EXPECT_TRUE(WavWriter::Encode16(three, 2, 8000).empty());
    EXPECT_TRUE(WavWriter::Encode16(three, 0, 8000).empty());
    EXPECT_TRUE(WavWriter::Encode16(three, 9, 8000).empty());
    EXPECT_TRUE(WavWriter::Encode16(three, 1, 0).empty());
    EXPECT_TRUE(WavWriter::Encode16({}, 1, 8000).empty());
    EXPECT_EQ(log.Warnings().size(), 5u);

    log.Clear();
    const auto folder = FreshFolder("save");
    const std::string path = (folder / "missing" / "x.wav").string();
    EXPECT_FALSE(WavWriter::Save(path, wav));
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove_all(folder);
}
