// Checks the built resource pack against its sources: every sound row has a
// sound that a player can load and loop, the fonts are there and are the faces
// the labels need, SVG art arrives as PNG drawn at its declared size, and every
// row listed in used-rows.txt has its file.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/AnimatorController.h"
#include "platform/interface/AudioClip.h"
#include "platform/interface/PlatformInstall.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/SpriteResource.h"
#include "platform/interface/Template.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UIEventSystem.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/WavWriter.h"
#include "platform/interface/WidgetSupport.h"
#include "platform/testing/ImageCompare.h"
#include "platform/tests/SceneFixture.h"
#include "platform/tests/TempFolder.h"
#include "resources/generated/MiniGameSounds.h"
#include "resources/generated/PuzzleSounds.h"
#include "resources/generated/RPassive.h"
#include "resources/generated/ViewGroup_MiniGame.h"
#include "resources/interface/ResourcesAssemblies.h"
#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/Synth.h"

namespace fs = std::filesystem;
using namespace Kiro::SoundGen;

namespace {

// The build passes both folders in as macros. The tests compare one with the other: PackRoot is
// what was built, AssetsDir is what it was built from.
const fs::path PackRoot = KIRO_RESOURCE_ROOT;
const fs::path AssetsDir = KIRO_ASSETS_DIR;
// A sound table as "<bundle>/<table>": its recipes lie in sounds/<bundle>/<table>/
// and its sounds in R/<bundle>/Collection/Sounds_Collection/<table>/.
std::string Bundle(const std::string& table) {
    // "MiniGameSounds/BGM" gives "MiniGameSounds". A name without a slash comes back whole.
    return table.substr(0, table.find('/'));
}
std::string Folder(const std::string& table) {
    // "MiniGameSounds/BGM" gives "BGM". Without a slash, find returns npos, and npos + 1 wraps
    // round to 0, so again the whole name comes back.
    return table.substr(table.find('/') + 1);
}
// The result is relative to the pack root and starts with "R/", the same form as the paths in
// used-rows.txt, so the two can be compared as text.
std::string SoundsFolder(const std::string& bundle) {
    return "R/" + bundle + "/Collection/Sounds_Collection";
}

// Appends the name of each row of one table, in the table's order. The names double as file names
// for the recipes and the sounds.
template <class Table, class Extension>
void AddRows(std::vector<std::string>& rows) {
    for (auto row : Table::Kinds) rows.push_back(Extension::ToString(row));
}

// The rows of the catalogue's sound tables, by table: every one needs its sound.
std::map<std::string, std::vector<std::string>> CatalogueSoundRows() {
    // This runs while the program's globals are being initialised, because SoundRows is filled
    // from it. It can therefore rely on neither main nor the set-up of a test, and does the
    // registration itself.
    Kiro::R::RegisterResourcesAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
    namespace Sounds = Kiro::K::R;
    std::map<std::string, std::vector<std::string>> rows;
    AddRows<Sounds::MiniGameSounds::BGM, Kiro::MiniGameSounds__BGM_Extention>(rows["MiniGameSounds/BGM"]);
    AddRows<Sounds::MiniGameSounds::SFX, Kiro::MiniGameSounds__SFX_Extention>(rows["MiniGameSounds/SFX"]);
    AddRows<Sounds::PuzzleSounds::BGM, Kiro::PuzzleSounds__BGM_Extention>(rows["PuzzleSounds/BGM"]);
    AddRows<Sounds::PuzzleSounds::SFX, Kiro::PuzzleSounds__SFX_Extention>(rows["PuzzleSounds/SFX"]);
    return rows;
}
// The keys are the "<bundle>/<table>" names that Bundle and Folder take apart. The sound tests
// loop over this map, so a table left out above would go unchecked by them.
const std::map<std::string, std::vector<std::string>> SoundRows = CatalogueSoundRows();

// Files that satisfy each kind, in the order the loader tries them. A kind
// not listed has no settled format yet: any file of the row's name counts.
const std::map<std::string, std::vector<std::string>> KindExtensions = {
    {"audio", {".wav"}},      {"font", {".ttf", ".ttc"}},       {"sprite", {".sprite.json"}},
    {"texture", {".png"}},    {"material", {".material.json"}}, {"template", {".template.json"}},
    {"clip", {".anim.json"}},
};

// A file that cannot be opened gives an empty vector instead of an error. ParseWav then reports
// the missing header, so an absent sound still fails with a readable message.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct UsedRow {
    std::string Kind;
    std::string Path;
    // Set for a row whose file may still be missing. Such a row is reported but does not fail the
    // test.
    bool Later = false;
};

