/*
 * Turns the words of a scenario step into simulated input on an engine, or into a check of what
 * its interface shows. AddTo registers the steps as callbacks that receive the engine and the
 * words, where word 0 is the step's name. Touch commands strip their trailing options, resolve a
 * widget or a coordinate pair to a screen point, then alternate calls on the engine's input with
 * frames, so the interface meets a touch in the order a real finger would cause it. Assertions
 * return nothing when they hold and otherwise a sentence saying what was found instead. The
 * helpers report failure through an error string that the step passes on.
 */
#include "platform/ui/UiScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scenario.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
using Args = ScenarioRunner::Args;
using Check = std::optional<std::string>;

// Matches these exact lower-case words; anything else gives no value, which the callers answer
// with their usage text.
std::optional<bool> Bool(const std::string& w) {
    if (w == "true" || w == "yes" || w == "1") return true;
    if (w == "false" || w == "no" || w == "0") return false;
    return std::nullopt;
}

// Strips a trailing "finger N" and "frames N" from the words.
struct Extras {
    // The finger used when a step names none, so plain taps, drags and releases all speak of the
    // same touch.
    int finger = 0;
    // How many moves a glide is cut into, one engine frame apiece. Steps that do not glide accept
    // the option and ignore it.
    int frames = 10;
};
// Peels key and number pairs off the end, so the two options may come in either order: "drag A B
// frames 5 finger 1" takes finger 1, then frames 5, and leaves "drag A B". It stops at the first
// pair whose key it does not know. If a key is repeated, the leftmost one wins because it is read
// last.
bool TakeExtras(Args& a, Extras& x, std::string& err) {
    bool again = true;
    while (again && a.size() >= 2) {
        again = false;
        const std::string& key = a[a.size() - 2];
        if (key != "finger" && key != "frames") break;
        auto n = ScenarioNumber(a.back());
        // The upper bound keeps the cast to int in range, and the floor comparison refuses
        // fractions such as 2.5.
        if (!n || *n < 0 || *n > 100000 || std::floor(*n) != *n) {
            err = key + " expects a whole number";
            return false;
        }
        (key == "finger" ? x.finger : x.frames) = static_cast<int>(*n);
        // Must come after the last use of key, which refers to a string inside the words being cut
        // off.
        a.resize(a.size() - 2);
        again = true;
    }
    // "frames 0" becomes 1; with none, Glide would make no move and the touch would never reach
    // its target.
    if (x.frames < 1) x.frames = 1;
    return true;
}

// A point on screen: a widget's centre (the widget must be shown) or two numbers.
std::optional<glm::vec2> Point(Engine& e, const Args& a, size_t& at, std::string& err) {
    // The index moves past the point only on success, by two for coordinates and by one for a
    // widget, so a caller can read a second point or a number right after it.
    if (at >= a.size()) {
        err = "widget or X Y expected";
        return std::nullopt;
    }
    // Coordinates are tried before names, and both words must be numbers. In "hold Button 2" the
    // first word is no number, so Button is looked up as a widget and the 2 is left for the
    // caller.
    if (at + 1 < a.size()) {
        auto x = ScenarioNumber(a[at]), y = ScenarioNumber(a[at + 1]);
        if (x && y) {
            at += 2;
            return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
        }
    }
    GameObject* go = e.Find(a[at], true);
    if (!go) {
        err = "no object '" + a[at] + "'";
        return std::nullopt;
    }
    RectTransform* r = go->GetComponent<RectTransform>();
    if (!r) {
        err = "'" + a[at] + "' is not a widget";
        return std::nullopt;
    }
    // A hidden widget is an error here rather than a touch at the place where it would have been.
    if (!UiScenarioSteps::IsShown(*go)) {
        err = "'" + a[at] + "' is not shown";
        return std::nullopt;
    }
    ++at;
    // Laid out first, as the event system does before it looks for what is under a touch: a
    // widget added to a layout group since the last drawn frame is not in its place yet.
    Canvas::UpdateLayouts(e);
    return r->ScreenRect().Center();
}

