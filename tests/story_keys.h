// The words the story route's legs write their input scripts in.
//
// The runner reads an input script as lines "PASS keys": from the line's
// pass on, until the next line, the hero holds the line's buttons (joined by
// commas, e.g. "right,z"; "-" holds nothing). A KeyScript is built the same
// way, so what a leg's script says is what the runner sees:
//
//   At(pass, keys)             a line: hold `keys` from `pass` on;
//   Hold(from, to, keys)       hold `keys` over passes [from, to), and let
//                              everything go at `to`;
//   Tap(from, to, every)       press X (or another button) for one pass on
//                              from, from + every, ... before `to`, on top of
//                              what the lines hold there, so every press
//                              throws or swings afresh.
//
// For example, a walk to the right from pass 3 with a jump at pass 50 and
// the weapon thrown every eighth pass on the way, stopping at pass 200:
//
//   KeyScript().Hold(3, 200, "right").At(50, "right,z").At(62, "right").Tap(3, 200, 8).Text()
//
// and the same as lines, for a leg best told line by line:
//
//   KeyScript({{3, "right"}, {50, "right,z"}, {62, "right"}, {200, "-"}}).Tap(3, 200, 8).Text()
//
// Lines are kept by pass: a later line for a pass already written replaces
// it, so a hold written after another wins where they meet. Every line given
// stays in the text, even one that holds what the line before it held: the
// legs' timing was worked out on those exact texts. A script without a line
// at pass 1 starts with "1 -".
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// One line of a script: `keys` held from `pass` on.
struct KeyLine {
    int pass;
    const char* keys;
};

class KeyScript {
public:
    KeyScript() = default;
    // A script of the given lines, for a leg best told line by line.
    KeyScript(std::initializer_list<KeyLine> lines) {
        for (const KeyLine& line : lines) At(line.pass, line.keys);
    }

    KeyScript& At(int pass, const std::string& keys) {
        lines_[pass] = keys;
        return *this;
    }

    KeyScript& Hold(int from, int to, const std::string& keys) {
        At(from, keys);
        return At(to, "-");
    }

    // One button is tapped in a pass; where two runs of taps meet, the later
    // run's button is pressed.
    KeyScript& Tap(int from, int to, int every, const char* button = "x") {
        taps_.push_back({from, to, std::max(every, 1), button});
        return *this;
    }

    // The script as the runner reads it. The taps are laid over the lines
    // last, whatever order they were given in: a press adds its button to
    // what is held in its pass (unless it is held already), and the pass
    // after it holds again what the lines hold there.
    std::string Text() const {
        std::map<int, std::string> text = lines_;
        text.try_emplace(1, "-");  // a script starts with nothing held
        std::map<int, std::string> pressed;
        for (const TapRun& run : taps_) {
            for (int pass = run.from; pass < run.to; pass += run.every) pressed[pass] = run.button;
        }
        for (const auto& [pass, button] : pressed) {
            text[pass] = With(HeldAt(pass), button);
            if (!pressed.contains(pass + 1)) text[pass + 1] = HeldAt(pass + 1);
        }
        std::string script;
        for (const auto& [pass, keys] : text) script += std::to_string(pass) + " " + keys + "\n";
        return script;
    }

private:
    struct TapRun {
        int from, to, every;
        const char* button;
    };

    // What the lines hold in a pass: the last line at or before it.
    std::string HeldAt(int pass) const {
        auto next = lines_.upper_bound(pass);
        return next == lines_.begin() ? "-" : std::prev(next)->second;
    }

    // `held` with `button` pressed too, written after the buttons held.
    static std::string With(const std::string& held, const std::string& button) {
        if (held == "-") return button;
        size_t start = 0;
        while (start <= held.size()) {
            const size_t end = std::min(held.find(',', start), held.size());
            if (held.compare(start, end - start, button) == 0) return held;
            start = end + 1;
        }
        return held + "," + button;
    }

    std::map<int, std::string> lines_;
    std::vector<TapRun> taps_;
};
