#pragma once

#include <string>

namespace hn {

/// What leads out of the game: web pages and the games service's screens.
class MenuLinks {
public:
  /// Build settings. The menu offers no entry whose address is empty.
  struct Addresses {
    std::string storePage;
    std::string developerPage;
    std::string otherGame;
    std::string translationSite;
  } addresses;

  /// The game's store page. Not a button's handler, so it plays no click.
  void DirectlyOpen() const { Browse(addresses.storePage); }

  void UpdateApp() const { Follow(addresses.storePage); }
  void MoreGames() const { Follow(addresses.developerPage); }
  void BexleyGame() const { Follow(addresses.otherGame); }
  void HelpTranslate() const { Follow(addresses.translationSite); }

  void ShowAchievements() const;
  void ShowLeaderboards() const;

private:
  static void Follow(const std::string& address);
  static void Browse(const std::string& address);
};

}  // namespace hn
