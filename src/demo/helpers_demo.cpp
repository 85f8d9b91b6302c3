// A screen of the shared UI helpers, to see and press them: in a window, or headless with a
// script for screenshots (tools/helpers_screens).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_app.hpp"
#include "foundation/debug_alert.hpp"
#include "foundation/effects.hpp"
#include "foundation/language_menu.hpp"
#include "foundation/loader.hpp"
#include "foundation/menu_buttons.hpp"
#include "foundation/pop_buttons.hpp"
#include "foundation/sound_button.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/text_layout.hpp"
#include "foundation/touch_blockers.hpp"
#include "platform/backend/run_program.hpp"
#include "platform/display/image.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace glyphtale {
namespace {

using platform::Color;

// Shared by the title and the intro text, so a change here recolours both.
constexpr Color kInk = Color::bytes(70, 48, 30);

// The scene builds its whole screen in the constructor. After that it only reacts: the buttons
// call small handlers, which reach the shared services through app_.
class HelpersDemo : public platform::Scene {
 public:
  // app_ is built in the initialiser list because everything in the body draws on its ui context,
  // metrics or services.
  explicit HelpersDemo(platform::Engine& engine) : app_(demoAppConfig(engine, BuildKind::Test)) {
    const UiContext& ui = app_.ui;
    const ScreenMetrics& m = app_.metrics;
    screen_ = demoScreen(app_);

    auto sound = screen_->insert(createSoundButton(ui, {.ipadScale = 1}));
    sound->setPosition(10, 10);
    // The language button gets its place through its settings, 10 in from the right edge, while
    // the sound button is moved after it is inserted.
    screen_->insert(app_.language->createLanguageButton(
        {.xPos = m.sw - 10, .yPos = 12, .ipadScale = 1, .flagsonrow = 3}));

    // Kept as a member because two controls animate it later: the text button below the list and
    // the heart row inside it.
    title_ = screen_->insert(autoWrappedText(ui, {.text = "Glyphtale helpers",
                                                  .font = app_.options.headlineFont,
                                                  .size = 26,
                                                  .color = kInk}));
    title_->setPosition(m.cx, 96);
    auto intro = screen_->insert(autoWrappedText(
        ui, {.text = "Buttons sink when pressed and act when let go. Drag the list; "
                     "tap a button to see what it shows.",
             .font = app_.options.appFont,
             .size = 14,
             .color = kInk,
             .width = 270,
             .lineHeight = 18}));
    intro->setPosition(m.cx, 148);

    buildList();

    // The handlers on this screen capture this, so their buttons must not stay in use after the
    // scene. The destructor takes them down together with screen_.
    auto ok = screen_->insert(createButton(ui, {.txt = "Sparks",
                                                .txtSize = 52,
                                                .color = Color{},
                                                .bgcolor = Color::bytes(255, 150, 0),
                                                .func = [this] { sparks(); },
                                                .rePressable = true,
                                                .xWholeScaler = 0.4,
                                                .yWholeScaler = 0.4}));
    ok->setPosition(m.cx - 70, 468);
    auto later =
        screen_->insert(createTextButton(ui, {.txt = "Pop the title",
                                              .func = [this] { popEffect(app_.ui, title_); },
                                              .rePressable = true}));
    later->setPosition(m.cx + 70, 468);

    auto boxed = screen_->insert(wrappedBoxedText(ui, {.text = " Status lines are boxed capitals ",
                                                       .font = app_.options.appFont,
                                                       .size = 14,
                                                       .width = 250,
                                                       .lineHeight = 30}));
    boxed->setPosition(m.cx, 524);
  }

  ~HelpersDemo() override {
    // demoScreen hangs the group on the root of the engine's runtime, so dropping the pointer
    // alone would not take it off that root. Removing the group also takes its children along.
    // This body runs before the members are destroyed, so app_ still exists here.
    if (screen_) screen_->removeSelf();
  }

