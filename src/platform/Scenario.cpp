/*
 * Runs a text script of steps against the engine and reports whether it passed. The constructor
 * fills two tables by name: commands, which act, and assertions, which return an error text or
 * nothing. Run parses the whole text first, then calls the commands in order. Each answers with
 * success, failure, an end or a wait, and for a wait Run steps the engine until the condition
 * holds or the time limit passes. RunWithoutWaiting calls commands the same way but leaves waits
 * unfinished.
 */
#include "platform/Scenario.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/UiScenarioSteps.h"

// The whole word must be one finite number: "1e3" gives 1000, while "5s", "nan" and "inf" give
// nothing. std::stod throws when it finds no number or one out of range, and that also ends as
// nothing.
std::optional<double> ScenarioNumber(const std::string& w) {
    if (w.empty()) return std::nullopt;
    try {
        size_t used = 0;
        double d = std::stod(w, &used);
        if (used != w.size() || !std::isfinite(d)) return std::nullopt;
        return d;
    } catch (...) {
        return std::nullopt;
    }
}

// Any notation of a whole value will do: "2.0" gives 2 and "1e3" gives 1000, but "2.5" gives
// nothing. The value passes through a double, which holds every whole number exactly only up to
// 2^53.
std::optional<long long> ScenarioWhole(const std::string& w, long long min, long long max) {
    auto d = ScenarioNumber(w);
    // Range first, so that a huge value is never converted (that conversion is undefined).
    if (!d || *d < static_cast<double>(min) || *d > static_cast<double>(max) || std::floor(*d) != *d)
        return std::nullopt;
    return static_cast<long long>(*d);
}

