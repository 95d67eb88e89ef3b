// Widgets from the resource pack: screens authored as templates, the readers
// of sprites, textures, materials and fonts, and animations that drive widget
// colours and sprites by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/AnimationSupport.h"
#include "platform/interface/Animator.h"
#include "platform/interface/AnimatorController.h"
#include "platform/interface/FontResource.h"
#include "platform/interface/Material.h"
#include "platform/interface/MeshRenderer.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SpriteRenderer.h"
#include "platform/interface/SpriteResource.h"
#include "platform/interface/TextureResource.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UICanvasGroup.h"
#include "platform/interface/UIScrollRect.h"
#include "platform/interface/UISlider.h"
#include "platform/interface/UIText.h"
#include "platform/interface/WidgetProperties.h"
#include "platform/tests/TempFolder.h"
#include "platform/tests/WidgetFixture.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

// Every test gets its own fixture object and so its own folder. It writes pack files there, loads
// them by extensionless resource path through the shared loader or the scene, then checks the
// values read, the error list and, in some tests, the pixels drawn.
class WidgetPackTest : public PlatformTesting::WidgetTest {
protected:
    // The base set-up comes first, since it prepares the scene, the platform and the render
    // target. The loader is one process-wide object, so its root has to be pointed at the new
    // folder for each test; a root left from an earlier test would look in the wrong place.
    void SetUp() override {
        WidgetTest::SetUp();
        ResourceLoader::Process().SetRoot(Folder.Path());
    }

    // A PNG of one colour with a 4-pixel frame of another, at a resource path.
    void PackTexture(const std::string& path, int w, int h, Rgba8 inside, Rgba8 frame = {0, 0, 0, 0}) {
        Image image(w, h, inside);
        // Alpha 0, the default, means no frame at all, so the image stays one plain colour.
        if (frame.A > 0) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // With w = 16, columns 0 to 3 and 12 to 15 are frame and 8 pixels stay inside.
                    // An image of 8 pixels or fewer on either side would be frame all over.
                    if (x < 4 || y < 4 || x >= w - 4 || y >= h - 4) image.Set(x, y, frame);
                }
            }
        }
        // The extension is added here, so callers pass the same path that a resource is loaded by.
        // Pack differs: its name is the full file name, such as "R/Test/Panel.sprite.json".
        const std::filesystem::path file = Folder.Path() / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        // A fatal assertion leaves only this helper. The calling test is marked as failed but runs
        // on, so later failures in it may stem from a texture that was not written.
        ASSERT_TRUE(image.SavePng(file.string(), &error)) << error;
    }
    void Pack(const std::string& relative, const std::string& content) { Folder.Write(relative, content); }

    std::vector<std::string> Errors() const { return SceneTest::Errors(); }

    // As a member it exists before SetUp runs, which reads its path.
    PlatformTesting::TempFolder Folder;
};

