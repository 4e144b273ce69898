#pragma once

#include "menu/menu_navigation.h"

namespace hn {

/// The pop-up that tells of a warehouse or a game mode that the player has just earned.
class Announcements {
public:
  enum class Type { Warehouse, GameMode };

  /// The progress up to which all has been announced. It lasts for the run.
  struct Record {
    int stars = 0;
    float experience = 0;
  };

  struct View {
    Handle<Object> _newWarehousePopupContainer;
    Handle<Object> _newWarehousePopup_WarehousesContainer;
    Handle<Object> _newWarehousePopup_GameModesContainer;
    Handle<Object> _newWarehouseUnlockedElementsContainer;
    Handle<Object> _newWarehouseContinueButton;
    /// From the second warehouse on.
    Objects _newWarehouseWarehouses;
    /// In the order of `LicensedMode`.
    Objects _newWarehouseGameModes;
  } view;

  /// Where the elements and the button wait, above and below the screen.
  static constexpr Vec3 kAway{0, 2000, 0};

  Announcements(MenuContext& menu, MenuNavigation& navigation) : _menu(menu), _navigation(navigation) {}

  static Record Recorded();
  static void SetRecord(Record record);
  static Record Current();

  /// Shows what was earned since the record, a warehouse first and then a game mode, and moves the record on.
  void AnnounceWhatIsNew();

  void ShowNewWarehouseOrGameModePopup(Type type, int id);
  void HideNewWarehouseOrGameModePopup();

private:
  bool AnnounceGameMode();
  void HideNewWarehousePopupAfterTimeout();
  void Slide(Vec3 elementsTo) const;

  MenuContext& _menu;
  MenuNavigation& _navigation;
};

}  // namespace hn
