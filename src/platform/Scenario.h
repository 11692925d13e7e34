#pragma once
// Scenarios: scripted runs of the real game loop, one step per line (see docs/scenarios.md).
// Subsystems add their own commands and assertions to a runner before it runs.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Engine;

struct ScenarioStep {
    int line = 0;
    std::string text;
    std::vector<std::string> words;
};

// What a command asks of the runner.
struct StepOutcome {
    enum class Kind { Done, Wait, Fail, End } kind = Kind::Done;
    std::string error;
    std::function<bool()> until;  // polled after every frame while waiting
    double timeoutSeconds = 60;   // of scaled-independent game time (frames x frame step)
    std::string waitingFor;

    static StepOutcome Ok() { return {}; }
    static StepOutcome Failed(std::string why) {
        StepOutcome o;
        o.kind = Kind::Fail;
        o.error = std::move(why);
        return o;
    }
    static StepOutcome WaitFor(std::function<bool()> until, double timeout, std::string what) {
        StepOutcome o;
        o.kind = Kind::Wait;
        o.until = std::move(until);
        o.timeoutSeconds = timeout;
        o.waitingFor = std::move(what);
        return o;
    }
};

struct ScenarioResult {
    bool ok = false;
    std::string message;
};

class ScenarioRunner {
public:
    using Args = std::vector<std::string>;
    using Command = std::function<StepOutcome(Engine&, const Args&)>;
    // Empty on success, otherwise why the assertion does not hold.
    using Assertion = std::function<std::optional<std::string>(Engine&, const Args&)>;

    ScenarioRunner();
    void AddCommand(const std::string& verb, Command cmd, std::string usage = {});
    void AddAssertion(const std::string& name, Assertion a, std::string usage = {});

    // Splits a line into words; double quotes group words, '#' outside quotes starts a comment.
    static std::optional<std::vector<std::string>> Tokenize(const std::string& line, std::string& error);
    std::optional<std::vector<ScenarioStep>> Parse(const std::string& text, std::string& error) const;

    ScenarioResult Run(Engine& engine, const std::string& text, const std::string& fileName = "scenario");
    ScenarioResult RunFile(Engine& engine, const std::string& path);

    std::optional<std::string> Check(Engine& engine, const Args& words) const;

    // Wired by the game when a window or an offscreen renderer exists: makes its drawable W x H
    // pixels. Without it the `window` step sets the screen size that the interface lays out for.
    std::function<void(int width, int height)> resizeWindow;
    // Told of every step's words just before it runs (a recording keeps the ones that act on the
    // game directly).
    std::function<void(const Args& words, const std::string& line)> beforeCommand;
    // Runs the steps of `line` without waiting for what they wait on (a replay gives the frames
    // back itself); the error of the first that fails, or nothing.
    std::optional<std::string> RunWithoutWaiting(Engine& engine, const std::string& line);

private:
    std::map<std::string, Command> commands_;
    std::map<std::string, Assertion> assertions_;
    std::map<std::string, std::string> usage_;
};

// Parses a number word; nullopt when it is not one.
std::optional<double> ScenarioNumber(const std::string& word);
// A whole number from min to max; nullopt for anything else (a fraction, a huge value).
std::optional<long long> ScenarioWhole(const std::string& word, long long min, long long max);
// The longest `wait frames` a scenario may ask for: over a week of frames at 60 per second.
inline constexpr long long kMaxScenarioFrames = 50'000'000;