// Reads lines of the form "audio R/Some/Row later", where the last word is optional. The function
// returns a value, so problems are recorded with EXPECT and reading goes on. A malformed line is
// kept in the result after its failure has been recorded.
std::vector<UsedRow> ReadUsedRows() {
    std::ifstream in(AssetsDir / "used-rows.txt");
    EXPECT_TRUE(in) << "used-rows.txt cannot be read";
    std::vector<UsedRow> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are dropped, so that the number in a message
        // matches the line in the file.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        UsedRow row;
        std::string mark, extra;
        if (!(words >> row.Kind)) continue;
        // Reading a fourth word is how surplus text is noticed: extra stays empty on a correct
        // line.
        words >> row.Path >> mark >> extra;
        EXPECT_TRUE(row.Path.rfind("R/", 0) == 0 && (mark.empty() || mark == "later") && extra.empty())
            << "used-rows.txt:" << number << " is not '<kind> R/<path> [later]'";
        row.Later = mark == "later";
        rows.push_back(row);
    }
    return rows;
}

// The file that holds `row` in the pack, if any.
std::optional<fs::path> FileOfRow(const UsedRow& row) {
    // The row's path without an extension. What may follow it depends on the kind.
    fs::path stem = PackRoot / row.Path;
    if (auto known = KindExtensions.find(row.Kind); known != KindExtensions.end()) {
        for (const std::string& extension : known->second) {
            fs::path candidate = stem;
            // The extension is appended and not set with replace_extension, which would cut off
            // the end of a row name that contains a dot.
            candidate += extension;
            if (fs::is_regular_file(candidate))  // follows links
                return candidate;
        }
        return std::nullopt;
    }
    // The error code overload keeps a missing folder from throwing: the iterator is then already
    // at its end and the row counts as having no file.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(stem.parent_path(), error))
        if (entry.is_regular_file() && entry.path().stem() == stem.filename()) return entry.path();
    return std::nullopt;
}

struct Wav {
    std::string Problem;  // empty when the file is a sound the player can load
    int SampleRate = 0;
    std::vector<std::int16_t> Samples;
};

// Reads four bytes, lowest first: 44 AC 00 00 in hexadecimal is 0xAC44, or 44100. The top byte is
// cast to unsigned before the shift because a value of 0x80 or more would not fit an int there.
// Callers check beforehand that the four bytes exist.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The two-byte counterpart of U32, also lowest byte first and without a bounds check of its own.
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Walks the RIFF chunks as a player would; any chunk order, unknown chunks skipped.
Wav ParseWav(const std::vector<std::uint8_t>& bytes) {
    Wav wav;
    auto tag = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
    // The size test stands first so that the tags are never read past the end of a short file. The
    // comma expression sets the problem and then returns the whole struct, a form repeated
    // throughout this function.
    if (bytes.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE")
        return wav.Problem = "no RIFF/WAVE header", wav;
    // The RIFF size leaves out the tag and the size field themselves, 8 bytes together: a file of
    // 244 bytes has to say 236.
    if (U32(bytes, 4) != bytes.size() - 8) return wav.Problem = "RIFF size disagrees with the file size", wav;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    // Goes round only while a complete chunk header of 8 bytes is left, which is what allows the
    // tag and the size to be read unchecked.
    while (at + 8 <= bytes.size()) {
        std::string id = tag(at);
        std::size_t size = U32(bytes, at + 4);
        // The size is compared with what remains and not added to the position, so a huge value
        // cannot wrap round. The subtraction cannot go below zero because of the loop condition.
        if (size > bytes.size() - at - 8) return wav.Problem = "chunk '" + id + "' runs past the end", wav;
        std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16) return wav.Problem = "fmt chunk too short", wav;
            // The offsets within the chunk are 0 for the format, where 1 is PCM, 2 for the
            // channels and 14 for the bits per sample.
            if (U16(bytes, body) != 1 || U16(bytes, body + 2) != 1 || U16(bytes, body + 14) != 16)
                return wav.Problem = "not 16-bit mono PCM", wav;
            wav.SampleRate = static_cast<int>(U32(bytes, body + 4));
            // Both fields follow from the format. A mono sample of 16 bits takes 2 bytes, so at
            // 44100 samples a second the byte rate has to be 88200 and the block size 2.
            if (U32(bytes, body + 8) != static_cast<std::uint32_t>(wav.SampleRate) * 2 ||
                U16(bytes, body + 12) != 2)
                return wav.Problem = "byte rate or block size wrong", wav;
            haveFormat = true;
        } else if (id == "data") {
            // Samples are decoded only once the format has been checked, as their bytes mean
            // nothing without it.
            if (!haveFormat) return wav.Problem = "data before fmt", wav;
            if (size % 2 != 0) return wav.Problem = "odd data size", wav;
            // Two bytes make one signed sample, so FF FF becomes -1. The odd-size check above
            // guarantees that the last pair is complete.
            for (std::size_t i = 0; i < size; i += 2)
                wav.Samples.push_back(static_cast<std::int16_t>(U16(bytes, body + i)));
            haveData = true;
        }
        // Chunks are padded to an even length and the padding is not part of the size: a chunk of
        // 5 bytes takes up 6.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) wav.Problem = "fmt or data chunk missing";
    return wav;
}

