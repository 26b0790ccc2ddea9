/*
 * Turns a fixed list of sounds and textures into files and then lists them in index.json. The plan
 * pairs a resource path with a deferred job, so painting and synthesis happen only when a worker
 * calls it. Generation loads the font, creates the folders, runs the jobs in parallel and gathers
 * the outcomes on the calling thread. The index comes last, once every job has succeeded, so it
 * never lists an asset that failed in that run.
 */
#include "tools/assetgen/lib/AssetGenerator.hpp"

#include "tools/assetgen/lib/BallPainter.hpp"
#include "tools/assetgen/lib/FontRasterizer.hpp"
#include "tools/assetgen/lib/GoalIconPainter.hpp"
#include "tools/assetgen/lib/KitPainter.hpp"
#include "tools/assetgen/lib/NumberPainter.hpp"
#include "tools/assetgen/lib/SoundLibrary.hpp"
#include "tools/assetgen/lib/StadiumPainter.hpp"
#include "tools/assetgen/lib/WavWriter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>

namespace assetgen {

namespace {

// Both ends are included, which gives 20 number decals.
constexpr int firstShirtNumber = 2;
constexpr int lastShirtNumber = 21;

// One asset to make: its resource path, extension, kind and a job that writes it to a file.
struct Job {
    std::string path;
    std::string extension;
    std::string kind;
    // Returns false when the file could not be written; the generator turns that into an error
    // naming the file.
    std::function<bool(const std::filesystem::path&)> write;
};

// Number jobs keep a reference to the font and uniform jobs one to their kit, so both must outlive
// the returned jobs.
std::vector<Job> plan(const FontRasterizer& font) {
    std::vector<Job> jobs;
    auto texture = [&](std::string path, std::function<Image()> paint) {
        jobs.push_back({std::move(path), ".png", "texture",
                        [paint](const std::filesystem::path& f) { return paint().savePng(f); }});
    };
    for (const SoundLibrary::Entry& e : SoundLibrary::catalogue()) {
        jobs.push_back({e.path, ".wav", "sound",
                        [make = e.make](const std::filesystem::path& f) { return WavWriter::write(f, make()); }});
    }
    for (const Kit& kit : KitPainter::kits()) {
        texture("Uniform/UniformFootball_" + kit.country, [&kit] { return KitPainter::paint(kit); });
    }
    for (int n = firstShirtNumber; n <= lastShirtNumber; ++n) {
        // The number is captured by value because the loop variable changes before the job runs.
        texture("Numbers/number" + std::to_string(n), [&font, n] { return NumberPainter::paint(font, n); });
    }
    texture("Ball/ball", &BallPainter::texture);
    texture("GoalIcon/center_normal", &GoalIconPainter::normalCentre);
    texture("GoalIcon/center_critical", &GoalIconPainter::criticalCentre);
    texture("Pitch/grass", &StadiumPainter::grass);
    texture("Pitch/line", &StadiumPainter::line);
    texture("Pitch/spot", &StadiumPainter::spot);
    texture("Stadium/crowd", &StadiumPainter::crowd);
    texture("Stadium/boards", &StadiumPainter::boards);
    texture("Goal/net", &StadiumPainter::net);
    return jobs;
}

} // namespace

AssetGenerator::AssetGenerator(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {}

AssetGenerator::Result AssetGenerator::generate(const std::filesystem::path& outDir) const {
    Result result;
    const std::optional<FontRasterizer> font = FontRasterizer::load(fontFile_);
    if (!font) {
        result.error = "cannot read the font " + fontFile_.string();
        return result;
    }
    const std::vector<Job> jobs = plan(*font);
    for (const Job& job : jobs) {
        std::error_code ec;
        const std::filesystem::path file = outDir / (job.path + job.extension);
        // Folders are made before the workers start, so the jobs only have to write files. A
        // folder that already exists is not an error.
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            result.error = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
            return result;
        }
    }
    // The assets are independent, and the crowd and music take most of the time: make them side by
    // side on as many workers as there are cores.
    std::vector<char> written(jobs.size(), 0);
    std::atomic<std::size_t> next = 0;
    {
        // Leaving this block destroys the jthreads, which joins them, so the results below are
        // read only after all jobs have finished.
        std::vector<std::jthread> workers;
        // The core count may be reported as 0, hence the minimum of one worker.
        for (unsigned w = 0; w < std::max(1u, std::thread::hardware_concurrency()); ++w) {
            workers.emplace_back([&] {
                // The atomic increment hands each index to one worker only. Each worker stops at
                // its first index past the end.
                for (std::size_t i = next++; i < jobs.size(); i = next++)
                    written[i] = jobs[i].write(outDir / (jobs[i].path + jobs[i].extension));
            });
        }
    }
    // Walking the jobs in plan order keeps the index order independent of which worker finished
    // first. Only the first failure is reported.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string file = jobs[i].path + jobs[i].extension;
        if (written[i] != 0) {
            result.written.push_back({jobs[i].path, file, jobs[i].kind});
        } else if (result.ok()) {
            result.error = "cannot write " + (outDir / file).string();
        }
    }
    if (!result.ok()) return result;

    nlohmann::json index;
    index["assets"] = nlohmann::json::array();
    for (const GeneratedAsset& a : result.written)
        index["assets"].push_back({{"path", a.path}, {"file", a.file}, {"kind", a.kind}});
    const std::filesystem::path indexFile = outDir / "index.json";
    std::ofstream stream(indexFile, std::ios::trunc);
    stream << index.dump(2) << '\n';
    if (!stream) result.error = "cannot write " + indexFile.string();
    return result;
}

} // namespace assetgen
