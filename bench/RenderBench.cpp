// Headless frames of the design canvas: how much of a 60 Hz frame (16.7 ms)
// the software render of a busy screen takes. The share is the counter
// "share_of_60hz_frame"; the target is below 0.25.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/interface/DrawList.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/TextCache.h"

using namespace Platform;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Fills a square of four-byte RGBA pixels row by row. Alpha is either 0 or 255, so the rim of the
// disc is hard, and the colour bytes are written outside it too.
std::shared_ptr<Texture> Icon(int size, uint8_t hue) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
            // Doubled coordinates keep the centre, size / 2, free of fractions. At size 64 the
            // corner (0, 0) gives 4096 + 4096, not below 4096, so it is transparent; (32, 1) gives
            // 0 + 3844, so it is opaque.
            const int dx = 2 * x - size, dy = 2 * y - size;
            const bool inside = dx * dx + dy * dy < size * size;  // a round icon with transparent corners
            p[0] = hue;
            // Multiplying first keeps the gradient in integers: x = 63 of 64 gives 16065 / 64 =
            // 251, where 63 / 64 alone would be 0.
            p[1] = static_cast<uint8_t>(x * 255 / size);
            p[2] = static_cast<uint8_t>(y * 255 / size);
            p[3] = inside ? 255 : 0;
        }
    }
    return Texture::FromRgba(size, size, pixels.data());
}

// One busy screen: a background, 99 more images of every kind the widgets
// draw, and 30 labels whose texts stay the same from frame to frame.
struct Screen {
    std::shared_ptr<Sprite> Background = Sprite::FromTexture(Texture::Solid(630, 1120, {40, 60, 90, 255}));
    std::shared_ptr<Sprite> Icons[4] = {Sprite::FromTexture(Icon(64, 40)), Sprite::FromTexture(Icon(48, 120)),
                                        Sprite::FromTexture(Icon(80, 200)),
                                        Sprite::FromTexture(Icon(32, 250))};
    // Borders of 12 leave a 24 by 24 middle for nine-slicing to stretch when Build draws the panel
    // at 120 by 70.
    std::shared_ptr<Sprite> Panel =
        Sprite::Create(Icon(48, 90), {0, 0, 48, 48}, {0.5f, 0.5f}, {12, 12, 12, 12});
    std::shared_ptr<Font> LabelFont = Font::ForLanguage(TextLanguage::English);
    std::vector<std::string> Texts;

    Screen() {
        for (int i = 0; i < 30; ++i) {
            // Every third text carries colour markup (i = 3 puts 3702 inside the tag), which makes
            // ten marked-up labels and twenty plain ones.
            Texts.push_back(i % 3 == 0 ? "Score <color=#FFC200FF>" + std::to_string(1234 * i) + "</color>"
                                       : "Label number " + std::to_string(i));
        }
    }

    // Clears first, or the commands of earlier frames would pile up, then adds the same 1 + 99 +
    // 30 = 130 commands on each call.
    void Build(DrawList& list) {
        list.Clear();
        list.Add(DrawCommand::MakeImage(Background, {315, 560}, {630, 1120}, -100));
        for (int i = 0; i < 99; ++i) {
            // Nine columns and eleven rows; the integer division i / 9 gives the row. The last
            // image, i = 98, lands at (595, 1010), inside the background.
            const Vector2 at{35.0f + static_cast<float>(i % 9) * 70, 60.0f + static_cast<float>(i / 9) * 95};
            DrawCommand image;
            if (i < 40) {  // icons at their own size
                const auto& icon = Icons[i % 4];
                image = DrawCommand::MakeImage(icon, at, icon->PixelSize(), 1);
            } else if (i < 60) {  // stretched nine-slice panels
                image = DrawCommand::MakeImage(Panel, at, {120, 70}, 0);
                image.Type = ImageType::Sliced;
            } else if (i < 75) {  // gauges
                image = DrawCommand::MakeImage(Icons[0], at, {100, 30}, 2);
                image.Type = ImageType::Filled;
                // Runs from 0.3 at i = 60 to 0.86 at i = 74, so no gauge is empty or full.
                image.FillAmount = 0.3f + 0.04f * static_cast<float>(i - 60);
                if (i >= 72) {
                    image.Method = FillMethod::Radial360;
                    image.Size = {64, 64};
                }
            } else if (i < 95) {  // tinted and fading icons
                image = DrawCommand::MakeImage(Icons[1], at, {48, 48}, 1,
                                               i % 2 ? Color{1, 0.6f, 0.6f, 1} : Color{1, 1, 1, 0.5f});
            } else {  // a few turning
                image = DrawCommand::MakeImage(Icons[2], at, {80, 80}, 3);
                // Counting from 94 gives the four images 15, 30, 45 and 60, so none of them is
                // left unrotated.
                image.Rotation = 15.0f * static_cast<float>(i - 94);
            }
            list.Add(image);
        }
        TextSettings settings;
        settings.TextFont = LabelFont;
        settings.Size = 24;
        for (int i = 0; i < 30; ++i) {
            const Vector2 at{110.0f + static_cast<float>(i % 3) * 205,
                             40.0f + static_cast<float>(i / 3) * 108};
            list.Add(DrawCommand::MakeText(TextCache::Shared().Get(settings, Texts[static_cast<size_t>(i)]),
                                           at, {200, 40}, TextAnchor::MiddleCenter, Color::White(), 5));
        }
    }
};

void ReportShare(benchmark::State& state, double seconds) {
    // The total is turned into frames' worth of time, and kAvgIterations divides it by the
    // iteration count: 100 iterations taking 0.4 s give 24 / 100 = 0.24, or 4 ms a frame.
    state.counters["share_of_60hz_frame"] =
        benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}

void BM_HeadlessFrame100Images30Labels(benchmark::State& state) {
    auto target = RenderSurface::Create();
    Screen screen;
    DrawList list;
    screen.Build(list);
    target->Render(list);  // lays out and renders the texts once
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.Build(list);
        target->Render(list);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ReportShare(state, seconds);
}
BENCHMARK(BM_HeadlessFrame100Images30Labels)->Unit(benchmark::kMillisecond);

// A score label whose number changes every frame: layout and glyph rendering of a new text.
void BM_ChangingScoreLabel(benchmark::State& state) {
    TextCache cache;
    TextSettings settings;
    settings.TextFont = Font::ForLanguage(TextLanguage::English);
    settings.Size = 40;
    int score = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The score grows before each lookup (17, 34, 51), so this run's own cache has not seen
        // the text before. No surface draws the label here, so Rasterize is called directly to
        // include the glyph work.
        auto layout = cache.Get(settings, std::to_string(score += 17));
        layout->Rasterize();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ReportShare(state, seconds);
}
BENCHMARK(BM_ChangingScoreLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