// For "MiniGameSounds/SFX" and "Combo1" this is sounds/MiniGameSounds/SFX/Combo1.recipe in the
// assets folder. The table name can be used as it stands because the sources are laid out in the
// same way.
fs::path RecipeOf(const std::string& table, const std::string& row) {
    return AssetsDir / "sounds" / table / (row + ".recipe");
}

// The pack puts further folders between bundle and table, so here the table name has to be split:
// "MiniGameSounds/SFX" and "Combo1" lead to
// R/MiniGameSounds/Collection/Sounds_Collection/SFX/Combo1.wav.
fs::path WavOf(const std::string& table, const std::string& row) {
    return PackRoot / SoundsFolder(Bundle(table)) / Folder(table) / (row + ".wav");
}

TEST(UsedRows, EveryRowNotMarkedLaterHasItsFile) {
    auto rows = ReadUsedRows();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(rows.empty());
    std::set<std::string> seen;
    int present = 0, laterMissing = 0;
    std::ostringstream report;
    for (const UsedRow& row : rows) {
        EXPECT_TRUE(seen.insert(row.Path).second) << row.Path << " is listed twice";
        auto file = FileOfRow(row);
        present += file.has_value();
        // A row not marked later must have its file. A marked one never fails the test: it is
        // printed either as a mark that can now be dropped or as work still to come.
        if (!row.Later) {
            EXPECT_TRUE(file.has_value()) << row.Kind << " " << row.Path << " has no file in " << PackRoot;
        } else if (file) {
            report << "  now present, drop its 'later' mark: " << row.Path << "\n";
        } else {
            ++laterMissing;
            report << "  still to come: " << row.Kind << " " << row.Path << "\n";
        }
    }
    // Printed on success too, so that the rows still missing stay visible in the log.
    std::cout << present << " of " << rows.size() << " used rows have a file; " << laterMissing
              << " marked later are still missing\n"
              << report.str();
}

TEST(UsedRows, ListEverySoundRowAndNothingElseHasARecipe) {
    std::set<std::string> listed;
    // A sound row marked later is left out on purpose, so it fails below: the mark does not excuse
    // a sound in the catalogue.
    for (const UsedRow& row : ReadUsedRows())
        if (row.Kind == "audio" && !row.Later) listed.insert(row.Path);
    for (const auto& [table, rows] : SoundRows) {
        std::set<std::string> recipes;
        std::error_code error;
        // With the error code overload a missing folder yields no recipes, and each row of the
        // table is then reported as lacking one.
        for (const auto& entry : fs::directory_iterator(AssetsDir / "sounds" / table, error))
            if (entry.path().extension() == ".recipe") recipes.insert(entry.path().stem().string());
        for (const std::string& row : rows) {
            EXPECT_TRUE(listed.count(SoundsFolder(Bundle(table)) + "/" + Folder(table) + "/" + row))
                << table << "/" << row;
            // Erasing does two jobs. It returns 0 when the row has no recipe, and it leaves in the
            // set just those recipes that belong to no row, which the next loop reports.
            EXPECT_TRUE(recipes.erase(row)) << "no recipe for " << table << "/" << row;
        }
        for (const std::string& stray : recipes)
            ADD_FAILURE() << "sounds/" << table << "/" << stray << ".recipe names no row of " << table;
    }
    // Goes the other way, from the folders to the tables, and so finds recipes in a folder that
    // the loop above never visits, for example after a table was renamed.
    for (const auto& bundle : fs::directory_iterator(AssetsDir / "sounds"))
        for (const auto& folder : fs::directory_iterator(bundle.path()))
            EXPECT_TRUE(
                SoundRows.count(bundle.path().filename().string() + "/" + folder.path().filename().string()))
                << folder.path() << " is the folder of no sound table";
}

