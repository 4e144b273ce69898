/*
 * Builds a page with a grid of levels for each warehouse, then one level panel shared by them all.
 * The level buttons of all warehouses go into a single list in career.view, and the career menu
 * handles both the tap on a level and the start.
 */
#include <fmt/format.h>

#include "content/menu/level_list.h"

namespace hn {

using namespace menu_kit;

void BuildWarehouseScreens(const MenuLayout& layout) {
  mainMenuManager& menu = layout.menu;
  for (int warehouse = 1; warehouse <= kWarehouseCount; ++warehouse) {
    // The loop counts warehouses from 1, but the page's name and title key count from 0: warehouse
    // 1 gets the page Warehouse_0.
    const Page page = AddPage(layout, fmt::format("Warehouse_{}", warehouse - 1), WarehouseNameKey(warehouse - 1),
                              "Button_BackToCareerScreen");
    menu.context.screens.view._warehouseScreens.push_back(page.screen);
    AddWash(page, WarehouseColor(warehouse));
    AddCover(AddLevelListPicture(page.stage), WarehousePicture(std::to_string(warehouse)));

    const auto levels = WarehouseLevels(warehouse);
    const int count = static_cast<int>(levels.size());
    Node grid = AddLevelGrid(page, count);
    for (const LevelRef& level : levels) {
      // The handler passes on only the tapped button, so its name carries the three ids that tell
      // which level it stands for.
      const std::string name = fmt::format("{}_{}_{}", level.SceneId, level.ResourcesLevelId, level.LevelId);
      Node button = AddLevelButton(grid, name, WarehouseColor(warehouse), count);
      button.OnClick([&menu](Object& tapped) { menu.career.SelectLevel(tapped); });
      menu.career.view._levelsButtons.push_back(button);
    }
  }

  // One panel serves all ten, so it lies over them.
  Node shared = kit::Group(layout.pages, "WarehousePanel").Hidden();
  menu.context.screens.view.levelPanel = shared;
  AddLevelPanel(AddStage(shared), menu, menu.career.panel, [&menu] { menu.career.StartLevel(); });
}

}  // namespace hn