namespace {
// Puts single spaces between the words, so quotes and the original spacing are lost. A start past
// the last word gives an empty text.
std::string Join(const std::vector<std::string>& w, size_t from) {
    std::string s;
    for (size_t i = from; i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

// The spellings are case-sensitive; "True" gives nothing.
std::optional<bool> ParseBool(const std::string& w) {
    if (w == "true" || w == "yes" || w == "1") return true;
    if (w == "false" || w == "no" || w == "0") return false;
    return std::nullopt;
}

// Runs until `until` holds, at most `timeout` seconds of frames.
}  // namespace

// Word 0 of the arguments is the name of the command or assertion, so its parameters begin at
// index 1. Several of the functions stored here capture this runner by pointer, so it must stay in
// place while they are in use.
ScenarioRunner::ScenarioRunner() {
    AddCommand("wait", [this](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() >= 3 && a[1] == "frames") {
            auto n = ScenarioWhole(a[2], 0, kMaxScenarioFrames);
            if (!n)
                return StepOutcome::Failed("frame count expected: a whole number from 0 to " +
                                           std::to_string(kMaxScenarioFrames) + ", got '" + a[2] + "'");
            // An absolute frame number: "wait frames 5" at frame 100 ends when the count reaches
            // 105, and 0 is met without a step. The huge time limit below leaves the end to the
            // frame count.
            auto target = e.time.frameCount + static_cast<uint64_t>(*n);
            return StepOutcome::WaitFor([&e, target] { return e.time.frameCount >= target; }, 1e9,
                                        "frame " + std::to_string(target));
        }
        if (a.size() >= 3 && (a[1] == "seconds" || a[1] == "realseconds")) {
            auto s = ScenarioNumber(a[2]);
            if (!s || *s < 0) return StepOutcome::Failed("seconds expected");
            bool real = a[1] == "realseconds";
            // The deadline is fixed now, on the clock the script chose.
            double until = (real ? e.time.unscaledTime : e.time.time) + *s;
            // The 1e-9 absorbs rounding in the summed frame times. The limit runs in unscaled
            // time: a real wait gets one second more than its length, while a scaled one gets at
            // least 600, since a low time scale stretches it. Ten scaled seconds get max(600,
            // 1000) = 1000.
            return StepOutcome::WaitFor(
                [&e, until, real] { return (real ? e.time.unscaledTime : e.time.time) >= until - 1e-9; },
                real ? *s + 1 : std::max(600.0, *s * 100), a[2] + " " + a[1]);
        }
        if (a.size() >= 3 && a[1] == "until") {
            // What follows "until" is the assertion, with an optional "timeout S" at its end.
            // "wait until exists A timeout 5" leaves "exists A" and a limit of 5 seconds.
            Args check(a.begin() + 2, a.end());
            double timeout = 30;
            if (check.size() >= 2 && check[check.size() - 2] == "timeout") {
                auto t = ScenarioNumber(check.back());
                if (!t) return StepOutcome::Failed("timeout seconds expected");
                timeout = *t;
                check.resize(check.size() - 2);
            }
            // An unknown name can never come true, so it fails at once instead of running into the
            // limit. The test relies on the opening words of Check's message. Any other error text
            // means "not yet".
            if (auto err = Check(e, check); err && err->rfind("unknown assertion", 0) == 0)
                return StepOutcome::Failed(*err);
            // The words are captured by value because Run calls the condition after this command
            // has returned.
            return StepOutcome::WaitFor([this, &e, check] { return !Check(e, check).has_value(); }, timeout,
                                        Join(check, 0));
        }
        return StepOutcome::Failed(
            "use: wait frames N | wait seconds S | wait realseconds S | wait until ASSERTION [timeout S]");
    });
    AddCommand("key", [](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() != 3) return StepOutcome::Failed("use: key press|release|tap NAME");
        if (a[1] == "press") e.input->PressKey(a[2]);
        else if (a[1] == "release") e.input->ReleaseKey(a[2]);
        else if (a[1] == "tap") {
            e.input->PressKey(a[2]);
            // One frame runs with the key held, so the game's updates can see it down before the
            // release.
            e.Step();
            e.input->ReleaseKey(a[2]);
        } else return StepOutcome::Failed("use: key press|release|tap NAME");
        return StepOutcome::Ok();
    });
    AddCommand("pad", [](Engine& e, const Args& a) -> StepOutcome {
        constexpr const char* kUse =
            "use: pad connect [NAME] | pad disconnect | pad axis AXIS VALUE | pad button BUTTON down|up|tap";
        Gamepad& pad = e.input->gamepad();
        if (a.size() >= 2 && a[1] == "connect" && a.size() <= 3) {
            pad.Connect(a.size() == 3 ? a[2] : "Scenario controller");
            return StepOutcome::Ok();
        }
        if (a.size() == 2 && a[1] == "disconnect") {
            pad.Disconnect();
            return StepOutcome::Ok();
        }
        // Tested ahead of the parameters, so a script that forgot to connect is told so even if
        // its axis or button name is wrong too.
        if (!pad.connected() && a.size() >= 2 && (a[1] == "axis" || a[1] == "button"))
            return StepOutcome::Failed("no controller connected: use pad connect first");
        if (a.size() == 4 && a[1] == "axis") {
            auto axis = PadAxisFromName(a[2]);
            auto v = ScenarioNumber(a[3]);
            if (!axis) return StepOutcome::Failed("unknown controller axis '" + a[2] + "'");
            if (!v || *v < -1 || *v > 1) return StepOutcome::Failed("axis value from -1 to 1 expected");
            pad.SetAxis(*axis, static_cast<float>(*v));
            return StepOutcome::Ok();
        }
        if (a.size() == 4 && a[1] == "button") {
            auto button = PadButtonFromName(a[2]);
            if (!button) return StepOutcome::Failed("unknown controller button '" + a[2] + "'");
            if (a[3] == "down") pad.Press(*button);
            else if (a[3] == "up") pad.Release(*button);
            else if (a[3] == "tap") {
                pad.Press(*button);
                // As with a key tap, the button stays down for one whole frame.
                e.Step();
                e.input->gamepad().Release(*button);
            } else return StepOutcome::Failed(kUse);
            return StepOutcome::Ok();
        }
        return StepOutcome::Failed(kUse);
    });
    AddCommand("timescale", [](Engine& e, const Args& a) -> StepOutcome {
        auto v = a.size() == 2 ? ScenarioNumber(a[1]) : std::nullopt;
        if (!v || *v < 0 || *v > 100) return StepOutcome::Failed("use: timescale X (0 to 100)");
        e.time.timeScale = static_cast<float>(*v);
        return StepOutcome::Ok();
    });
    AddCommand("scene", [](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() != 2) return StepOutcome::Failed("use: scene NAME|INDEX");
        std::shared_ptr<AsyncOperation> op;
        // A word that reads as a number is always taken as an index, never as a name. "1.5" is
        // therefore refused here and not looked up as a scene called "1.5".
        if (ScenarioNumber(a[1])) {
            auto n = ScenarioWhole(a[1], 0, 1000000);
            if (!n) return StepOutcome::Failed("scene index expected: a whole number from 0, got '" + a[1] + "'");
            op = e.scenes.LoadSceneAsync(static_cast<int>(*n));
        } else op = e.scenes.LoadSceneAsync(a[1]);
        if (!op) return StepOutcome::Failed("no scene '" + a[1] + "'");
        // The captured pointer keeps the operation alive while Run waits for it.
        return StepOutcome::WaitFor([op] { return op->isDone; }, 30, "scene " + a[1]);
    });
    AddCommand("window", [this](Engine& e, const Args& a) -> StepOutcome {
        // A wrong word count leaves both values empty, so it gets the same usage message as a bad
        // size.
        auto w = a.size() == 3 ? ScenarioWhole(a[1], 16, 8192) : std::nullopt;
        auto h = a.size() == 3 ? ScenarioWhole(a[2], 16, 8192) : std::nullopt;
        if (!w || !h) return StepOutcome::Failed("use: window WIDTH HEIGHT (pixels, 16 to 8192)");
        e.input->SetScreenSize({static_cast<float>(*w), static_cast<float>(*h)});
        // The hook may be unset; then just the screen size known to the input changes.
        if (resizeWindow) resizeWindow(static_cast<int>(*w), static_cast<int>(*h));
        // A frame at the new size, so layouts and the camera follow before the next step.
        e.Step();
        return StepOutcome::Ok();
    });
    AddCommand("log", [](Engine&, const Args& a) -> StepOutcome {
        Log::Info("scenario: " + Join(a, 1));
        return StepOutcome::Ok();
    });
    AddCommand("end", [](Engine&, const Args&) -> StepOutcome {
        // Run stops at this outcome and reports a pass without looking at the steps that follow.
        StepOutcome o;
        o.kind = StepOutcome::Kind::End;
        return o;
    });
    AddCommand("assert", [this](Engine& e, const Args& a) -> StepOutcome {
        // Drops the word "assert", so that the assertion finds its own name at index 0, just as it
        // does under "wait until".
        Args check(a.begin() + 1, a.end());
        if (auto err = Check(e, check)) return StepOutcome::Failed(*err);
        return StepOutcome::Ok();
    });

    auto find = [](Engine& e, const std::string& path) { return e.Find(path, true); };
    AddAssertion("exists", [find](Engine& e, const Args& a) -> std::optional<std::string> {
        if (a.size() != 2) return "use: exists PATH";
        if (!find(e, a[1])) return "no object '" + a[1] + "'";
        return std::nullopt;
    });
    AddAssertion("absent", [find](Engine& e, const Args& a) -> std::optional<std::string> {
        if (a.size() != 2) return "use: absent PATH";
        if (find(e, a[1])) return "object '" + a[1] + "' exists";
        return std::nullopt;
    });
    AddAssertion("active", [find](Engine& e, const Args& a) -> std::optional<std::string> {
        // A wrong word count and an unreadable true or false share the usage message.
        auto want = a.size() == 3 ? ParseBool(a[2]) : std::nullopt;
        if (!want) return "use: active PATH true|false";
        GameObject* g = find(e, a[1]);
        if (!g) return "no object '" + a[1] + "'";
        if (g->activeInHierarchy() != *want)
            return "'" + a[1] + "' is " + (g->activeInHierarchy() ? "active" : "inactive");
        return std::nullopt;
    });
    AddAssertion("position", [find](Engine& e, const Args& a) -> std::optional<std::string> {
        if (a.size() != 5 && a.size() != 6) return "use: position PATH X Y Z [TOLERANCE]";
        GameObject* g = find(e, a[1]);
        if (!g) return "no object '" + a[1] + "'";
        // An unreadable tolerance becomes -1, which the loop refuses together with negative ones
        // from the script. Without the sixth word it is 0.001.
        double tol = a.size() == 6 ? ScenarioNumber(a[5]).value_or(-1) : 1e-3;
        glm::vec3 p = g->transform()->GetPosition();
        for (int i = 0; i < 3; ++i) {
            auto want = ScenarioNumber(a[2 + static_cast<size_t>(i)]);
            if (!want || tol < 0) return "numbers expected";
            // Each axis is compared by itself, so the tolerance spans a box and not a ball: with
            // 0.1, an object 0.09 off on all three axes passes, though it is about 0.156 away.
            if (std::abs(p[i] - *want) > tol) {
                std::ostringstream s;
                s << "'" << a[1] << "' is at (" << p.x << ", " << p.y << ", " << p.z << ")";
                return s.str();
            }
        }
        return std::nullopt;
    });
    AddAssertion("scene", [](Engine& e, const Args& a) -> std::optional<std::string> {
        if (a.size() != 2) return "use: scene NAME";
        // "battle_*": any scene whose name starts so (a map star picks its battle scene at random).
        const std::string& name = e.ActiveScene().Name();
        // The star counts only at the end and after at least one character, so a lone "*" is
        // compared as a plain name.
        if (a[1].size() > 1 && a[1].back() == '*' && name.starts_with(a[1].substr(0, a[1].size() - 1)))
            return std::nullopt;
        // The word may also be the active scene's build index, written as a plain whole number.
        if (name != a[1] && std::to_string(e.ActiveScene().BuildIndex()) != a[1])
            return "active scene is '" + e.ActiveScene().Name() + "'";
        return std::nullopt;
    });
    AddAssertion("timescale", [](Engine& e, const Args& a) -> std::optional<std::string> {
        auto v = a.size() == 2 ? ScenarioNumber(a[1]) : std::nullopt;
        if (!v) return "use: timescale X";
        // The timescale command stores its value as a float, so 0.1 comes back slightly off and an
        // exact comparison would fail.
        if (std::abs(e.time.timeScale - *v) > 1e-6) return "time scale is " + std::to_string(e.time.timeScale);
        return std::nullopt;
    });
    // Comes last, so a step added there under a name used above takes the place of the one above.
    UiScenarioSteps::AddTo(*this);
}

