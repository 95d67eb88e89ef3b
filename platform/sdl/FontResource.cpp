#include "platform/interface/FontResource.h"

#include <SDL_ttf.h>

#include <fstream>

namespace Platform {
namespace {

// The face index a collection's ".face" file names; 0 without one. False for a file that holds no index.
bool FaceIndexOf(const std::filesystem::path& file, long& index, std::string& error) {
    index = 0;
    std::filesystem::path faceFile = file;
    faceFile += ".face";
    std::ifstream in(faceFile);
    if (!in) return true;
    if (!(in >> index) || index < 0) {
        error = "\"" + faceFile.string() + "\" does not hold a face index";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Font> FontResource::Open(const std::filesystem::path& file, std::string& error) {
    const std::string path = file.string();
    if (file.extension() != ".ttc") return Font::Load(path, {}, {}, &error);
    long index = 0;
    if (!FaceIndexOf(file, index, error)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    // Font::Load picks faces by their names, so the index is turned into the face's names.
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 12, index);
    if (!probe) {
        error = "cannot open face " + std::to_string(index) + " of \"" + path + "\": " + TTF_GetError();
        return nullptr;
    }
    const char* family = TTF_FontFaceFamilyName(probe);
    const char* style = TTF_FontFaceStyleName(probe);
    const std::string familyName = family ? family : "";
    const std::string styleName = style ? style : "";
    const long faces = TTF_FontFaces(probe);
    TTF_CloseFont(probe);
    if (index >= faces) {
        error =
            "\"" + path + "\" has " + std::to_string(faces) + " faces, not a face " + std::to_string(index);
        return nullptr;
    }
    return Font::Load(path, familyName, styleName, &error);
}

}  // namespace Platform