// The start of a touch step: its words without the trailing extras, the extras, and the point the
// touch goes down at (the first point named after the step's name).
struct TouchStart {
    Args a;
    Extras x;
    size_t at = 1;  // the word after the point
    glm::vec2 point{0};
};
// Works on a copy of the words because the options are cut off it. They go first so that what
// follows the point is the step's own: for "hold 100 200 1.5 finger 1" the index ends at 3, on the
// 1.5.
bool ReadTouchStart(Engine& e, const Args& in, TouchStart& t, std::string& err) {
    t.a = in;
    if (!TakeExtras(t.a, t.x, err)) return false;
    auto p = Point(e, t.a, t.at, err);
    if (!p) return false;
    t.point = *p;
    return true;
}

// Moves a touch that is already down, in equal parts with one frame after each. The count starts
// at 1 because the finger already rests at the start: from x 100 to 200 in 4 frames it visits 125,
// 150, 175 and 200. Lifting the finger is left to the caller.
void Glide(Engine& e, int finger, glm::vec2 from, glm::vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
        e.input->MoveTouch(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        e.Step();
    }
}

// The error text is written only when the object is missing, so it has meaning only after a null
// result.
GameObject* Need(Engine& e, const std::string& path, std::string& err) {
    GameObject* go = e.Find(path, true);
    if (!go) err = "no object '" + path + "'";
    return go;
}

// The component of the named object, or null with why: no such object, or "'PATH' <lacking>".
template <class T>
T* NeedComponent(Engine& e, const std::string& path, const char* lacking, std::string& err) {
    GameObject* go = Need(e, path, err);
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    if (!c) err = "'" + path + "' " + lacking;
    return c;
}

// The optional tolerance word after the expected value; negative when it is not a number.
double Tolerance(const Args& a, double fallback) {
    // An unreadable word becomes -1, so the callers' single test for a negative tolerance refuses
    // both bad words and negative numbers. The tolerance is read only from a step of exactly four
    // words.
    return a.size() == 4 ? ScenarioNumber(a[3]).value_or(-1) : fallback;
}

// WIDGET NUMBER [TOLERANCE] against the number `read` takes from the widget's C; `off` words
// what the widget holds when it is further off than the tolerance.
template <class C>
ScenarioRunner::Assertion NearCheck(std::string usage, const char* lacking, double (*read)(const C&),
                                    std::string (*off)(const std::string& widget, const C&)) {
    // Captures by value because the check outlives this call. The wording for a missing component
    // stays a bare pointer, so it must be a string literal or live as long as the runner. The two
    // readers are plain function pointers, so lambdas passed for them cannot capture.
    return [usage, lacking, read, off](Engine& e, const Args& a) -> Check {
        if (a.size() != 3 && a.size() != 4) return usage;
        std::string err;
        const C* c = NeedComponent<C>(e, a[1], lacking, err);
        if (!c) return err;
        auto want = ScenarioNumber(a[2]);
        const double tol = Tolerance(a, 1e-3);
        if (!want || tol < 0) return "numbers expected";
        // A difference equal to the tolerance still passes. With the default of 0.001, a wanted
        // 0.5 accepts 0.5005 and refuses 0.502.
        if (std::abs(read(*c) - *want) > tol) return off(a[1], *c);
        return std::nullopt;
    };
}

// Prefers the object's own text and falls back to one found among its children, so a step can name
// a button and read its caption.
const Text* TextOf(const GameObject& go) {
    if (const Text* t = go.GetComponent<Text>()) return t;
    return go.GetComponentInChildren<Text>(true);
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}
}  // namespace

namespace {
// Holds the screenshot callback as an engine service, so each engine has its own. It is empty
// until someone assigns it.
struct Screenshots {
    explicit Screenshots(Engine&) {}
    UiScenarioSteps::Screenshot handler;
};
}  // namespace

// Returns a reference so that the host installs its callback by assigning to the result. The
// "screenshot" step looks it up again on each run, so a later assignment takes effect.
UiScenarioSteps::Screenshot& UiScenarioSteps::ScreenshotHandler(Engine& engine) {
    return engine.Service<Screenshots>().handler;
}

