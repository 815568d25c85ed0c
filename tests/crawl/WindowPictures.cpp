/*
 * Builds a hook that draws the scene at each visited window and saves it as a numbered PNG in the
 * folder the environment names, reporting a failed write on the console and carrying on.
 */
#include "tests/crawl/WindowPictures.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"
#include "render/ScreenShot.h"

namespace crawl {
namespace {

std::string PictureFileName(const VisitedWindow& visit, int number) {
  std::string name = visit.area + "-" + std::to_string(number) + "-" + visit.window;
  for (char& c : name) {
    // The cast matters because isalnum is undefined for negative values, which the bytes of
    // non-ASCII names can be where char is signed.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  }
  return name + ".png";
}

}  // namespace

std::function<void(const VisitedWindow&)> WindowPicturesFromEnvironment() {
  const char* folder = std::getenv("HAMSTER_CRAWL_PICTURES");
  if (folder == nullptr || *folder == '\0') return {};
  struct Pictures {
    std::filesystem::path folder;
    render::Canvas canvas{app::GameSession::kScreenWidth, app::GameSession::kScreenHeight};
    render::SceneRenderer renderer;
    std::map<std::string, int> counts;  // windows pictured per area
  };
  // Copies of the returned function share this one state, so the canvas is made once and the
  // numbering runs on across them.
  auto pictures = std::make_shared<Pictures>();
  pictures->folder = folder;
  std::filesystem::create_directories(pictures->folder);
  return [pictures](const VisitedWindow& visit) {
    pictures->renderer.Draw(pictures->canvas);
    // A new area starts at 0 and is raised before use, so its first picture is number 1.
    const std::filesystem::path file = pictures->folder / PictureFileName(visit, ++pictures->counts[visit.area]);
    std::string error;
    if (!render::WritePng(pictures->canvas.image(), file.string(), 1, error)) {
      std::cout << "crawl " << visit.area << ": no picture of " << visit.window << ": " << error << "\n";
    }
  };
}

}  // namespace crawl