TEST(Sounds, EveryWavLoadsKeepsToItsRecipeAndStartsAndEndsWithoutAClick) {
    for (const auto& [table, rows] : SoundRows) {
        for (const std::string& row : rows) {
            SCOPED_TRACE(table + "/" + row);
            Recipe recipe = ReadRecipeFile(RecipeOf(table, row).string());
            Wav wav = ParseWav(ReadBytes(WavOf(table, row)));
            // An assertion leaves the whole test and not only this round, so sounds after a broken
            // one are not checked until it is mended.
            ASSERT_EQ(wav.Problem, "");
            EXPECT_EQ(wav.SampleRate, recipe.SampleRate);
            ASSERT_FALSE(wav.Samples.empty());

            // The game's own reader takes it as the same clip, named after its row.
            Platform::AudioClipPtr clip = Platform::AudioClip::LoadWav(WavOf(table, row).string());
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->Name(), row);
            EXPECT_EQ(clip->Channels(), 1);
            EXPECT_EQ(clip->SampleRate(), wav.SampleRate);
            // Compared inside EXPECT_TRUE, so that a difference does not print the sample arrays.
            EXPECT_TRUE(clip->Samples() == wav.Samples);

            // One channel means that one sample is one moment in time: 22050 samples at a rate of
            // 44100 last half a second.
            double seconds = static_cast<double>(wav.Samples.size()) / wav.SampleRate;
            EXPECT_GE(seconds, recipe.MinSeconds);
            EXPECT_LE(seconds, recipe.MaxSeconds);

            // The sum is a double because a single square can reach 32768 squared, about 1.07
            // billion, and a few of those would overflow an int.
            double sumOfSquares = 0;
            int peak = 0, largestStep = 0;
            for (std::size_t i = 0; i < wav.Samples.size(); ++i) {
                int sample = wav.Samples[i];
                sumOfSquares += double(sample) * sample;
                // The sample is already an int here, so the absolute value of -32768, which does
                // not fit 16 bits, comes out correctly.
                peak = std::max(peak, std::abs(sample));
                if (i > 0) largestStep = std::max(largestStep, std::abs(sample - wav.Samples[i - 1]));
            }
            // Dividing by 32768 puts the loudness on a scale from 0 to 1. The mean shows up a
            // sound that is silent apart from one loud click, which the peak alone would let
            // through.
            double rms = std::sqrt(sumOfSquares / static_cast<double>(wav.Samples.size())) / 32768;
            EXPECT_GT(peak, 32768 / 4) << "too quiet";
            EXPECT_GT(rms, 0.01) << "nearly silent";

            // Near silence at both ends: a one-shot fades in and out, a loop
            // starts at a zero crossing and its last sample leads into its first.
            const int nearZero = 330;  // 1% of full scale
            int first = wav.Samples.front(), last = wav.Samples.back();
            EXPECT_LE(std::abs(first), nearZero);
            EXPECT_LE(std::abs(last), nearZero);
            // The jump from the last sample back to the first may be as large as the largest step
            // inside the sound, since a step of that size already occurs there. The floor of 1
            // permits a rounding difference.
            if (recipe.Loop) {
                EXPECT_LE(std::abs(first - last), std::max(largestStep, 1))
                    << "the loop jumps where it joins";
            }
        }
    }
}

TEST(Sounds, MusicLoopsLastEightToTwentySecondsAndThePackStaysSmall) {
    // Counts the bytes of every table's files, so it is added up before the music-only checks skip
    // the other tables.
    std::uintmax_t total = 0;
    for (const auto& [table, rows] : SoundRows) {
        std::error_code error;
        for (const auto& entry :
             fs::directory_iterator(PackRoot / SoundsFolder(Bundle(table)) / Folder(table), error))
            if (entry.is_regular_file()) total += entry.file_size();
        if (Folder(table) != "BGM") continue;
        for (const std::string& row : rows) {
            SCOPED_TRACE(table + "/" + row);
            Recipe recipe = ReadRecipeFile(RecipeOf(table, row).string());
            EXPECT_TRUE(recipe.Loop);
            Wav wav = ParseWav(ReadBytes(WavOf(table, row)));
            // A file that does not parse can leave the rate at 0. Using at least 1 avoids dividing
            // by zero; such a file has no samples either, so it comes out as 0 seconds and fails
            // the lower limit.
            double seconds = static_cast<double>(wav.Samples.size()) / std::max(wav.SampleRate, 1);
            EXPECT_GE(seconds, 8.0);
            EXPECT_LE(seconds, 20.0);
        }
    }
    // The limit is 4194304 bytes for all the sounds together.
    EXPECT_LT(total, 4u * 1024 * 1024) << "the sounds take " << total << " bytes";
}

// Each step of a combo is heard as a step up: every note of the figure is higher
// than the same note of the step before.
TEST(Sounds, EachComboStepPlaysItsFigureHigherThanTheOneBefore) {
    std::vector<double> previous;
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        Recipe recipe =
            ReadRecipeFile(RecipeOf("MiniGameSounds/SFX", "Combo" + std::to_string(step)).string());
        std::vector<double> figure;
        for (const Note& note : recipe.Notes) figure.push_back(note.Frequency);
        // The first step has nothing to be compared with and is only remembered. From then on the
        // note counts must agree before the notes are compared by index.
        if (!previous.empty()) {
            ASSERT_EQ(figure.size(), previous.size());
            for (std::size_t i = 0; i < figure.size(); ++i)
                EXPECT_GT(figure[i], previous[i] * 1.05) << "note " << i;
        }
        previous = figure;
    }
}

