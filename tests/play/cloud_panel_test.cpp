/*
 * Plays the cloud saving panel through its buttons, with a temporary folder in the place of the
 * cloud. A second driver on the same folder acts as another installation, so what it uploads can
 * be loaded by the first. Failures are provoked by putting the wrong kind of file system entry
 * where the folder or the save belongs, then taking it away and trying again.
 */
#include "support/shop_play_test.h"

namespace hn {
namespace {

namespace fs = std::filesystem;

// Comes first among the fixture's bases, so that the path exists when ShopPlayTest's constructor
// is given it. Within it, the folder must precede the path derived from it.
struct SharedFolder {
  TemporaryFolder folder;
  const fs::path cloud = folder.Path() / "cloud";
};

class CloudPanelTest : protected SharedFolder, public ShopPlayTest {
protected:
  CloudPanelTest() : ShopPlayTest({.cloudDir = cloud}) {}

  void OpenPanel() { Taps({"Button_Settings", "Tab_Data"}); }
  static bool Toasts(const char* text) {
    return Shows("CloudToast") && Menu().cloud.view._cloudToastLabel->Text() == text;
  }

  /// Another installation, whose player uploads that much cash and experience by the button.
  void UploadElsewhere(int cash, int experience) {
    // While this driver lives, Player() and Menu() answer for its installation. Afterwards they
    // answer for the first again, which is why the test can still find a cash of 0 after 7777 was
    // uploaded.
    Driver other({.cloudDir = cloud});
    other.PrepareSave();
    other.Launch();
    other.Wait(1);
    Player().wallet.playerCash = cash;
    Player().wallet.playerExperience = experience;
    RunScript(other, "tap Button_Settings; wait 0.5; tap Tab_Data; wait 0.5; tap Button_CloudSave; wait 0.5");
    EXPECT_TRUE(Toasts("Progress saved"));
  }
};

TEST_F(CloudPanelTest, WhatOneInstallationUploadsAnotherLoads) {
  LaunchHome([] { Player().wallet.AddExperience(50); });
  UploadElsewhere(7777, 10);
  OpenPanel();
  Taps({"Button_CloudLoad", "Button_No"});
  EXPECT_EQ(Cash(), 0);
  Taps({"Button_CloudLoad", "Button_Yes"});
  EXPECT_TRUE(Toasts("Progress loaded"));
  EXPECT_EQ(Player().wallet.playerExperience, 10) << "a download takes the cloud's copy even if it is behind";

  UploadElsewhere(8888, 20);
  // The cloud is ahead in experience, 20 against 10, so the sync brings its cash over, even though
  // the player leaves the panel straight after the tap.
  Taps({"Button_CloudSync", "Button_BackToHome"});
  driver.Wait(3);
  EXPECT_TRUE(Says("8,888"));
  EXPECT_FALSE(Shows("CloudToast"));
}

TEST_F(CloudPanelTest, AFailureStaysOnShowAndCanBeTriedAgain) {
  // An ordinary file at the folder's path keeps the cloud from being opened at all.
  ReplaceFile(cloud, "a file where the folder should be");
  LaunchHome();
  OpenPanel();
  EXPECT_TRUE(Shows("CloudSave/Warning"));
  Taps({"Button_CloudSync"});
  driver.Wait(3);
  EXPECT_TRUE(Says("Hollinar Games Service authentication failed: InternalError"));
  EXPECT_TRUE(Shows("Button_CloudSync/StandBy") && !Shows("Button_CloudSync/Ready"))
      << "after an error the buttons keep their stand-by look";

  fs::remove(cloud);
  // A directory under the save's name lets the folder open but makes both reading and writing the
  // save fail.
  fs::create_directories(cloud / "main_save.save");
  Taps({"Button_CloudSync"});
  EXPECT_TRUE(Says("OpenSnapshotForRead failed: InternalError"));
  Taps({"Button_CloudSave"});
  EXPECT_TRUE(Says("OpenSnapshotForWrite failed: InternalError"));
  EXPECT_FALSE(Menu().cloud.view._cloudToast->IsActive());

  // With only the obstacle gone the cloud is empty, so the sync has nothing to fetch and uploads
  // instead.
  fs::remove_all(cloud / "main_save.save");
  Taps({"Button_CloudSync"});
  EXPECT_TRUE(Toasts("Progress saved"));
  EXPECT_FALSE(Shows("CloudSave/Warning"));
  EXPECT_TRUE(Shows("Button_CloudLoad/Ready"));
}

}  // namespace
}  // namespace hn