// Covers a template from text to input: the properties as read, then the layout and pixels of a
// frame, then a tap and a press. References between objects, such as "Volume/Fill", are paths from
// the template's root, not from the object that holds the component.
TEST_F(WidgetPackTest, AScreenAuthoredAsATemplateDrawsAndTakesInput) {
    PackTexture("R/Test/Panel", 16, 16, kBlue, kRed);
    // The file names no texture, so the one at the same path is used. The border of 4 matches the
    // 4-pixel frame painted above, which is why slicing keeps exactly the red part unstretched.
    Pack("R/Test/Panel.sprite.json", R"({"border": [4, 4, 4, 4]})");
    Pack("R/Test/Screen.template.json", R"({
        "name": "Screen",
        "transform": {"sizeDelta": [630, 1120], "anchoredPosition": [315, 560]},
        "components": [{"type": "Canvas", "properties": {"sortingOrder": 3}}],
        "children": [
            {"name": "Bg", "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [200, 100],
                                         "anchoredPosition": [150, 150]},
             "components": [{"type": "Image", "properties": {"sprite": "R/Test/Panel", "type": "Sliced"}}]},
            {"name": "Title", "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 80],
                                            "anchoredPosition": [0, -40]},
             "components": [{"type": "Text", "properties": {"text": "Brewvale", "fontSize": 48,
                             "alignment": "MiddleCenter", "color": "#FFC200FF", "richText": false}}]},
            {"name": "Ok", "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [120, 60],
                                         "anchoredPosition": [450, 150]},
             "components": [{"type": "Image", "properties": {"color": [0, 1, 0]}},
                            {"type": "Button", "properties": {"colors": {"pressed": "#808080FF"}}}]},
            {"name": "Volume", "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [200, 20],
                                             "anchoredPosition": [315, 400]},
             "components": [{"type": "Image"},
                            {"type": "Slider", "properties": {"fillRect": "Volume/Fill",
                             "handleRect": "Volume/Handle", "minValue": 0, "maxValue": 10, "value": 5,
                             "wholeNumbers": true}}],
             "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                          {"name": "Handle", "transform": {"sizeDelta": [20, 0]}, "components": [{"type": "Image"}]}]},
            {"name": "List", "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [200, 200],
                                           "anchoredPosition": [315, 700]},
             "components": [{"type": "Image"}, {"type": "RectMask2D"},
                            {"type": "ScrollRect", "properties": {"content": "List/Content", "horizontal": false,
                                                                  "movementType": "Clamped"}}],
             "children": [{"name": "Content", "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                            "pivot": [0.5, 1], "sizeDelta": [0, 500]}}]},
            {"name": "Fader", "components": [{"type": "CanvasGroup", "properties": {"alpha": 0.25}}]}
        ]})");
    GameObject* screen = Scene.Instantiate("R/Test/Screen");
    ASSERT_TRUE(screen);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(screen->GetComponent<UICanvas>()->SortingOrder(), 3);
    auto* title = screen->FindChild("Title")->GetComponent<UIText>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetText(), "Brewvale");
    EXPECT_EQ(title->FontSize(), 48);
    EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(title->SupportRichText());
    // Hex colours are read as red, green, blue, alpha: C2 is 194, and the last FF is full opacity.
    EXPECT_EQ(title->GetColor().ToRgba8(), (Rgba8{255, 194, 0, 255}));
    auto* slider = screen->FindChild("Volume")->GetComponent<UISlider>();
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_EQ(slider->FillRect(), screen->FindChild("Volume/Fill"));
    auto* scroll = screen->FindChild("List")->GetComponent<UIScrollRect>();
    EXPECT_EQ(scroll->Content(), screen->FindChild("List/Content"));
    EXPECT_EQ(scroll->MovementType(), ScrollMovementType::Clamped);
    EXPECT_FLOAT_EQ(screen->FindChild("Fader")->GetComponent<UICanvasGroup>()->Alpha(), 0.25f);

    int clicks = 0;
    // The listener holds a reference to the local counter, so it must not be invoked after this
    // test body ends.
    screen->FindChild("Ok")->GetComponent<UIButton>()->OnClick.AddListener([&] { ++clicks; });
    const Image frame = Frame();
    // Value 5 in the range 0 to 10 is half way, and the slider expresses that as the right anchor
    // of its fill object. The template gives Fill no anchors of its own.
    EXPECT_FLOAT_EQ(screen->FindChild("Volume/Fill")->Transform().AnchorMax().X, 0.5f);
    // The sliced panel: its 4-pixel red frame kept, blue stretched inside.
    EXPECT_TRUE(PixelNear(At(frame, 52, 150), kRed));
    EXPECT_TRUE(PixelNear(At(frame, 150, 150), kBlue));
    EXPECT_TRUE(PixelNear(At(frame, 450, 150), kGreen));
    // The point is the centre of "Ok". A tap is a press and a release with a frame run after each,
    // and the pair must count as one click.
    Tap({450, 150});
    EXPECT_EQ(clicks, 1);
    // The slider is 200 wide around 315, so it spans 215 to 415. Pressing at 230 is 15 / 200 of
    // the way, or 0.75 on the 0 to 10 range, and wholeNumbers rounds that to 1. The value has to
    // change on the press, before the release.
    PointerDown({230, 400});
    EXPECT_EQ(slider->Value(), 1);
    PointerUp({230, 400});
}