 private:
  // One list button as data. The action is a pointer to a member function, so the table can name
  // handlers without building a closure for each. Empty coins means a row without a coin amount
  // and without a ping.
  struct Row {
    std::string type;
    std::string caption;
    Color tint;
    std::optional<int> coins;
    void (HelpersDemo::*action)();
  };

  void buildList() {
    const ScreenMetrics& m = app_.metrics;
    // The list must exist before the loop, since each button is inserted into its content and is
    // also handed the list as scrollParent.
    list_ = screen_->insert(platform::ScrollView::create(
        app_.runtime, {.left = 0, .top = 186, .width = m.sw, .height = 240}));
    const std::vector<Row> rows{
        {"play", app_.lang.get("main_btn_play"), Color::bytes(255, 255, 255), std::nullopt,
         &HelpersDemo::busy},
        {"shop", "Get hints", Color::bytes(10, 225, 100), 5, &HelpersDemo::toast},
        {"settings", "Block touches 2 s", Color::bytes(250, 80, 0), std::nullopt,
         &HelpersDemo::block},
        {"trophy", "Debug alert", Color::bytes(255, 140, 140), std::nullopt, &HelpersDemo::alert},
        {"heart", "Pop the title", Color::bytes(200, 200, 200), std::nullopt,
         &HelpersDemo::popTitle},
    };
    // Rows are placed 78 apart from 40, which gives 40, 118, 196, 274 and 352. The view is 240
    // high, so the last two positions start beyond it and give the list something to scroll.
    double y = 40;
    for (const Row& row : rows) {
      auto btn = list_->content()->insert(
          createNiceBtn(app_.ui, {.type = row.type,
                                  .fillColor = row.tint,
                                  .txt = row.caption,
                                  .func = [this, action = row.action] { (this->*action)(); },
                                  .scrollParent = list_,
                                  .coinsamount = row.coins}));
      btn->setPosition(m.cx, y);
      // Only the shop row has coins, so it alone gets a ping, showing the same 5. The ping is a
      // child of the button, so its offset is relative to the button and it scrolls along with it.
      if (row.coins) {
        auto ping = btn->insert(createPingCirlce(app_.ui, *row.coins));
        ping->setPosition(128, -28);
      }
      y += 78;
    }
  }

  // Nothing here hides the loader again: its end is left to a touch or to the time passed in.
  void busy() {
    app_.loader->show({.text = "Waiting for a video", .hideOnTouch = true, .time = 3000});
  }
  void toast() { app_.statusToast->showStatus("You got 5 reveal hints! Use them well."); }
  void block() {
    app_.touch->deactivate();
    // The timer is what turns touches back on, so it has to be started with every deactivate. Its
    // 2000 ms match the "2 s" in the row's caption; change both together.
    app_.runtime.timers().after(2000, [this] { app_.touch->activate(); });
  }
  void alert() { debugAlert(app_.alerts, "Everything is fine."); }
  void popTitle() { popEffect(app_.ui, title_); }
  void sparks() {
    // The burst uses the same coordinates as the Sparks button in the constructor, cx - 70 and
    // 468. If the button moves, these must move too.
    screen_->insert(createSparkePop(app_.ui, {.w = 120,
                                              .h = 80,
                                              .amount = 24,
                                              .time = 400,
                                              .x = app_.metrics.cx - 70,
                                              .y = 468,
                                              .color = Color::bytes(255, 200, 60),
                                              .size = 18}));
  }

  // Declared first, so it is constructed before the display pointers below and destroyed after
  // them.
  App app_;
  std::shared_ptr<platform::Group> screen_;
  std::shared_ptr<platform::Group> title_;
  std::shared_ptr<platform::ScrollView> list_;
};

}  // namespace
}  // namespace glyphtale

int main(int argc, char** argv) {
  // The scene needs a running engine, so runProgram receives a factory to call with one instead of
  // a finished scene.
  return glyphtale::platform::runProgram("glyphtale_helpers_demo", argc, argv, [](auto& engine) {
    return std::make_unique<glyphtale::HelpersDemo>(engine);
  });
}
