/*
 * Sends text commands to a driver and checks the JSON text it answers with: the same for the same
 * seed, a refusal for a bad command, and a separate store for each device. Scripts run through
 * Answers, which makes a new driver for each call, so no state passes from one script to the next.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

// Gives one answer per command, in order. The script is cut at every semicolon, so no command may
// contain one, and the space after a semicolon stays at the front of the next command.
std::vector<std::string> Answers(const std::string& script, std::uint64_t seed = 1) {
    drive::Driver driver({.seed = seed});
    std::vector<std::string> answers;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line, ';');)
        answers.push_back(drive::RunCommand(driver, line));
    return answers;
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameAnswers) {
    const std::string script =
        "set RunningTutorialIndexKey -1; wait 1; tap Agree; wait 2; tap Ok; wait 3; drag 200 900 900 900; "
        "wait 1;"
        "tap KillEvent; tree; back; tap Tabs/Home; wait 1; tap Fortune; wait 1; tap Slot1/Card; wait 1; "
        "tree; pause;"
        "skip 60; resume; kill; start; wait 3; get CurrentAciveEventKey; device 2; wait 1; get "
        "flurry_user_id";
    const std::vector<std::string> first = Answers(script);
    // Every command must succeed, or two runs that failed alike would pass as the same.
    EXPECT_THAT(first, testing::Each(testing::AllOf(HasSubstr(R"("ok":true)"), HasSubstr(R"("errors":[])"))));
    EXPECT_TRUE(Answers(script) == first);
    EXPECT_FALSE(Answers(script, 2) == first);
}

TEST(Driver, ABadCommandIsRefusedAndTheDriverGoesOn) {
    drive::Driver driver;
    driver.Wait(1);
    // "start" is refused because the game already runs; after a "kill", as in the script above, it
    // is accepted.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap Nothing",
                             "tap Tagline", "drag 1 2 3", "set key {", "set key 99999999999", "start",
                             "device 0", "net maybe", "shot /dev/null/x.png", "tap \xff"})
        EXPECT_THAT(drive::RunCommand(driver, line), HasSubstr(R"({"ok":false,)")) << line;
    EXPECT_EQ(drive::RunCommand(driver, "tap Agree"), R"({"ok":true,"errors":[]})");
}

TEST(Driver, EachDeviceKeepsItsOwnStoreAcrossAKill) {
    const TempFolder folder;
    // Answers count from 0: the tap after the kill is 2, "get a" is 6 on device 2 and 8 on device
    // 1, and "get n" is 9. Setting n between the kill and the start shows that the store can be
    // written while the game is down. The object comes back as compact JSON text, the number as a
    // number.
    const auto answers = Answers(
        R"(set a {"b": [1]}; kill; tap 1 1; set n 2.5; start; device 2; get a; device 1; get a; get n; shot )" +
        (folder / "shot.png").string());
    EXPECT_THAT(answers[2], HasSubstr("not running"));
    EXPECT_THAT(answers[6], HasSubstr(R"("value":null)"));
    EXPECT_THAT(answers[8], HasSubstr(R"("value":"{\"b\":[1]}")"));
    EXPECT_THAT(answers[9], HasSubstr(R"("value":2.5)"));
    EXPECT_TRUE(std::filesystem::exists(folder / "shot.png"));
}

}  // namespace
