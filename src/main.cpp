#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppOptions.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/EaseAction.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateBy.h"
#include "engine/core/actions/Sequence.h"

namespace {

// A small engine scene shown until the system's own start-up takes over: a backdrop, a
// banner and a square that turns and slides, so a run (or a screenshot) shows the engine
// draws, transforms and animates.
std::unique_ptr<eng::Node> makeSmokeScene(eng::Director& director) {
  const eng::Size vs = director.getVisibleSize();
  auto scene = std::make_unique<eng::Node>();
  scene->setAnchorPoint(eng::Vec2{0.f, 0.f});
  scene->setContentSize(vs);
  scene->addChild(std::make_unique<eng::LayerColor>(eng::Color4B{24, 80, 48, 255}, vs.width, vs.height), -1);
  auto& banner = scene->addChild(std::make_unique<eng::LayerColor>(eng::Color4B{200, 40, 40, 255}, vs.width, vs.height * 0.2f));
  banner.setPosition(0.f, vs.height * 0.8f);
  auto& square = scene->addChild(std::make_unique<eng::LayerColor>(eng::Color4B{240, 220, 120, 255}, 160.f, 160.f));
  square.setAnchorPoint(eng::Vec2{0.5f, 0.5f});
  square.setPosition(vs.width * 0.3f, vs.height * 0.4f);
  square.runAction(std::make_unique<eng::RepeatForever>(std::make_unique<eng::RotateBy>(4.f, 360.f)));
  square.runAction(std::make_unique<eng::RepeatForever>(eng::Sequence::create(
      std::make_unique<eng::EaseAction>(std::make_unique<eng::MoveBy>(2.f, eng::Vec2{vs.width * 0.4f, 0.f}),
                                        eng::Ease::SineInOut),
      std::make_unique<eng::EaseAction>(std::make_unique<eng::MoveBy>(2.f, eng::Vec2{-vs.width * 0.4f, 0.f}),
                                        eng::Ease::SineInOut))));
  return scene;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 0 ? argv[0] : "phz";
  std::string error;
  const auto options = eng::AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(), eng::AppOptions::usage(program).c_str());
    return 2;
  }
  bool restart = false;
  try {
    eng::Director director(options->director);
    director.runWithScene(makeSmokeScene(director));
    director.mainLoop(options->frames);
    if (!options->screenshot.empty() && !director.saveScreenshot(options->screenshot)) return 1;
    restart = director.isRestartRequested();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    return 1;
  }
  if (restart) {
    // The same program with the same arguments, started without a shell.
    execv("/proc/self/exe", argv);
    std::perror("restart");
    return 1;
  }
  return 0;
}
