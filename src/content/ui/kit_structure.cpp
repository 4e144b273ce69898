/*
 * Builds the frames that the rest of a screen goes into: the UI root, full-size layers, headers,
 * titled windows, grids and scrolling lists. Layers are modal panels that fill their parent, and
 * Popup puts a titled window on one and hands back the parts a caller fills in. Root also sets up
 * the focus ring and input actions shared through Ui(). Placement follows the setters of Node,
 * where a later Size undoes an earlier Fill, so the order in a chain counts.
 */
#include "content/ui/kit.h"
#include "engine/input/input_action.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_system.h"
#include "forklift/hn_input_actions.h"

namespace hn::kit {
namespace {

// Shrinks a group in a narrow parent so that its contents can still be laid out at the design
// width.
class KeepsDesignWidth : public Component {
public:
  void OnLateUpdate() override {
    const Vec2 room = SizeOf(*Owner().Parent());
    // At three quarters of the design width the scale is 0.75 and the size becomes room / 0.75:
    // the full design width, and a height a third larger than the room. Scaled down, that covers
    // the room exactly. A wider parent keeps scale 1 and simply gives the group more room.
    const float scale = std::min(1.f, room.x / UiRoot::kDesignSize.x);
    Widget& widget = *Owner().Get<Widget>();
    // Group leaves both stretches set, and the size computed below is meant to replace them.
    widget.stretchX.reset();
    widget.stretchY.reset();
    widget.size = room / scale;
    if (Owner().LocalScale().x != scale) Owner().SetLocalScale(Vec3(scale, scale, 1));
  }
};

constexpr float kRibbonHeight = 116;
constexpr float kPopupPadding = 48;
/// Between a list's edges and its entries: room for their shadows, badges and the focus ring.
constexpr float kListPadding = 28;
constexpr float kScrollBarWidth = 10;

// Row passes 0 columns for a single line, Column passes 1.
Node AddGrid(Node parent, std::string name, int columns, float gap) {
  Object& object = parent->AddChild(std::move(name));
  auto& grid = object.Add<Grid>();
  grid.columns = columns;
  grid.gap = Vec2(gap);
  return object;
}

Node ModalLayer(Node parent, std::string name) {
  Object& object = parent->AddChild(std::move(name));
  object.Add<Panel>().modal = true;
  return Node(object).Fill();
}

ListParts List(Node parent, std::string name, bool horizontal, int columns, float gap) {
  Node view = parent->AddChild(std::move(name));
  auto& scrollView = view->Add<ScrollView>();
  scrollView.horizontal = horizontal;
  scrollView.padding = kListPadding;
  // Entries belong in this grid, not in the view, which also holds the scroll bar.
  Node items = AddGrid(view.Fill(), "Items", columns, gap).Align(kLeft);

  Node bar = Surface(view, "ScrollBar", kWhite.WithAlpha(0.1f), {.radius = theme::kRound}).Size(kScrollBarWidth);
  Node thumb = Surface(bar, "Thumb", theme::kMuted, {.radius = theme::kRound}).Size(kScrollBarWidth);
  bar.Get<Widget>().pinned = true;
  auto& scrollBar = bar->Add<ScrollBar>();
  scrollBar.view = scrollView;
  scrollBar.thumb = thumb;
  // Comes after Add<ScrollBar>, since NoFocus gives a Button to an object that has no control yet.
  bar.NoFocus();
  if (horizontal) {
    // The bar is a square of 10 until one axis is stretched; the other keeps its thickness.
    bar.At(kBottom, 0, 2).FillX(kListPadding, kListPadding);
  } else {
    items.At(kTop, 0, -kListPadding);
    bar.At(kRight, -2, 0).FillY(kListPadding, kListPadding);
  }
  return {view, items, bar};
}

}  // namespace

Node Root(Node object, int depth) {
  object->Add<UiRoot>().depth = depth;
  UiSystem& ui = Ui();
  ui.focus.ring = {kWhite, theme::kBlue.WithAlpha(0.85f)};
  // The actions are shared, so a second root finds them set and does not create or enable another
  // set.
  if (!ui.keys.actions) {
    const auto actions = std::make_shared<HN_InputActions>();
    actions->Enable();
    // The pointer leads to the asset but shares ownership of the whole HN_InputActions, which
    // therefore lives as long as the asset is in use.
    ui.keys.actions = {actions, &actions->asset()};
  }
  return object;
}

Node Group(Node parent, std::string name) { return Node(parent->AddChild(std::move(name))).Fill(); }

void KeepDesignWidth(Node group) { group->Add<KeepsDesignWidth>(); }

Node Screen(Node parent, std::string name) {
  Node screen = ModalLayer(parent, std::move(name));
  // Added first, so whatever the caller adds to the screen comes after it among the children.
  Backdrop(screen);
  return screen;
}

Node Backdrop(Node parent) {
  return Image(parent, "Backdrop", Picture::File("art/ui/backdrop.png"), Sprite::Fit::kCover);
}

Node Modal(Node parent, std::string name, Color scrim) {
  Node layer = ModalLayer(parent, std::move(name));
  // A fully transparent colour adds no scrim object at all.
  if (scrim.a > 0) Surface(layer, "Scrim", scrim).FadeIn();
  return layer;
}

Node Body(Node screen) {
  return Group(screen, "Body").Fill(theme::kMargin, theme::kHeader, theme::kMargin, theme::kMargin).FadeIn();
}

HeaderParts Header(Node screen, Words title, std::string backButtonName) {
  Node root = Group(screen, "Header").Size(0, theme::kHeader).FillX().At(kTop);
  Node back = IconButton(root, std::move(backButtonName), "arrow-left").Size(130, theme::kTouch);
  back.At(kLeft, theme::kMargin, 0).Bind("Cancel").FocusFirst(-1);
  PadHint(back, "B");
  Node text = Text(root, std::move(title), theme::kTitle).Named("Title").Size(760, 100).Align(kLeft);
  // The title starts 36 past the right edge of the back button, which is 130 wide. SlideIn records
  // the position as its end point, so it has to follow At.
  text.At(kLeft, theme::kMargin + 130 + 36, 4).SlideIn(60, 0).FadeIn();
  return {root, back, text};
}

PopupParts Popup(Node parent, std::string name, Words title, Vec2 size, Color accent) {
  // The layer starts inactive; the caller shows it through `root`, and that is when the window's
  // entrance plays.
  Node root = Modal(parent, std::move(name)).Hidden();
  PopupParts parts = TitledWindow(root, "Window", std::move(title), size, accent);
  // TitledWindow reports the window as the root. The layer takes its place here, so that showing
  // or hiding the root includes the scrim.
  parts.root = root;
  return parts;
}

PopupParts TitledWindow(Node parent, std::string name, Words title, Vec2 size, Color accent) {
  Node window = Plate(parent, std::move(name)).Size(size.x, size.y).At(0, -kRibbonHeight / 6).PopIn();
  window.Border(theme::kSlate, 5);
  // The banner is 360 narrower than the window and at most 860: a window of 1000 gets 640, one of
  // 1300 gets 860. Being 108 high and centred 14 above the top edge, it reaches 40 down into the
  // window, and the body's top margin of 58 plus the gap clears it.
  Node banner = Group(window, "Banner").Size(std::min(size.x - 360, 860.f), kRibbonHeight - 8).On(kTop, 0, 14);
  for (const float side : {-1.f, 1.f}) {
    Node tail = Image(banner, "Tail", Picture::File("art/ui/ribbon_tail.png")).Tint(accent).Size(120, 96);
    // The picture serves both ends: the left one keeps scale 1 and the right one is mirrored with
    // -1.
    tail.On({side, -1}, side * 16, 22)->SetLocalScale({-side, 1, 1});
  }
  Node ribbon = Surface(banner, "Ribbon", accent, theme::kRibbonShape);
  Node text = Text(ribbon, std::move(title), theme::kTitle).Named("Title").FontSize(54).Fill(32, 8, 32, 8);
  text.Tint(theme::InkOn(accent));
  // Height of the button row, its distance from the bottom edge, and a gap to the body above it.
  const float buttonsTop = theme::kButtonSize.y + kPopupPadding + theme::kGap;
  Node body = Group(window, "Body").Fill(kPopupPadding, kRibbonHeight / 2 + theme::kGap, kPopupPadding, buttonsTop);
  Node buttons = Row(window, "Buttons", 32).At(kBottom, 0, kPopupPadding);
  return {window, window, text, body, buttons};
}

Node CloseButton(Node window, std::string name) {
  Node button = IconButton(window, std::move(name), "close", theme::kRed).Radius(theme::kRound);
  PadHint(button, "B");
  return button.On(kTopRight, -20, -20).Bind("Cancel").FocusFirst(-1);
}

Node Row(Node parent, std::string name, float gap) { return AddGrid(parent, std::move(name), 0, gap); }

Node Column(Node parent, std::string name, float gap) { return AddGrid(parent, std::move(name), 1, gap); }

Node Tiles(Node parent, std::string name, int columns, float gap) {
  return AddGrid(parent, std::move(name), columns, gap);
}

ListParts VerticalList(Node parent, std::string name, int columns, float gap) {
  return List(parent, std::move(name), false, columns, gap);
}

ListParts HorizontalList(Node parent, std::string name, float gap) {
  return List(parent, std::move(name), true, 0, gap);
}

}  // namespace hn::kit
