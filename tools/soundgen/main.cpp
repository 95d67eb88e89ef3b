// kiro_soundgen: renders one sound recipe into a WAV file.
//
//   kiro_soundgen <recipe> <output.wav>
//
// Exit status 0 on success; 1 with a message naming the recipe line otherwise.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/interface/WavWriter.h"
#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/Synth.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kiro_soundgen <recipe> <output.wav>\n");
        return 2;
    }
    try {
        auto recipe = Kiro::SoundGen::ReadRecipeFile(argv[1]);
        auto samples = Kiro::SoundGen::Render(recipe);
        auto wav = Platform::WavWriter::Encode16(samples, 1, recipe.SampleRate);
        std::filesystem::path output(argv[2]);
        std::error_code error;
        if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), error);
        if (wav.empty() || !Platform::WavWriter::Save(output.string(), wav)) {
            std::fprintf(stderr, "kiro_soundgen: %s: cannot be written\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kiro_soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
