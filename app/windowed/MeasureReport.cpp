/*
 * Measures the scene through its main camera, collects the figures in one ordered JSON object and
 * writes that to the given file.
 */
#include "app/windowed/MeasureReport.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenMeasure.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

void WriteMeasureReport(const std::filesystem::path& file, Scene& scene, const GameObject* rider,
                        const Font& regular, const Font& bold) {
    nlohmann::ordered_json report;
    const RenderWorld& world = scene.System<RenderWorld>();
    const Camera* camera = Camera::Main(world);
    // Checked before the file is opened, so a scene without a camera leaves an existing report
    // untouched.
    if (!camera) throw std::runtime_error(file.string() + ": nothing to measure, the scene has no camera");
    report["screenWidth"] = camera->PixelWidth();
    report["screenHeight"] = camera->PixelHeight();
    // Without a rider, or without projected bounds for one, the three rider keys are left out
    // instead of written as zero.
    if (rider)
        if (const auto box = screen_measure::ProjectedBounds(*rider, *camera)) {
            report["riderWidth"] = box->Size().x;
            report["riderHeight"] = box->Size().y;
            // A rider 270 pixels wide on a 1080 pixel screen gives 0.25.
            report["riderWidthShare"] = box->Size().x / static_cast<float>(camera->PixelWidth());
        }
    if (const auto text =
            screen_measure::SmallestText(world, &scene.System<EventSystem>(), *camera, regular, bold)) {
        report["smallestText"] = text->text;
        report["smallestCapHeight"] = text->capHeightPixels;
    }
    std::ofstream out(file, std::ios::binary);
    out << report.dump(2) << '\n';
    // The stream does not throw by default; a failed opening also makes the write fail, so one
    // check covers both.
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}