// Adding a name again replaces its function. An empty usage text leaves an earlier one in place.
void ScenarioRunner::AddCommand(const std::string& verb, Command cmd, std::string usage) {
    commands_[verb] = std::move(cmd);
    if (!usage.empty()) usage_[verb] = std::move(usage);
}

// Both kinds share the usage table; the "assert " prefix keeps, for instance, the assertion
// "scene" apart from the command "scene".
void ScenarioRunner::AddAssertion(const std::string& name, Assertion a, std::string usage) {
    assertions_[name] = std::move(a);
    if (!usage.empty()) usage_["assert " + name] = std::move(usage);
}

// Nothing means that the assertion holds; a text says why it does not. The "wait until" command
// recognises the unknown-name message by its opening words, so the two must change together.
std::optional<std::string> ScenarioRunner::Check(Engine& engine, const Args& words) const {
    if (words.empty()) return "assertion expected";
    auto it = assertions_.find(words[0]);
    if (it == assertions_.end()) return "unknown assertion '" + words[0] + "'";
    return it->second(engine, words);
}

// Splits a line at blanks outside quotes. The line a "b c"d # note gives the two words a and b cd.
// A backslash takes the next character literally, but only inside quotes, and a # outside them
// ends the line even in the middle of a word.
std::optional<std::vector<std::string>> ScenarioRunner::Tokenize(const std::string& line, std::string& error) {
    std::vector<std::string> out;
    std::string cur;
    bool inQuote = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuote) {
            if (c == '\\' && i + 1 < line.size()) cur += line[++i];
            else if (c == '"') inQuote = false;
            else cur += c;
        } else if (c == '"') {
            inQuote = true;
            // Marks that a word has begun even if nothing follows, so that "" yields an empty word
            // instead of none.
            have = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (inQuote) {
        error = "unclosed quote";
        return std::nullopt;
    }
    // The last word has no blank after it to push it, unless the line ends in one.
    if (have) out.push_back(cur);
    return out;
}

