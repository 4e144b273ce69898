/*
 * Gives UI tests a run, a root object and short ways to build widgets and send input. Buttons made
 * here write to one shared string, which Heard hands over and empties. Input goes through the
 * queue and is followed by a frame, so its effects can be checked as soon as the call returns.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "support/test_run.h"

namespace hn {

/// A run with an empty UI on a screen where a pixel is a UI unit. Points count from the screen's centre.
class UiTest : public testing::Test {
protected:
  // Widgets are placed under this component, so it must be there before a test adds any.
  UiTest() { root.Add<UiRoot>(); }

  template <class T = Widget>
  static T& Add(Object& parent, std::string name, Vec2 place = Vec2(0), Vec2 size = Vec2(200, 100)) {
    T& widget = parent.AddChild(std::move(name), Vec3(place, 0)).Add<T>();
    widget.size = size;
    return widget;
  }

  /// It writes what happens to it into `heard`.
  Button& AddButton(Object& parent, const std::string& name, Vec2 place = Vec2(0)) {
    auto& button = Add(parent, name, place).Owner().Add<Button>();
    // The name is captured by value because the argument may be gone by the time the button is
    // used.
    button.onPress.Subscribe([this, name] { heard += "+" + name; });
    button.onRelease.Subscribe([this, name] { heard += "-" + name; });
    button.onClick.Subscribe([this, name] { heard += "!" + name; });
    return button;
  }

  Object& AddModal() {
    auto& panel = Add<Panel>(root, "Modal", Vec2(0), UiRoot::kDesignSize);
    panel.modal = true;
    return panel.Owner();
  }

  /// 400 high, with ten buttons "0" to "9" of 100 each.
  ScrollView& AddList() {
    auto& view = Add<ScrollView>(root, "List", Vec2(0), {200, 400});
    auto& grid = Add<Grid>(view.Owner(), "Items");
    grid.columns = 1;
    for (int i = 0; i < 10; ++i) AddButton(grid.Owner(), std::to_string(i));
    // The grid places its children during a frame; after it, button i stands at 150 - 100 * i.
    run.Frames();
    return view;
  }

  void Send(const InputEvent& event) {
    Input().Push(event);
    run.Frames();
  }
  // Touch events count from the screen's corner, so half the design size is added to the point.
  void Finger(int id, TouchPhase phase, Vec2 point) { Send(TouchEvent{id, phase, point + UiRoot::kDesignSize / 2.f}); }
  void Tap(Vec2 point) {
    Finger(0, TouchPhase::Began, point);
    Finger(0, TouchPhase::Ended, point);
  }
  void Press(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
  }
  std::string Heard() { return std::exchange(heard, ""); }
  static Vec2 CentreOf(const Object& object) { return PlacementOf(object)->Centre() - Vec2(App().display.size) / 2.f; }

  // Declared before the run so that it outlives the buttons that write to it.
  std::string heard;
  TestRun run{{.display = {.size = {1920, 1080}}}};
  // Needs the run above it, whose application holds the scenes.
  Object& root = Scenes().CreateObject("Root");
};

}  // namespace hn
