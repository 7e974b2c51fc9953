/*
 * Collects painting jobs and runs them on several threads, writing a PNG file for each. Add()
 * keeps only the jobs whose names pass the filters, PaintAll() shares them out through an atomic
 * counter, and TryToPaint() gives each job a canvas of its own and reports whether it worked.
 */
#include "painter/common/gallery.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

namespace dolgaran::painter {

Gallery::Gallery(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER [FILTER...]\n", argv[0]);
    std::exit(EXIT_FAILURE);
  }
  dataFolder = argv[1];
  filters.assign(argv + 2, argv + argc);
}

void Gallery::Add(std::string name, int width, int height, std::function<void(Canvas&)> paint) {
  const auto matches = [&](const std::string& filter) { return name.find(filter) != std::string::npos; };
  if (filters.empty() || std::ranges::any_of(filters, matches)) {
    pictures.push_back({std::move(name), width, height, std::move(paint)});
  }
}

int Gallery::PaintAll() {
  // Largest first, so that no core is left alone with a big one at the end.
  std::ranges::stable_sort(pictures, std::greater{},
                           [](const Picture& picture) { return picture.width * picture.height; });
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    // Each `next++` hands out an index once, so no two workers paint the same picture.
    for (std::size_t index = next++; index < pictures.size(); index = next++) {
      if (!TryToPaint(pictures[index])) failed = true;
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  // The threads use this function's locals by reference, so they must end before it returns.
  for (std::thread& worker : workers) worker.join();
  pictures.clear();
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

Canvas Gallery::Load(const std::string& name) const { return Canvas::Load(FileOf(name)); }

std::string Gallery::FileOf(const std::string& name) const { return dataFolder + '/' + name + ".png"; }

bool Gallery::TryToPaint(const Picture& picture) const {
  // An exception that left a thread would end the whole program. Caught here, it costs one picture
  // and the others go on.
  try {
    Canvas canvas(picture.width, picture.height);
    picture.paint(canvas);
    const std::filesystem::path file = FileOf(picture.name);
    std::filesystem::create_directories(file.parent_path());
    canvas.Save(file);
    return true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", picture.name.c_str(), error.what());
    return false;
  }
}

}  // namespace dolgaran::painter
