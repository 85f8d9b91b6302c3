/*
 * Builds a scene of shapes, texts and two buttons under one group and keeps it going through
 * callbacks. The constructor makes the group first, because the text and button helpers insert
 * into it. A timer turns the spinner, and the button actions change texts through the members that
 * hold them. The destructor takes the group out of its tree.
 */
#include "platform/backend/demo_scene.hpp"

#include <functional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/display/touch_event.hpp"

namespace glyphtale::platform {

namespace {

constexpr Color kInk = Color::bytes(60, 44, 30);
constexpr Color kButton = Color::bytes(232, 140, 48);

class DemoScene : public Scene {
 public:
  explicit DemoScene(Engine& engine) : engine_(engine) {
    Runtime& rt = engine.runtime();
    const double w = rt.stage().contentWidth();
    const double h = rt.stage().contentHeight();
    group_ = rt.root()->insert(Group::create());

    auto back = group_->insert(Rect::create(w, h));
    back->setPosition(w / 2, h / 2);
    back->setFillColor(Color::bytes(252, 243, 226));

    text("Glyphtale", 40, w / 2, 70);
    text("engine demo", 16, w / 2, 108);
    text("\xF0\x9F\x94\xA5 \xF0\x9F\x9A\x92 \xF0\x9F\x8C\xBB", 36, w / 2,
         170);  // fire, truck, sunflower

    spinner_ = group_->insert(RoundedRect::create(50, 50, 10));
    spinner_->setPosition(w / 2, 250);
    spinner_->setFillColor(Color::bytes(90, 160, 110));
    // 1000 / 60 is about 16.7 ms, and each call adds 2.0 to the rotation the spinner has by then.
    rt.timers().after(1000.0 / 60.0, [this] { spinner_->setRotation(spinner_->rotation() + 2.0); },
                      {.iterations = 0, .owner = spinner_});

    counter_ = text("Taps: 0", 22, w / 2, 330);
    button("Tap me", w / 2, 390, [this] {
      ++taps_;
      counter_->setText("Taps: " + std::to_string(taps_));
      engine_.audio().play("sound/pop_effect.mp3");
    });
    // Starts empty; the callback of the alert below fills it in with the index of the result.
    status_ = text("", 16, w / 2, 520);
    button("Alert", w / 2, 460, [this] {
      engine_.alerts().show("Glyphtale", "An alert from the engine.", {"OK", "Cancel"},
                            [this](const AlertResult& r) {
                              status_->setText("Alert: button " + std::to_string(r.index));
                            });
    });
  }
  ~DemoScene() override {
    if (group_) group_->removeSelf();
  }

 private:
  std::shared_ptr<Text> text(const std::string& s, double size, double x, double y) {
    auto t = group_->insert(
        Text::create(engine_.runtime().textMeasurer(), {.text = s, .size = size, .color = kInk}));
    t->setPosition(x, y);
    return t;
  }

  // Plate and caption are separate objects at the same position, so the touch handler has to move
  // both.
  void button(const std::string& label, double x, double y, std::function<void()> action) {
    auto plate = group_->insert(RoundedRect::create(180, 48, 14));
    plate->setPosition(x, y);
    plate->setFillColor(kButton);
    auto caption = text(label, 22, x, y);
    caption->setFillColor(Color::gray(1.0));
    // Sinks a little while held, acts when released.
    std::weak_ptr<RoundedRect> weakPlate = plate;
    // The plate holds this handler, so a strong capture of the plate would form a cycle that keeps
    // it alive.
    plate->setTouchHandler([weakPlate, caption, y, action](TouchEvent& e) {
      auto p = weakPlate.lock();
      if (!p) return true;
      // Any phase but Began gives 0: with y 390 the press puts both at 392, and the next event of
      // another phase brings them back to 390.
      const double sink = e.phase == TouchPhase::Began ? 2.0 : 0.0;
      p->setY(y + sink);
      caption->setY(y + sink);
      // Runs after the button is back in place, and for no phase other than Ended.
      if (e.phase == TouchPhase::Ended) action();
      return true;
    });
  }

  Engine& engine_;
  std::shared_ptr<Group> group_;
  std::shared_ptr<RoundedRect> spinner_;
  std::shared_ptr<Text> counter_;
  std::shared_ptr<Text> status_;
  int taps_ = 0;
};

}  // namespace

std::unique_ptr<Scene> makeDemoScene(Engine& engine) {
  return std::make_unique<DemoScene>(engine);
}

}  // namespace glyphtale::platform