// A bad property costs only itself: the object and component are still made, the property keeps
// its default, and good neighbours such as fillAmount are applied.
TEST_F(WidgetPackTest, TemplateValuesOfTheWrongFormAreReportedAndTheRestApplies) {
    Pack("R/Test/Broken.template.json", R"({
        "name": "Broken",
        "components": [{"type": "Canvas", "properties": {"renderMode": "Sideways"}}],
        "children": [{"name": "Icon", "components": [{"type": "Image", "properties": {
            "type": "Tiled", "color": "bluish", "fillAmount": 0.5, "sprite": "R/Test/Missing"}}]}]})");
    GameObject* screen = Scene.Instantiate("R/Test/Broken");
    ASSERT_TRUE(screen);
    auto* image = screen->FindChild("Icon")->GetComponent<UIImage>();
    EXPECT_EQ(image->Type(), ImageType::Simple);
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_FALSE(image->GetSprite());
    // One error is expected for each of the four bad values. The root's comes before its child's,
    // and within the image they follow the alphabetical order of the property names, not the
    // written order: "type" stands first in the template but is reported last.
    const std::vector<std::string> errors = Errors();
    // Fatal, because the indexing below needs all four entries to exist.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("'renderMode'"), std::string::npos);
    EXPECT_NE(errors[0].find("\"Sideways\", not one of Camera, Overlay"), std::string::npos);
    EXPECT_NE(errors[1].find("'color'"), std::string::npos);
    // The message carries the object's path from the template's root, so an author can find which
    // object is meant.
    EXPECT_NE(errors[1].find("Broken/Icon"), std::string::npos);
    EXPECT_NE(errors[2].find("'sprite'"), std::string::npos);
    EXPECT_NE(errors[3].find("\"Tiled\""), std::string::npos);
}

// Unlike a bad template property, a fault in a sprite file fails the whole load: the result is
// empty and one error is logged. The files that fail here each break a different rule.
TEST_F(WidgetPackTest, SpriteFilesNameARegionOfATexture) {
    PackTexture("R/Sheets/Icons", 64, 32, kRed);
    Pack("R/Sheets/Coin.sprite.json",
         R"({"texture": "R/Sheets/Icons", "rect": [32, 0, 32, 16], "pivot": [0.5, 0], "border": [1, 2, 3, 4],
             "pixelsPerUnit": 2})");
    Pack("R/Sheets/Icons.sprite.json", R"({})");  // the texture of the same path, whole
    Pack("R/Sheets/Stray.sprite.json", R"({"rect": [0, 0, 8, 8], "colour": 1})");
    // Starting at 60 and 8 wide, the region would end at 68, past the texture's width of 64.
    Pack("R/Sheets/Outside.sprite.json", R"({"texture": "R/Sheets/Icons", "rect": [60, 0, 8, 8]})");
    // A declared size holds the texture to it: art drawn at another size would be cut or stretched.
    Pack("R/Sheets/Sized.sprite.json", R"({"texture": "R/Sheets/Icons", "size": [64, 32]})");
    Pack("R/Sheets/Missized.sprite.json", R"({"texture": "R/Sheets/Icons", "size": [32, 64]})");
    // Sizes must be whole numbers, so 64.5 is rejected for its form before it is compared with the
    // texture.
    Pack("R/Sheets/Fractional.sprite.json", R"({"texture": "R/Sheets/Icons", "size": [64.5, 32]})");
    ResourceLoader& loader = ResourceLoader::Process();

    auto coin = loader.Load<SpriteResource>("R/Sheets/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Value->Rect, (RectI{32, 0, 32, 16}));
    EXPECT_EQ(coin->Value->Pivot, (Vector2{0.5f, 0}));
    EXPECT_EQ(coin->Value->Border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(coin->Value->PixelsPerUnit, 2);
    EXPECT_EQ(coin->Value->Name, "R/Sheets/Coin");
    // One texture for both sprites, from the loader's cache.
    auto whole = loader.Load<SpriteResource>("R/Sheets/Icons");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Value->Rect, (RectI{0, 0, 64, 32}));
    EXPECT_EQ(whole->Value->SourceTexture, coin->Value->SourceTexture);

    EXPECT_FALSE(loader.Load(std::string_view("R/Sheets/Stray"), ResourceKind::Sprite));
    EXPECT_FALSE(loader.Load(std::string_view("R/Sheets/Outside"), ResourceKind::Sprite));
    EXPECT_TRUE(loader.Load(std::string_view("R/Sheets/Sized"), ResourceKind::Sprite));
    EXPECT_FALSE(loader.Load(std::string_view("R/Sheets/Missized"), ResourceKind::Sprite));
    EXPECT_FALSE(loader.Load(std::string_view("R/Sheets/Fractional"), ResourceKind::Sprite));
    const std::vector<std::string> errors = Errors();
    // Four loads fail and add one message apiece, in the order they were tried; Coin, Icons and
    // Sized add none.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("unknown member \"colour\""), std::string::npos);
    EXPECT_NE(errors[1].find("outside the 64 x 32 texture"), std::string::npos);
    EXPECT_NE(errors[2].find("the texture is 64 x 32, not the declared 32 x 64"), std::string::npos);
    EXPECT_NE(errors[3].find("member \"size\" has the wrong form"), std::string::npos);

    // A native size is the sprite's pixels over its pixels per unit.
    UIImage* image = Box(MakeCanvas("Canvas"), "Coin", {100, 100}, {0, 0})->AddComponent<UIImage>();
    image->SetSprite(coin->Value);
    image->SetNativeSize();
    // The sprite's region is 32 x 16 at 2 pixels per unit, giving 16 x 8. The object started at
    // size zero, so the result comes from SetNativeSize alone.
    EXPECT_EQ(image->Transform().SizeDelta(), (Vector2{16, 8}));
}

