// The game itself (the zorne program) started where no display can show its
// window: it says so on the terminal and in Log.txt and ends at once with a
// failure, instead of playing unseen until it is killed. A run that asks the
// video library by name for a driver that shows nothing still plays.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char kNoDisplayLine[] = "No display can show the game's window";

class NoDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorne-display-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs `script` in the working directory with the game's environment:
    // `env` (arguments of env(1)) over an own runtime folder, so no display
    // server's socket and no other copy's lock is found there. The script's
    // exit status; 124 when it had to be stopped after `limit` seconds.
    int RunScript(const std::string& env, const std::string& script, int limit) const {
        const std::string game = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + dir_ + " " +
                                 env + " " + ZORNE_BUILD_DIR + "/zorne";
        const std::string command = "cd " + dir_ + " && GAME='" + game + "' timeout " + std::to_string(limit) +
                                    " sh -c '" + script + "'";
        const int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dir_;
};

struct DisplayCase {
    const char* name;
    const char* env;  // what the run's environment sets
};

}  // namespace

// No display to reach: one line on the terminal and in Log.txt, a failing
// status well within the time limit, and no sound device tried. The
// terminal shows the game's line alone, also where the libraries the video
// library tries have no runtime folder to look in (after su, in a
// container), and where SDL_VIDEODRIVER is set but empty.
TEST_F(NoDisplayTest, WithoutADisplayTheGameEndsAtOnceWithALine) {
    if (std::filesystem::exists("/dev/dri")) {
        GTEST_SKIP() << "this machine has a graphics device: the video library may show the game on it";
    }
    const DisplayCase cases[] = {
        {"DISPLAY and WAYLAND_DISPLAY unset", ""},
        {"DISPLAY naming no display", "DISPLAY=:77"},
        {"XDG_RUNTIME_DIR unset", "env -u XDG_RUNTIME_DIR"},
        {"XDG_RUNTIME_DIR unset, DISPLAY naming no display", "env -u XDG_RUNTIME_DIR DISPLAY=:77"},
        {"XDG_RUNTIME_DIR not a full path", "XDG_RUNTIME_DIR=run"},
        // An empty export in a shell profile names no driver: as if unset.
        {"SDL_VIDEODRIVER set but empty", "SDL_VIDEODRIVER="},
        {"SDL_VIDEODRIVER empty, XDG_RUNTIME_DIR unset", "env -u XDG_RUNTIME_DIR SDL_VIDEODRIVER="},
    };
    for (const DisplayCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove(dir_ + "/Log.txt");
        const int status = RunScript(test.env, "$GAME >out.txt 2>err.txt", 60);
        EXPECT_NE(status, 124) << "the game did not end by itself";
        EXPECT_NE(status, 0);
        const std::string err = Read("err.txt");
        EXPECT_EQ(err.rfind(kNoDisplayLine, 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.find("sound device"), std::string::npos) << err;
        EXPECT_EQ(Read("out.txt"), "");
        EXPECT_NE(Read("Log.txt").find(kNoDisplayLine), std::string::npos) << Read("Log.txt");
    }
}

// SDL_VIDEODRIVER naming a driver that shows nothing: the game starts and
// plays (it loads its data, which here is missing, so Log.txt lists the
// files) until it is asked to close, and then ends cleanly.
TEST_F(NoDisplayTest, ADriverAskedForByNamePlaysUntilClosed) {
    const DisplayCase cases[] = {
        {"offscreen", "SDL_VIDEODRIVER=offscreen"},
        {"dummy", "SDL_VIDEODRIVER=dummy"},
        {"offscreen, no runtime folder for the Wayland driver", "XDG_RUNTIME_DIR=run SDL_VIDEODRIVER=offscreen"},
    };
    // Waits up to 50 s for the game to have started playing, then asks it to
    // close as a window manager would (the video library turns SIGTERM into
    // a quit request).
    const std::string script =
        "$GAME >out.txt 2>err.txt & game=$!; "
        "n=0; while [ $n -lt 500 ] && kill -0 $game 2>/dev/null && ! grep -q \"Could not load\" Log.txt 2>/dev/null; "
        "do sleep 0.1; n=$((n+1)); done; "
        "if kill -0 $game 2>/dev/null; then echo playing >state.txt; kill -TERM $game; fi; "
        "wait $game; echo $? >status.txt";
    for (const DisplayCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove(dir_ + "/Log.txt");
        std::filesystem::remove(dir_ + "/state.txt");
        ASSERT_EQ(RunScript(test.env, script, 90), 0);
        EXPECT_EQ(Read("state.txt"), "playing\n") << Read("err.txt");
        EXPECT_EQ(Read("status.txt"), "0\n") << Read("err.txt");
        EXPECT_EQ(Read("Log.txt").find(kNoDisplayLine), std::string::npos);
        EXPECT_EQ(Read("err.txt").find(kNoDisplayLine), std::string::npos);
    }
}