// Checks every line before any step runs, so a misspelled command on the last line fails the
// script before it has touched the game. Only the names of commands and assertions are checked
// here; parameters are judged when the step runs.
std::optional<std::vector<ScenarioStep>> ScenarioRunner::Parse(const std::string& text, std::string& error) const {
    std::vector<ScenarioStep> steps;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so that the numbers in messages match the text.
        ++n;
        std::string err;
        auto words = Tokenize(line, err);
        if (!words) {
            error = "line " + std::to_string(n) + ": " + err;
            return std::nullopt;
        }
        if (words->empty()) continue;
        if (!commands_.count((*words)[0])) {
            error = "line " + std::to_string(n) + ": unknown command '" + (*words)[0] + "'";
            return std::nullopt;
        }
        if ((*words)[0] == "assert" && (words->size() < 2 || !assertions_.count((*words)[1]))) {
            error =
                "line " + std::to_string(n) + ": unknown assertion '" + (words->size() > 1 ? (*words)[1] : "") + "'";
            return std::nullopt;
        }
        steps.push_back({n, line, *words});
    }
    return steps;
}

ScenarioResult ScenarioRunner::Run(Engine& engine, const std::string& text, const std::string& fileName) {
    std::string error;
    auto steps = Parse(text, error);
    if (!steps) return {false, fileName + ": " + error};
    for (const ScenarioStep& step : *steps) {
        auto fail = [&](const std::string& why) {
            return ScenarioResult{false, fileName + ":" + std::to_string(step.line) + ": step '" + Join(step.words, 0) +
                                             "' failed: " + why};
        };
        if (beforeCommand) beforeCommand(step.words, step.text);
        // Parse has made sure that the name is in the table; for an unknown one, operator[] would
        // insert an empty function and calling it would throw.
        StepOutcome o = commands_[step.words[0]](engine, step.words);
        if (o.kind == StepOutcome::Kind::Fail) return fail(o.error);
        if (o.kind == StepOutcome::Kind::End)
            return {true, fileName + ": passed (ended at line " + std::to_string(step.line) + ")"};
        if (o.kind == StepOutcome::Kind::Wait) {
            // Unscaled time, so that a paused or slowed game cannot hold the limit off.
            const double limit = engine.time.unscaledTime + o.timeoutSeconds;
            // The condition is tested before the first step, so a wait that is already met costs
            // no frame. It is also tested before the quit request, so a wait met in the frame in
            // which the game quits still succeeds.
            while (!o.until()) {
                if (engine.QuitRequested()) return fail("the game quit while waiting for " + o.waitingFor);
                if (engine.time.unscaledTime > limit)
                    return fail("timed out after " + std::to_string(o.timeoutSeconds) + " s waiting for " +
                                o.waitingFor);
                engine.Step();
            }
        }
        // Between steps a quit counts as a pass and skips the rest of the script, unlike a quit
        // during an unmet wait, which fails above.
        if (engine.QuitRequested()) return {true, fileName + ": passed (the game quit)"};
    }
    return {true, fileName + ": passed"};
}

// Returns the first error, or nothing when no command failed. A wait outcome is dropped, so its
// condition may not hold yet on return; commands that step the engine themselves, such as "key
// tap", still do so. The beforeCommand hook is not called.
std::optional<std::string> ScenarioRunner::RunWithoutWaiting(Engine& engine, const std::string& line) {
    std::string error;
    auto steps = Parse(line, error);
    if (!steps) return error;
    for (const ScenarioStep& step : *steps) {
        StepOutcome o = commands_[step.words[0]](engine, step.words);
        if (o.kind == StepOutcome::Kind::Fail) return o.error;
    }
    return std::nullopt;
}

ScenarioResult ScenarioRunner::RunFile(Engine& engine, const std::string& path) {
    // A folder opens as a stream that reads nothing: it would run no step and pass.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {false, "scenario '" + path + "' is not a readable file"};
    // Binary mode passes line endings through unchanged; Tokenize treats a carriage return as a
    // blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, "cannot read scenario file '" + path + "'"};
    std::stringstream ss;
    ss << in.rdbuf();
    return Run(engine, ss.str(), path);
}