// The build made the files in another process; the same recipe must give the
// same bytes here, or rebuilds would churn and packs would differ between machines.
TEST(Sounds, ThePackedBytesAreExactlyWhatTheRecipeRenders) {
    for (const auto& [table, rows] : SoundRows) {
        for (const std::string& row : rows) {
            SCOPED_TRACE(table + "/" + row);
            Recipe recipe = ReadRecipeFile(RecipeOf(table, row).string());
            // Equality is tested inside EXPECT_TRUE, which keeps the raw bytes of both files out
            // of the failure message.
            EXPECT_TRUE(Platform::WavWriter::Encode16(Render(recipe), 1, recipe.SampleRate) ==
                        ReadBytes(WavOf(table, row)));
        }
    }
}

// SDL_ttf is started once for the whole group and stopped after its last test. Fonts have to be
// opened and closed between the two, which is why each test closes its own.
class Fonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static fs::path FontFolder(const char* bundle) {
        return PackRoot / "R" / bundle / "Collection" / "Fonts_Collection";
    }
};

TEST_F(Fonts, TheKoreanFontDrawsHangul) {
    fs::path file = FontFolder("ViewGroup_Puzzle") / "NanumGothicExtraBold.ttf";
    TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (Uint32 character : {0xAC00u /* 가 */, 0xD55Cu /* 한 */, Uint32('A')})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, character)) << std::hex << character;
    TTF_CloseFont(font);
}

TEST_F(Fonts, TheOtherLanguagesUseTheKoreanBlackFaceOfTheCollection) {
    fs::path folder = FontFolder("ViewGroup_Puzzle");
    // A .ttc file holds several faces and the wanted one is picked by index. That index lies in a
    // small text file beside the font; without it, opening the collection would give its first
    // face.
    std::ifstream faceFile(folder / "NotoSansKRBlack.ttc.face");
    // The -1 is not a valid index. It is never used, as a failed read ends the test on the next
    // line.
    long face = -1;
    ASSERT_TRUE(faceFile >> face) << "NotoSansKRBlack.ttc.face holds no face index";
    TTF_Font* font = TTF_OpenFontIndex((folder / "NotoSansKRBlack.ttc").c_str(), 24, face);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // The names prove that the index points at the right face. The glyph checks alone could not,
    // because other faces of such a collection may well have the same characters.
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), "Noto Sans CJK KR");
    EXPECT_STREQ(TTF_FontFaceStyleName(font), "Black");
    for (Uint32 character : {0x3042u /* あ */, 0x6F22u /* 漢 */, 0x7E41u /* 繁 */, 0xAC00u, Uint32('A')})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, character)) << std::hex << character;
    TTF_CloseFont(font);
}

TEST_F(Fonts, TheMiniGameFontTableReachesTheSameFiles) {
    for (const char* name : {"NanumGothicExtraBold.ttf", "NotoSansKRBlack.ttc", "NotoSansKRBlack.ttc.face"}) {
        SCOPED_TRACE(name);
        fs::path link = FontFolder("ViewGroup_MiniGame") / name;
        // The check follows links, so a link whose target is gone fails here.
        ASSERT_TRUE(fs::exists(link));
        // True only if both paths lead to one and the same file on disk. An equal copy would fail,
        // and would make the pack larger by the size of the font.
        EXPECT_TRUE(fs::equivalent(link, FontFolder("ViewGroup_Puzzle") / name));
    }
}

// Art: the pack step draws each SVG with librsvg into a PNG at the size its
// description declares, and the runtime reads that PNG.
class Art : public ::testing::Test {
protected:
    // The loader belongs to the process and remembers its root, so state is reset before and after
    // each test. Each test then sets the root it needs.
    void SetUp() override {
        Platform::ResetProcessState();
        Platform::InstallPlatform();
    }
    void TearDown() override { Platform::ResetProcessState(); }

    static Platform::ResourceLoader& Loader() { return Platform::ResourceLoader::Process(); }
};

