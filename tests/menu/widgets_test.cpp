/*
 * Builds menu widgets in small scenes, steps time with a TestRun and reads back positions, sizes,
 * colours, texts and alphas. Most tests share one fixture that supplies a running engine and a UI
 * root, and the list tests fill that root with ten cards. Screen fitting and thumbnail outlines
 * set up their own run, the latter with an offscreen window and a renderer as well. The turntable
 * has its own fixture, which turns a bare object through the rotator and reads its angle. Input
 * goes in as pushed events or direct calls, and time must pass before a result is read, since the
 * widgets work over frames.
 */
#include <gtest/gtest.h>

#include "content/figures/tile_pictures.h"
#include "content/menu/item_tile.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_system.h"
#include "forklift/hn_input_actions.h"
#include "menu/display/forklift_rotator.h"
#include "menu/widgets/grid_slide_in.h"
#include "menu/widgets/list_helpers.h"
#include "menu/widgets/picture_effects.h"
#include "menu/widgets/screen_fit.h"
#include "player/player_data_manager.h"
#include "support/test_run.h"

namespace hn {
namespace {

class MenuWidgetsTest : public testing::Test {
protected:
  /// Ten cards of 300 in a centring list.
  kit::ListParts AddList() {
    // The panel restriction is switched off so that the centring and the component under test
    // decide where the list comes to rest. Two frames pass before the list is handed out, so a
    // test starts from one that has already been updated.
    const kit::ListParts list = kit::HorizontalList(root, "List", 0);
    list.view.Get<ScrollView>().restrictWithinPanel = false;
    list.items->Add<CenterOnChild>();
    for (int card = 0; card < 10; ++card) kit::CardButton(list.items, std::to_string(card), Vec2(300));
    run.Frames(2);
    return list;
  }