TEST_F(WidgetPackTest, MaterialsGiveMeshRenderersTheirTextureAndColour) {
    PackTexture("R/Fx/Frame_000", 4, 4, kGreen);
    PackTexture("R/Fx/Frame_001", 4, 4, kBlue);
    Pack("R/Fx/Splash.material.json", R"({"mainTexture": "R/Fx/Frame_000", "color": [1, 1, 1, 0.5]})");
    Pack("R/Fx/Bad.material.json", R"({"mainTexture": "R/Fx/Nothing"})");
    auto material = ResourceLoader::Process().Load<Material>("R/Fx/Splash");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->MainTexture->Width(), 4);
    EXPECT_FLOAT_EQ(material->Tint.A, 0.5f);
    // A material whose texture can't be found does not load at all, rather than loading without a
    // texture.
    EXPECT_FALSE(ResourceLoader::Process().Load(std::string_view("R/Fx/Bad"), ResourceKind::Material));

    // A renderer changes its own copy, not the shared material.
    auto* renderer = GameObject::Create("Splash")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->SetSize({100, 100});
    // There is no camera in this scene, so the position reads directly as canvas units: the middle
    // of the 630 x 1120 target.
    renderer->Transform().SetAnchoredPosition({315, 560});
    // The material file asks for half opacity. Full white on the renderer's copy makes the quad
    // opaque, so the probe below can expect pure green instead of a blend with the backdrop.
    renderer->GetMaterial().Tint = Color::White();
    const Image first = Frame();
    EXPECT_TRUE(PixelNear(At(first, 315, 560), kGreen));
    auto next = ResourceLoader::Process().Load<TextureResource>("R/Fx/Frame_001");
    renderer->SetMainTexture(next->Value);
    EXPECT_TRUE(PixelNear(At(Frame(), 315, 560), kBlue));
    // The shared material must still hold the first frame's texture after the renderer was
    // switched to the second.
    EXPECT_EQ(material->MainTexture->PixelAt(0, 0), kGreen);
}