TEST_F(Art, TheGradientTheOpacityAndTheStrokeComeOutWhereTheSvgPutsThem) {
    // A small pack of its own, built from a picture with known colours, so the probes below do not
    // depend on the game's art.
    const fs::path testPack = KIRO_TEST_PACK_ROOT;
    EXPECT_FALSE(fs::exists(testPack / "R/Art/Swatch.svg"));
    Loader().SetRoot(testPack);
    auto sprite = Loader().Load<Platform::SpriteResource>("R/Art/Swatch");
    ASSERT_TRUE(sprite);
    // The description travelled beside the picture.
    EXPECT_EQ(sprite->Value->Pivot, (Platform::Vector2{0.5f, 0}));
    EXPECT_EQ(sprite->Value->Border, (Platform::SpriteBorder{2, 3, 4, 5}));
    const auto& texture = *sprite->Value->SourceTexture;
    ASSERT_EQ(texture.Width(), 100);
    ASSERT_EQ(texture.Height(), 40);

    using PlatformTesting::PixelNear;
    const Platform::Rgba8 clear{0, 0, 0, 0}, yellow{255, 255, 0, 255};
    struct Probe {
        int X, Y;
        Platform::Rgba8 Expected;
        const char* What;
    };
    // Rows count downwards from the top. The stroke reaches 2 units to either side of its outline:
    // around x 76 it covers 74 to 78, which is pixels 74 to 77, so 73 and 78 are clear. Around x
    // 92 it ends with pixel 93. Probing the pixels on both sides of an edge catches a picture
    // shifted by just one pixel.
    const Probe probes[] = {
        // The gradient runs red to blue over x 0..60, through purple, top to bottom alike.
        {0, 2, {255, 0, 0, 255}, "the gradient's red end"},
        {0, 37, {255, 0, 0, 255}, "the gradient's red end"},
        {59, 20, {0, 0, 255, 255}, "the gradient's blue end"},
        {29, 20, {128, 0, 128, 255}, "the gradient's middle"},
        {65, 8, clear, "the gap after the gradient"},
        // A group at half opacity is drawn whole, then faded: its overlap is no denser than the rest.
        {75, 8, {0, 255, 0, 128}, "the half-opaque group"},
        {85, 8, {0, 255, 0, 128}, "the overlap inside the half-opaque group"},
        {95, 8, {0, 255, 0, 128}, "the half-opaque group"},
        // The frame's 4-unit stroke is centred on its outline x 76..92, y 24..36.
        {73, 30, clear, "just outside the stroke's left band"},
        {74, 30, yellow, "the stroke's left band"},
        {77, 30, yellow, "the stroke's left band"},
        {78, 30, clear, "inside the unfilled frame"},
        {84, 21, clear, "just above the stroke's top band"},
        {84, 22, yellow, "the stroke's top band"},
        {84, 25, yellow, "the stroke's top band"},
        {84, 30, clear, "inside the unfilled frame"},
        {93, 37, yellow, "the stroke's lower right corner"},
        {94, 30, clear, "just outside the stroke's right band"},
    };
    for (const Probe& probe : probes) {
        const Platform::Rgba8 got = texture.PixelAt(probe.X, probe.Y);
        const std::string where = std::string(probe.What) + " at (" + std::to_string(probe.X) + ", " +
                                  std::to_string(probe.Y) + ")";
        // A transparent pixel may keep any colour.
        if (probe.Expected.A == 0)
            EXPECT_LE(got.A, 4) << where;
        else
            EXPECT_TRUE(PixelNear(got, probe.Expected, 4)) << where;
    }
}

// Runs the pack step on one picture and its description; the exit code and what it said.
struct StepResult {
    // Stays -1 when the command could not be started or did not exit normally, which no case
    // accepts as success.
    int Code = -1;
    std::string Output;
    bool MadePng = false;
};

StepResult DrawOne(const std::string& svg, const std::string& description) {
    PlatformTesting::TempFolder folder;
    folder.Write("Art.svg", svg);
    folder.Write("Art.sprite.json", description);
    const fs::path png = folder.Path() / "out" / "Art.png";
    // The paths are put in single quotes because a shell runs this line. The definitions stand
    // before -P, where CMake needs them to pass them on to the script. The error output is joined
    // to the normal one, as popen reads only the latter.
    const std::string command = std::string("'") + KIRO_CMAKE_COMMAND + "' -DKIRO_PACK_RASTERISE='" +
                                (folder.Path() / "Art.svg").string() + "' -DKIRO_PACK_DESCRIPTION='" +
                                (folder.Path() / "Art.sprite.json").string() + "' -DKIRO_PACK_PNG='" +
                                png.string() + "' -DKIRO_RSVG_CONVERT='" + KIRO_RSVG_CONVERT + "' -P '" +
                                KIRO_RESOURCE_PACK_SCRIPT + "' 2>&1";
    StepResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.Output += buffer.data();
    // CMake wraps its messages; the test reads them as one line.
    std::replace(result.Output.begin(), result.Output.end(), '\n', ' ');
    // Wrapping leaves line breaks and indentation in mid-sentence. With the breaks already turned
    // into spaces, runs of spaces shrink to one, so a phrase can be found wherever it was broken.
    // unique only moves the kept characters forward, and erase then cuts off the rest.
    result.Output.erase(std::unique(result.Output.begin(), result.Output.end(),
                                    [](char a, char b) { return a == ' ' && b == ' '; }),
                        result.Output.end());
    // Waits for the command to end and returns a packed status, from which the exit code has to be
    // extracted.
    const int status = pclose(pipe);
    result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Has to be looked up before returning, because the temporary folder is gone once this
    // function ends.
    result.MadePng = fs::exists(png);
    // Holds for success and refusal alike: neither may leave a half-made picture behind.
    EXPECT_FALSE(fs::exists(png.string() + ".partial"));
    return result;
}

