// kiro_soundgen: renders one sound recipe into a WAV file.
//
//   kiro_soundgen <recipe> <output.wav>
//
// Exit status 0 on success; 1 with a message naming the recipe line otherwise.
#include <cstdio>
#include <exception>

#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kiro_soundgen <recipe> <output.wav>\n");
        return 2;
    }
    try {
        auto recipe = Kiro::SoundGen::ReadRecipeFile(argv[1]);
        auto samples = Kiro::SoundGen::Render(recipe);
        Kiro::SoundGen::WriteFileAtomically(argv[2], Kiro::SoundGen::EncodeWav(samples, recipe.SampleRate));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kiro_soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