TEST_F(WidgetPackTest, FontsOfThePackOpenTheFaceTheirFaceFileNames) {
    const std::filesystem::path korean = Font::KoreanFontPath, cjk = Font::CjkFontPath;
    // The pack's fonts are links to fonts installed on the machine, so without those the test is
    // skipped rather than failed.
    if (!std::filesystem::exists(korean) || !std::filesystem::exists(cjk))
        GTEST_SKIP() << "fonts not installed";
    const std::filesystem::path folder = Folder.Path() / "R/ViewGroup_Puzzle/Collection/Fonts_Collection";
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(korean, folder / "NanumGothicExtraBold.ttf");
    std::filesystem::create_symlink(cjk, folder / "NotoSansKRBlack.ttc");
    // A face file is named after the whole font file name plus ".face" and holds a zero-based
    // index, so 1 picks the second face of the collection.
    Pack("R/ViewGroup_Puzzle/Collection/Fonts_Collection/NotoSansKRBlack.ttc.face", "1\n");
    std::filesystem::create_symlink(cjk, Folder.Path() / "R/First.ttc");

    // LanguageFonts is used through static calls, so it is reset before the first lookup to keep a
    // font found earlier from standing in for the ones linked here.
    LanguageFonts::Reset();
    const auto others = LanguageFonts::FontFor(TextLanguage::Japanese);
    ASSERT_TRUE(others);
    // The path reported is that of the link inside the pack, not of the installed font it points
    // to.
    EXPECT_EQ(others->Path(), (folder / "NotoSansKRBlack.ttc").string());
    EXPECT_EQ(others->FaceIndex(), 1);
    EXPECT_EQ(others->FamilyName(), "Noto Sans CJK KR");
    EXPECT_EQ(others->StyleName(), "Black");
    const auto hangul = LanguageFonts::FontFor(TextLanguage::Korean);
    ASSERT_TRUE(hangul);
    EXPECT_EQ(hangul->Path(), (folder / "NanumGothicExtraBold.ttf").string());
    // Without a face file a collection opens at its first face.
    auto first = ResourceLoader::Process().Load<FontResource>("R/First");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Value->FaceIndex(), 0);
    // A face file that names no face of the collection loads nothing.
    Pack("R/ViewGroup_Puzzle/Collection/Fonts_Collection/NotoSansKRBlack.ttc.face", "99\n");
    // The collection was already opened with face 1. The cache is emptied so that the rewritten
    // face file is read, rather than an earlier result being returned.
    ResourceLoader::Process().ClearCache();
    EXPECT_FALSE(
        ResourceLoader::Process().Load(std::string_view(LanguageFonts::OthersFontPath), ResourceKind::Font));
    // Counts the whole test, so it also shows that the successful lookups before reported nothing.
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(WidgetPackTest, AnimationsDriveWidgetColoursAndSpritesByName) {
    InstallAnimation();
    PackTexture("R/Start/GameStart_00", 8, 8, kRed);
    PackTexture("R/Start/GameStart_01", 8, 8, kGreen);
    std::string error;
    // Keys are pairs of time and value. Sprite names hold until the next key, while the numeric
    // curves blend between keys.
    auto clip = AnimationClip::Parse("R/Start/Clip", nlohmann::ordered_json::parse(R"({
        "length": 1,
        "curves": [
            {"path": "Icon", "property": "sprite", "keys": [[0, "GameStart_00"], [0.5, "GameStart_01"]]},
            {"path": "Icon", "property": "color.a", "keys": [[0, 1], [1, 0]]},
            {"path": "Gauge", "property": "fillAmount", "keys": [[0, 0], [1, 1]]},
            {"path": "Fade", "property": "alpha", "keys": [[0, 1], [1, 0.5]]}
        ]})"),
                                     error);
    ASSERT_TRUE(clip) << error;
    auto controller = std::make_shared<AnimatorController>();
    // The only state is never started by name; giving the controller to the animator and advancing
    // it is enough to play it.
    controller->AddState({"Play", clip});

    UICanvas* canvas = MakeCanvas("Canvas");
    auto* icon = Box(canvas, "Icon", {100, 100}, {50, 50})->AddComponent<UIImage>();
    // The second sprite depends on this one: the clip's names carry no folder, and R/Start is
    // taken from the sprite the image shows at the time.
    icon->SetSprite(WidgetProperties::SpriteAt("R/Start/GameStart_00"));
    auto* gauge = Box(canvas, "Gauge", {300, 100}, {50, 50})->AddComponent<UIImage>();
    gauge->SetType(ImageType::Filled);
    auto* fade = Box(canvas, "Fade", {0, 0}, {0, 0})->AddComponent<UICanvasGroup>();
    // It sits on the canvas object because the curve paths, such as "Icon", are resolved from the
    // animator's own object.
    auto* animator = canvas->Owner().AddComponent<Animator>();
    animator->SetController(controller);

    // Time is advanced by hand instead of by running frames, so the expected values are exact. At
    // 0.25 the colour's alpha is 1 - 0.25 = 0.75, and the group's, falling by 0.5 over the second,
    // is 1 - 0.125 = 0.875.
    animator->Advance(0.25f);
    EXPECT_EQ(icon->GetSprite()->Name, "R/Start/GameStart_00");
    EXPECT_FLOAT_EQ(icon->GetColor().A, 0.75f);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.875f);
    // Brings the time to 0.75, beyond the sprite key at 0.5 and still inside the clip's length of
    // 1.
    animator->Advance(0.5f);
    // A bare name is looked up beside the sprite shown.
    ASSERT_TRUE(icon->GetSprite());
    EXPECT_EQ(icon->GetSprite()->Name, "R/Start/GameStart_01");
    EXPECT_EQ(icon->GetSprite()->SourceTexture->PixelAt(0, 0), kGreen);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