  // Members are initialised in the order they are declared, so the run has to stay above the root,
  // whose initialiser already creates an object through Scenes().
  TestRun run;
  kit::Node root = kit::Root(Scenes().CreateObject("UI"));
};

// The pairs hold the card the list is sent to and the card it must end on. With cards 0 to 9 and
// two kept off at either end, the centre may rest on 2 to 7: 0 is moved to 2, 5 stays, and 9 is
// moved back to 7.
TEST_F(MenuWidgetsTest, ACentringListIsKeptOffItsTwoOuterChildren) {
  const kit::ListParts list = AddList();
  auto& clamp = list.items->Add<ClampCenterOnChild>();
  auto& view = list.view.Get<ScrollView>();
  for (const auto& [draggedTo, endsOn] : {std::pair(0, 2), {5, 5}, {9, 7}}) {
    // CenterOn stands in for a drag. The first run lets the list settle on the requested card
    // before Enforce looks at it, and the second lets the correction finish.
    list.items.Get<CenterOnChild>().CenterOn(list.items->Child(draggedTo));
    run.Run(2);
    clamp.Enforce();
    run.Run(2);
    EXPECT_NEAR(view.PositionInView(list.items->Child(endsOn)).x, 0, 1) << draggedTo;
  }
}

TEST_F(MenuWidgetsTest, AListFollowsTheFocusOfTheDevicesItIsSetFor) {
  const kit::ListParts list = AddList();
  auto& follow = list.view->Add<ScrollFollowHoveredHorizontal>();
  follow.contentRoot = list.items;
  const auto& view = list.view.Get<ScrollView>();
  // A card counts as centred when it is less than one unit from the middle of the view
  // horizontally.
  const auto centred = [&](int card) { return std::abs(view.PositionInView(list.items->Child(card)).x) < 1; };

  // By keys, with the default: neither the component nor the view's own reveal moves the list.
  Input().Push(KeyEvent{Key::Shift, true});
  Input().Push(KeyEvent{Key::Shift, false});
  const Vec2 before = view.Offset();
  Ui().focus.MoveTo(*list.items->Child(6).Get<Control>());
  run.Run(1);
  // The focus must really have arrived on card 6, otherwise an unmoved list would prove nothing.
  EXPECT_EQ(Ui().HoveredObject(), &list.items->Child(6));
  EXPECT_EQ(view.Offset(), before);

  // The focus is not moved again here: card 6 is already hovered, so the list has to catch up with
  // the current focus and not just with a change of it.
  follow.onlyWhenPadConnected = false;
  run.Run(1);
  EXPECT_TRUE(centred(6));

  // The flag is still off, so this covers a connected gamepad together with the setting that does
  // not ask for one.
  Input().Push(PadConnectionEvent{true});
  Ui().focus.MoveTo(*list.items->Child(3).Get<Control>());
  run.Run(1);
  EXPECT_TRUE(centred(3));
}

TEST_F(MenuWidgetsTest, TheGamepadsFocusSpringsAPlainListsItemToItsRow) {
  const kit::ListParts column = kit::VerticalList(root, "Column", 1, 0);
  column.view.Size(400, 600);
  for (int card = 0; card < 9; ++card) {
    kit::CardButton(column.items, std::to_string(card), Vec2(300))->Add<GamepadCenterOnHover>();
  }
  run.Frames(2);
  auto& down = column.view.Get<ScrollView>();
  // As in the shop, the list's own reveal of the focus is off.
  down.revealsFocus = false;
  // Two seconds give the spring time to come to rest before the offset is read.
  const auto hover = [&](Object& item) {
    Ui().focus.MoveTo(*item.Get<Control>());
    run.Run(2);
  };

  // By keys, the focus alone moves nothing.
  Input().Push(KeyEvent{Key::Shift, true});
  Input().Push(KeyEvent{Key::Shift, false});
  run.Frames(1);
  hover(column.items->Child(5));
  EXPECT_EQ(down.Offset(), Vec2(0)) << "only while a gamepad is connected";

  Input().Push(PadConnectionEvent{true});
  // Card 5 kept the focus from the keyboard part, so the focus goes to 6 and back to make it
  // arrive on 5 anew, now with a gamepad connected.
  hover(column.items->Child(6));
  hover(column.items->Child(5));
  EXPECT_NEAR(down.PositionInView(column.items->Child(5)).y, GamepadCenterOnHover::kRowY, 1);
  // Level with the middle of the grid, it is left where it is; leaving 5 springs to 5 again.
  const Vec2 before = down.Offset();
  hover(column.items->Child(4));
  EXPECT_EQ(down.Offset(), before);
}

TEST(ScreenFitTest, ANearlySquareScreenFitsTheWidthAndGivesTheListsTheirFixedHeight) {
  TestRun run;
  kit::Node root = kit::Root(Scenes().CreateObject("UI"));
  // The list is made inside the build callback but used after it, hence the optional.
  std::optional<kit::ListParts> made;
  Scenes().Build([&] {
    made = kit::VerticalList(root, "List", 1, 0);
    made->view.Fill(0, 100, 0, 300);
    root->Add<iPadUICorrections>()._scrollViewPanels = {made->view.Get<ScrollView>()};
  });
  const kit::ListParts& list = *made;
  const auto& view = list.view.Get<Widget>();
  const auto& ui = root.Get<UiRoot>();
  // 1024x768 and 1200x900 are both 4:3, about 1.33, and fit the width; 1920x1080 at 1.78 and
  // 2520x1080 at 2.33 fit the height. The order goes from narrow to wide and back, so the vertical
  // stretch must be restored after the first case and removed again for the last.
  for (const auto& [size, fitsWidth] : {std::pair(IVec2(1024, 768), true),
                                        {IVec2(1920, 1080), false},
                                        {IVec2(2520, 1080), false},
                                        {IVec2(1200, 900), true}}) {
    App().display.size = size;
    run.Frames(2);
    EXPECT_EQ(ui.fit, fitsWidth ? UiRoot::Fit::kWidth : UiRoot::Fit::kHeight) << size.x;
    EXPECT_EQ(view.stretchY.has_value(), !fitsWidth) << size.x;
    if (!fitsWidth) continue;
    EXPECT_EQ(view.size.y, iPadUICorrections::kClipHeight);
    // With margins of 100 and 300 the centre lies (300 - 100) / 2 = 100 from the middle, and
    // fixing the height must not shift it.
    EXPECT_EQ(list.view->LocalPosition().y, 100) << "the centre stays between the margins";
  }
}

TEST_F(MenuWidgetsTest, APictureInTheRoomKeepsInsideTheEdgeItIsSetTo) {
  App().display.size = {2520, 1080};
  for (const float yaw : {0.0f, 180.0f}) {
    for (const auto edge : {AnchorSpriteToScreen::Edge::kLeft, AnchorSpriteToScreen::Edge::kRight}) {
      Object& eye = Scenes().CreateObject("Camera");
      eye.SetRotation(Euler(0, yaw, 0));
      eye.SetTag("MainCamera");
      const Camera& camera = eye.Add<Camera>();
      Object& room = Scenes().CreateObject("Room");
      Object& rack = AddModel(room, "garage_rack");
      // Rotating the offset by the camera's own rotation puts the rack 12 units in front of it for
      // both yaws.
      rack.SetPosition(eye.Rotation() * Vec3(0, 0, 12));
      rack.Add<AnchorSpriteToScreen>().edge = edge;
      run.Frames(2);

      const bool left = edge == AnchorSpriteToScreen::Edge::kLeft;
      const Bounds bounds = rack.Get<MeshRenderer>()->WorldBounds();
      // The screen edge is taken at the rack's depth of 12, because the width of the view in world
      // units depends on the distance.
      const float edgeX = camera.ViewportToWorldPoint({left ? 0 : 1, 0.5f, 12}).x;
      // At a yaw of 180 the camera's left lies on the opposite side in world x, so the nearer of
      // the two sides of the bounds is measured instead of a fixed one.
      const float gap = std::min(std::abs(bounds.min.x - edgeX), std::abs(bounds.max.x - edgeX));
      EXPECT_NEAR(gap, 0.1f, 0.05f) << yaw;
      // The gap is an absolute distance and would also fit a picture just outside the edge. The
      // centre must therefore lie on screen too, in the half that belongs to the edge.
      const float across = camera.WorldToViewportPoint(bounds.Center()).x;
      EXPECT_TRUE(left ? across > 0 && across < 0.5f : across > 0.5f && across < 1) << yaw << " " << across;
      // Camera and room are removed and a frame is run, so the next case starts with its own
      // MainCamera and rack.
      eye.Destroy();
      room.Destroy();
      run.Frames(1);
    }
  }
}

TEST(ThumbnailOutlineTest, TheTilePicturesAreOutlinedAsTheirCamerasComponentSays) {
  // This test reads back drawn pixels, so it opens an offscreen window and makes a Renderer, which
  // the others in this file do without.
  const Window window({.size = {64, 64}, .offscreen = true});
  TestRun run;
  Renderer renderer;
  UISprites::Init(TilePictures());
  auto& outline = *Scenes().Find("ThumbnailCamera")->Get<ThumbnailOutline>();
  // The colour is changed after Init and before the texture is read, so the picture has to be
  // drawn with what the component holds by then.
  outline.outlineColor = {0, 1, 0};
  const Image picture = renderer.ReadTexture(UISprites::Get("Forklift_0_0").texture);
  const auto count = [&](auto test) { return std::ranges::count_if(picture.pixels, test); };
  // Only fully opaque pure green counts, which leaves out blended edge pixels. The second count
  // makes sure the background stays transparent and was not flooded with the outline colour.
  EXPECT_GT(count([](Rgba8 pixel) { return pixel == Rgba8{0, 255, 0, 255}; }), 500);
  EXPECT_GT(count([](Rgba8 pixel) { return pixel.a == 0; }), 10'000);
}

TEST_F(MenuWidgetsTest, AGridSlidesInOnceARunAndEndsInPlace) {
  const kit::ListParts list = AddList();
  auto& slide = root->Add<GridSlideIn>();
  slide.grid = list.items;
  slide.panel = list.view;
  const Object& last = list.items->Child(9);
  const Vec3 place = last.LocalPosition();

  // The first pass expects the last card still at the start offset after 0.2 seconds; the second
  // expects it in place at the same moment, because the slide has been used up. The panel must
  // become visible again in both passes, although it was hidden before each.
  for (const float offset : {slide.startOffsetX, 0.0f}) {
    slide.SetPanelInvisible();
    slide.Play();
    run.Run(0.2f);
    EXPECT_EQ(slide.panel->alpha, 1);
    EXPECT_EQ(last.LocalPosition().x, place.x + offset);
    run.Run(1);
    EXPECT_EQ(last.LocalPosition(), place);
    EXPECT_EQ(last.Get<Widget>()->alpha, 1);
  }
}

TEST_F(MenuWidgetsTest, ATileShowsItsItemAndComparesThePriceWithTheRightCurrency) {
  UISprites::Init(TilePictures());
  // The price of 1500 equals the cash exactly, which must count as affordable, while the letters
  // are one short. Paint is compared with cash and decals with letters, so mixing up the
  // currencies would turn both results round.
  Player().wallet.AddCash(1500);
  Player().wallet.AddLetters(1499);
  for (const auto& [type, affordable] :
       {std::pair(shopItem::ItemType::Paint, true), {shopItem::ItemType::Decal, false}}) {
    shopItem* tile = nullptr;
    // The init capture gives the lambda its own copy of the structured binding.
    Scenes().Build([&, type = type] { tile = &AddItemTile(root, type, 9, Rarity::Special).Get<shopItem>(); });
    tile->_price = 1500;
    tile->Unlock();
    EXPECT_EQ(tile->_priceLabel->Text(), "1,500");
    EXPECT_EQ(tile->_priceLabel->color, affordable ? tile->_priceCanBuyColor : tile->_priceCantBuyColor);
    EXPECT_EQ(tile->_nameLabel->Text(), Localize(affordable ? "Paint9NameLabel" : "Decal9NameLabel"));
    EXPECT_EQ(tile->_rarityLabel->Text(), Localize("OtherLabel"));
    tile->Buy();
    EXPECT_FALSE(tile->_priceLabel->Owner().IsActiveInHierarchy());
  }
}

TEST_F(MenuWidgetsTest, AnUpgradeBadgeLosesItsMaxedLookWhenTheTierFalls) {
  UISprites::Init(TilePictures());
  shopItem* tile = nullptr;
  Scenes().Build([&] { tile = &AddItemTile(root, shopItem::ItemType::Forklift, 3, Rarity::Rare).Get<shopItem>(); });
  // Maxed means both that the special background is on and that the ordinary one is off, so
  // showing the two together does not pass.
  const auto maxed = [&] { return tile->_levelBgMaxed->IsActive() && !tile->_levelBg->IsActive(); };

  tile->ShowLevelObject(5, true);
  EXPECT_TRUE(maxed());
  EXPECT_EQ(tile->_levelLabel->color, tile->_maxTierColor);

  // A cloud download brought back an older save.
  tile->ShowLevelObject(2, false);
  EXPECT_FALSE(maxed());
  EXPECT_TRUE(tile->_levelBg->IsActive());
  EXPECT_EQ(tile->_levelLabel->Text(), "2");
  EXPECT_EQ(tile->_levelLabel->color, tile->_levelColor);
  // If the two colours were equal, the colour checks above could not tell the looks apart.
  EXPECT_NE(tile->_levelColor, tile->_maxTierColor);
}

// One tile shows three prizes in turn, and each call has to undo what the previous one left: the
// double-colour background after the first, and the forklift's picture after the second.
TEST_F(MenuWidgetsTest, ARewardTileKeepsNothingOfItsLastPrize) {
  UISprites::Init(TilePictures());
  shopItem* tile = nullptr;
  Scenes().Build([&] { tile = &AddRewardTile(root, "Prize", shopItem::ItemType::Paint).Get<shopItem>(); });
  tile->ShowAsReward(RewardType::Paint, 9, Rarity::Epic);
  EXPECT_TRUE(tile->DoubleColorBg->Owner().IsActive());

  tile->ShowAsReward(RewardType::Forklift, 3, static_cast<Rarity>(5));
  EXPECT_FALSE(tile->DoubleColorBg->Owner().IsActive());
  EXPECT_EQ(tile->ItemImages[0]->picture, UISprites::Get("Forklift_3_0"));
  EXPECT_EQ(tile->_rarityLabel->Text(), Localize("CommonLabel"));

  tile->ShowAsReward(RewardType::Paint, 0, Rarity::Rare);
  EXPECT_FALSE(tile->ItemImages[0]->picture);
}

class TurntableTest : public testing::Test {
protected:
  // The rotator turns the very object it sits on. The body runs after the members are initialised,
  // so both references are already bound.
  TurntableTest() { rotator.forkliftRoot = table; }

  // DeltaAngle brings the yaw into a signed range, so a small turn backwards reads as -6 and not
  // as 354.
  float Angle() const { return DeltaAngle(0, EulerAngles(table.Rotation()).y); }

  TestRun run;
  Object& table = Scenes().CreateObject("Turntable");
  ForkliftRotator& rotator = table.Add<ForkliftRotator>();
};

TEST_F(TurntableTest, AFlickIsLimitedDiesAwayAndThenItTurnsByItself) {
  rotator.OnPress(true);
  // The drag of 100 turns the table by -6 degrees at once. After the release it coasts another 60
  // to -66, and the next 0.9 seconds must show it standing still. The last 2.3 seconds then bring
  // 16 degrees the other way, to about -50.
  rotator.OnDrag({100, 0});
  EXPECT_NEAR(Angle(), -6, 0.01f);
  rotator.OnPress(false);
  run.Run(2);
  EXPECT_NEAR(Angle(), -66, 0.5f);
  run.Run(0.9f);
  EXPECT_NEAR(Angle(), -66, 0.5f);
  run.Run(2.3f);
  EXPECT_NEAR(Angle(), -66 + 16, 1);
}

TEST_F(TurntableTest, TheStickTurnsItBeyondItsDeadZone) {
  HN_InputActions actions;
  actions.Enable();
  rotator.rightStickAction = actions.UI().ForkliftRotate();
  // With the table's own turning off, only the stick can change the angle. A deflection of 0.2
  // must leave it at exactly 0, while full deflection gives 20 degrees in 10 frames, or 2 per
  // frame.
  rotator.autoRotate = false;
  Input().Push(PadConnectionEvent{true});
  Input().Push(PadEvent{Pad::RightX, 0.2f});
  run.Frames(10);
  EXPECT_EQ(Angle(), 0);
  Input().Push(PadEvent{Pad::RightX, 1});
  run.Frames(10);
  EXPECT_NEAR(Angle(), 20, 0.1f);
}

TEST_F(TurntableTest, ASpinIgnoresThePlayerAndCallsBackOnce) {
  int calls = 0;
  rotator.spinDegrees = 90;
  rotator.Spin(1, [&] { ++calls; });
  // At the flick test's rate of 6 degrees per 100, this drag would shift the result by 0.6, well
  // beyond the tolerance of 0.1.
  rotator.OnPress(true);
  rotator.OnDrag({10, 0});
  // Running half a second past the one-second spin would show up a second callback or a table that
  // keeps turning.
  run.Run(1.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(Angle(), 90, 0.1f);
}

}  // namespace
}  // namespace hn
