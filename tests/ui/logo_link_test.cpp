#include <gtest/gtest.h>

#include "platform/desktop/shell_open.h"
#include "support/game_window.h"

namespace {

class LogoLink : public ::testing::Test {
protected:
    LogoLink() {
        platform::replaceShellOpener([this](const std::string& address) {
            opened.push_back(address);
            return succeed;
        });
    }
    // The opener holds a pointer to this fixture, so it has to be taken out before the fixture
    // goes.
    ~LogoLink() override { platform::replaceShellOpener({}); }

    std::vector<std::string> opened;
    bool succeed = true;
};

TEST_F(LogoLink, AddsTheWebSchemeOnlyWhereTheAddressLacksOne) {
    const struct {
        const char* given;
        const char* opened;
    } cases[] = {
        {"www.example.org/", "http://www.example.org/"},
        {"http://www.example.org/", "http://www.example.org/"},
        {"HTTP://WWW.Example.org/", "HTTP://WWW.Example.org/"},
        {"https://www.example.org/", "https://www.example.org/"},
        {"HTTPS://www.example.org/", "HTTPS://www.example.org/"},
        {"www.example.org/?next=http://other.example/",
         "http://www.example.org/?next=http://other.example/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // The rows share one fixture, so the record is emptied before each.
        opened.clear();
        EXPECT_TRUE(openWebPage(c.given));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.opened);
    }
}

TEST_F(LogoLink, FailureIsReturnedAndTheClickShowsNothing) {
    succeed = false;
    EXPECT_FALSE(openWebPage("www.example.org/"));
    GameWindow window;
    QTest::mouseClick(window.form.Image1, Qt::LeftButton, {}, QPoint(20, 20));
    // The direct call above left the first address, and the click on the logo adds the second.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].starts_with("http://"));
    EXPECT_TRUE(opened[1].ends_with("/"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no message box
}

}  // namespace
