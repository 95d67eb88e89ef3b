#include "base/interface/RBundle.h"

namespace Kiro::GenV2 {

KIRO_DEFINE_ENUM_NAME(RBundleCategory, KIRO_RBUNDLE_CATEGORY)
KIRO_DEFINE_ENUM_NAME(TextureFormat, KIRO_TEXTURE_FORMAT)
KIRO_DEFINE_ENUM_NAME(TextureMaxSize, KIRO_TEXTURE_MAX_SIZE)
KIRO_DEFINE_ENUM_NAME(TextureType, KIRO_TEXTURE_TYPE)
KIRO_DEFINE_ENUM_NAME(FolderAtlasMode, KIRO_FOLDER_ATLAS_MODE)
KIRO_DEFINE_ENUM_MEMBERS(RBundleCategory, KIRO_RBUNDLE_CATEGORY)
KIRO_DEFINE_ENUM_MEMBERS(TextureFormat, KIRO_TEXTURE_FORMAT)
KIRO_DEFINE_ENUM_MEMBERS(TextureMaxSize, KIRO_TEXTURE_MAX_SIZE)
KIRO_DEFINE_ENUM_MEMBERS(TextureType, KIRO_TEXTURE_TYPE)
KIRO_DEFINE_ENUM_MEMBERS(FolderAtlasMode, KIRO_FOLDER_ATLAS_MODE)

std::string Contents::IRContents::ContentsTypeName() const {
    return std::string(_className.substr(9));
}

std::string RModule::IRModule::RModuleTypeName() const {
    return std::string(_className.substr(7));
}

std::string RBundle::ContentsFolder(std::string_view bundleName, const RModule::IRModule& module,
                                    const Contents::IRContents& contents) {
    const std::string moduleWord = module.RModuleTypeName();
    std::string folder = "R/" + std::string(bundleName) + "/" + moduleWord + "/" +
                         contents.ContentsTypeNameResourcePath() + "_" + moduleWord + "/";
    if (contents.IsFolderContens()) folder += contents.Name + "/";
    return folder;
}

std::string RBundle::TableName(const Contents::IRContents& contents) {
    return contents.IsFolderContens() ? contents.Name : contents.ContentsTypeName();
}

}  // namespace Kiro::GenV2