// Three conditions must hold: the object is in a drawn tree, its own graphic, if it has one, is
// enabled, and the alpha from its groups is above zero. A container without a graphic can
// therefore be shown, and a nearly transparent group still counts as shown.
bool UiScenarioSteps::IsShown(const GameObject& go) {
    if (!Canvas::IsInDrawnTree(&go)) return false;
    if (const Graphic* g = go.GetComponent<Graphic>(); g && !g->enabled()) return false;
    return CanvasGroup::GroupAlpha(&go) > 0;
}

// Looks at the direct children of the widget, not deeper, and returns the first fault met in child
// order, or nothing when the layout holds.
std::optional<std::string> UiScenarioSteps::LayoutFault(const RectTransform& root) {
    constexpr float kSlack = 0.5f;      // pixels: rounding at the edges
    // Scaled by the child's vertical pixel scale before comparing: at a scale of 2, a child whose
    // smaller side is under 16 pixels is a line.
    constexpr float kLineUnits = 8.0f;  // canvas units: thinner than this is a line
    const UiRect outer = root.ScreenRect();
    auto describe = [](const UiRect& r) {
        std::ostringstream s;
        s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
        return s.str();
    };
    // The slack applies on each side, so a rectangle may stick out by half a pixel at both ends
    // and still count as inside.
    auto within = [&](const UiRect& in, const UiRect& out) {
        return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.width <= out.x + out.width + kSlack &&
               in.y + in.height <= out.y + out.height + kSlack;
    };
    struct Block {
        std::string name;
        UiRect rect;
    };
    std::vector<Block> blocks;
    for (Transform* child : root.transform()->Children()) {
        GameObject* c = child->gameObject();
        auto* rect = c->GetComponent<RectTransform>();
        // Children that are no widgets or are not shown take no part, so alternatives stacked in
        // one place do not clash while one of them is visible.
        if (!rect || !IsShown(*c)) continue;
        const UiRect r = rect->ScreenRect();
        // A veil or an overlay over the whole of it is a layer, not a block; a thin line is a
        // decoration that may underline or cross a block.
        if (within(outer, r) || std::min(r.width, r.height) < kLineUnits * rect->PixelScale().y) continue;
        // Ends the search at once, so overlaps are looked for only when all the blocks lie inside
        // the widget.
        if (!within(r, outer)) return "'" + c->name + "' " + describe(r) + " reaches out of " + describe(outer);
        blocks.push_back({c->name, r});
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = i + 1; j < blocks.size(); ++j) {
            const UiRect both = blocks[i].rect.Intersect(blocks[j].rect);
            // Intersect gives zero for a side on which the two do not meet, so both sides must
            // exceed the slack for a real overlap. Neighbours sharing a strip 0.4 pixels wide
            // pass, however tall it is.
            if (both.width <= kSlack || both.height <= kSlack) continue;
            // A frame behind what it holds is by design; a partial overlap is not.
            if (within(blocks[i].rect, blocks[j].rect) || within(blocks[j].rect, blocks[i].rect)) continue;
            return "'" + blocks[i].name + "' " + describe(blocks[i].rect) + " overlaps '" + blocks[j].name + "' " +
                   describe(blocks[j].rect);
        }
    return std::nullopt;
}