TEST(ArtCheck, ThePackStepRefusesWhatTheSubsetForbidsAndSizesThatDisagree) {
    // The shared opening tag is 20 by 10 in all its sizes and agrees with the description in
    // sized. Each refused case departs from the accepted one in a single respect, so the message
    // can be tied to it.
    const std::string open =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)";
    const std::string sized = R"({"size": [20, 10]})";
    const std::string dot = R"(<rect width="4" height="4" fill="#FDC523"/>)";
    struct Case {
        const char* Name;
        std::string Svg, Description;
        const char* Says;  // nothing: the picture is drawn
    };
    const Case cases[] = {
        {"within the subset", open + dot + "</svg>", sized, nullptr},
        {"a comment may name anything", open + "<!-- was <text>, now paths; <use> none -->" + dot + "</svg>",
         sized, nullptr},
        {"px, a .0 and a shifted viewBox origin",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="20px" height="10" viewBox="-10 -5 20.0 10">)" +
             dot + "</svg>",
         sized, nullptr},
        {"text", open + R"(<text x="0" y="8">Hi</text></svg>)", sized,
         "<text> is outside the art's SVG subset"},
        {"filter", open + R"(<filter id="f"><feGaussianBlur stdDeviation="1"/></filter></svg>)", sized,
         "<filter> is outside"},
        {"mask", open + R"(<mask id="m">)" + dot + "</mask></svg>", sized, "<mask> is outside"},
        {"clip path", open + R"(<clipPath id="c">)" + dot + "</clipPath></svg>", sized,
         "<clipPath> is outside"},
        {"pattern", open + R"(<pattern id="p" width="2" height="2"/></svg>)", sized, "<pattern> is outside"},
        {"use", open + dot + R"(<use href="#a"/></svg>)", sized, "<use> is outside"},
        {"style sheet", open + "<style>rect { fill: red }</style>" + dot + "</svg>", sized,
         "<style> is outside"},
        {"inline CSS", open + R"(<rect width="4" height="4" style="fill:red"/></svg>)", sized,
         "the attribute style is outside"},
        {"four gradient stops",
         open + R"(<linearGradient id="g"><stop offset="0"/><stop offset="0.3"/><stop offset="0.6"/>)" +
             R"(<stop offset="1"/></linearGradient></svg>)",
         sized, "has 4 stops"},
        {"picture smaller than declared",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)" + dot +
             "</svg>",
         sized, "is 10 x 10 but"},
        {"viewBox of another size",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 40 20">)" + dot +
             "</svg>",
         sized, "the viewBox is 40 x 20 but the picture is 20 x 10"},
        {"no viewBox", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)" + dot + "</svg>",
         sized, "has no viewBox"},
        {"relative width",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="10" viewBox="0 0 20 10">)" + dot +
             "</svg>",
         sized, "width \"100%\" is not a whole number of pixels"},
        {"not well-formed", open + "<rect></svg>", sized, "rsvg-convert failed"},
        {"no declared size", open + dot + "</svg>", R"({"pivot": [0.5, 0.5]})", "needs \"size\""},
        {"fractional declared size", open + dot + "</svg>", R"({"size": [20.5, 10]})", "whole pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const StepResult result = DrawOne(c.Svg, c.Description);
        if (!c.Says) {
            EXPECT_EQ(result.Code, 0) << result.Output;
            EXPECT_TRUE(result.MadePng);
        } else {
            // A refusal has three parts: a failing exit code, which stops a build, a message that
            // names the cause, and no picture that a later step could pick up.
            EXPECT_NE(result.Code, 0);
            EXPECT_NE(result.Output.find(c.Says), std::string::npos) << result.Output;
            EXPECT_FALSE(result.MadePng);
        }
    }
}

// The resource paths of the pack's files whose names end in `suffix`.
std::vector<std::string> PackFiles(const std::string& suffix) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(PackRoot / "R")) {
        const std::string file = entry.path().string();
        // The length is tested first, so that the subtraction on the next line cannot drop below
        // zero.
        if (file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Taken relative to the pack root and without the suffix, "R/Art/Swatch.sprite.json"
        // becomes "R/Art/Swatch", the form that the loader's paths have.
        const std::string path = fs::relative(entry.path(), PackRoot).string();
        paths.push_back(path.substr(0, path.size() - suffix.size()));
    }
    return paths;
}

