#pragma once

#include <functional>
#include <string>
#include <vector>

#include "painter/common/canvas.h"

namespace dolgaran::painter {

// The pictures that one painter program makes, and its command line: `painter DATA_FOLDER [FILTER...]` paints those
// whose names contain any of the filters, or all of them.
//
//   int main(int argc, char** argv) {
//     Gallery gallery(argc, argv);
//     gallery.Add("Image/icon", 256, 256, PaintIcon);
//     return gallery.PaintAll();
//   }
class Gallery {
 public:
  Gallery(int argc, char** argv);

  // `name` is the resource path, without ".png". `paint` runs on any thread, and throws to fail the build.
  void Add(std::string name, int width, int height, std::function<void(Canvas&)> paint);
  // Paints and saves what has been added since the last call, on all cores. Returns the program's exit code.
  int PaintAll();
  // A picture that an earlier PaintAll(), or an earlier painter, has saved.
  Canvas Load(const std::string& name) const;

 private:
  struct Picture {
    std::string name;
    int width;
    int height;
    std::function<void(Canvas&)> paint;
  };

  std::string FileOf(const std::string& name) const;
  bool TryToPaint(const Picture& picture) const;

  std::string dataFolder;
  std::vector<std::string> filters;
  std::vector<Picture> pictures;
};

}  // namespace dolgaran::painter