// The callbacks receive the engine when they run, so registering needs none. Variants of one
// behaviour come from small factories that take a flag: tap and press, drag and swipe, text and
// markup.
void UiScenarioSteps::AddTo(ScenarioRunner& r) {
    // "tap" puts the finger down and lifts it on the next frame; "press" leaves it down.
    auto touch = [](bool lift) {
        return [lift](Engine& e, const Args& in) -> StepOutcome {
            TouchStart t;
            std::string err;
            if (!ReadTouchStart(e, in, t, err)) return StepOutcome::Failed(err);
            e.input->BeginTouch(t.x.finger, t.point);
            // This frame lets the interface see the finger down. Without it, a tap would begin and
            // end before any frame had run.
            e.Step();
            if (lift) {
                e.input->EndTouch(t.x.finger, t.point);
                // Runs the frame that handles the lift, so the next step of the scenario already
                // finds its effect.
                e.Step();
            }
            return StepOutcome::Ok();
        };
    };
    r.AddCommand("tap", touch(true));
    r.AddCommand("press", touch(false));
    r.AddCommand("release", [](Engine& e, const Args& in) -> StepOutcome {
        Args a = in;
        Extras x;
        std::string err;
        if (!TakeExtras(a, x, err)) return StepOutcome::Failed(err);
        const Touch* t = e.input->FindTouch(x.finger);
        if (!t) return StepOutcome::Failed("finger " + std::to_string(x.finger) + " is not down");
        // Copied before the input is changed; without a target, the finger is lifted at this
        // position.
        glm::vec2 p = t->position;
        size_t at = 1;
        // With a target, the touch is moved there and lifted with no frame in between, so both
        // reach the interface in the same frame.
        if (a.size() > 1) {
            auto q = Point(e, a, at, err);
            if (!q) return StepOutcome::Failed(err);
            e.input->MoveTouch(x.finger, *q);
            p = *q;
        }
        e.input->EndTouch(x.finger, p);
        e.Step();
        return StepOutcome::Ok();
    });
    r.AddCommand("hold", [](Engine& e, const Args& in) -> StepOutcome {
        TouchStart t;
        std::string err;
        if (!ReadTouchStart(e, in, t, err)) return StepOutcome::Failed(err);
        // The duration is the word after the point: word 2 in "hold Button 1.5", word 3 in "hold
        // 100 200 1.5". It is checked before the touch begins, so a bad step leaves no finger
        // down.
        auto s = t.at < t.a.size() ? ScenarioNumber(t.a[t.at]) : std::nullopt;
        if (!s || *s < 0) return StepOutcome::Failed("use: hold WIDGET|X Y SECONDS");
        e.input->BeginTouch(t.x.finger, t.point);
        e.Step();
        // Counted from the end of the frame that put the finger down, not from the start of the
        // step.
        const double until = e.time.unscaledTime + *s;
        const int finger = t.x.finger;
        const glm::vec2 at2 = t.point;
        // The step returns while the finger is still down, and the condition itself lifts it once
        // the time is reached. Finger and point are captured by value because the locals are gone
        // by then; the engine is captured by reference and must outlive the wait.
        StepOutcome o = StepOutcome::WaitFor(
            [&e, until, finger, at2] {
                // The tiny margin keeps rounding in the summed frame times from costing an extra
                // frame.
                if (e.time.unscaledTime < until - 1e-9) return false;
                e.input->EndTouch(finger, at2);
                e.Step();
                return true;
            },
            *s + 5, "the end of the hold");
        return o;
    });
    auto glide = [](bool screen) {
        return [screen](Engine& e, const Args& in) -> StepOutcome {
            Args a = in;
            Extras x;
            std::string err;
            if (!TakeExtras(a, x, err)) return StepOutcome::Failed(err);
            size_t at = 1;
            std::optional<glm::vec2> from, to;
            if (screen) {
                std::vector<float> v;
                for (size_t i = 1; i < a.size(); ++i)
                    if (auto n = ScenarioNumber(a[i])) v.push_back(static_cast<float>(*n));
                // Both counts are needed: four numbers among exactly five words. "swipe 0 0 100 x"
                // yields three numbers and is refused, as is a stray extra word.
                if (v.size() != 4 || a.size() != 5)
                    return StepOutcome::Failed("use: swipe X0 Y0 X1 Y1 [frames N] [finger N]");
                from = glm::vec2(v[0], v[1]);
                to = glm::vec2(v[2], v[3]);
            } else {
                from = Point(e, a, at, err);
                // Continues where the first point ended: in "drag Button 300 40" the index goes
                // from 1 to 2 to 4. The target is resolved before the finger goes down, so it
                // stays fixed even if the widget moves during the drag.
                if (from) to = Point(e, a, at, err);
                if (!from || !to) return StepOutcome::Failed(err);
                if (at != a.size()) return StepOutcome::Failed("use: drag FROM TO [frames N] [finger N]");
            }
            // One frame for the touch down, one for each move and one for the lift, so 12 frames
            // with the default of 10 moves.
            e.input->BeginTouch(x.finger, *from);
            e.Step();
            Glide(e, x.finger, *from, *to, x.frames);
            e.input->EndTouch(x.finger, *to);
            e.Step();
            return StepOutcome::Ok();
        };
    };
    r.AddCommand("drag", glide(false));
    // "move W": a finger that is down glides onto W and stays down (a drag held over a target).
    r.AddCommand("move", [](Engine& e, const Args& in) -> StepOutcome {
        Args a = in;
        Extras x;
        std::string err;
        if (!TakeExtras(a, x, err)) return StepOutcome::Failed(err);
        const Touch* t = e.input->FindTouch(x.finger);
        if (!t) return StepOutcome::Failed("finger " + std::to_string(x.finger) + " is not down");
        // Copied before gliding, since the touch's own position changes with each move.
        const glm::vec2 from = t->position;
        size_t at = 1;
        std::optional<glm::vec2> to = Point(e, a, at, err);
        if (!to) return StepOutcome::Failed(err);
        if (at != a.size()) return StepOutcome::Failed("use: move TO [frames N] [finger N]");
        // No lift follows, so a later "release" or "move" naming the same finger carries on from
        // here.
        Glide(e, x.finger, from, *to, x.frames);
        return StepOutcome::Ok();
    });
    r.AddCommand("swipe", glide(true));
    r.AddCommand("joystick", [](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() != 4) return StepOutcome::Failed("use: joystick WIDGET X Y");
        std::string err;
        Joystick* j = NeedComponent<Joystick>(e, a[1], "has no joystick", err);
        if (!j) return StepOutcome::Failed(err);
        auto x = ScenarioNumber(a[2]), y = ScenarioNumber(a[3]);
        if (!x || !y) return StepOutcome::Failed("numbers expected");
        // Sets the stick directly rather than through a touch, and runs no frame; the game sees
        // the value when a later step advances the engine.
        j->SetValue({static_cast<float>(*x), static_cast<float>(*y)});
        return StepOutcome::Ok();
    });
    r.AddCommand("accel", [](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() != 4) return StepOutcome::Failed("use: accel X Y Z");
        glm::vec3 v;
        // All three words are read before the input is touched, so one bad number leaves the
        // earlier acceleration in force.
        for (int i = 0; i < 3; ++i) {
            auto n = ScenarioNumber(a[static_cast<size_t>(i) + 1]);
            if (!n) return StepOutcome::Failed("numbers expected");
            v[i] = static_cast<float>(*n);
        }
        e.input->SetAcceleration(v);
        return StepOutcome::Ok();
    });
    r.AddCommand("axis", [](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() != 3) return StepOutcome::Failed("use: axis NAME VALUE|clear");
        // Tested before the number is parsed, because "clear" would otherwise be refused as one.
        if (a[2] == "clear") {
            e.input->ClearAxis(a[1]);
            return StepOutcome::Ok();
        }
        auto v = ScenarioNumber(a[2]);
        if (!v) return StepOutcome::Failed("number or 'clear' expected");
        if (!e.input->SetAxis(a[1], static_cast<float>(*v))) return StepOutcome::Failed("no axis '" + a[1] + "'");
        return StepOutcome::Ok();
    });
    r.AddCommand("type", [](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() != 3) return StepOutcome::Failed("use: type FIELD \"TEXT\"");
        std::string err;
        InputField* f = NeedComponent<InputField>(e, a[1], "is no text field", err);
        if (!f) return StepOutcome::Failed(err);
        // Activating the field directly skips the touch a player would need, so the conditions for
        // that touch are checked here.
        if (!UiScenarioSteps::IsShown(*f->gameObject()) || !f->IsInteractable())
            return StepOutcome::Failed("'" + a[1] + "' cannot be typed into");
        // The field is activated before the text is sent, and the frame after both lets the
        // interface take the input in.
        f->ActivateInputField();
        e.input->TypeText(a[2]);
        e.Step();
        return StepOutcome::Ok();
    });
    r.AddCommand("screenshot", [](Engine& e, const Args& a) -> StepOutcome {
        if (a.size() != 2) return StepOutcome::Failed("use: screenshot FILE");
        auto& h = ScreenshotHandler(e);
        // Without a handler the step is logged and passes, so the same scenario also runs where
        // nothing is drawn.
        if (!h) {
            Log::Info("scenario: no renderer, screenshot '" + a[1] + "' skipped");
            return StepOutcome::Ok();
        }
        if (auto err = h(e, a[1])) return StepOutcome::Failed(*err);
        return StepOutcome::Ok();
    });

    // The screen rectangles of the two shown widgets named by a[1] and a[2], or why not.
    auto TwoShownRects = [](Engine& e, const Args& a, UiRect(&rects)[2]) -> Check {
        std::string err;
        for (int i = 0; i < 2; ++i) {
            const std::string& name = a[static_cast<size_t>(i) + 1];
            GameObject* go = Need(e, name, err);
            if (!go) return err;
            auto* rect = go->GetComponent<RectTransform>();
            if (!rect || !IsShown(*go)) return "'" + name + "' is not a shown widget";
            rects[i] = rect->ScreenRect();
        }
        return std::nullopt;
    };
    r.AddAssertion("layout", [](Engine& e, const Args& a) -> Check {
        if (a.size() != 2) return "use: layout WIDGET";
        std::string err;
        GameObject* go = Need(e, a[1], err);
        if (!go) return err;
        auto* root = go->GetComponent<RectTransform>();
        if (!root || !IsShown(*go)) return "'" + a[1] + "' is not a shown widget";
        return LayoutFault(*root);
    });
    // Two widgets from different canvases (a screen and the bar drawn over it) that must not cover
    // each other; "layout" sees only the children of one widget.
    r.AddAssertion("apart", [TwoShownRects](Engine& e, const Args& a) -> Check {
        if (a.size() != 3) return "use: apart WIDGET WIDGET";
        UiRect rects[2];
        if (Check fault = TwoShownRects(e, a, rects)) return fault;
        constexpr float kSlack = 0.5f;  // pixels: rounding at the edges
        const UiRect both = rects[0].Intersect(rects[1]);
        // Shared area counts only when it exceeds the slack on both sides, so widgets that merely
        // touch along an edge are apart.
        if (both.width <= kSlack || both.height <= kSlack) return std::nullopt;
        std::ostringstream s;
        s << "'" << a[1] << "' and '" << a[2] << "' share " << both.width << " x " << both.height << " pixels at ("
          << both.x << ", " << both.y << ")";
        return s.str();
    });
    // A 3D object the screen frames (the ship on show): the box around everything it draws, as
    // the main camera sees it, lies wholly on the screen, or inside a widget's rectangle.
    r.AddAssertion("inview", [](Engine& e, const Args& a) -> Check {
        if (a.size() != 2 && a.size() != 3) return "use: inview OBJECT [WIDGET]";
        std::string err;
        GameObject* go = Need(e, a[1], err);
        if (!go) return err;
        const Camera* cam = Camera::Main(e);
        if (!cam) return std::string("no main camera");
        // The default frame is the camera's full picture, starting at the origin; naming a widget
        // narrows it to that widget's rectangle.
        UiRect frame{0, 0, static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
        if (a.size() == 3) {
            GameObject* w = Need(e, a[2], err);
            if (!w) return err;
            auto* rect = w->GetComponent<RectTransform>();
            if (!rect || !IsShown(*w)) return "'" + a[2] + "' is not a shown widget";
            frame = rect->ScreenRect();
        }
        bool any = false;
        // Starts inside out, so the first point taken sets both corners.
        glm::vec2 lo(1e30f), hi(-1e30f);
        bool behind = false;
        auto take = [&](const glm::vec3& world) {
            const glm::vec3 s = cam->WorldToScreenPoint(world);
            // A depth of zero or less means the point is not in front of the camera, where its
            // screen position says nothing useful. One such point fails the whole check.
            behind = behind || s.z <= 0;
            lo = glm::min(lo, glm::vec2(s));
            hi = glm::max(hi, glm::vec2(s));
            any = true;
        };
        for (const Renderer* rd : go->GetComponentsInChildren<Renderer>()) {
            if (!rd->enabled()) continue;
            // A mesh by its corners (a turning ship's box is wider than the ship), the rest by
            // the box around what they draw.
            const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(rd);
            // A mesh renderer with no mesh, or with one that has no vertices, falls through to the
            // bounding box below.
            if (auto mesh = meshRenderer ? meshRenderer->GetMesh() : nullptr; mesh && !mesh->vertices.empty()) {
                const glm::mat4 m = rd->transform()->LocalToWorldMatrix();
                for (const MeshVertex& v : mesh->vertices) take(glm::vec3(m * glm::vec4(v.position, 1.0f)));
                continue;
            }
            const Bounds b = rd->WorldBounds();
            // The three bits of k choose between minimum and maximum on x, y and z, which visits
            // all eight corners: k = 5 takes the maximum x, minimum y and maximum z.
            for (int k = 0; k < 8; ++k)
                take({(k & 1) ? b.max.x : b.min.x, (k & 2) ? b.max.y : b.min.y, (k & 4) ? b.max.z : b.min.z});
        }
        // Reported before the extents are compared, since a point behind the camera makes them
        // meaningless.
        if (behind) return "'" + a[1] + "' reaches behind the camera";
        if (!any) return "'" + a[1] + "' draws nothing";
        constexpr float kSlack = 0.5f;  // pixels: rounding at the edges
        if (lo.x >= frame.x - kSlack && lo.y >= frame.y - kSlack && hi.x <= frame.x + frame.width + kSlack &&
            hi.y <= frame.y + frame.height + kSlack)
            return std::nullopt;
        std::ostringstream s;
        s << "'" << a[1] << "' spans (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << "), outside ("
          << frame.x << ", " << frame.y << ") to (" << frame.x + frame.width << ", " << frame.y + frame.height << ")";
        return s.str();
    });
    // A caption or note that belongs to the widget above it: A lies wholly under B.
    r.AddAssertion("below", [TwoShownRects](Engine& e, const Args& a) -> Check {
        if (a.size() != 3) return "use: below WIDGET WIDGET";
        UiRect rects[2];
        if (Check fault = TwoShownRects(e, a, rects)) return fault;
        constexpr float kSlack = 0.5f;  // pixels: rounding at the edges
        // Screen points run up from the bottom: A's top must not rise above B's bottom.
        const float top = rects[0].y + rects[0].height;
        // Only heights are compared, not the horizontal position or the gap between the two. With
        // A at y 100 and 20 tall its top is 120: B's bottom at 119.5 passes, at 119 it fails by 1
        // pixel.
        if (top <= rects[1].y + kSlack) return std::nullopt;
        std::ostringstream s;
        s << "'" << a[1] << "' reaches " << top - rects[1].y << " pixels above the bottom of '" << a[2] << "'";
        return s.str();
    });
    r.AddAssertion("shown", [](Engine& e, const Args& a) -> Check {
        auto want = a.size() == 3 ? Bool(a[2]) : std::nullopt;
        if (!want) return "use: shown WIDGET true|false";
        std::string err;
        GameObject* go = Need(e, a[1], err);
        // An object that does not exist counts as hidden, so "shown X false" passes for it, while
        // "shown X true" reports it missing.
        if (!go) return *want ? Check(err) : std::nullopt;
        const bool shown = UiScenarioSteps::IsShown(*go);
        if (shown != *want) return "'" + a[1] + "' is " + (shown ? "shown" : "hidden");
        return std::nullopt;
    });
    auto textCheck = [](bool markup) {
        return [markup](Engine& e, const Args& a) -> Check {
            if (a.size() != 3) return std::string("use: ") + (markup ? "markup" : "text") + " WIDGET \"TEXT\"";
            std::string err;
            GameObject* go = Need(e, a[1], err);
            if (!go) return err;
            const Text* t = TextOf(*go);
            if (!t) return "'" + a[1] + "' has no text";
            // The comparison is exact, including case and spaces. "markup" reads the stored string
            // and "text" the plain form derived from it.
            const std::string have = markup ? t->text : t->PlainText();
            if (have != a[2]) return "'" + a[1] + "' reads " + Quote(have);
            return std::nullopt;
        };
    };
    r.AddAssertion("text", textCheck(false));
    r.AddAssertion("markup", textCheck(true));
    // Names of one kind side by side (a row of panels) read at one size, whatever their length.
    r.AddAssertion("samesize", [](Engine& e, const Args& a) -> Check {
        if (a.size() < 3) return "use: samesize WIDGET WIDGET...";
        int first = 0;
        for (size_t i = 1; i < a.size(); ++i) {
            std::string err;
            GameObject* go = Need(e, a[i], err);
            if (!go) return err;
            const Text* t = TextOf(*go);
            if (!t || !IsShown(*t->gameObject())) return "'" + a[i] + "' has no shown text";
            // Compares the resolved size rather than a configured one. The first widget sets the
            // reference: sizes 24, 24 and 22 fail at the third, and the message names it beside
            // the first.
            const int size = t->ResolvedFontSize();
            if (i == 1) first = size;
            else if (size != first)
                return "'" + a[i] + "' reads at size " + std::to_string(size) + ", '" + a[1] + "' at " +
                       std::to_string(first);
        }
        return std::nullopt;
    });
    r.AddAssertion("color", [](Engine& e, const Args& a) -> Check {
        if (a.size() != 3 && a.size() != 4) return "use: color WIDGET #rrggbbaa|NAME [TOLERANCE]";
        std::string err;
        const Graphic* g = NeedComponent<Graphic>(e, a[1], "has no graphic", err);
        if (!g) return err;
        auto want = Color::Parse(a[2]);
        if (!want) return "'" + a[2] + "' is no colour";
        // The default tolerance is one step of an 8-bit channel, which absorbs rounding from
        // colours written in hex.
        const double tol = Tolerance(a, 1.0 / 255);
        if (tol < 0) return "tolerance expected";
        if (g->color.Distance(*want) > tol) return "'" + a[1] + "' is " + g->color.ToHex();
        return std::nullopt;
    });
    r.AddAssertion("fill", NearCheck<Image>(
                               "use: fill WIDGET AMOUNT [TOLERANCE]", "has no image",
                               [](const Image& i) -> double { return i.fillAmount; },
                               [](const std::string& widget, const Image& i) {
                                   std::ostringstream s;
                                   s << "'" << widget << "' is filled to " << i.fillAmount;
                                   return s.str();
                               }));
    // A picture is right only if it is the one meant and the library draws it: a name it does not
    // know shows as a blank square.
    r.AddAssertion("sprite", [](Engine& e, const Args& a) -> Check {
        if (a.size() != 3) return "use: sprite WIDGET NAME";
        std::string err;
        const Image* i = NeedComponent<Image>(e, a[1], "has no image", err);
        if (!i) return err;
        // Checked before the library lookup, so a wrong picture is reported by the name it really
        // has. Past this line the wanted name and the shown one are equal.
        if (i->sprite.path != a[2]) return "'" + a[1] + "' shows \"" + i->sprite.path + "\"";
        if (!SpriteLibrary::Find(a[2])) return "no picture is drawn for \"" + a[2] + "\"";
        return std::nullopt;
    });
    r.AddAssertion("interactable", [](Engine& e, const Args& a) -> Check {
        auto want = a.size() == 3 ? Bool(a[2]) : std::nullopt;
        if (!want) return "use: interactable WIDGET true|false";
        std::string err;
        const Selectable* s = NeedComponent<Selectable>(e, a[1], "is no control", err);
        if (!s) return err;
        // The message states what was found: when true was wanted and the control refuses input,
        // it reads "is not interactable". A missing object fails here for either value, unlike in
        // "shown".
        if (s->IsInteractable() != *want) return "'" + a[1] + "' is " + (*want ? "not " : "") + "interactable";
        return std::nullopt;
    });
    r.AddAssertion("value", NearCheck<Slider>(
                                "use: value SLIDER X [TOLERANCE]", "is no slider",
                                [](const Slider& sl) -> double { return sl.value(); },
                                [](const std::string& widget, const Slider& sl) {
                                    return "'" + widget + "' is at " + std::to_string(sl.value());
                                }));
}