// Every sprite of the built pack loads through the runtime's reader, which holds
// its texture to the declared size; no SVG reaches the pack.
TEST_F(Art, EverySpriteOfThePackLoadsAndNoSvgIsPacked) {
    Loader().SetRoot(PackRoot);
    for (const auto& entry : fs::recursive_directory_iterator(PackRoot / "R"))
        EXPECT_NE(entry.path().extension(), ".svg") << entry.path();
    for (const std::string& path : PackFiles(".sprite.json"))
        EXPECT_TRUE(Loader().Load(path, Platform::ResourceKind::Sprite)) << path;
}

// The screens' templates, clips and animator controllers in the built pack,
// through the readers and the scene the game uses.
class Screens : public PlatformTesting::SceneTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the platform, then the root on the process-wide
        // loader, so that the root is set on the state the test will use.
        SceneTest::SetUp();
        Platform::InstallPlatform();
        Loader().SetRoot(PackRoot);
    }

    static Platform::ResourceLoader& Loader() { return Platform::ResourceLoader::Process(); }

    // The screens' templates, one per row of the catalogue's template table.
    static std::vector<std::string> ScreenTemplates() {
        Kiro::R::RegisterResourcesAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
        using Table = Kiro::ViewGroup_MiniGame__Prefabs__VG_Extention;
        std::vector<std::string> paths;
        for (auto row : Kiro::K::R::ViewGroup_MiniGame::Prefabs__VG::Kinds) {
            std::string path(Table::PathFormat);
            // The path format has to contain "{0}", whose 3 characters give way to the row's name.
            // Without it, find returns npos and replace throws.
            path.replace(path.find("{0}"), 3, Table::ToString(row));
            paths.push_back(path);
        }
        return paths;
    }

    // What the template reader and the widgets said, less the components this
    // test does not register (the framework's controls and the screens' shells).
    std::vector<std::string> Problems() const {
        // Messages are filtered by their wording, so a change to the text about unregistered
        // components would make this test fail on harmless ones.
        std::vector<std::string> out;
        for (const std::string& error : Errors())
            if (error.find("is registered") == std::string::npos) out.push_back(error);
        return out;
    }
};

TEST_F(Screens, EveryTemplateClipAndControllerOfThePackLoadsThroughItsReader) {
    const std::pair<const char*, Platform::ResourceKind> kinds[] = {
        {".template.json", Platform::ResourceKind::Template},
        {".anim.json", Platform::ResourceKind::AnimationClip},
        {".controller.json", Platform::ResourceKind::AnimatorController},
    };
    for (const auto& [suffix, kind] : kinds) {
        const std::vector<std::string> paths = PackFiles(suffix);
        // Without this check, a pack that lost its files of one kind would pass, as the loop would
        // have nothing to load.
        EXPECT_FALSE(paths.empty()) << suffix;
        for (const std::string& path : paths) EXPECT_TRUE(Loader().Load(path, kind)) << path;
    }
    // Uses the unfiltered list, unlike the button test: loading alone must not produce a single
    // error.
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

// A tap at the centre of a button, which is where a scripted press lands,
// reaches that button: no other raycast target lies over it.
TEST_F(Screens, EveryShownButtonTakesATapAtItsCentre) {
    for (const std::string& path : ScreenTemplates()) {
        SCOPED_TRACE(path);
        Platform::GameObject* root = Scene.Instantiate(path);
        ASSERT_TRUE(root);
        std::vector<Platform::UIButton*> buttons;
        root->GetComponentsInChildren(buttons);
        // Fails for a template without buttons unless its path contains "GameStart". Without this,
        // such a screen would pass the loop below untested.
        EXPECT_FALSE(buttons.empty() && path.find("GameStart") == std::string::npos);
        for (Platform::UIButton* button : buttons) {
            // Corners 0 and 2 lie opposite each other, so their average is the centre, even for a
            // rotated button: (0, 0) and (200, 80) give (100, 40).
            Platform::Vector3 corners[4];
            button->Transform().GetWorldCorners(corners);
            const Platform::Vector2 centre{(corners[0].X + corners[2].X) / 2,
                                           (corners[0].Y + corners[2].Y) / 2};
            Platform::UIGraphic* hit = Platform::UIEventSystem::Process().Raycast(Scene, centre);
            // Hierarchy paths are compared instead of pointers, so a failure names the object that
            // took the tap. A ray that meets no target reads "nothing".
            EXPECT_EQ(hit ? hit->Owner().HierarchyPath() : "nothing", button->Owner().HierarchyPath());
        }
        EXPECT_EQ(Problems(), std::vector<std::string>());
        // The screen is removed at once so that its graphics cannot cover the buttons of the next
        // one, and the logs are cleared so that its messages are not counted against the next
        // template.
        Scene.DestroyAllImmediate();
        Logs.clear();
    }
}

}  // namespace
