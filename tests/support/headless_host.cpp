/*
 * Handles the host side of a run: Reboot resets it, NextInput feeds each step, and the queries
 * read the tree under `root` as a flat list of draw items. FindText relies on that list running
 * from back to front. It estimates text sizes, so no font has to be measured to find where to tap.
 */
#include "support/headless_host.h"

#include <utf8/unchecked.h>

#include <algorithm>

namespace dolgaran {
namespace {

// Near enough to tap: Latin letters are about 0.6 of a square, and the rest fill one.
Point RoughSize(const DrawItem& item) {
  float squares = 0;
  for (auto next = item.text.begin(); next != item.text.end() && *next != '\n';) {
    // Steps over one whole code point, which needs valid UTF-8. "Aあ" at size 20 makes 1.6 squares,
    // so 32 wide and 28 high.
    squares += utf8::unchecked::next(next) < 0x80 ? 0.6F : 1;
  }
  return {squares * item.textSize, 1.4F * item.textSize};
}

}  // namespace

void HeadlessHost::Reboot() {
  view.DestroyChildren();
  advertLayer.DestroyChildren();
  // Destroys the old service, then builds the new one on the layer just emptied.
  ads.emplace(advertLayer, data);
  audio.StopMusic();
  input = {};
  device.hasQuit = false;
}

InputSnapshot HeadlessHost::NextInput() {
  device.Tick();
  InputSnapshot snapshot = input.TakeSnapshot();
  if (!device.isTextInputOn) snapshot.text = {};
  return snapshot;
}

std::vector<DrawItem> HeadlessHost::VisibleItems() const {
  std::vector<DrawItem> items;
  CollectDrawItems(root, items);
  return items;
}

std::vector<std::string> HeadlessHost::VisibleTexts() const {
  std::vector<std::string> texts;
  const DrawItem* last = nullptr;
  for (const std::vector<DrawItem> items = VisibleItems(); const DrawItem& item : items) {
    if (item.kbn != NodeKbn::Text) continue;
    // Compares with the copy just before, not with the first: copies at x = 100, 102 and 104 on
    // one height count as one text.
    const bool isOverOutline = last && last->text == item.text && std::abs(last->position.x - item.position.x) < 4 &&
                               std::abs(last->position.y - item.position.y) < 4;
    if (!isOverOutline) texts.push_back(item.text);
    last = &item;
  }
  return texts;
}

std::optional<Point> HeadlessHost::FindText(std::string_view text) const {
  const std::vector<DrawItem> items = VisibleItems();
  // Going backwards meets the front first. An exact match wins even from behind: "Option" is
  // chosen though "Options" lies over it.
  auto found = std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) { return item.text == text; });
  if (found == items.rend()) {
    found = std::find_if(items.rbegin(), items.rend(),
                         [&](const DrawItem& item) { return item.text.find(text) != std::string::npos; });
  }
  if (found == items.rend()) return std::nullopt;
  const Box box = found->Place(RoughSize(*found));
  return Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

bool HeadlessHost::ShowsPicture(std::string_view path) const {
  return std::ranges::any_of(VisibleItems(),
                             [&](const DrawItem& item) { return item.texture && item.texture->path == path; });
}

const Camera& HeadlessHost::Render() {
  // Built at the first Render and kept from then on, through Reboot too.
  if (!camera) camera.emplace(data);
  camera->Draw(root);
  return *camera;
}

}  // namespace dolgaran
