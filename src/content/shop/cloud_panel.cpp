/*
 * Builds the card for saving to the cloud, with its status lines and three buttons, and the button
 * for the privacy form. The card goes into a column of an existing screen, while its question and
 * its toast go into the pop-up layer. Handles to the changing parts are stored in cloud.view, and
 * presses are passed to CloudMenu, so nothing here decides what state is shown.
 */
#include "content/shop/shop_layout.h"

namespace hn {
namespace {

using kit::Node;

constexpr float kInset = 32;

void AddButton(Node row, CloudMenu& cloud, const std::string& name, const char* icon, float width,
               std::function<void()> action) {
  const std::string key = "Cloud_" + name;
  Node button = kit::BareButton(row, "Button_Cloud" + name, {width, 130}).OnClick(std::move(action));
  // One button carries two faces with the same words and icon, blue when ready and grey on
  // standby. Each call adds one face to either list, so the same position in both belongs to the
  // same button.
  cloud.view._syncReadyButtons.push_back(kit::ButtonFace(button, "Ready", key, icon, theme::kBlue).FontSize(36));
  cloud.view._syncNotReadyButtons.push_back(
      kit::ButtonFace(button, "StandBy", key, icon, theme::kSlate).FontSize(36).Hidden());
}

/// The warning covers the line that says all is well.
void AddStatus(Node card, CloudMenu::View& view) {
  // Gives both lines the same place, which is what lets the warning lie over the other.
  const auto line = [&](const char* name, const char* icon, Color color, kit::Words words) {
    Node well = kit::Well(card, name).Size(0, 130).FillX(kInset, kInset).At(kTop, 0, -190);
    kit::Icon(well, icon, 76, color).At(kLeft, 28, 0);
    kit::Text(well, std::move(words), theme::kStrong).FontSize(34).Fill(132, 8, 24, 8).Align(kLeft);
    return well;
  };
  line("Ready", "cloud-check", theme::kGreen, "Cloud_Ready");
  // Starts without words: the text is filled in through the view when there is something to warn
  // of.
  Node warning = line("Warning", "cloud-outline-off", theme::kOrange, "").Hidden();
  view.cloudWarningPanel = warning;
  view.cloudWarningText = warning;

  view._cloudBusyLabel =
      kit::Text(card, "", theme::kStrong).FontSize(32).Size(0, 110).FillX(kInset, kInset).At(kBottom, 0, 196).Hidden();
  view.busyColor = theme::kMuted;
  view.errorColor = Lerp(theme::kRed, kWhite, 0.35f);
}

void AddToast(Node layer, CloudMenu::View& view) {
  constexpr Vec3 kAbove{0, 200, 0};
  // The place stays fixed and the toast moves inside it, so the tweens' positions count from here:
  // 200 above is out of the way, zero is at rest.
  Node place = kit::Group(layer, "CloudToastPlace").Size(800, 120).At(kTop, 150, -26);
  Node toast = kit::ButtonFace(place, "CloudToast", "", "cloud-check", theme::kGreen).FontSize(36).Hidden();
  toast.Prepare<PositionTween>("CloudToast_Show", kAbove, Vec3(0), 0.25f);
  // The toast is hidden only when the way back up has finished. Hiding it sooner would cut the
  // movement off.
  toast.Prepare<PositionTween>("CloudToast_Hide", Vec3(0), kAbove, 0.25f).onFinished.Subscribe([toast] {
    toast.Hidden();
  });
  view._cloudToast = toast;
  view._cloudToastLabel = toast;
}

void AddConfirmation(Node layer, CloudMenu& cloud) {
  const kit::PopupParts popup = kit::Popup(layer, "CloudLoadQuestion", "Cloud_Load", {1100, 520}, theme::kOrange);
  cloud.view._loadConfirmationPopup = popup.root;
  kit::Text(popup.body, "Cloud_LoadQuestion").Fill();
  // No has both the first focus and Cancel, so a hasty press does not load anything over the
  // player's progress.
  kit::SecondaryButton(popup.buttons, "Button_No", "NoLabel", "close").Bind("Cancel").FocusFirst().OnClick([&cloud] {
    cloud.OnLoadFromCloud_No();
  });
  kit::ColorButton(popup.buttons, "Button_Yes", "YesLabel", "cloud-download", theme::kOrange).OnClick([&cloud] {
    cloud.OnLoadFromCloud_Yes();
  });
}

}  // namespace

void BuildCloudPanel(const MenuLayout& layout, Node column) {
  CloudMenu& cloud = layout.menu.cloud;
  // Takes its width from the column's first child, so the column must already hold a widget. This
  // has to be read before the new card moves to the front and becomes child 0 itself.
  const float width = Node(column->Child(0)).Get<Widget>().size.x;
  Node card = kit::Card(column, "CloudSave").Size(width, 691);
  card->SetSiblingIndex(0);
  kit::Text(card, "Cloud_Title", theme::kTitle).FontSize(48).Size(width - 2 * kInset, 70).At(kTop, 0, -22).Align(kLeft);
  kit::Text(card, "Cloud_About")
      .FontSize(30)
      .Tint(theme::kMuted)
      .Size(width - 2 * kInset, 84)
      .At(kTop, 0, -94)
      .Align(kTopLeft);
  AddStatus(card, cloud.view);

  Node row = kit::Row(card, "Buttons").At(kBottom, 0, 44);
  // Three buttons share what the two insets and the two gaps between them leave.
  const float each = (width - 2 * kInset - 2 * theme::kGap) / 3;
  AddButton(row, cloud, "Sync", "sync", each, [&cloud] { cloud.OnSyncButtonPressed(); });
  AddButton(row, cloud, "Save", "cloud-upload", each, [&cloud] { cloud.OnSaveToCloudButtonPressed(); });
  AddButton(row, cloud, "Load", "cloud-download", each, [&cloud] { cloud.OnLoadFromCloudButtonPressed(); });

  // Both belong to the pop-up layer and not to the card, so they are not bound to its place in the
  // column.
  AddConfirmation(layout.popups, cloud);
  AddToast(layout.popups, cloud.view);
}

void BuildPrivacyButton(mainMenuManager& menu, const HomeSlots& home) {
  Node button =
      kit::IconButton(home.screen, "Button_Privacy", "shield", theme::kPanel).At(kBottomLeft, 500, theme::kMargin);
  // OnClick returns the button, so the view of the privacy menu gets its handle in the same step.
  menu.privacy.privacyButton = button.OnClick([&menu] { menu.privacy.ShowPrivacyForm(); });
}

}  // namespace hn
